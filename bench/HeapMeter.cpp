// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeapMeter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace tavrix::bench {
namespace {

// Counts the bytes callers asked for, without headers. Constant initialization makes both counters
// ready for allocations during static start-up.
std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};

// Each block carries its size in front, padded so that the caller's memory keeps malloc's
// alignment.
constexpr std::size_t kHeader = alignof(std::max_align_t);

// With a 16-byte header, a request for 100 bytes takes 116 from malloc, adds 100 to inUse and
// returns block + 16. A request for 0 still gives a non-null pointer.
void* Allocate(std::size_t size) noexcept {
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (block == nullptr) {
        return nullptr;
    }
    *reinterpret_cast<std::size_t*>(block) = size;
    const std::size_t now = inUse.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t seen = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads `seen`, so the loop ends once this thread stores `now` or another
    // has raised the peak at least as high.
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
    return block + kHeader;
}

// Takes only pointers from Allocate, since it steps back to the header; the size must be read
// before free().
void Release(void* pointer) noexcept {
    if (pointer == nullptr) {
        return;
    }
    auto* block = static_cast<unsigned char*>(pointer) - kHeader;
    inUse.fetch_sub(*reinterpret_cast<std::size_t*>(block), std::memory_order_relaxed);
    std::free(block);
}

void* AllocateOrThrow(std::size_t size) {
    void* pointer = Allocate(size);
    if (pointer == nullptr) {
        throw std::bad_alloc();
    }
    return pointer;
}

} // namespace

std::size_t HeapInUse() {
    return inUse.load(std::memory_order_relaxed);
}

std::size_t HeapPeak() {
    return peak.load(std::memory_order_relaxed);
}

// The peak restarts at current use, not zero: with 1000 bytes held and 250 more at the height of a
// run, HeapPeak() less the earlier HeapInUse() gives 250.
void ResetHeapPeak() {
    peak.store(HeapInUse(), std::memory_order_relaxed);
}

} // namespace tavrix::bench

// The replaceable global allocation functions. The aligned forms are left to the library,
// which serves them from aligned_alloc without calling these.
void* operator new(std::size_t size) {
    // These forms must be replaced together, as a block from plain malloc has no header for
    // Release to read.
    return tavrix::bench::AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return tavrix::bench::AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return tavrix::bench::Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return tavrix::bench::Allocate(size);
}
void operator delete(void* pointer) noexcept {
    tavrix::bench::Release(pointer);
}
void operator delete[](void* pointer) noexcept {
    tavrix::bench::Release(pointer);
}
// The size argument is not needed, because the header already holds it.
void operator delete(void* pointer, std::size_t) noexcept {
    tavrix::bench::Release(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
    tavrix::bench::Release(pointer);
}
// Runs when a constructor throws inside a nothrow new expression.
void operator delete(void* pointer, const std::nothrow_t&) noexcept {
    tavrix::bench::Release(pointer);
}
void operator delete[](void* pointer, const std::nothrow_t&) noexcept {
    tavrix::bench::Release(pointer);
}
