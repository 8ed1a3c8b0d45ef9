/*
 * Replaces the global operators new and delete, so that a test can make one chosen allocation
 * fail. FailingAllocation sets a single counter for the whole program, and Allocate counts it
 * down, so only one such object can usefully live at a time.
 */
#include "example/failing_new.h"

#include <cstdlib>
#include <new>

namespace vornask::test {
namespace {

/// Negative when no allocation is to fail, or one has.
long untilFailure = -1;

void* Allocate(std::size_t size) {
    // With 2 allowed, the counter goes 2, 1, 0, and the third call fails and leaves it at -1.
    // Later allocations succeed again, and HasFailed reads that -1.
    if (untilFailure >= 0 && untilFailure-- == 0) return nullptr;
    // malloc may answer null for a size of 0, which would look like a failure.
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

FailingAllocation::FailingAllocation(long allowed) { untilFailure = allowed; }

FailingAllocation::~FailingAllocation() { untilFailure = -1; }

bool FailingAllocation::HasFailed() const { return untilFailure < 0; }

}  // namespace vornask::test

void* operator new(std::size_t size) {
    if (void* block = vornask::test::Allocate(size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return vornask::test::Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
