// A global operator new that can be told to fail, for tests that drive every
// allocation of an operation into std::bad_alloc. Linked into a test binary,
// it replaces the allocator for the whole program.

#ifndef PICS_TESTS_FAIL_ALLOC_H
#define PICS_TESTS_FAIL_ALLOC_H

#include <cstddef>

namespace fail_alloc {

// From now on, the k-th call of operator new throws std::bad_alloc (k = 1 is
// the next call; k = 0 never fails). Resets the counts below.
void arm(std::size_t k);

// Stops failing; the counts stay readable.
void disarm();

// Calls of operator new since arm(), the failed one included.
std::size_t calls();

// Allocations since arm() not yet freed; negative if older ones were freed.
long live();

}  // namespace fail_alloc

#endif  // PICS_TESTS_FAIL_ALLOC_H
