#pragma once

#include <cstddef>
#include <string>

// What the desktop and the headless platform both ask of the running program.
namespace nidrello::process {

/// The folder "resources" beside the executable. Throws when it is not there.
std::string resources_path();

std::size_t heap_bytes();

}  // namespace nidrello::process
