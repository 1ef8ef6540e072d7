/*
 * Gives a job its file access and records the names and fingerprints that pass through it.
 */
#include "asset_builder/job.hpp"

#include <stdexcept>
#include <utility>

namespace asset_builder {
namespace {

// Normalising comes first, so "a/../b" passes as "b" while "a/../../b" becomes "../b" and is
// refused.
std::string kept_inside(const std::string& name) {
  const fs::path path = fs::path(name).lexically_normal();
  if (path.empty() || path.is_absolute() || *path.begin() == "..") {
    throw std::runtime_error("\"" + name + "\" lies outside the folder");
  }
  return path.generic_string();
}

}  // namespace

Workshop::Workshop(fs::path assets, fs::path resources)
    : assets_(std::move(assets)), resources_(std::move(resources)) {}

std::string Workshop::read(const std::string& source) {
  const std::string name = kept_inside(source);
  std::string bytes = read_file(assets_ / name);
  // A source read twice keeps its first fingerprint.
  inputs_.emplace(name, fingerprint(bytes));
  return bytes;
}

void Workshop::write(const std::string& resource, std::string_view bytes) {
  const std::string name = kept_inside(resource);
  // The name is claimed before writing, so a second write throws with the first file untouched.
  if (!outputs_.insert(name).second) throw std::runtime_error("makes " + name + " twice");
  write_file(resources_ / name, bytes);
}

}  // namespace asset_builder
