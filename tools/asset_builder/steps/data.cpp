/*
 * Plans one job for each plain data file and copies its bytes unchanged under the same name. JSON
 * is parsed first, purely as a check: the parsed value is dropped and the original text is
 * written.
 */
#include <nlohmann/json.hpp>

#include "asset_builder/steps/steps.hpp"

namespace asset_builder {
namespace {

bool is_data(const std::string& source) {
  // extension() gives only the last part, ".csv" for "a.sheet.csv", so picture tables need their
  // own test below.
  const fs::path ending = fs::path(source).extension();
  return (ending == ".json" || ending == ".fnt" || ending == ".csv" || ending == ".txt") &&
         !is_picture_table(source) && !belongs_to_rig(source);
}

void copy(Workshop& workshop, const std::string& source) {
  const std::string bytes = workshop.read(source);
  if (source.ends_with(".json")) std::ignore = nlohmann::json::parse(bytes);  // Throws if broken.
  workshop.write(source, bytes);
}

std::vector<Job> plan(const Sources& sources) {
  std::vector<Job> jobs;
  for (const std::string& source : sources) {
    if (!is_data(source)) continue;
    jobs.push_back({source, [source](Workshop& workshop) { copy(workshop, source); }});
  }
  return jobs;
}

}  // namespace

Step data_step() {
  return {.name = "data", .version = 1, .plan = plan};
}

}  // namespace asset_builder
