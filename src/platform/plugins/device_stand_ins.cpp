#include "platform/plugins/device_stand_ins.hpp"

namespace nidrello {

StandIns device_stand_ins([[maybe_unused]] Device& device,
                          [[maybe_unused]] const StandInOptions& options) {
  StandIns stand_ins;
  return stand_ins;
}

}  // namespace nidrello
