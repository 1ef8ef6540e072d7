/*
 * Brings the resources up to date with the assets by running only the jobs whose settings, inputs
 * or outputs have changed. A manifest, loaded at the start and saved for the next build, records
 * what each job read and made. Planning picks the jobs, worker threads run them, and a single
 * thread then records the results, deletes resources that no job makes any more and reports those
 * made twice. The workers write only to their own tasks, so the manifest and the report need no
 * lock.
 */
#include "asset_builder/build.hpp"

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/core.h>

#include "asset_builder/manifest.hpp"

namespace asset_builder {
namespace {

// One job that has to run. The key and stamp are set in planning; the result and error are filled
// in by the worker that takes it.
struct Task {
  std::string key;
  std::string stamp;
  Job job;
  Record result;
  std::string error;
};

Sources list_sources(const fs::path& assets) {
  Sources sources;
  for (fs::recursive_directory_iterator entry(assets), end; entry != end; ++entry) {
    // A leading underscore or dot hides a file, or a folder with all it holds, from the steps. A
    // job may still read such a file as an input.
    const char first = entry->path().filename().string().front();
    if (first == '_' || first == '.') {
      entry.disable_recursion_pending();
    } else if (entry->is_regular_file()) {
      sources.insert(entry->path().lexically_relative(assets).generic_string());
    }
  }
  return sources;
}

class Build {
 public:
  explicit Build(const BuildOptions& options)
      : options_(options),
        manifest_path_((options.resources / "").parent_path() += ".manifest"),
        manifest_(load_manifest(manifest_path_)) {}

  BuildReport run(const std::vector<Step>& steps) {
    // Planning drops records and recording replaces them, so the old outputs have to be kept here
    // for remove_orphans.
    const Manifest before = manifest_;
    std::vector<Task> tasks = plan(steps);
    if (!tasks.empty()) {
      // An interrupted build must not leave half-made resources looking up to date.
      for (const Task& task : tasks) manifest_[task.key].stamp.clear();
      // Only the stamps are cleared. The saved records still list the old outputs, so a build
      // after an interruption can remove those no longer made.
      save_manifest(manifest_path_, manifest_);
      run_in_parallel(tasks);
      for (Task& task : tasks) record(task);
    }
    remove_orphans(before);
    // This clears stamps, so it must come before the save.
    const bool clashes = report_clashes();
    // A deleted source may leave no task to run, but the manifest is then shorter and has to be
    // saved.
    if (!tasks.empty() || clashes || manifest_.size() != before.size()) {
      save_manifest(manifest_path_, manifest_);
    }
    return report_;
  }

 private:
  bool is_wanted(const std::string& source) const {
    return options_.only.empty() || std::ranges::any_of(options_.only, [&](const auto& part) {
             // The added slash keeps to whole folder names: b matches b/data.json but not bat.svg.
             return source == part || source.starts_with((fs::path(part) / "").generic_string());
           });
  }

  /// Gives the jobs that have to run, and forgets the ones whose source is gone.
  std::vector<Task> plan(const std::vector<Step>& steps) {
    const Sources sources = list_sources(options_.assets);
    std::set<std::string> planned;
    std::vector<Task> tasks;
    for (const Step& step : steps) {
      for (Job& job : step.plan(sources)) {
        if (!is_wanted(job.source)) continue;
        // The step's name is part of the key, so two steps can each have a job for one source. The
        // job is moved last, as the key and stamp are read from it first.
        Task task{.key = step.name + " " + job.source,
                  .stamp = fmt::format("{} {}", step.version, job.settings),
                  .job = std::move(job)};
        planned.insert(task.key);
        if (!is_up_to_date(task)) tasks.push_back(std::move(task));
      }
    }
    // Records outside the wanted part stay even if their source is gone; without them
    // remove_orphans would not know whose resources to keep.
    std::erase_if(manifest_, [&](const auto& entry) {
      return is_wanted(entry.second.source) && !planned.contains(entry.first);
    });
    return tasks;
  }

