/*
 * Turns a JSON list of apps into an `AppList` and back again. `text_fields` pairs the JSON keys
 * with the members and drives both directions, so a text field added there is read and written
 * alike. Reading also judges each entry by the file name of its icon for the given picture suffix.
 */
#include "services/crosspromo/promoted_app.hpp"

#include "core/utilities/values.hpp"
#include "engine/io/folder.hpp"
#include "engine/io/json.hpp"

namespace nidrello::crosspromo {
namespace {

constexpr std::pair<const char*, std::string PromotedApp::*> text_fields[] = {
    {"app_id", &PromotedApp::app_id},
    {"app_name", &PromotedApp::app_name},
    {"url_icon", &PromotedApp::url_icon},
    {"url_icon_hd", &PromotedApp::url_icon_hd},
    {"url_icon_xhd", &PromotedApp::url_icon_xhd},
    {"url_store", &PromotedApp::url_store},
};

PromotedApp read_app(const Json& entry) {
  PromotedApp app{.is_new = member(entry, "new") == true};
  for (const auto& [key, field] : text_fields)
    app.*field = as_text(member(entry, key)).value_or("");
  // An id given as a JSON number is kept as its text, replacing what the loop stored.
  if (const Json& id = member(entry, "app_id"); id.is_number()) app.app_id = text_form(id);
  return app;
}

}  // namespace

const std::string& PromotedApp::icon_address(std::string_view suffix) const {
  return suffix == "-xhd" ? url_icon_xhd : suffix == "-hd" ? url_icon_hd : url_icon;
}

std::string PromotedApp::icon_file(std::string_view suffix) const {
  const std::string& address = icon_address(suffix);
  // "host/icons/a.png" gives "a.png". An address that ends in a slash gives an empty name, which
  // `read_apps` drops.
  const std::size_t slash = address.rfind('/');
  return slash == std::string::npos ? address : address.substr(slash + 1);
}

AppList read_apps(const Json& list, std::string_view suffix) {
  AppList apps;
  for (std::size_t i = 0; i < list.size() && apps.size() < most_apps; ++i) {
    PromotedApp app = read_app(list.is_array() ? list[i] : member(list, std::to_string(i + 1)));
    const std::string file = app.icon_file(suffix);
    if (is_plain_file_name(file) && file.ends_with(".png")) apps.push_back(std::move(app));
  }
  return apps;
}

Json write_apps(const AppList& apps) {
  Json list = Json::object();
  for (const PromotedApp& app : apps) {
    // The key is made before the entry is added: with two apps stored, the third gets "3".
    Json& entry = list[std::to_string(list.size() + 1)];
    for (const auto& [key, field] : text_fields) {
      if (!(app.*field).empty()) entry[key] = app.*field;
    }
    if (app.is_new) entry["new"] = true;
  }
  return list;
}

}  // namespace nidrello::crosspromo
