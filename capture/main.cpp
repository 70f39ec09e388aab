// MIKCOP, the screen capture utility: started from DOS with a target drive, it takes over the
// Print Screen key and starts the shell; every press in a CGA graphics mode saves the screen as
// MIKCOP_x.TEL on that drive.
#include "capture/help_text.h"
#include "capture/mikcop.h"
#include "platform/machine.h"

int main(int argc, char** argv) {
  platform::AnswerHelpAndVersion(argc, argv, capture::Help);
  auto machine = platform::Machine::Boot(argc, argv);
  capture::RunMikcop(*machine);
}
