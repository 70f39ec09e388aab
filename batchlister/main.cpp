// MIKLOTE, the batch lister: started by the editor with a panel name on its command tail, it
// shows the chain of panels a batch print would follow and ends.
#include <cstdio>

#include "batchlister/batch_lister.h"
#include "batchlister/help_text.h"
#include "platform/machine.h"

int main(int argc, char** argv) {
  platform::AnswerHelpAndVersion(argc, argv, batchlister::Help);
  auto machine = platform::Machine::Boot(argc, argv);
  const batchlister::ListerResult result = batchlister::RunBatchLister(*machine);
  // The editor does not look at the outcome; a shell or a script does.
  switch (result.outcome) {
    case batchlister::ListerOutcome::Listed:
      machine->Exit(0);
    case batchlister::ListerOutcome::NoName:
      std::fprintf(stderr, "miklote: no panel named\n");
      break;
    case batchlister::ListerOutcome::Unreadable:
      std::fprintf(stderr, "miklote: cannot read the panel %s\n", result.first_panel.c_str());
      break;
  }
  machine->Exit(1);
}
