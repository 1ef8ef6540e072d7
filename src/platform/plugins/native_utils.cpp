/*
 * Answers id queries from its own fields: the advertising id comes only after a request has set
 * `requested_`, and operations without an answer give null.
 */
#include "platform/plugins/native_utils.hpp"

#include "engine/io/json.hpp"

namespace nidrello {

Json NativeUtils::call(std::string_view /*plugin*/, std::string_view operation,
                       const Json& /*args*/) {
  if (operation == "requestAdvertisingId_async") requested_ = true;
  if (operation == "getStoredAdvertisingId" && requested_ && advertising_id) return *advertising_id;
  if (operation == "get_random_UUID") return random_uuid;
  return nullptr;
}

}  // namespace nidrello
