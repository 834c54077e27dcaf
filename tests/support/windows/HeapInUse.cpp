#include "support/HeapInUse.h"

#include <malloc.h>
#include <windows.h>

namespace Noruk::Testing {

std::size_t HeapInUse() {
    const auto heap = reinterpret_cast<HANDLE>(_get_heap_handle());
    std::size_t bytes = 0;
    HeapLock(heap);
    for (PROCESS_HEAP_ENTRY block{}; HeapWalk(heap, &block);) {
        bytes += (block.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0 ? block.cbData : 0;
    }
    HeapUnlock(heap);
    return bytes;
}

} // namespace Noruk::Testing
