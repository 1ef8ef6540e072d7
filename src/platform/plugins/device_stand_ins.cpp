#include "platform/plugins/device_stand_ins.hpp"

#include "platform/plugins/ad_networks.hpp"
#include "platform/plugins/analytics_services.hpp"
#include "platform/plugins/game_services_account.hpp"
#include "platform/plugins/native_utils.hpp"
#include "platform/plugins/notification_centre.hpp"

namespace nidrello {

StandIns device_stand_ins(Device& device, const StandInOptions& options) {
  StandIns stand_ins;
  stand_ins.add<AnalyticsServices>();
  // It keeps the device by reference and reads its clock later, when scheduling and in `pending`.
  stand_ins.add<NotificationCentre>(device);
  stand_ins.add<GameServicesAccount>();
  stand_ins.add<AdNetworks>(options.ads_fill);
  stand_ins.add<NativeUtils>();
  return stand_ins;
}

}  // namespace nidrello
