#pragma once

#include <map>
#include <set>
#include <string>

#include "asset_builder/files.hpp"

namespace asset_builder {

/// What a job read and wrote when it last ran.
struct Record {
  std::string source;
  /// The step's version and the job's settings; empty while the outputs cannot be trusted.
  std::string stamp;
  std::map<std::string, std::string> inputs;
  std::set<std::string> outputs;
};

/// The records by step and source. All names are relative, so a build folder can be moved.
using Manifest = std::map<std::string, Record>;

/// A missing or damaged manifest reads as empty, which makes everything again.
Manifest load_manifest(const fs::path& path);
void save_manifest(const fs::path& path, const Manifest& manifest);

}  // namespace asset_builder
