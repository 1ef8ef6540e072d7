#include "lib_ads/house_banner.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "core/game.hpp"
#include "engine/io/json.hpp"
#include "lib_ads/png_answer.hpp"

namespace nidrello::ads {
namespace {

constexpr const char* record_file = "lib_ads_banner.json";
/// Beside the pictures, what has been checked of them.
constexpr const char* pictures_record = "lib_ads_banner_checked.json";

// The largest banner, 1140 by 84 pixels at "-hd", is about 383,200 bytes as a PNG of 8-bit RGBA
// stored without any compression; what is beyond leaves its other chunks room.
constexpr std::size_t most_picture_bytes = 384 << 10;

/// In content units.
Vec2 banner_size(std::string_view orientation) {
  return orientation == "landscape" ? Vec2{570, 42} : Vec2{360, 50};
}

/// More pixels than the banner's place has on this screen would never be seen.
float longest_side(const AdUtils& utils) {
  const Vec2 size = banner_size(utils.settings().orientation);
  return std::max(size.x, size.y) * (utils.engine().screen().hd ? 2 : 1);
}

}  // namespace

HouseBanner::HouseBanner(AdUtils& utils, AdData& data)
    : Owner(utils.engine()),
      utils_(utils),
      data_(data),
      pictures_(utils.engine(), longest_side(utils), pictures_record) {}

std::optional<HouseBanner::Record> HouseBanner::Record::read(const std::optional<Json>& json) {
  if (!json) return std::nullopt;
  Record record{as_text(member(*json, "name")).value_or(""),
                as_text(member(*json, "url")).value_or("")};
  // The name becomes a file's.
  if (!is_plain_file_name(record.name) || record.url.empty()) return std::nullopt;
  return record;
}

std::string HouseBanner::endpoint(std::string_view path) const {
  const Settings& build = utils_.settings();
  return fmt::format("{}{}/cooking_games/{}", build.network_mode, build.hosts.cross_promotion,
                     path);
}

std::string HouseBanner::suffix() const {
  return engine().screen().hd ? "-hd" : "";
}

void HouseBanner::hide() {
  request_.cancel();
  picture_.destroy();
}

void HouseBanner::show(bool at_bottom) {
  const Settings& build = utils_.settings();
  // A copy over the answer's limits is not read, and a new one is fetched.
  const auto stored = Record::read(read_json(engine().documents(), record_file, record_limits));
  const bool fresh =
      data_.last_banner_update && engine().wall_time() - *data_.last_banner_update <= 24h;
  if (stored && fresh && !build.debug) return display(*stored, at_bottom);

  const std::string url = endpoint(
      fmt::format("banners.php?app={}&store={}&orientation={}&suffix={}", build.more_games_app_id,
                  target_name(build.target_platform), build.orientation, suffix()));
  const auto on_record = [this, stored, at_bottom](const HttpResponse& response) {
    const auto refused = refusal_of(response);
    if (refused) utils_.note("LIB_ADS_V2", "house banner record refused: " + *refused);
    const auto fetched = response.is_error || refused
                             ? std::nullopt
                             : Record::read(parse_json(response.body, record_limits));
    if (fetched) {
      data_.last_banner_update = engine().wall_time();
      data_.save(engine().documents());
      engine().documents().write(record_file, response.body);
    }
    if (const auto& record = fetched ? fetched : stored) display(*record, at_bottom);
  };
  request_ = engine().http().get(*this, url, on_record, json_rules(record_limits));
}

void HouseBanner::display(const Record& record, bool at_bottom) {
  const std::string& orientation = utils_.settings().orientation;
  const std::string stem = record.name + "_" + orientation;
  const std::string file = stem + suffix() + ".png";

  const bool built_in = engine().resources().exists("lib_ads/" + file);
  if (!built_in && !pictures_.holds(file)) {
    if (std::exchange(download_tried_, true)) return;
    Network::BodyRules rules = pictures_.check(most_picture_bytes);
    rules.headers = png_headers("");
    request_ = engine().http().get(
        *this, endpoint("banners/" + file),
        [this, record, at_bottom, file](const HttpResponse& response) {
          on_picture(record, at_bottom, file, response);
        },
        std::move(rules));
    return;
  }

  const auto& screen = utils_.game().screen;
  picture_ = engine().stage().add_image(
      built_in ? PictureFile{"lib_ads/" + stem + ".png"}
               : PictureFile{stem + ".png", Directory::documents},
      banner_size(orientation),
      {engine().screen().content.centre().x, at_bottom ? screen.bottom : screen.top});
  picture_->anchor = at_bottom ? reference::bottom_centre : reference::top_centre;
  picture_->on_touch(*this, [this, url = record.url](const Touch& touch) {
    if (touch.began()) open(url);
    return true;
  });
}

void HouseBanner::on_picture(const Record& record, bool at_bottom, const std::string& file,
                             const HttpResponse& response) {
  // As for a house ad's picture, the rule that refuses it is named: its headers', its length's,
  // then its picture's.
  const std::optional<std::string> refused = [&]() -> std::optional<std::string> {
    if (response.is_error) return response.error;
    if (auto refusal = pictures_.refusal(response)) return refusal;
    if (!is_png(response)) return "not a PNG";
    return std::nullopt;
  }();
  if (refused) {
    return utils_.note("LIB_ADS_V2", fmt::format("house banner {} not kept: {}", file, *refused));
  }
  if (!pictures_.save(file, response.body)) {
    return utils_.note("LIB_ADS_V2", "house banner could not be saved: " + file);
  }
  display(record, at_bottom);
}

void HouseBanner::open(const std::string& url) {
  const Settings& build = utils_.settings();
  utils_.log("crosspromo_banner", target_name(build.target_platform), build.more_games_app_id);
  engine().open_url((build.target_platform == Target::windows ? "zune:" : "https://") + url);
}

}  // namespace nidrello::ads
