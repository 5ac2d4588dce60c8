/*
 * Counts the heap allocations of a stretch of code by replacing the global new and delete with
 * versions built on malloc and free. An AllocationCount notes its thread's running total when
 * created and reports the growth since then. The total rises only while at least one such object
 * lives on that thread.
 */
#include "tests/support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int t_watchers = 0;
// Never reset, so nested watchers each get a right count from their own start.
thread_local int t_allocations = 0;

void* allocate(std::size_t size) noexcept {
    if (t_watchers > 0) ++t_allocations;
    // malloc(0) may return null, which would look like a failure, so one byte is asked for
    // instead.
    return std::malloc(size == 0 ? 1 : size);
}

void* allocateOrThrow(std::size_t size) {
    if (void* memory = allocate(size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

// Every plain form, so that what one form allocates another may free.
void* operator new(std::size_t size) {
    return allocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return allocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace pellora {

AllocationCount::AllocationCount() : start_(t_allocations) {
    ++t_watchers;
}

AllocationCount::~AllocationCount() {
    --t_watchers;
}

int AllocationCount::get() const {
    return t_allocations - start_;
}

}  // namespace pellora
