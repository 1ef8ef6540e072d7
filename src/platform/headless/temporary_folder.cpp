/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#include "platform/headless/temporary_folder.hpp"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace nidrello {

TemporaryFolder::TemporaryFolder()
    : path_{std::filesystem::temp_directory_path() / "nidrello-XXXXXX"} {
  // mkdtemp writes the final name over the X's in path_.
  if (!mkdtemp(path_.data())) {
    throw std::system_error{errno, std::generic_category(), "cannot make " + path_};
  }
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // With an error code, a failed removal does not throw from the destructor.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace nidrello
