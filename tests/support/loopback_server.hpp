#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nidrello {

/// An HTTP server on a free port of 127.0.0.1. What it has no answer for gets a 404.
class LoopbackServer {
 public:
  struct Reply {
    std::string body;
    int status = 200;
    std::string content_type = "text/plain";
    std::string location;  ///< Where a redirect leads.
    bool cut_off = false;  ///< Promises more than the body, then hangs up.
    bool unsized = false;  ///< Sends the body in pieces, with no length ahead of them.
    bool endless = false;  ///< As unsized, the body over and over until the connection goes.
    bool stall = false;    ///< Says nothing for as long as the server lives.
  };

  /// Gets the path and query as they were sent. It runs on one of the server's threads.
  using Handler = std::function<Reply(const std::string& target)>;

  /// Whether a connection serves one request only, or is kept for more, as a real server's is.
  enum class Connections { closed, kept };

  LoopbackServer();
  explicit LoopbackServer(Handler handler, Connections connections = Connections::closed);
  ~LoopbackServer();

  /// Sets the answer for a path, whatever the query. It goes before the handler.
  void answer(const std::string& path, Reply reply);

  /// "127.0.0.1:PORT".
  std::string host() const;
  std::string url(const std::string& target) const { return "http://" + host() + target; }

  /// The path and query of every request so far, to the letter; or of those for one path.
  std::vector<std::string> targets() const;
  std::vector<std::string> targets(const std::string& path) const;

  /// The bytes of unsized bodies written to their connections so far.
  std::size_t unsized_bytes_sent() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace nidrello
