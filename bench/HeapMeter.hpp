// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counts the bytes on the heap through the global operator new and delete, which this
// benchmark replaces, so that one run's peak heap use can be read apart from the process's
// resident-set high-water mark.

#include <cstddef>

namespace tavrix::bench {

/// Bytes allocated through operator new and not yet freed.
std::size_t HeapInUse();

/// The highest HeapInUse() since the last ResetHeapPeak().
std::size_t HeapPeak();

/// Starts a new peak from the bytes in use now.
void ResetHeapPeak();

} // namespace tavrix::bench