  bool is_up_to_date(const Task& task) {
    const auto found = manifest_.find(task.key);
    // A failed, interrupted or clashing job has an empty stamp. That never equals a planned one,
    // which has at least the space between version and settings, so the job runs again.
    if (found == manifest_.end() || found->second.stamp != task.stamp) return false;
    const auto unchanged = [&](const auto& input) { return current(input.first) == input.second; };
    const auto exists = [&](const auto& output) { return fs::exists(options_.resources / output); };
    return std::ranges::all_of(found->second.inputs, unchanged) &&
           std::ranges::all_of(found->second.outputs, exists);
  }

  // Reads each file at most once a build, however many jobs share it. A file that is gone gives an
  // empty string, which differs from the fingerprint recorded when it was there. The reference
  // stays valid as the map grows.
  const std::string& current(const std::string& source) {
    const auto [entry, is_new] = fingerprints_.try_emplace(source);
    const fs::path path = options_.assets / source;
    if (is_new && fs::is_regular_file(path)) entry->second = fingerprint(read_file(path));
    return entry->second;
  }

  void run_in_parallel(std::vector<Task>& tasks) const {
    // Declared before the workers, so it outlives them: their destructors wait for the threads at
    // the end of this function.
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may give 0 when the number is not known.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers;
    while (workers.size() < std::min(cores, tasks.size())) {
      workers.emplace_back([&] {
        // Each index is handed out once, so no two threads get the same task. With 3 tasks and 8
        // cores, 3 threads start, and each stops at the first index past the end.
        for (std::size_t i = next++; i < tasks.size(); i = next++) perform(tasks[i]);
      });
    }
  }

  // An exception that left a thread would end the program, so it becomes the task's error. What
  // the job had read and made by then is recorded too, but without a stamp.
  void perform(Task& task) const {
    Workshop workshop(options_.assets, options_.resources);
    try {
      task.job.run(workshop);
    } catch (const std::exception& error) {
      task.error = fmt::format("{}: {}", task.job.source, error.what());
    }
    task.result = {.source = task.job.source,
                   .stamp = task.error.empty() ? task.stamp : "",
                   .inputs = workshop.inputs(),
                   .outputs = workshop.outputs()};
  }

  // Called in the order of planning, so the errors come in the same order however the threads ran.
  void record(Task& task) {
    report_.written += std::ssize(task.result.outputs);
    if (!task.error.empty()) report_.errors.push_back(task.error);
    manifest_[task.key] = std::move(task.result);
  }

  void remove_orphans(const Manifest& before) {
    std::set<std::string_view> kept;
    for (const auto& [key, record] : manifest_) {
      kept.insert(record.outputs.begin(), record.outputs.end());
    }
    for (const auto& [key, record] : before) {
      for (const std::string& output : record.outputs) {
        // Compared with the outputs of all records, so a resource that has passed from one source
        // to another is kept. One already missing is not counted.
        if (!kept.contains(output)) report_.removed += fs::remove(options_.resources / output);
      }
    }
  }

  /// Two sources that make the same resource are both run again, until one of them gives way.
  bool report_clashes() {
    bool found = false;
    std::map<std::string_view, Record*> makers;
    for (auto& [key, record] : manifest_) {
      for (const std::string& output : record.outputs) {
        // The first maker keeps its place, so with three makers of one resource the second and the
        // third are each reported against the first.
        const auto [maker, is_first] = makers.emplace(output, &record);
        if (is_first) continue;
        report_.errors.push_back(
            fmt::format("{}: {} is also made by {}", record.source, output, maker->second->source));
        record.stamp.clear();
        maker->second->stamp.clear();
        found = true;
      }
    }
    return found;
  }

  // Refers to the caller's options, which outlive this object because build() uses it within one
  // call.
  const BuildOptions& options_;
  // Beside the resources folder: both out and out/ give out.manifest, as the empty part and
  // parent_path() together take off a final slash.
  fs::path manifest_path_;
  Manifest manifest_;
  std::map<std::string, std::string> fingerprints_;
  BuildReport report_;
};

}  // namespace

BuildReport build(const std::vector<Step>& steps, const BuildOptions& options) {
  return Build(options).run(steps);
}

}  // namespace asset_builder
