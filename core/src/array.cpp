#include "vornask/core/array.h"

namespace vornask::MemoryUtility {

void* TMemAlloc(std::size_t size) { return ::operator new(size, std::nothrow); }

void* TMemRealloc(void* block, std::size_t oldSize, std::size_t newSize) {
    void* resized = TMemAlloc(newSize);
    if (resized && block) {
        std::memcpy(resized, block, std::min(oldSize, newSize));
        TMemFree(block);
    }
    return resized;
}

void TMemFree(void* block) { ::operator delete(block); }

}  // namespace vornask::MemoryUtility
