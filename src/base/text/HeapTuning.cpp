#include "base/text/HeapTuning.h"

#include <cstddef>  // defines __GLIBC__ on the GNU C library
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qmx {

void TuneHeap() {
#if defined(__GLIBC__)
  // Blocks up to 32 MB (the most it takes) come from the heap and are
  // reused when freed.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  // Freed memory at the top of the heap is returned beyond 1 GB only (the
  // next make takes it again without new page faults), and the heap grows
  // in steps of 16 MB (pages count only once they are used).
  mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
  mallopt(M_TOP_PAD, 16 * 1024 * 1024);
#if defined(MADV_HUGEPAGE) && !defined(__SANITIZE_ADDRESS__)
  // (Left out under the address sanitizer, whose own allocator serves every
  // block, so that the heap is never used; taking and freeing 512 MB
  // through it would cost a second of shadow poisoning at every start.)
  // The first 512 MB of the heap, reserved now and freed again at once (it
  // stays in the heap; the addresses cost nothing until used), may be
  // backed by 2 MB pages where the system allows
  // them on request: a text of several megabytes is then made present in a
  // few page faults instead of one per 4 KB, which is most of the cost of
  // building it. Nothing is touched here: the pages come as they are used.
  constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;
  constexpr std::size_t kPiece = 16 * 1024 * 1024;
  const auto begin = reinterpret_cast<std::uintptr_t>(sbrk(0));
  void* pieces[32];
  for (void*& p : pieces) p = std::malloc(kPiece);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t from = (begin + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t to = end & ~(kHugePage - 1);
  if (begin != static_cast<std::uintptr_t>(-1) && to > from)
    madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
  for (void* p : pieces) std::free(p);
#endif
#endif
}

}  // namespace qmx
