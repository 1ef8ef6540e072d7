/*
 * Runs HTTP requests on one worker thread and hands their answers to the thread that polls. A
 * request sits in wanted_ until it is answered or cancelled, and its answer sits in answered_
 * until the next poll; one mutex guards both maps. The worker alone owns the transfers, and the
 * wakeup call tells it that wanted_ has changed.
 */
#include "platform/network/http_network.hpp"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/network/transfer.hpp"

namespace nidrello {
namespace {

/// The game's thread only edits the list of wanted requests; a worker makes the transfers match it,
/// and runs their checks on the bodies, so that neither a handshake, a name lookup nor a check can
/// hold up a frame.
class HttpNetwork final : public Network {
 public:
  explicit HttpNetwork(const HttpOptions& options) : options_{options} {}

  ~HttpNetwork() override {
    // A null multi_ means that no worker was started. Otherwise the worker must end first: its
    // transfers are local to work and leave the multi handle as it returns, and only then may the
    // handle be cleaned up.
    if (!multi_) return;
    worker_.request_stop();
    curl_multi_wakeup(multi_);
    worker_.join();
    curl_multi_cleanup(multi_);
  }

  RequestId get(const std::string& url, BodyRules body) override {
    const std::scoped_lock lock{mutex_};
    const RequestId id = ++last_id_;
    if (!Transfer::allows(url)) {
      // Even an immediate failure goes through answered_, so the caller gets it from poll like
      // other answers.
      answered_[id] = HttpResponse::failure("not a plain http or https address");
    } else if (!start_worker()) {
      answered_[id] = HttpResponse::failure("no network");
    } else {
      wanted_[id] = {url, std::move(body)};
      curl_multi_wakeup(multi_);
    }
    return id;
  }

  void cancel(RequestId id) override {
    const std::scoped_lock lock{mutex_};
    answered_.erase(id);
    // The worker drops the transfer when it next matches the list; an answer that arrives before
    // that is discarded in answer.
    if (wanted_.erase(id) > 0) curl_multi_wakeup(multi_);
  }

  std::vector<Answer> poll() override {
    std::unique_lock lock{mutex_};
    if (options_.patience.count() > 0) {
      // Waiting releases the mutex, so the worker can still store answers. Past the patience, poll
      // returns what there is and the rest stays wanted.
      progress_.wait_for(lock, options_.patience, [this] { return wanted_.empty(); });
    }
    std::vector<Answer> answers;
    for (auto& [id, response] : answered_) answers.push_back({id, std::move(response)});
    answered_.clear();
    return answers;
  }

 private:
  using Transfers = std::map<RequestId, Transfer>;

  bool start_worker() {
    if (multi_) return true;
    // libcurl's global state is set up once for the process, however many networks are made.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started == CURLE_OK) multi_ = curl_multi_init();
    if (multi_) worker_ = std::jthread{[this](const std::stop_token& stop) { work(stop); }};
    return multi_ != nullptr;
  }

  void work(const std::stop_token& stop) {
    constexpr int longest_sleep_ms = 60'000;
    Transfers transfers;
    while (!stop.stop_requested()) {
      match_wanted(transfers);
      int running = 0;
      curl_multi_perform(multi_, &running);
      collect_finished(transfers);
      // A wakeup sent since match_wanted is not lost: it makes this poll return at once.
      curl_multi_poll(multi_, nullptr, 0, longest_sleep_ms, nullptr);
    }
  }

  void match_wanted(Transfers& transfers) {
    std::unique_lock lock{mutex_};
    // Works on a copy, so that setting up transfers does not hold the lock.
    const auto wanted = wanted_;
    lock.unlock();
    std::erase_if(transfers, [&](const auto& entry) { return !wanted.contains(entry.first); });
    for (const auto& [id, request] : wanted) {
      if (transfers.contains(id)) continue;
      // A request can lower the general limit but not raise it: with 32 MiB in the options, asking
      // for 64 gives 32 and asking for 1 gives 1.
      const std::size_t most = std::min(options_.max_body_bytes,
                                        request.body.most_bytes.value_or(options_.max_body_bytes));
      // The deadline is fixed here, at the first hop, and redirects inherit it.
      transfers.try_emplace(id, multi_, request.url,
                            Transfer::Terms{.deadline = Transfer::Clock::now() + options_.timeout,
                                            .max_body_bytes = most,
                                            .headers = request.body.headers});
    }
  }

  void collect_finished(Transfers& transfers) {
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      const auto done = std::ranges::find(transfers, message->easy_handle,
                                          [](const auto& entry) { return entry.second.handle(); });
      const RequestId id = done->first;
      // A copy, because the transfer that holds the address is erased before the next one is made.
      // That order is needed, as both use the same id and try_emplace would leave an existing
      // entry alone.
      if (const std::optional<std::string> next = done->second.redirect()) {
        const Transfer::Terms terms = done->second.next_terms();
        transfers.erase(done);
        if (std::optional<HttpResponse> refused = refused_hop(*next, terms)) {
          answer(id, *std::move(refused));
        } else {
          transfers.try_emplace(id, multi_, *next, terms);
        }
        continue;
      }
      // The result has to be read before the erase, since removing the handle invalidates the
      // message.
      HttpResponse response = done->second.finish(message->data.result);
      transfers.erase(done);
      if (!response.is_error) check(id, response);
      answer(id, std::move(response));
    }
  }

  /// Why a redirect is not followed, when it is not.
  static std::optional<HttpResponse> refused_hop(const std::string& url,
                                                 const Transfer::Terms& terms) {
    // next_terms has already counted this hop. From 8, the eighth redirect leaves 0 and is
    // followed; the ninth leaves -1 and is refused.
    if (terms.redirects_left < 0) return HttpResponse::failure("too many redirects: more than 8");
    if (!Transfer::allows(url)) {
      return HttpResponse::failure("redirected to an address that is not plain http or https");
    }
    return std::nullopt;
  }

  void answer(RequestId id, HttpResponse response) {
    const std::scoped_lock lock{mutex_};
    // A request cancelled in the meantime is no longer in wanted_, and its response is dropped.
    if (wanted_.erase(id) > 0) answered_[id] = std::move(response);
    progress_.notify_one();
  }

  // Outside the lock, which the game's thread takes every frame. Still wanted, the request counts
  // as under way until its check is done.
  void check(RequestId id, HttpResponse& response) {
    std::unique_lock lock{mutex_};
    const auto wanted = wanted_.find(id);
    if (wanted == wanted_.end() || !wanted->second.body.check) return;
    // Copied, because cancel may erase the entry while the check runs without the lock.
    const BodyCheck check = wanted->second.body.check;
    lock.unlock();
    std::optional<std::string> fault = check(response.body);
    response.body_passed = !fault;
    response.body_fault = std::move(fault).value_or("");
  }

  struct Wanted {
    std::string url;
    BodyRules body;
  };

  const HttpOptions options_;
  CURLM* multi_ = nullptr;
  std::jthread worker_;

  std::mutex mutex_;
  std::condition_variable progress_;
  RequestId last_id_ = 0;
  std::map<RequestId, Wanted> wanted_;
  std::map<RequestId, HttpResponse> answered_;
};

}  // namespace

std::unique_ptr<Network> make_http_network(const HttpOptions& options) {
  return std::make_unique<HttpNetwork>(options);
}

}  // namespace nidrello
