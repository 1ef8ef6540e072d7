#pragma once

#include "engine/display/node.hpp"
#include "engine/display/stored_pictures.hpp"
#include "engine/io/json_fwd.hpp"
#include "lib_ads/ad_data.hpp"
#include "lib_ads/ad_utils.hpp"

namespace nidrello::ads {

/// A banner for the maker's other apps, shown until a network's banner takes its place.
class HouseBanner : public Owner {
 public:
  /// Of its record, as an answer and as the copy kept of it. A real one is a name and an address of
  /// some dozens of characters each: this holds both at 2,000 characters, as long as addresses go
  /// in practice, twice over, and its five values with room for what a server may add beside them.
  static constexpr JsonLimits record_limits{.most_bytes = 8 << 10, .most_values = 64};

  HouseBanner(AdUtils& utils, AdData& data);

  /// At once, or when its record and picture have been fetched.
  void show(bool at_bottom);
  void hide();

 private:
  struct Record {
    static std::optional<Record> read(const std::optional<Json>& json);

    std::string name;
    std::string url;
  };

  std::string endpoint(std::string_view path) const;
  std::string suffix() const;
  void display(const Record& record, bool at_bottom);
  void on_picture(const Record& record, bool at_bottom, const std::string& file,
                  const HttpResponse& response);
  void open(const std::string& url);

  AdUtils& utils_;
  AdData& data_;
  StoredPictures pictures_;
  Handle<Node> picture_;
  Ticket request_;
  bool download_tried_ = false;
};

}  // namespace nidrello::ads
