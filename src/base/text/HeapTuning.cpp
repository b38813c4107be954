#include "base/text/HeapTuning.h"

#include <cstddef>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qmx {

void TuneHeap() {
#if defined(__GLIBC__)
  // Blocks up to 32 MB (the most it takes) come from the heap and are
  // reused when freed.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  // Freed memory at the top of the heap is returned beyond 128 MB only, and
  // the heap grows in steps of 16 MB (pages count only once they are used).
  mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
  mallopt(M_TOP_PAD, 16 * 1024 * 1024);
#endif
}

}  // namespace qmx
