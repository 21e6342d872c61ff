// SPDX-License-Identifier: MIT
// The replaceable allocation functions, all served by the C library's malloc
// and free, so that memory from any of them may be released by any other as
// the language allows; the sized and array forms are replaced too, so that
// none reaches an allocator (a sanitizer's) that did not make the memory.
#include "failing_new.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Allocations of at least this many bytes fail; none when 0.
std::size_t failingFrom = 0;

void* allocate(std::size_t size) {
  if (failingFrom != 0 && size >= failingFrom) throw std::bad_alloc();
  for (;;) {
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void* allocateOrNull(std::size_t size) noexcept {
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void failAllocationsOfAtLeast(std::size_t bytes) { failingFrom = bytes; }

void stopFailingAllocations() { failingFrom = 0; }

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return allocateOrNull(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return allocateOrNull(size);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t& /*tag*/) noexcept { std::free(memory); }
