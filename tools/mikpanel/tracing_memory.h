#pragma once

namespace tools::mikpanel {

// Potrace holds every outline's working arrays until it is done, megabytes for a piece of a
// drawing, first touched page by page: without this, page faults took a third of the export's
// time. This grows the program's heap at once by enough for a full drawing, in huge pages where
// the kernel allows them on request, and keeps it: one fault a 2 MB page instead of one a 4 kB
// page. The calling thread parts the drawing and traces the dearest pieces in this heap; the
// other tracing threads draw on arenas of their own, which this leaves alone, for pieces kept
// small (making those take huge pages too saved under a millisecond on two processors and cost
// more on many). Call once, before tracing; harmless where the allocator is not glibc's heap.
void GrowHeapForTracing();

}  // namespace tools::mikpanel
