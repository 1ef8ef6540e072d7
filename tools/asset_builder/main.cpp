/*
 * Runs the asset builder from the command line: it checks the arguments, hands all steps to the
 * build and prints the errors and the counts. One broken source is enough for a failing exit code,
 * even though other resources may have been written.
 */
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

#include "asset_builder/build.hpp"
#include "asset_builder/steps/steps.hpp"

int main(int argc, char** argv) try {
  using namespace asset_builder;
  if (argc < 3) {
    fmt::print(stderr, "usage: asset_builder ASSETS RESOURCES [FOLDER_IN_ASSETS...]\n");
    return EXIT_FAILURE;
  }
  // With just two arguments both ends of the range meet, and `only` stays empty.
  const BuildOptions options{
      .assets = argv[1], .resources = argv[2], .only = {argv + 3, argv + argc}};
  for (const std::string& part : options.only) {
    if (!fs::exists(options.assets / part)) {
      throw std::runtime_error(fmt::format("there is no {} in {}", part, argv[1]));
    }
  }

  const BuildReport report = build(all_steps(), options);
  for (const std::string& error : report.errors) {
    // An error starts with its source's name, so joining it to the folder gives a full path.
    fmt::print(stderr, "error: {}\n", (options.assets / error).string());
  }
  if (report.written > 0 || report.removed > 0) {
    fmt::print("Resources: {} written, {} removed\n", report.written, report.removed);
  }
  return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "asset_builder: {}\n", error.what());
  return EXIT_FAILURE;
}
