/*
 * Reads and writes whole files, and makes the fingerprints and relative names that the rest of the
 * builder works with. Failures to read or write are thrown as exceptions.
 */
#include "asset_builder/files.hpp"

#include <cstdint>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <unistd.h>

namespace asset_builder {

std::string read_file(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  std::string bytes(error ? 0 : size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (error || !file.read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return bytes;
}

void write_file(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // The thread's id keeps two threads that write the same path off each other's partial file.
  const fs::path partial = fmt::format("{}.{}.partial", path.string(), gettid());
  std::ofstream file(partial, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the last bytes, so the check below also sees a failure there.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
  fs::rename(partial, path);
}

std::string fingerprint(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return fmt::format("{:016x}", hash);
}

// Works on the text alone: "a/b.svg" and "../c.png" give "c.png".
std::string beside(const std::string& name, const std::string& relative) {
  return (fs::path(name).parent_path() / relative).lexically_normal().generic_string();
}

}  // namespace asset_builder
