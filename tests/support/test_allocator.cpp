// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

#include "test_allocator.h"

#include <malloc.h>

#include <cstdlib>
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
    const bool seen = !frame(v).empty() && allocations() > 0;
    reset();
    return seen;
}

// The other forms of new and delete in the standard library forward to these.
#if TEST_ALLOCATOR_REPLACES_NEW

namespace {

// What the allocator really set aside for `ptr`, which is what peak memory is.
std::size_t usable_size(void* ptr)
{
#ifdef _WIN32
    return _msize(ptr);
#else
    return malloc_usable_size(ptr);
#endif
}

}  // namespace

void* operator new(std::size_t size)
{
    ++call_count;
    if (call_count == fail_at_call) {
        if (exit_on_failure) {
            std::_Exit(99);
        }
        throw std::bad_alloc();
    }
    void* ptr = std::malloc(size == 0 ? 1 : size);
    if (ptr == nullptr) {
        throw std::bad_alloc();
    }
    ++allocation_count;
    ++live_count;
    live_bytes += static_cast<long long>(usable_size(ptr));
    peak = live_bytes > peak ? live_bytes : peak;
    return ptr;
}

void operator delete(void* ptr) noexcept
{
    if (ptr != nullptr) {
        --live_count;
        live_bytes -= static_cast<long long>(usable_size(ptr));
        std::free(ptr);
    }
}

void operator delete(void* ptr, std::size_t /*size*/) noexcept { operator delete(ptr); }

#endif  // TEST_ALLOCATOR_REPLACES_NEW
