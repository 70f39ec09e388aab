#include "tools/mikpanel/tracing_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace tools::mikpanel {

void GrowHeapForTracing() {
  constexpr std::size_t Growth = std::size_t{64} << 20;  // a full drawing traced needs ~35 MB
  constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;
  // Blocks up to 32 MB from the heap rather than each mapped on its own, the heap grown by
  // Growth more than asked whenever it grows, and never given back while the program runs.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TOP_PAD, static_cast<int>(Growth));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * Growth));
  void* const start = sbrk(0);
  if (start == reinterpret_cast<void*>(-1)) return;
  // A block larger than the heap's free top makes it grow now; freed, it joins the free top.
  void* const block = std::malloc(HugePage);
  if (block == nullptr) return;
  std::free(block);
  const auto begin = (reinterpret_cast<std::uintptr_t>(start) + HugePage - 1) & ~(HugePage - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(HugePage - 1);
  // Only a hint: where the kernel refuses, the pages stay small.
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace tools::mikpanel
