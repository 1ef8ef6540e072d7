/*
 * Asks Linux and its C library about the running program: where the executable lies and how much
 * heap is in use.
 */
#include "platform/process.hpp"

#include <filesystem>
#include <stdexcept>

#include <malloc.h>

namespace nidrello::process {

std::string resources_path() {
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
  std::error_code error;
  // An empty folder counts as missing too.
  if (!std::filesystem::is_directory(folder, error) || std::filesystem::is_empty(folder, error)) {
    throw std::runtime_error{"the game's resources are missing from " + folder.string()};
  }
  return folder;
}

std::size_t heap_bytes() {
  const struct mallinfo2 heap = mallinfo2();
  // Blocks mapped on their own are counted apart from the rest, hence the sum.
  return heap.uordblks + heap.hblkhd;
}

}  // namespace nidrello::process
