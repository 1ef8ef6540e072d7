/*
 * Plans one job for each .sound recipe, which renders it to a clip and writes that as .ogg and
 * .caf under the recipe's stem.
 */
#include "asset_builder/sound/encoding.hpp"
#include "asset_builder/sound/recipe.hpp"
#include "asset_builder/steps/steps.hpp"

namespace asset_builder {
namespace {

void make(Workshop& workshop, const std::string& source) {
  // Rendered once and encoded twice, so both formats hold the same clip.
  const sound::Clip clip = sound::render_recipe(workshop, source);
  const std::string stem = fs::path(source).replace_extension().generic_string();
  workshop.write(stem + ".ogg", sound::to_ogg(clip));
  workshop.write(stem + ".caf", sound::to_caf(clip));
}

std::vector<Job> plan(const Sources& sources) {
  std::vector<Job> jobs;
  for (const std::string& source : sources) {
    if (!source.ends_with(".sound")) continue;
    jobs.push_back({source, [source](Workshop& workshop) { make(workshop, source); }});
  }
  return jobs;
}

}  // namespace

Step sound_step() {
  return {.name = "sounds", .version = 1, .plan = plan};
}

}  // namespace asset_builder
