#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "asset_builder/files.hpp"

namespace asset_builder {

/// A job's only way to its sources and resources. It notes what is read and written, which is how
/// the build knows when to run the job again and what to clear away after it. Names are relative
/// to the two folders, and cannot leave them.
class Workshop {
 public:
  Workshop(fs::path assets, fs::path resources);

  std::string read(const std::string& source);
  void write(const std::string& resource, std::string_view bytes);

  /// Each source that was read, with the fingerprint of its content.
  const std::map<std::string, std::string>& inputs() const { return inputs_; }
  const std::set<std::string>& outputs() const { return outputs_; }

 private:
  fs::path assets_;
  fs::path resources_;
  std::map<std::string, std::string> inputs_;
  std::set<std::string> outputs_;
};

/// One piece of work, run on any thread. It reports a broken source by throwing.
struct Job {
  /// Names the job, in the manifest and in errors. A step has one job at most for each source.
  std::string source;
  std::function<void(Workshop&)> run;
  /// Whatever decides the result besides the files that `run` reads.
  std::string settings;
};

/// The names of all the files under the assets folder, apart from the hidden and the `_` ones.
using Sources = std::set<std::string>;

/// One kind of resource.
struct Step {
  std::string name;
  /// Raise it when the step's code gives other results for the same sources.
  int version = 1;
  /// Runs in every build, so it only picks names and leaves the work to the jobs.
  std::function<std::vector<Job>(const Sources&)> plan;
};

}  // namespace asset_builder
