#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace asset_builder {

namespace fs = std::filesystem;

/// Throws when the file cannot be read.
std::string read_file(const fs::path& path);

/// Makes the folders on the way, and gives the file its name only once it is whole.
void write_file(const fs::path& path, std::string_view bytes);

/// A short text that changes when the bytes do, the same on every machine.
std::string fingerprint(std::string_view bytes);

/// The name of `relative` as seen from the folder of the file `name`.
std::string beside(const std::string& name, const std::string& relative);

}  // namespace asset_builder
