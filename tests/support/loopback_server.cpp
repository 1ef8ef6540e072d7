/*
 * Serves prepared replies with cpp-httplib on a background thread, so that tests use real
 * connections. Requests are caught before routing and handed to serve(), which gets a reply from
 * reply_to() and sends it whole, in pieces, broken off, or after a stall that lasts until the end.
 * The mutex guards the table, the noted targets and the closing flag, which the test's thread
 * shares with the server's threads.
 */
#include "support/loopback_server.hpp"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace nidrello {
namespace {

std::string path_of(const std::string& target) {
  // Without a '?' find() gives npos, and substr() then takes the whole target.
  return target.substr(0, target.find('?'));
}

}  // namespace

struct LoopbackServer::State {
  Reply reply_to(const std::string& target) {
    std::unique_lock lock{mutex};
    targets.push_back(target);
    if (const auto found = table.find(path_of(target)); found != table.end()) return found->second;
    // The handler runs unlocked: it may call answer() or targets(), which take the same mutex, and
    // a slow one does not hold up other requests. Several threads may be in it at once.
    lock.unlock();
    return handler ? handler(target) : Reply{.status = 404};
  }

  void serve(const httplib::Request& request, httplib::Response& response) {
    const Reply reply = reply_to(request.target);
    if (reply.stall) {
      std::unique_lock lock{mutex};
      closed.wait(lock, [this] { return closing; });
    }
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (reply.unsized || reply.endless) {
      // The body is captured by value, because the provider runs after serve() has returned and
      // its reply is gone.
      return response.set_chunked_content_provider(
          reply.content_type, [this, body = reply.body, endless = reply.endless](
                                  std::size_t at, httplib::DataSink& sink) {
            // Wraps the running offset: with a body of 10 bytes, offset 25 continues at byte 5. An
            // endless reply therefore needs a body that is not empty, and it never reaches the end
            // tested below.
            if (endless) at %= body.size();
            if (at == body.size()) {
              sink.done();
              return true;
            }
            // Looked at before each piece, or an endless reply to a patient client would keep the
            // destructor waiting.
            if (endless && is_closing()) return false;
            const std::size_t piece = std::min<std::size_t>(body.size() - at, 16 << 10);
            if (!sink.write(body.data() + at, piece)) return false;
            sent += piece;
            return true;
          });
    }
    if (!reply.cut_off) return response.set_content(reply.body, reply.content_type);
    // The length promised is one byte more than is sent, and false then breaks the connection, so
    // the client sees the transfer end early.
    response.set_content_provider(reply.body.size() + 1, reply.content_type,
                                  [body = reply.body](auto, auto, httplib::DataSink& sink) {
                                    sink.write(body.data(), body.size());
                                    return false;
                                  });
  }

  bool is_closing() {
    const std::scoped_lock lock{mutex};
    return closing;
  }

  Handler handler;
  httplib::Server server;
  int socket = -1;
  int port = 0;
  std::thread listener;

  std::mutex mutex;
  std::condition_variable closed;
  bool closing = false;
  std::map<std::string, Reply> table;
  std::vector<std::string> targets;
  std::atomic<std::size_t> sent = 0;
};

LoopbackServer::LoopbackServer() : LoopbackServer{Handler{}} {}

LoopbackServer::LoopbackServer(Handler handler, Connections connections)
    : state_{std::make_unique<State>()} {
  // The callbacks keep a reference to the state, which stays valid because it lives on the heap
  // until the listener has been joined.
  State& state = *state_;
  state.handler = std::move(handler);
  // An idle connection delays the server's end by as long as it is kept.
  if (connections == Connections::closed) state.server.set_keep_alive_max_count(1);
  state.server.set_keep_alive_timeout(1);
  state.server.set_tcp_nodelay(true);
  state.server.set_pre_routing_handler([&state](const auto& request, auto& response) {
    state.serve(request, response);
    return httplib::Server::HandlerResponse::Handled;
  });
  // Keeps the listening socket, which the bind below creates, for the call that lengthens its
  // backlog.
  state.server.set_socket_options([&state](int socket) { state.socket = socket; });
  state.port = state.server.bind_to_any_port("127.0.0.1");
  if (state.port < 0) throw std::runtime_error{"cannot listen on the loopback address"};
  ::listen(state.socket, SOMAXCONN);  // The library's own backlog drops a burst of requests.
  state.listener = std::thread{[&state] { state.server.listen_after_bind(); }};
  while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    const std::scoped_lock lock{state_->mutex};
    // Set first and under the lock, so that a stalled reply cannot miss the wake-up between its
    // test and its sleep. Stalled and endless replies must let go of their threads before the
    // listener can be joined.
    state_->closing = true;
  }
  state_->closed.notify_all();
  state_->server.stop();
  state_->listener.join();
}

void LoopbackServer::answer(const std::string& path, Reply reply) {
  const std::scoped_lock lock{state_->mutex};
  state_->table[path] = std::move(reply);
}

std::string LoopbackServer::host() const {
  return "127.0.0.1:" + std::to_string(state_->port);
}

std::vector<std::string> LoopbackServer::targets() const {
  const std::scoped_lock lock{state_->mutex};
  return state_->targets;
}

std::size_t LoopbackServer::unsized_bytes_sent() const {
  return state_->sent;
}

std::vector<std::string> LoopbackServer::targets(const std::string& path) const {
  // Works on a copy that targets() took under the lock, so the filter needs none.
  std::vector<std::string> found = targets();
  std::erase_if(found, [&](const std::string& target) { return path_of(target) != path; });
  return found;
}

}  // namespace nidrello
