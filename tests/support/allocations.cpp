#include "support/allocations.hpp"

#include <atomic>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
// The address checker's own interface, which this compiler ships no header for.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                  std::size_t),
                                              void (*free_hook)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* pointer);
}
#endif

namespace nidrello {

#if defined(__SANITIZE_ADDRESS__)
namespace {

std::atomic<bool> counting{false};
std::atomic<std::ptrdiff_t> held{0};
std::atomic<std::ptrdiff_t> most{0};

void allocated(const volatile void*, std::size_t bytes) {
  if (!counting) return;
  const std::ptrdiff_t now = held += static_cast<std::ptrdiff_t>(bytes);
  std::ptrdiff_t seen = most;
  while (now > seen && !most.compare_exchange_weak(seen, now)) {
  }
}

// Run before the memory goes back, so its size can still be asked.
void freed(const volatile void* pointer) {
  if (!counting || !pointer) return;
  held -= static_cast<std::ptrdiff_t>(__sanitizer_get_allocated_size(pointer));
}

}  // namespace

std::optional<std::size_t> peak_allocation(const std::function<void()>& work) {
  // Hooks cannot be taken out again, so they are put in once and told when to count.
  static std::once_flag installed;
  std::call_once(installed, [] { __sanitizer_install_malloc_and_free_hooks(allocated, freed); });
  held = 0;
  most = 0;
  counting = true;
  work();
  counting = false;
  return static_cast<std::size_t>(most.load());
}

#else

std::optional<std::size_t> peak_allocation(const std::function<void()>& work) {
  work();
  return std::nullopt;
}

#endif

}  // namespace nidrello
