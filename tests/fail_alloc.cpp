/*
 * Counts allocations over malloc and free and makes one chosen call throw, using plain shared
 * counters that arm() zeroes.
 */
#include "fail_alloc.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t fail_at = 0;
std::size_t call_count = 0;
long live_count = 0;

}  // namespace

void fail_alloc::arm(std::size_t k)
{
    fail_at = k;
    call_count = 0;
    live_count = 0;
}

void fail_alloc::disarm() { fail_at = 0; }

std::size_t fail_alloc::calls() { return call_count; }

long fail_alloc::live() { return live_count; }

// The other forms of new and delete in the standard library forward to these.
void* operator new(std::size_t size)
{
    ++call_count;
    // The count is at least 1 here, so 0 never matches; after arm(3), the third call throws and
    // the fourth reaches malloc again.
    if (call_count == fail_at) {
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would be taken for exhaustion below.
    void* ptr = std::malloc(size == 0 ? 1 : size);
    if (ptr == nullptr) {
        throw std::bad_alloc();
    }
    ++live_count;
    return ptr;
}

void operator delete(void* ptr) noexcept
{
    // Null was never counted as live, so deleting it must not lower the count.
    if (ptr != nullptr) {
        --live_count;
        std::free(ptr);
    }
}

void operator delete(void* ptr, std::size_t /*size*/) noexcept { operator delete(ptr); }
