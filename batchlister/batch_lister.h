#pragma once

#include <string>

#include "platform/machine.h"

// MIKLOTE's run: the chain named on the command tail, shown page by page on the text screen.
namespace batchlister {

enum class ListerOutcome {
  Listed,      // the chain was shown
  NoName,      // the command tail names no panel
  Unreadable,  // the first panel cannot be opened, or is shorter than a header
};

// What RunBatchLister did, and the first panel's name as the tail gave it.
struct ListerResult {
  ListerOutcome outcome = ListerOutcome::Listed;
  std::string first_panel;
};

// Reads the first panel from the command tail and lists its chain. With no name or no panel to
// list it returns at once and shows nothing; otherwise it shows page 1, pages with Page Down
// and Page Up until Esc, and leaves the screen in video mode 3. Files are only read.
ListerResult RunBatchLister(platform::Machine& machine);

}  // namespace batchlister
