/*
 * Supplies the readers that network descriptions list as call arguments. Each one runs when a call
 * is put together, so it picks up the settings and consent of that moment. Null means absent: it
 * fails a needs() argument and is trimmed from the end of a call.
 */
#include "lib_ads/adapters/network.hpp"

#include "engine/io/json.hpp"

namespace nidrello::ads::arg {
namespace {

// Arg holds a bare function pointer, so the field is a template argument instead of a capture.
template <auto field>
Json param(const CallSource& source) {
  const auto& value = source.params.*field;
  return value ? Json(*value) : Json();
}

}  // namespace

const Arg pid{param<&AdUnit::pid>};
const Arg sid{param<&AdUnit::sid>};
const Arg tid{param<&AdUnit::tid>};
// Falls back to the single sid, so needs(sid_list) fails only when both are unset.
const Arg sid_list{[](const CallSource& s) {
  return s.params.sid_list ? Json(*s.params.sid_list) : sid.value(s);
}};
const Arg edge{[](const CallSource& s) { return Json(s.params.y_align.value_or("top")); }};
const Arg size{[](const CallSource& s) { return Json(s.params.size.value_or("small")); }};
const Arg orientation{[](const CallSource& s) { return Json(s.utils.settings().orientation); }};
const Arg consent{[](const CallSource& s) { return Json(s.utils.gdpr_consent); }};
const Arg gdpr{[](const CallSource& s) { return Json(s.utils.gdpr_request); }};
const Arg test_mode{[](const CallSource& s) { return Json(s.utils.settings().ads_test_mode); }};
const Arg debug{[](const CallSource& s) { return Json(s.utils.settings().debug); }};
const Arg absent{[](const CallSource&) { return Json(); }};
// False is not null, so unlike absent it is sent even as the last argument.
const Arg no{[](const CallSource&) { return Json(false); }};

}  // namespace nidrello::ads::arg

namespace nidrello::ads {

std::map<std::string_view, std::string_view> optional_banner_lines() {
  return {
      {"load_banner", "load_banner not implemented"},
      {"show_banner", "show_banner not implemented"},
      {"hide_banner", "hide_banner not implemented"},
  };
}

}  // namespace nidrello::ads
