#include "Memory.h"

#include <cstdlib>   // defines __GLIBC__ on the GNU C library
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

void returnLargeBlocksWhenFreed()
{
#ifdef __GLIBC__
    // 128 KiB, the C library's own starting value, kept fixed: a row of a
    // picture or a short string stays in the heap, a whole picture does not.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Free memory at the top of the heap goes back once it passes 64 KiB,
    // not the default 128 KiB, which the screens' many small blocks keep
    // crossing back and forth.
    mallopt(M_TRIM_THRESHOLD, 64 * 1024);
#endif
}

} // namespace platform
