// MIKLOTE, the batch lister: started by the editor with a panel name on its command tail, it
// shows the chain of panels a batch print would follow and ends.
#include "batchlister/batch_lister.h"
#include "batchlister/help_text.h"
#include "platform/machine.h"

int main(int argc, char** argv) {
  platform::AnswerHelpAndVersion(argc, argv, batchlister::Help);
  auto machine = platform::Machine::Boot(argc, argv);
  batchlister::RunBatchLister(*machine);
  // The editor does not look at the outcome.
  machine->Exit(0);
}
