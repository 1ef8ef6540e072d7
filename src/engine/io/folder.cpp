/*
 * Serves files by name under one root directory, refusing names that would lead out of it. File
 * calls and `list` first turn the name into a path with `inside`, which builds on `path_of` and
 * refuses links among the folders on the way; `make_directory` uses `path_of` alone, since it
 * replaces such links. A write goes to a temporary file beside the target and takes its name by a
 * rename. Failures come back as none, false or a shorter list.
 */
#include "engine/io/folder.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace nidrello {
namespace {

namespace fs = std::filesystem;

// 33,554,432 bytes. It caps each `read`, even when the caller allows more.
constexpr std::uintmax_t largest_file = 32 << 20;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// The type is tested before opening, because `fopen` on a pipe could block and a folder may open
// but cannot be read.
File open_regular(const std::optional<std::string>& path) {
  std::error_code error;
  if (!path || !fs::is_regular_file(*path, error)) return nullptr;
  return File{std::fopen(path->c_str(), "rb")};
}

// Whatever stands at the path goes first, a link or a folder among them, and the file is made
// afresh: a link planted there must never lead the bytes elsewhere.
bool write_through(const std::string& path, std::string_view bytes) {
  std::error_code error;
  fs::remove_all(path, error);
  // `O_EXCL` makes this fail if something still stands at the path, so a removal that failed above
  // needs no check of its own.
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (file < 0) return false;
  bool written = true;
  for (std::string_view rest = bytes; written && !rest.empty();) {
    const ssize_t count = ::write(file, rest.data(), rest.size());
    // A write may take only part of the bytes, so the loop goes on with the rest; one interrupted
    // by a signal is tried again.
    written = count > 0 || (count < 0 && errno == EINTR);
    if (count > 0) rest.remove_prefix(static_cast<std::size_t>(count));
  }
  // The bytes must reach the disk before the caller renames the file, or a crash could leave the
  // new name on missing contents.
  written = written && fsync(file) == 0;
  // `close` stands first so that the descriptor is released even after a failed write.
  return close(file) == 0 && written;
}

/// A folder standing where a file belongs would keep the file from being saved ever again.
bool clear_way(const std::string& path) {
  std::error_code error;
  // `symlink_status` does not follow links, so a link to a folder is left for the rename to
  // replace, and nothing behind it is deleted.
  if (!fs::is_directory(fs::symlink_status(path, error))) return true;
  fs::remove_all(path, error);
  return !error;
}

}  // namespace

std::optional<std::string> Folder::path_of(std::string_view name) const {
  // With a slash at both ends, one search finds ".." anywhere: "a/.." becomes "/a/../", while
  // "..a" gives "/..a/" and passes. A NUL is refused because the system calls would end the path
  // there.
  const std::string path = "/" + std::string{name};
  if (root_.empty() || name.empty() || name.front() == '/' || name.find('\0') != name.npos ||
      (path + "/").find("/../") != path.npos) {
    return std::nullopt;
  }
  return root_ + path;
}

// A folder of ours that is a link would lead every name in it out.
std::optional<std::string> Folder::inside(std::string_view name, bool is_folder) const {
  auto path = path_of(name);
  if (!path) return path;
  const fs::path relative{std::string{name}};
  fs::path folder = root_;
  for (auto part = relative.begin(); part != relative.end(); ++part) {
    // For a file the last part is not tested: "a/b/c.txt" has "a" and "b" looked at. A part that
    // does not exist yet passes.
    if (!is_folder && std::next(part) == relative.end()) break;
    folder /= *part;
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(folder, error))) return std::nullopt;
  }
  return path;
}

bool Folder::exists(std::string_view name) const {
  return open_regular(inside(name)) != nullptr;
}

std::optional<std::string> Folder::read(std::string_view name) const {
  return read(name, largest_file);
}

std::optional<std::string> Folder::read(std::string_view name, std::uintmax_t most_bytes) const {
  const auto path = inside(name);
  const File file = open_regular(path);
  if (!file) return std::nullopt;

  std::error_code error;
  const std::uintmax_t size = fs::file_size(*path, error);
  // The size is judged before the buffer is allocated. An empty file gives an empty string, not
  // none.
  if (error || size > std::min(most_bytes, largest_file)) return std::nullopt;
  std::string bytes(size, '\0');
  if (std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
  return bytes;
}

bool Folder::write(std::string_view name, std::string_view bytes) const {
  const auto path = inside(name);
  if (!path) return false;

  std::error_code error;
  // Creates the root only; a folder inside `name` must exist already, or opening the temporary
  // file fails.
  fs::create_directories(root_, error);
  const std::string temporary = *path + ".tmp~";
  // The order matters: the old file, or a folder in its place, is touched only once the new bytes
  // are complete.
  if (write_through(temporary, bytes) && clear_way(*path) &&
      std::rename(temporary.c_str(), path->c_str()) == 0) {
    return true;
  }
  fs::remove(temporary, error);
  return false;
}

bool Folder::remove(std::string_view name) const {
  const auto path = inside(name);
  std::error_code error;
  // True only when something was deleted; a missing file gives false. An empty folder is deleted
  // too.
  return path && fs::remove(*path, error);
}

std::vector<Folder::Entry> Folder::list(std::string_view folder) const {
  std::vector<Entry> entries;
  const auto path = inside(folder, true);
  std::error_code error;
  if (!path) return entries;
  for (fs::directory_iterator next{*path, error}, end; !error && next != end;
       next.increment(error)) {
    std::error_code failed;
    if (!next->is_regular_file(failed)) continue;
    const std::uintmax_t bytes = next->file_size(failed);
    const fs::file_time_type modified = next->last_write_time(failed);
    if (!failed) entries.push_back({next->path().filename().string(), bytes, modified});
  }
  return entries;
}

bool Folder::make_directory(std::string_view name) const {
  const auto path = path_of(name);
  if (!path) return false;
  std::error_code error;
  const fs::path relative{std::string{name}};
  fs::path folder = root_;
  // Goes from the top down, so that a link is gone before anything is looked up or made beneath
  // it.
  for (const fs::path& part : relative) {
    folder /= part;
    if (fs::is_symlink(fs::symlink_status(folder, error))) fs::remove(folder, error);
  }
  fs::create_directories(*path, error);
  // `create_directories` returns false for a folder that was there already, so the outcome is read
  // from the disk.
  return fs::is_directory(*path, error) && access(path->c_str(), X_OK) == 0;
}

bool is_plain_file_name(std::string_view name) {
  constexpr std::size_t longest = 200;
  // `isalnum` is undefined for negative values, which a plain `char` can have, hence `unsigned
  // char`.
  const auto harmless = [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '_' || c == '-' || c == '@' || c == '.';
  };
  return !name.empty() && name.size() <= longest && name.front() != '.' &&
         std::ranges::all_of(name, harmless);
}

}  // namespace nidrello
