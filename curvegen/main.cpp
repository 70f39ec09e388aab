// MIK21.OVL, the curve generator: started by the editor and the curve-file converter with six
// numbers on its command line, it builds the stored symbol record in their memory and ends.
#include <cstdio>

#include "curvegen/command_tail.h"
#include "curvegen/generate_symbol.h"
#include "curvegen/help_text.h"
#include "platform/machine.h"

int main(int argc, char** argv) {
  platform::AnswerHelpAndVersion(argc, argv, curvegen::Help);
  auto machine = platform::Machine::Boot(argc, argv);
  const curvegen::CurveAddresses addresses = curvegen::ParseCommandTail(machine->CommandTail());
  if (curvegen::GenerateSymbol(machine->memory(), machine->arena(), addresses) ==
      curvegen::GeneratorEnd::PrintEstima) {
    std::puts("estima");
  }
  // Callers look only at the message buffer; the exit status carries nothing.
  machine->Exit(0);
}
