/*
 * Plans one job that writes the animations and one per rig variant that writes its skeleton, or
 * none at all when the sequence table is absent.
 */
#include "asset_builder/rig/animation_file.hpp"
#include "asset_builder/rig/skeleton_file.hpp"
#include "asset_builder/steps/steps.hpp"

namespace asset_builder {
namespace {

std::vector<Job> plan(const Sources& sources) {
  if (!sources.contains("animations/def_sequences.csv")) return {};
  std::vector<Job> jobs = {{.source = rig::figure_source("acting"), .run = rig::write_animations}};
  for (const rig::Variant& variant : rig::variants) {
    // The suffix keeps this source distinct from the bare figure source of the same folder.
    jobs.push_back({.source = rig::figure_source(variant.folder) + "skeleton",
                    .run = [&](Workshop& workshop) { rig::write_skeleton(workshop, variant); }});
  }
  return jobs;
}

}  // namespace

Step rig_step() {
  return {.name = "rig", .version = 3, .plan = plan};
}

}  // namespace asset_builder
