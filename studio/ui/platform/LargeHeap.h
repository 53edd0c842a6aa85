#pragma once

namespace tesk {

// Prepares the C library's heap of a process that is about to read a big project
// and then ends: the heap grows in one large step that the kernel may back with
// huge pages, so that the many small objects of a project are not faulted in one
// small page at a time. Does nothing where the C library or the kernel offers no
// such thing, and in builds with the address sanitizer, which keeps its own heap.
void prepareLargeHeap();

}  // namespace tesk
