// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

#include "test_allocator.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "pics.h"

// ThreadSanitizer's runtime brings an operator new of its own, which a
// program cannot replace.
#if defined(__SANITIZE_THREAD__)
#define TEST_ALLOCATOR_REPLACES_NEW 0
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TEST_ALLOCATOR_REPLACES_NEW 0
#endif
#endif
#ifndef TEST_ALLOCATOR_REPLACES_NEW
#define TEST_ALLOCATOR_REPLACES_NEW 1
#endif

namespace {

std::size_t fail_at_call = 0;
bool exit_on_failure = false;
std::size_t call_count = 0;
long allocation_count = 0;
long live_count = 0;
long long live_bytes = 0;
long long peak = 0;

}  // namespace

void test_allocator::reset()
{
    call_count = 0;
    allocation_count = 0;
    live_count = 0;
    live_bytes = 0;
    peak = 0;
}

void test_allocator::fail_at(std::size_t k)
{
    reset();
    fail_at_call = k;
    exit_on_failure = false;
}

void test_allocator::exit_at(std::size_t k)
{
    fail_at(k);
    exit_on_failure = true;
}

void test_allocator::never_fail() { fail_at_call = 0; }

long test_allocator::allocations() { return allocation_count; }

long test_allocator::live() { return live_count; }

long long test_allocator::peak_bytes() { return peak; }

const char* const test_allocator::why_not_seen =
    "the library's allocations do not reach this program's operator new: a DLL allocates "
    "through its own, and ThreadSanitizer's operator new cannot be replaced";

bool test_allocator::sees_library_allocations()
{
    // A line too long for any string's own buffer has to be allocated.
    const std::vector<std::string> v = {std::string(100, 'x')};
    reset();
    const bool seen = !pics::frame(v).empty() && allocations() > 0;
    reset();
    return seen;
}

// Every form of new and delete that is not aligned is replaced here, and
// each block carries its own size in a header before it, so that delete
// knows what it frees on any platform, with no call into the C library's
// bookkeeping. The aligned forms stay the standard library's, which pairs
// them with each other; nothing the library allocates is over-aligned.
#if TEST_ALLOCATOR_REPLACES_NEW

namespace {

// As large as the alignment malloc gives, so that the block after it keeps
// that alignment.
constexpr std::size_t header = alignof(std::max_align_t);
static_assert(header >= sizeof(std::size_t), "the header holds the block's size");

// The block of `size` bytes that the k-th call asks for, or nullptr where
// that call is made to fail or malloc has no memory.
void* allocate(std::size_t size)
{
    ++call_count;
    if (call_count == fail_at_call) {
        if (exit_on_failure) {
            std::_Exit(99);
        }
        return nullptr;
    }
    if (size > SIZE_MAX - header) {
        return nullptr;
    }
    void* const start = std::malloc(header + size);
    if (start == nullptr) {
        return nullptr;
    }
    std::memcpy(start, &size, sizeof size);
    ++allocation_count;
    ++live_count;
    live_bytes += static_cast<long long>(size);
    peak = live_bytes > peak ? live_bytes : peak;
    return static_cast<unsigned char*>(start) + header;
}

void* allocate_or_throw(std::size_t size)
{
    void* const ptr = allocate(size);
    if (ptr == nullptr) {
        throw std::bad_alloc();
    }
    return ptr;
}

void release(void* ptr) noexcept
{
    if (ptr != nullptr) {
        void* const start = static_cast<unsigned char*>(ptr) - header;
        std::size_t size = 0;
        std::memcpy(&size, start, sizeof size);
        --live_count;
        live_bytes -= static_cast<long long>(size);
        std::free(start);
    }
}

}  // namespace

void* operator new(std::size_t size) { return allocate_or_throw(size); }
void* operator new[](std::size_t size) { return allocate_or_throw(size); }
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    return allocate(size);
}

void operator delete(void* ptr) noexcept { release(ptr); }
void operator delete[](void* ptr) noexcept { release(ptr); }
void operator delete(void* ptr, std::size_t /*size*/) noexcept { release(ptr); }
void operator delete[](void* ptr, std::size_t /*size*/) noexcept { release(ptr); }
void operator delete(void* ptr, const std::nothrow_t& /*tag*/) noexcept { release(ptr); }
void operator delete[](void* ptr, const std::nothrow_t& /*tag*/) noexcept { release(ptr); }

#endif  // TEST_ALLOCATOR_REPLACES_NEW
