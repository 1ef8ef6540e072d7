#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace nidrello {

/// The most bytes that the allocations made during `work`, on any thread, held at once, above what
/// was held before it. None in a build without the address checker, which alone can count them.
std::optional<std::size_t> peak_allocation(const std::function<void()>& work);

}  // namespace nidrello
