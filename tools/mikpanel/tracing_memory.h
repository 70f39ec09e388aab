#pragma once

namespace tools::mikpanel {

// Potrace holds every outline's working arrays until it is done, tens of megabytes for a full
// drawing, first touched page by page: a third of the export's time went to the kernel's page
// faults. This grows the program's heap at once by enough for a full drawing, in huge pages
// where the kernel allows them on request, and keeps it: one fault a 2 MB page instead of one
// a 4 kB page. Call once, before tracing; harmless where the allocator is not glibc's heap.
void GrowHeapForTracing();

}  // namespace tools::mikpanel
