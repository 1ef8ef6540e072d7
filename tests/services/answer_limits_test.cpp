/*
 * Holds three services to their own answer limits by serving their answers from a loopback server
 * to a whole game. The services table says how each one is asked, how a real answer looks and how
 * to tell that it was taken. takes runs one start with one service's answer replaced, and padded
 * grows a real answer to an exact number of values and bytes. The test then tries each service on
 * its limits and one step beyond them.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/app.hpp"
#include "engine/io/json.hpp"
#include "playtest/harness.hpp"
#include "services/crosspromo/catalogue.hpp"
#include "services/privacy_notice.hpp"
#include "services/remote_config.hpp"
#include "support/allocations.hpp"
#include "support/expect_clean.hpp"
#include "support/json_values.hpp"
#include "support/loopback_server.hpp"

namespace nidrello {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The real answer with empty objects beside its fields up to `values` in all, and spaces up to
/// `bytes`: about the costliest text of that size.
std::string padded(const std::string& real, std::size_t values, std::size_t bytes) {
  // Reopens the object by dropping its last brace, so `real` must be an object with at least one
  // member and nothing after its closing brace.
  std::string text = real.substr(0, real.size() - 1) + R"(,"x":[)";
  // The count begins 2 above the real answer's, which leaves that much of the budget to the "x"
  // member itself.
  for (std::size_t i = values_in(Json::parse(real)) + 2; i < values; ++i)
    text += text.ends_with('[') ? "{}" : ",{}";
  text += "]";
  // One byte is kept for the closing brace. A text already at or over `bytes` gets no spaces,
  // since the unsigned subtraction would wrap around.
  if (text.size() + 1 < bytes) text.append(bytes - text.size() - 1, ' ');
  return text + "}";
}

struct Service {
  std::string_view name;
  std::string path;
  JsonLimits limits;
  std::string (*real)(const std::string& host);
  bool (*took)(Harness& game);
  std::string_view says;  ///< Its log line, before the rule.
};

const Service services[] = {
    {"remote configuration", "/c/tovaki_rc.php", RemoteConfig::answer_limits,
     [](const std::string&) -> std::string { return R"({"success":1,"mg":"1"})"; },
     [](Harness& game) { return game.app().game().settings.more_tovaki_games; },
     "on_config_request error: "},
    {"privacy notice", "/get_gdpr_config.php", PrivacyNotice::answer_limits,
     [](const std::string&) -> std::string { return R"({"t":"Hi","ttc":0,"y":0,"n":0})"; },
     [](Harness& game) { return game.find_picture("gdpr_notice/cancel.png").has_value(); },
     "LIB_GDPR_NOTICE: data refused, "},
    {"cross-promotion list", "/cooking_games/list.php", crosspromo::Catalogue::list_limits,
     [](const std::string& host) {
       // The icon's address contains the server's host, which is why `real` takes it as an
       // argument.
       return encode_json({{"version", 1},
                           {"games",
                            {{{"app_id", "one"},
                              {"app_name", "One"},
                              {"url_icon_hd", host + "/icons/hd/one.png"},
                              {"url_store", "store.example/one"}}}}});
     },
     [](Harness& game) { return game.engine().documents().exists("crosspromo_v3.json"); },
     "list refused, "},
};

/// A start of the "play" target, on a server whose answers are real but for this one service's.
bool takes(const Service& service, const std::function<std::string(const std::string&)>& answer,
           const std::string& refusal = {}) {
  // Filled in only after the server exists, because the address comes from the server. The handler
  // holds it by reference and so sees the later value.
  std::string host;
  LoopbackServer server{[&](const std::string& target) -> LoopbackServer::Reply {
    for (const Service& other : services) {
      if (!target.starts_with(other.path + "?")) continue;
      // Compares addresses, not contents, so `service` must be an element of `services` itself and
      // not a copy.
      return {&other == &service ? answer(host) : other.real(host), 200, "application/json"};
    }
    return {"", 404};
  }};
  host = server.host();
  // Declared after the server, so the game is gone before the server it talks to.
  Harness game{{.target = "play",
                .debug = true,
                .api = 19,
                .host = server.host(),
                .settings = [](Settings& settings) { settings.ads_provider_mode.reset(); }}};
  game.wait(800ms);
  const bool took = service.took(game);
  if (!refusal.empty()) {
    EXPECT_THAT(game.log(), Contains(HasSubstr(fmt::format("{}{}", service.says, refusal))));
  }
  expect_clean(game);
  return took;
}

TEST(AnswerLimits, AnAnswerOverItsOwnersLimitsIsRefusedByItsRuleAndTheCostliestWithinIsTaken) {
  for (const Service& service : services) {
    SCOPED_TRACE(service.name);
    const auto [most_bytes, most_values] = service.limits;
    EXPECT_TRUE(takes(service, service.real));

    const auto costliest = [&](const std::string& host) {
      return padded(service.real(host), most_values, most_bytes);
    };
    EXPECT_TRUE(takes(service, costliest));
    // The size does not depend on the host's length, as spaces fill up the difference. The check
    // below fails if the values alone already overrun the bytes.
    const std::string text = costliest("127.0.0.1:1");
    ASSERT_EQ(text.size(), most_bytes);
    std::optional<Json> parsed;
    const auto peak = peak_allocation([&] { parsed = parse_json(text, service.limits); });
    ASSERT_TRUE(parsed);
    // The peak is optional, so the bound of 64 MiB is checked only where one was measured.
    if (peak) {
      EXPECT_LT(*peak, 64u << 20);
    }

    // A space after the last brace keeps the JSON and its count of values as they were, so only
    // the byte rule can refuse it.
    EXPECT_FALSE(takes(
        service, [&](const std::string& host) { return costliest(host) + " "; },
        fmt::format("too large: {} bytes, at most {}", most_bytes + 1, most_bytes)));
    EXPECT_FALSE(takes(
        service,
        [&](const std::string& host) {
          // One value more at the same number of bytes, so that the size still passes and the
          // count alone decides.
          return padded(service.real(host), most_values + 1, most_bytes);
        },
        fmt::format("too many values: more than {}", most_values)));
  }
}

}  // namespace
}  // namespace nidrello
