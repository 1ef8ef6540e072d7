#include "lib_ads/house/creative_request.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "core/game.hpp"
#include "core/utilities/values.hpp"
#include "engine/io/json.hpp"
#include "lib_ads/house/creative_view.hpp"
#include "lib_ads/loose_json.hpp"
#include "lib_ads/png_answer.hpp"

namespace nidrello::ads {
namespace {

constexpr std::size_t most_pictures = 64;

// All that the cache may hold. What the creative being loaded does not use goes first, the oldest
// first, and only when room is needed, so that earlier creatives are shown again without a
// download while they fit.
constexpr std::uintmax_t cache_budget = 8 << 20;

// In pixels, which decoded take four bytes each: a picture fills the screen at 2048 a side, and a
// creative's pictures together take at most 64 MB.
constexpr float largest_picture_side = 2048;
constexpr double most_creative_pixels = 16 << 20;

}  // namespace

CreativeRequest::CreativeRequest(AdUtils& utils, const HouseEndpoint& endpoint, std::string app_id)
    : Owner(utils.engine()),
      utils_(utils),
      endpoint_(endpoint),
      app_id_(std::move(app_id)),
      request_url_(endpoint.request_url(app_id_)),
      pictures_(utils.engine(), largest_picture_side, house_pictures_record),
      creative_data_(std::make_unique<Json>()) {}

CreativeRequest::~CreativeRequest() = default;

// Loading

void CreativeRequest::load_creative(const std::string& url_params) {
  download_request_.cancel();
  download_queue_.clear();
  is_ready_ = false;
  request_id_.reset();
  sku_.reset();

  const std::string url = request_url_ + url_params;
  download_request_ = engine().http().get(
      *this, url,
      expecting("creative", url, [this](const auto& response) { on_creative(response); }),
      house_rules(creative_limits));
}

Http::Listener CreativeRequest::expecting(const char* what, const std::string& url,
                                          Http::Listener then) {
  return [this, what, url, then = std::move(then)](const HttpResponse& response) {
    // A status of another kind is refused on its headers, and keeps its words here.
    if (response.status != 0 && !is_served(response.status)) {
      return fail(fmt::format("{} status: {}", what, response.status), url);
    }
    if (const auto refused = refusal_of(response)) return fail(*refused);
    if (response.is_error) return fail(response.error);
    then(response);
  };
}

void CreativeRequest::on_creative(const HttpResponse& response) {
  const Json answer = parse_json(response.body, creative_limits).value_or(nullptr);
  if (!is_set(member(answer, "success")))
    return fail("Creative request failed", {}, as_text(member(answer, "info")));
  *creative_data_ = member(answer, "assets");
  request_id_ = loose_text(member(answer, "request_id"));
  sku_ = loose_text(member(*creative_data_, "sku"));
  named_ = files_of_creative();
  check_cached_pictures();
  load_template();
}

std::optional<std::string> CreativeRequest::template_name() const {
  const auto name = loose_text(member(*creative_data_, "template"));
  return name && is_plain_file_name(*name) ? name : std::nullopt;
}

Json CreativeRequest::cached_template() const {
  const auto name = template_name();
  if (!name) return nullptr;
  return read_json(engine().documents(), house_cache_folder + *name, template_limits)
      .value_or(nullptr);
}

void CreativeRequest::load_template() {
  const auto name = template_name();
  if (!name) return fail("Error: template failed");
  const auto cached = loose_number(member(cached_template(), "version"));
  const auto wanted = loose_number(member(*creative_data_, "tpl_version"));
  if (cached && wanted && *wanted <= *cached) return queue_pictures();

  const std::string url = request_url_ + "&tpl=" + *name;
  download_request_ = engine().http().get(
      *this, url,
      expecting("template", url,
                [this, name](const HttpResponse& response) {
                  const Json answer = parse_json(response.body, template_limits).value_or(nullptr);
                  const Json& layout = member(answer, "template");
                  const std::string bytes = layout.is_object() ? encode_json(layout) : "";
                  // Kept only where it reads back: numbers written anew may take more bytes.
                  if (!is_set(member(answer, "success")) || !layout.is_object() ||
                      bytes.size() > template_limits.most_bytes ||
                      !make_room(bytes.size(), house_cache_folder + *name) ||
                      !engine().documents().write(house_cache_folder + *name, bytes)) {
                    return fail("Error: layout template failed", {},
                                as_text(member(answer, "info")));
                  }
                  queue_pictures();
                }),
      house_rules(template_limits));
}

void CreativeRequest::queue_pictures() {
  const Json& assets = member(*creative_data_, "assets");
  if (!assets.is_structured() || assets.size() > most_pictures)
    return fail("Error: missing assets data");
  pixels_.clear();
  for (const Json& url : assets) {
    const auto name = picture_name(url);
    if (!name) return fail("Error: bad asset data" + text_form(url));
    const std::string file = house_cache_folder + endpoint_.with_suffix(*name);
    if (const auto size = pictures_.held(file)) {
      pixels_[file] = double{size->x} * size->y;
      continue;
    }
    download_queue_.push_back(
        {file, utils_.settings().network_mode + endpoint_.with_suffix(url.get<std::string>())});
  }
  if (!fits_in_pixels()) return;
  download_next();
}

bool CreativeRequest::fits_in_pixels() {
  double total = 0;
  for (const auto& [file, pixels] : pixels_) total += pixels;
  if (total <= most_creative_pixels) return true;
  fail(fmt::format("assets too large in pixels together: {}, at most {}",
                   static_cast<long long>(total), static_cast<long long>(most_creative_pixels)));
  return false;
}

void CreativeRequest::download_next() {
  if (download_queue_.empty()) {
    is_ready_ = true;
    return notify({"loaded"});
  }
  const Download next = download_queue_.front();
  download_queue_.pop_front();
  Network::BodyRules rules = pictures_.check(room_for(next.filename));
  // Every picture of a creative is a PNG, so what its headers say of another is refused before its
  // body comes, in the words that its answer would have had.
  rules.headers = png_headers("asset ");
  download_request_ = engine().http().get(
      *this, next.url, [this, next](const HttpResponse& response) { on_picture(next, response); },
      std::move(rules));
}

void CreativeRequest::on_picture(const Download& picture, const HttpResponse& response) {
  // The checks that the answer has had, the cheapest first, name the rule that refuses it: its
  // headers', its length's, then its picture's.
  if (response.is_error) {
    // Refused on its headers, the answer has a status.
    return fail(response.error, response.status ? std::optional{picture.url} : std::nullopt);
  }
  if (const auto refused = pictures_.refusal(response)) {
    return fail("asset " + *refused, picture.url);
  }
  if (!is_png(response)) {
    return fail("asset content_type error: " + response.content_type, picture.url);
  }
  const Vec2 size = pictures_.size(response.body).value();
  pixels_[picture.filename] = double{size.x} * size.y;
  if (!fits_in_pixels()) return;
  if (!make_room(response.body.size(), picture.filename)) {
    return fail("asset too large", picture.url);
  }
  if (!pictures_.save(picture.filename, response.body)) {
    return fail("asset could not be saved: " + picture.filename, picture.url);
  }
  download_next();
}

std::set<std::string> CreativeRequest::files_of_creative() const {
  std::set<std::string> files;
  if (const auto name = template_name()) files.insert(house_cache_folder + *name);
  const Json& assets = member(*creative_data_, "assets");
  if (!assets.is_structured()) return files;
  for (const Json& url : assets) {
    if (const auto name = picture_name(url))
      files.insert(house_cache_folder + endpoint_.with_suffix(*name));
  }
  return files;
}

// Before anything makes room: what stands at a picture's name and fails the check goes now, to be
// fetched again, and is not kept from removal as a file that the creative uses.
void CreativeRequest::check_cached_pictures() {
  const Json& assets = member(*creative_data_, "assets");
  if (!assets.is_structured() || assets.size() > most_pictures) return;
  // One file larger than all that the cache may hold can never stand beside the template, whole
  // picture or not.
  std::set<std::string> oversized;
  for (const Folder::Entry& file : engine().documents().list(house_cache_folder)) {
    if (file.bytes > cache_budget) oversized.insert(house_cache_folder + file.name);
  }
  for (const Json& url : assets) {
    const auto name = picture_name(url);
    if (!name) continue;
    const std::string file = house_cache_folder + endpoint_.with_suffix(*name);
    if (oversized.contains(file)) {
      pictures_.remove(file);
    } else {
      pictures_.held(file);
    }
  }
}

std::uintmax_t CreativeRequest::room_for(const std::string& replacing) const {
  std::uintmax_t kept = 0;
  for (const Folder::Entry& file : engine().documents().list(house_cache_folder)) {
    const std::string name = house_cache_folder + file.name;
    if (name != replacing && named_.contains(name)) kept += file.bytes;
  }
  return kept < cache_budget ? cache_budget - kept : 0;
}

bool CreativeRequest::make_room(std::uintmax_t bytes, const std::string& replacing) const {
  std::vector<Folder::Entry> files = engine().documents().list(house_cache_folder);
  // The bytes take the place of what stands at that name, which needs no room then.
  std::erase_if(files, [&](const Folder::Entry& file) {
    return house_cache_folder + file.name == replacing;
  });
  std::uintmax_t total = bytes;
  for (const Folder::Entry& file : files) total += file.bytes;
  std::ranges::sort(files, {}, &Folder::Entry::modified);
  for (const Folder::Entry& file : files) {
    if (total <= cache_budget) break;
    const std::string name = house_cache_folder + file.name;
    if (named_.contains(name) || !engine().documents().remove(name)) continue;
    total -= file.bytes;
  }
  return total <= cache_budget;
}

// Showing

void CreativeRequest::show_creative() {
  const auto display_error = [this](const char* info) {
    notify({.status = "display_error", .info = info});
  };
  if (!std::exchange(is_ready_, false)) return display_error("Creative not ready");
  view_.destroy();
  bg_overlay_.destroy();

  const Json layout_template = cached_template();
  if (layout_template.is_null()) return display_error("Creative data error");
  const Json& layout = member(layout_template, "layout");
  if (!layout.is_object()) return display_error("Creative creation error");

  const Rect screen = engine().screen().actual;
  bg_overlay_ = engine().stage().add_rect(screen.size(), screen.centre(), black);
  bg_overlay_->swallow_touches();
  view_ = engine().stage().add<CreativeView>(utils_.game(), endpoint_.screen_size(), layout,
                                             *creative_data_,
                                             guard([this](bool clicked) { on_close(clicked); }));
  view_->move_to(screen.centre());
  // What was being pressed in the game beneath must not keep the touches from the ad.
  engine().input().abandon_touch();
  notify({"displayed"});
  *creative_data_ = nullptr;
}

void CreativeRequest::on_close(bool clicked) {
  bg_overlay_.destroy();
  if (clicked) notify({"clicked"});
  notify({"closed"});
}

// Reporting

void CreativeRequest::fail(std::string info, std::optional<std::string> url,
                           std::optional<std::string> details) {
  notify({"noads", {}, std::move(info), std::move(url), std::move(details)});
}

void CreativeRequest::notify(TovakiAdsEvent event) {
  event.request_id = request_id_;
  notify_ad_server(event.status);  // First, since a listener may begin the next load.
  engine().dispatch(event);
}

void CreativeRequest::notify_ad_server(const std::string& status) {
  if (status != "loaded" && status != "displayed" && status != "clicked" && status != "installed")
    return;
  std::string url =
      fmt::format("{}&cn={}&rid={}", request_url_, status, request_id_.value_or("nil"));
  if (status == "clicked" && sku_) url += "&asku=" + endpoint_.identity(*sku_);
  engine().http().get(
      *this, url,
      [this](const HttpResponse& response) {
        const auto refused = refusal_of(response);
        utils_.note("LIB_ADS_TOVAKI",
                    refused || response.is_error
                        ? "on_stats_request error: " + refused.value_or(response.error)
                        : fmt::format("on_stats_request result: {} {}", body_for_log(response.body),
                                      response.status));
      },
      json_rules(status_report_limits));
}

}  // namespace nidrello::ads
