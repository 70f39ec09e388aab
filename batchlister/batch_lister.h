#pragma once

#include "platform/machine.h"

// MIKLOTE's run: the chain named on the command tail, shown page by page on the text screen.
namespace batchlister {

// Reads the first panel from the command tail and lists its chain. With no name or no panel to
// list it returns at once and shows nothing; otherwise it shows page 1, pages with Page Down
// and Page Up until Esc, and leaves the screen in video mode 3. Files are only read.
void RunBatchLister(platform::Machine& machine);

}  // namespace batchlister
