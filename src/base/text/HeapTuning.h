// Settings of the C library's allocator for a program that builds texts of
// several megabytes (project files, source and assembly texts, images) and
// frees them again within one make.
#pragma once

namespace qmx {

// Keeps large blocks in the heap instead of mapping every one afresh (each
// new mapping costs a page fault per page touched), and keeps freed memory
// for the next text instead of returning it at once. Call once at the start
// of main(); harmless where the allocator ignores it.
void TuneHeap();

}  // namespace qmx
