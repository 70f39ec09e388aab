// CRVFIX, the curve-file converter: brings a symbol file of an earlier version, named on its
// command line, into the current format, with each record rebuilt by MIK21.OVL.
#include <cstdio>
#include <string>

#include "curveconv/convert_curve_file.h"
#include "curveconv/help_text.h"
#include "platform/machine.h"

int main(int argc, char** argv) {
  platform::AnswerHelpAndVersion(argc, argv, curveconv::Help);
  auto machine = platform::Machine::Boot(argc, argv);
  const std::string failure = curveconv::ConvertCurveFile(*machine);
  // A file left unconverted ends with status 1 and the reason on standard error too, for the
  // scripts that run the converter.
  if (!failure.empty()) {
    std::fprintf(stderr, "crvfix: %s\n", failure.c_str());
    machine->Exit(1);
  }
  machine->Exit(0);
}
