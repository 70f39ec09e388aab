// CRVFIX, the curve-file converter: brings a symbol file of an earlier version, named on its
// command line, into the current format, with each record rebuilt by MIK21.OVL.
#include "curveconv/convert_curve_file.h"
#include "curveconv/help_text.h"
#include "platform/machine.h"

int main(int argc, char** argv) {
  platform::AnswerHelpAndVersion(argc, argv, curveconv::Help);
  auto machine = platform::Machine::Boot(argc, argv);
  curveconv::ConvertCurveFile(*machine);
  // Every outcome, failures included, ends with exit code 0.
  machine->Exit(0);
}
