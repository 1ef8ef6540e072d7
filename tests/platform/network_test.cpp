/*
 * Runs the HTTP network against servers on the loopback interface and checks both the responses
 * and what the servers were asked for. A test registers answers by path, queues requests with get
 * and then collects with poll, which gives the answers in the order of the requests. Failures come
 * back as data in the response, not as exceptions. A test that needs other limits replaces the
 * fixture's network before its first request.
 */
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/network/http_network.hpp"
#include "support/loopback_server.hpp"

namespace nidrello {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

class Http : public testing::Test {
 protected:
  // Serves tests with a single request in flight: the first answer of the next poll is taken as
  // the one for this address, so nothing else may be pending. If poll came back empty, at(0) would
  // throw and fail the test.
  HttpResponse fetch(const std::string& url) {
    network->get(url);
    return network->poll().at(0).response;
  }

  // Declared before the network, so it is destroyed after it and still stands while the network
  // shuts down.
  LoopbackServer server;
  std::unique_ptr<Network> network = make_http_network({.max_body_bytes = 1000, .patience = 60s});
};

TEST_F(Http, SendsTheAddressAsItStandsAndIgnoresTheEnvironmentsProxy) {
  const LoopbackServer proxy;
  setenv("http_proxy", proxy.url("").c_str(), 1);
  // The explicit length keeps the zero byte and what follows it; built from the literal alone, the
  // string would end after "a".
  const std::string body{"a\0b", 3};
  server.answer("/a/../b", {.body = body, .content_type = "image/png"});
  // The dot segments, the lower case escape, the bar and the braces are all things a client might
  // normalise or encode. The answer is registered without the query, since the server looks it up
  // by path alone.
  const HttpResponse response = fetch(server.url("/a/../b?x=%2f|{1}&y=a+b"));
  // The environment belongs to the whole process, so the variable has to go before later tests
  // run.
  unsetenv("http_proxy");

  EXPECT_TRUE(response.accepted());
  EXPECT_EQ(response.body, body);
  EXPECT_EQ(response.content_type, "image/png");
  // The server's record shows the address arriving byte for byte, and the proxy's empty record
  // shows that the request did not pass through it.
  EXPECT_THAT(server.targets(), ElementsAre("/a/../b?x=%2f|{1}&y=a+b"));
  EXPECT_THAT(proxy.targets(), IsEmpty());
}

TEST_F(Http, FollowsRedirectsAndReportsTheLastStatus) {
  server.answer("/old", {.status = 302, .location = "/older"});
  // One Location is relative and the next is absolute, so both forms are covered. Nothing is
  // registered for /gone, which gives the 404: a status like that is still a complete answer, so
  // is_error stays false.
  server.answer("/older", {.status = 301, .location = server.url("/gone")});
  const HttpResponse response = fetch(server.url("/old?a=1"));
  EXPECT_FALSE(response.is_error);
  EXPECT_EQ(response.status, 404);
  EXPECT_THAT(server.targets(), ElementsAre("/old?a=1", "/older", "/gone"));
}

// A redirect's body is never read, so that one that never ends costs nothing: the request goes on
// at once, and only what the sockets between the two could hold was ever written.
TEST_F(Http, ReadsNoBodyOfARedirectAndKeepsToEightOfThem) {
  network = make_http_network({.timeout = 10s, .patience = 60s});
  constexpr std::size_t limit = 192 << 10;
  // A connection that may be used again is one whose body a client would read to its end.
  LoopbackServer server{{}, LoopbackServer::Connections::kept};
  server.answer(
      "/endless",
      {.body = std::string(16 << 10, 'x'), .status = 302, .location = "/last", .endless = true});
  server.answer("/last", {"here"});
  // The limit is only a yardstick here: had the endless body been read, the server would have
  // written at least 196608 bytes.
  network->get(server.url("/endless"), {.most_bytes = limit});
  const HttpResponse response = network->poll().at(0).response;
  EXPECT_EQ(response.body, "here");
  EXPECT_LT(server.unsized_bytes_sent(), limit);

  // Builds a chain in which hop0 leads to hop1 and so on up to hop9. Starting at hop1 takes eight
  // redirects, the most allowed; starting at hop0 takes nine and fails before hop9 is asked for,
  // which is why hop9 is requested just once.
  for (int i = 0; i < 9; ++i) {
    server.answer(fmt::format("/hop{}", i),
                  {.status = 307, .location = fmt::format("/hop{}", i + 1)});
  }
  server.answer("/hop9", {"too far"});
  EXPECT_EQ(fetch(server.url("/hop1")).body, "too far");
  EXPECT_EQ(fetch(server.url("/hop0")).error, "too many redirects: more than 8");
  EXPECT_THAT(server.targets("/hop9"), testing::SizeIs(1));
}

TEST_F(Http, RefusesAnAnswerOnItsHeadersBeforeReadingItsBody) {
  network = make_http_network({.patience = 60s});
  // A header check returns nothing to let the body through, or the text that becomes the
  // response's fault.
  const Network::HeaderCheck only_png = [](int status, std::string_view type) {
    return status == 200 && type == "image/png"
               ? std::nullopt
               : std::optional{fmt::format("status {}, type {}", status, type)};
  };
  int checked = 0;
  const Network::BodyRules rules{.check =
                                     [&](std::string_view) {
                                       ++checked;
                                       return std::nullopt;
                                     },
                                 .headers = only_png};
  const std::string body(16 << 10, 'x');
  server.answer("/other",
                {.body = body, .content_type = "application/octet-stream", .endless = true});
  server.answer("/moved", {.status = 302, .location = "/png"});
  server.answer("/png", {.body = body, .content_type = "image/png", .unsized = true});
  server.answer("/missing",
                {.body = body, .status = 404, .content_type = "image/png", .endless = true});

  network->get(server.url("/other"), rules);
  network->get(server.url("/missing"), rules);
  network->get(server.url("/moved"), rules);
  const std::vector<Network::Answer> answers = network->poll();
  ASSERT_EQ(answers.size(), 3u);
  const HttpResponse& other = answers[0].response;
  EXPECT_TRUE(other.is_error);
  // The verdict is an optional bool, compared by value because an empty one, meaning that no
  // verdict was given, equals neither true nor false.
  EXPECT_EQ(other.body_passed, false);
  EXPECT_EQ(other.body_fault, "status 200, type application/octet-stream");
  EXPECT_EQ(other.error, other.body_fault);
  EXPECT_EQ(other.status, 200);
  EXPECT_EQ(other.content_type, "application/octet-stream");
  EXPECT_EQ(other.body, "");
  EXPECT_EQ(answers[1].response.body_fault, "status 404, type image/png");
  // The redirect is not judged, the answer that it leads to is.
  EXPECT_EQ(answers[2].response.body, body);
  EXPECT_EQ(answers[2].response.body_passed, true);
  // Of the three requests only the redirected one got past its headers, so the body check ran
  // once.
  EXPECT_EQ(checked, 1);
  // The 16384 bytes of /png are rightly sent; the further 1 MiB allows for what the sockets take
  // of the two endless bodies before their connections close.
  EXPECT_LT(server.unsized_bytes_sent(), body.size() + (1 << 20));
}

TEST_F(Http, FailsWhatIsIncompleteTooLargeOrNotHttp) {
  server.answer("/ok", {"fine"});
  server.answer("/cut", {.body = "half", .cut_off = true});
  server.answer("/large", {std::string(1001, 'x')});
  server.answer("/loop", {.status = 302, .location = "/loop"});
  server.answer("/file", {.status = 302, .location = "file:///dev/null"});
  // Each failure says why, in words of its own.
  const std::string not_plain = "not a plain http or https address";
  // The cut answer promises the four bytes of "half" and stops one short. The large one is a
  // single byte over the fixture's limit of 1000. The last six addresses are refused as they
  // stand, without a request.
  const std::pair<std::string, std::string> cases[] = {
      {server.url("/cut"), "transfer closed with 1 bytes remaining"},
      {server.url("/large"), "too large: 1001 bytes, at most 1000"},
      {server.url("/loop"), "too many redirects: more than 8"},
      {server.url("/file"), "redirected to an address that is not plain http or https"},
      {server.url("/ok?a b"), not_plain},
      {server.url("/ok\r\nHost: x"), not_plain},
      {server.url("/ok") + '\0', not_plain},
      {server.host() + "/ok", not_plain},
      {"file:///dev/null", not_plain},
      {"", not_plain},
  };
  for (const auto& [url, error] : cases) {
    const HttpResponse response = fetch(url);
    EXPECT_TRUE(response.is_error) << url;
    EXPECT_EQ(response.body, "") << url;
    EXPECT_THAT(response.error, HasSubstr(error)) << url;
  }
  EXPECT_THAT(server.targets("/ok"), IsEmpty());
}

TEST_F(Http, StopsAnAnswerAsSoonAsItPassesItsRequestsLimit) {
  network = make_http_network({.patience = 60s});
  constexpr std::size_t limit = 192 << 10;
  // Far more than the sockets between the two can hold.
  const std::string huge(32 << 20, 'x');
  server.answer("/sized", {huge});
  server.answer("/unsized", {.body = huge, .unsized = true});
  server.answer("/small", {.body = std::string(limit, 'x'), .unsized = true});
  const std::pair<const char*, std::string> cases[] = {
      {"/sized", "too large: 33554432 bytes, at most 196608"},
      {"/unsized", "too large: more than 196608 bytes, at most 196608"},
  };
  for (const auto& [path, error] : cases) {
    network->get(server.url(path), {.most_bytes = limit});
    const HttpResponse response = network->poll().at(0).response;
    EXPECT_TRUE(response.is_error) << path;
    EXPECT_EQ(response.body, "") << path;
    EXPECT_EQ(response.error, error) << path;
  }
  // A quarter of the body is 8 MiB: the transfer has to stop near its limit of 196608 bytes, not
  // after all 32 MiB have arrived.
  EXPECT_LT(server.unsized_bytes_sent(), huge.size() / 4);

  // The limit is inclusive: a body of exactly 196608 bytes is accepted, even with no length
  // announced.
  network->get(server.url("/small"), {.most_bytes = limit});
  EXPECT_EQ(network->poll().at(0).response.body.size(), limit);
}

TEST_F(Http, GivesUpOnASilentServer) {
  // The timeout is far shorter than the patience, so the request fails by itself and poll has an
  // answer to hand over.
  network = make_http_network({.timeout = 50ms, .patience = 60s});
  server.answer("/", {.stall = true});
  const HttpResponse response = fetch(server.url("/"));
  EXPECT_TRUE(response.is_error);
  EXPECT_THAT(response.error, HasSubstr("timed out"));
}

TEST_F(Http, AnswersInOrderAndNeverWhatWasCancelled) {
  server.answer("/stall", {.stall = true});
  const auto first = network->get(server.url("/first"));
  const auto stalled = network->get(server.url("/stall"));
  // An address that is refused outright still gets an id and an answer in its turn. Cancelling one
  // of the two shows that such a ready failure can be withdrawn too.
  const auto failed = network->get("nonsense");
  const auto last = network->get("nonsense");
  network->cancel(stalled);
  network->cancel(failed);
  EXPECT_THAT(network->poll(),
              ElementsAre(Field(&Network::Answer::id, first), Field(&Network::Answer::id, last)));
  // An answer is handed over once, and with no request left there is nothing more to give.
  EXPECT_THAT(network->poll(), IsEmpty());
}

TEST_F(Http, ChecksABodyOnItsOwnThreadBeforeTheAnswerComes) {
  server.answer("/good", {.body = "good"});
  server.answer("/bad", {.body = "bad", .status = 404});
  server.answer("/long", {.body = std::string(2000, 'x')});
  server.answer("/cut", {.body = "good", .cut_off = true});
  std::mutex mutex;
  std::set<std::thread::id> threads;
  // The check captures the mutex and the set by reference, so the poll below has to collect the
  // answers before they go out of scope.
  const Network::BodyCheck check = [&](std::string_view body) {
    std::this_thread::sleep_for(50ms);  // Longer than the answers take, which the poll waits for.
    const std::scoped_lock lock{mutex};
    threads.insert(std::this_thread::get_id());
    return body == "good" ? std::nullopt : std::optional<std::string>{"not good"};
  };
  network->get(server.url("/good"), {.check = check});
  network->get(server.url("/bad"), {.check = check});
  network->get(server.url("/long"), {.check = check});
  network->get(server.url("/cut"), {.check = check});
  network->get(server.url("/good"));
  const std::vector<Network::Answer> answers = network->poll();
  ASSERT_EQ(answers.size(), 5u);
  EXPECT_EQ(answers[0].response.body_passed, true);
  EXPECT_EQ(answers[1].response.body_passed, false);
  EXPECT_EQ(answers[1].response.body_fault, "not good");
  // A body too large for its transfer is refused without its check.
  EXPECT_TRUE(answers[2].response.is_error);
  EXPECT_EQ(answers[2].response.body_passed, false);
  EXPECT_EQ(answers[2].response.body_fault, "too large: 2000 bytes, at most 1000");
  // Neither an answer that failed otherwise nor one whose request asked for no check has one.
  EXPECT_TRUE(answers[3].response.is_error);
  EXPECT_EQ(answers[3].response.body_passed, std::nullopt);
  EXPECT_EQ(answers[4].response.body_passed, std::nullopt);
  // Both bodies that were checked, /good and /bad, ran on one and the same thread, and it was not
  // the one that called poll.
  EXPECT_EQ(threads.size(), 1u);
  EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

}  // namespace
}  // namespace nidrello
