#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nidrello {

enum class Directory { resources, documents };

/// The files under one directory. A name may have folders in it, but cannot lead out, by ".." or
/// through a link.
class Folder {
 public:
  explicit Folder(std::string root) : root_(std::move(root)) {}

  /// None for a name that is empty or absolute, or has a ".." in its path.
  std::optional<std::string> path_of(std::string_view name) const;

  /// Whether it is a file that can be read.
  bool exists(std::string_view name) const;

  /// None also for a file too large to be one of ours.
  std::optional<std::string> read(std::string_view name) const;
  /// None also for a file of more than `most_bytes`, which is then not read.
  std::optional<std::string> read(std::string_view name, std::uintmax_t most_bytes) const;

  /// Whatever happens on the way, the file holds its old bytes or all of the new ones.
  bool write(std::string_view name, std::string_view bytes) const;

  bool remove(std::string_view name) const;

  struct Entry {
    std::string name;  ///< Within the folder listed.
    std::uintmax_t bytes = 0;
    std::filesystem::file_time_type modified;
  };

  /// The files directly in a folder, in no order; none when it cannot be read.
  std::vector<Entry> list(std::string_view folder) const;

  /// True when the folder is there afterwards and can be entered. A link standing in its way, or in
  /// the way of a folder above it, is replaced.
  bool make_directory(std::string_view name) const;

 private:
  /// As `path_of`, but also none when a folder on the way, or a folder named, is a link.
  std::optional<std::string> inside(std::string_view name, bool is_folder = false) const;

  std::string root_;
};

/// Whether a name from outside is one harmless file name: letters, digits, "_", "-", "@" and dots,
/// but not a dot first.
bool is_plain_file_name(std::string_view name);

}  // namespace nidrello
