#pragma once

#include <deque>
#include <map>
#include <set>

#include "engine/display/node.hpp"
#include "engine/display/stored_pictures.hpp"
#include "engine/io/http.hpp"
#include "lib_ads/house/house_endpoint.hpp"

namespace nidrello::ads {

/// Event: a house ad's `status` is now "loaded", "noads", "displayed", "clicked", "closed" or
/// "display_error".
struct TovakiAdsEvent {
  std::string status;
  std::optional<std::string> request_id;
  std::optional<std::string> info, url, details;
};

/// Fetches one creative at a time with its template and pictures, shows it, and reports on it.
class CreativeRequest : public Owner {
 public:
  CreativeRequest(AdUtils& utils, const HouseEndpoint& endpoint, std::string app_id);
  ~CreativeRequest() override;

  void load_creative(const std::string& url_params);
  bool is_ready() const { return is_ready_; }
  void show_creative();

 private:
  struct Download {
    std::string filename;
    std::string url;
  };

  /// Calls `then` with the body of an accepted answer; anything else ends the load.
  Http::Listener expecting(const char* what, const std::string& url, Http::Listener then);
  void on_creative(const HttpResponse& response);
  void load_template();
  void queue_pictures();
  void download_next();
  void on_picture(const Download& picture, const HttpResponse& response);
  /// Ends the load when the creative's pictures so far have too many pixels together.
  bool fits_in_pixels();
  std::set<std::string> files_of_creative() const;
  void check_cached_pictures();
  /// The most bytes that `make_room` can find for the file `replacing`: all that the cache may hold
  /// but what the creative's other files take.
  std::uintmax_t room_for(const std::string& replacing) const;
  /// Removes what the creative does not use until `bytes` fit, in place of the file `replacing`.
  bool make_room(std::uintmax_t bytes, const std::string& replacing) const;

  std::optional<std::string> template_name() const;
  Json cached_template() const;
  void on_close(bool clicked);
  void notify(TovakiAdsEvent event);
  void fail(std::string info, std::optional<std::string> url = {},
            std::optional<std::string> details = {});
  void notify_ad_server(const std::string& status);

  AdUtils& utils_;
  const HouseEndpoint& endpoint_;
  std::string app_id_;
  std::string request_url_;
  bool is_ready_ = false;
  Ticket download_request_;
  std::deque<Download> download_queue_;
  StoredPictures pictures_;
  std::set<std::string> named_;           // The cache's files that the creative being loaded uses.
  std::map<std::string, double> pixels_;  // Of its pictures that are cached or have come.
  std::unique_ptr<Json> creative_data_;
  std::optional<std::string> request_id_;
  std::optional<std::string> sku_;
  Handle<Node> view_;
  Handle<Node> bg_overlay_;
};

}  // namespace nidrello::ads
