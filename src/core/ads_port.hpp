#pragma once

#include <string_view>

namespace nidrello {

/// What the scenes and services ask of the ad library. By itself it shows nothing.
class AdsPort {
 public:
  virtual ~AdsPort() = default;

  virtual bool show_interstitial(std::string_view /*hook_name*/, bool /*force*/ = false,
                                 bool /*no_panel_next*/ = false) {
    return false;
  }
  virtual bool show_banner(bool /*next*/ = false, bool /*keep*/ = false) { return false; }
  virtual void hide_banner(bool /*destroy*/ = false, bool /*keep*/ = false) {}
};

}  // namespace nidrello
