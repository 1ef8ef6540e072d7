#pragma once

#include "core/debug_log.hpp"

namespace nidrello {

/// Event: asks for Android's system bars to be hidden again.
struct SetAndroidSystemUiVisibility {};

/// Keeps an Android device in immersive mode, which a resume or an alert would end.
class SystemUi : public Owner {
 public:
  SystemUi(Engine& engine, const Settings& settings, const DebugLog& log);

 private:
  void apply() const;

  const DebugLog& log_;
};

}  // namespace nidrello
