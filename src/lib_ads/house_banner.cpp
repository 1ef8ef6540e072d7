#include "lib_ads/house_banner.hpp"

#include <fmt/core.h>

#include "core/game.hpp"
#include "engine/io/json.hpp"

namespace nidrello::ads {
namespace {

constexpr const char* record_file = "lib_ads_banner.json";

}  // namespace

std::optional<HouseBanner::Record> HouseBanner::Record::read(std::string_view text) {
  const Json json = parse_json(text).value_or(nullptr);
  Record record{as_text(member(json, "name")).value_or(""),
                as_text(member(json, "url")).value_or("")};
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
  const auto stored = Record::read(engine().documents().read(record_file).value_or(""));
  const bool fresh =
      data_.last_banner_update && engine().wall_time() - *data_.last_banner_update <= 24h;
  if (stored && fresh && !build.debug) return display(*stored, at_bottom);

  const std::string url = endpoint(
      fmt::format("banners.php?app={}&store={}&orientation={}&suffix={}", build.more_games_app_id,
                  target_name(build.target_platform), build.orientation, suffix()));
  request_ =
      engine().http().get(*this, url, [this, stored, at_bottom](const HttpResponse& response) {
        const auto fetched = response.is_error ? std::nullopt : Record::read(response.body);
        if (fetched) {
          data_.last_banner_update = engine().wall_time();
          data_.save(engine().documents());
          engine().documents().write(record_file, response.body);
        }
        if (const auto& record = fetched ? fetched : stored) display(*record, at_bottom);
      });
}

void HouseBanner::display(const Record& record, bool at_bottom) {
  const std::string& orientation = utils_.settings().orientation;
  const std::string stem = record.name + "_" + orientation;
  const std::string file = stem + suffix() + ".png";

  const bool built_in = engine().resources().exists("lib_ads/" + file);
  if (!built_in && !engine().documents().exists(file)) {
    if (std::exchange(download_tried_, true)) return;
    request_ = engine().http().download(
        *this, endpoint("banners/" + file), file,
        [this, record, at_bottom](const HttpResponse&) { display(record, at_bottom); });
    return;
  }

  const auto& screen = utils_.game().screen;
  picture_ = engine().stage().add_image(
      built_in ? PictureFile{"lib_ads/" + stem + ".png"}
               : PictureFile{stem + ".png", Directory::documents},
      orientation == "landscape" ? Vec2{570, 42} : Vec2{360, 50},
      {engine().screen().content.centre().x, at_bottom ? screen.bottom : screen.top});
  picture_->anchor = at_bottom ? reference::bottom_centre : reference::top_centre;
  picture_->on_touch(*this, [this, url = record.url](const Touch& touch) {
    if (touch.began()) open(url);
    return true;
  });
}

void HouseBanner::open(const std::string& url) {
  const Settings& build = utils_.settings();
  utils_.log("crosspromo_banner", target_name(build.target_platform), build.more_games_app_id);
  engine().open_url((build.target_platform == Target::windows ? "zune:" : "https://") + url);
}

}  // namespace nidrello::ads
