#pragma once

#include "engine/ports/device.hpp"
#include "platform/plugins/stand_ins.hpp"

namespace nidrello {

struct StandInOptions {
  /// Whether the ad plugins have an ad to give.
  bool ads_fill = false;
};

/// The stand-ins of every native plugin that this kind of device has. The device outlives them.
StandIns device_stand_ins(Device& device, const StandInOptions& options);

}  // namespace nidrello
