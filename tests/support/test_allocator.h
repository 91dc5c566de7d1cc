// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// A global operator new that counts what it hands out and can be told to
// fail, for tests that drive every allocation of an operation into
// std::bad_alloc and for benchmarks that measure peak memory. Linked into a
// program, it replaces the allocator for the whole program.

#ifndef PICS_TESTS_TEST_ALLOCATOR_H
#define PICS_TESTS_TEST_ALLOCATOR_H

#include <cstddef>

namespace test_allocator {

// Starts counting afresh from now: allocations(), live() and peak_bytes().
void reset();

// From now on, the k-th call of operator new throws std::bad_alloc (k = 1 is
// the next call; k = 0 never fails). Resets the counts.
void fail_at(std::size_t k);

// From now on, the k-th call of operator new ends the process at once with
// status 99, the way a crash would: nothing buffered is flushed. Resets the
// counts.
void exit_at(std::size_t k);

// Stops failing; the counts stay readable.
void never_fail();

// Calls of operator new since the reset that returned memory.
long allocations();

// Allocations since the reset not yet freed; negative if older ones were freed.
long live();

// The most bytes asked for and not yet freed at once since the reset, beyond
// what was held then.
long long peak_bytes();

// Whether the library's own allocations come through this operator new, so
// that they can be counted and made to fail; tests that need them skip,
// saying why_not_seen, where they do not.
bool sees_library_allocations();
extern const char* const why_not_seen;

}  // namespace test_allocator

#endif  // PICS_TESTS_TEST_ALLOCATOR_H
