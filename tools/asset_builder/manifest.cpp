/*
 * Stores the manifest as JSON text and reads it back.
 */
#include "asset_builder/manifest.hpp"

#include <nlohmann/json.hpp>

namespace asset_builder {

// The member names are the JSON keys; a record that lacks one empties the whole loaded manifest.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, source, stamp, inputs, outputs)

Manifest load_manifest(const fs::path& path) {
  try {
    return nlohmann::json::parse(read_file(path)).get<Manifest>();
  } catch (const std::exception&) {
    return {};
  }
}

void save_manifest(const fs::path& path, const Manifest& manifest) {
  write_file(path, nlohmann::json(manifest).dump(1));
}

}  // namespace asset_builder
