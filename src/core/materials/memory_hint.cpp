/*
 * Rounds an array's range inward to whole blocks and passes that to madvise; without MADV_HUGEPAGE
 * the function does nothing.
 */
#include "core/materials/memory_hint.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace orvan {

void advise_huge_pages(void* start, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  // Only whole 2 MiB blocks inside the array can use huge pages.
  constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t{2} << 20;
  // From two blocks up, one aligned block fits: 4 MiB starting at 1 MiB gives 2 to 4 MiB.
  if (start == nullptr || bytes < 2 * HUGE_PAGE) return;
  const auto begin = (reinterpret_cast<std::uintptr_t>(start) + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(start) + bytes) & ~(HUGE_PAGE - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)start;
  (void)bytes;
#endif
}

}  // namespace orvan
