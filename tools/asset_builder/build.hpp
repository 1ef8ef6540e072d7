#pragma once

#include <string>
#include <vector>

#include "asset_builder/job.hpp"

namespace asset_builder {

struct BuildOptions {
  fs::path assets;
  /// The manifest lies beside this folder, under its name plus ".manifest".
  fs::path resources;
  /// When not empty, only the sources in these folders of `assets` (or these files) are looked at.
  std::vector<std::string> only;
};

struct BuildReport {
  int written = 0;
  int removed = 0;
  /// A line for each broken source, starting with its name. The other sources are still built.
  std::vector<std::string> errors;
};

/// Brings the resources up to date with the assets, on all cores.
BuildReport build(const std::vector<Step>& steps, const BuildOptions& options);

}  // namespace asset_builder
