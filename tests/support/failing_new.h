// SPDX-License-Identifier: MIT
// Memory that runs out on demand, in the test program itself: the program
// that links failing_new.cpp has its operator new replaced by one that fails
// large allocations while asked to, as when memory runs out part-way.
#ifndef TESTS_SUPPORT_FAILING_NEW_H
#define TESTS_SUPPORT_FAILING_NEW_H

#include <cstddef>

// From now on, until stopFailingAllocations, every allocation of at least
// bytes bytes through operator new throws std::bad_alloc; smaller ones, such
// as those of the test framework, are served.
void failAllocationsOfAtLeast(std::size_t bytes);

// Every allocation is served again.
void stopFailingAllocations();

#endif  // TESTS_SUPPORT_FAILING_NEW_H
