// Lets a test make the program's own k-th allocation fail from outside:
// PICS_FAIL_ALLOC_AT=k. Only the test build of the program links this.

#include <cstdlib>

#include "test_allocator.h"

namespace {

const bool armed_from_env = [] {
    const char* k = std::getenv("PICS_FAIL_ALLOC_AT");
    if (k != nullptr) {
        test_allocator::fail_at(std::strtoul(k, nullptr, 10));
    }
    return k != nullptr;
}();

}  // namespace
