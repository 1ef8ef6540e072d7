#include "platform/headless/headless_device.hpp"

#include <iostream>

#include "platform/process.hpp"

namespace nidrello {

WallTime HeadlessDevice::wall_time() const {
  // Sixty frames must make a second, however their sum was rounded.
  return start_ + std::chrono::floor<std::chrono::seconds>(elapsed_ + 1us);
}

void HeadlessDevice::log(std::string_view line) {
  log_lines.emplace_back(line);
  if (echo_log) std::cerr << line << '\n';
}

void HeadlessDevice::set_property(std::string_view name, std::string_view value) {
  properties.insert_or_assign(std::string{name}, std::string{value});
}

std::size_t HeadlessDevice::heap_bytes() const {
  return process::heap_bytes();
}

}  // namespace nidrello
