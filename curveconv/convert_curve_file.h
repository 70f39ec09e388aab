#pragma once

#include "platform/machine.h"

// CRVFIX's whole run.
namespace curveconv {

// Converts the symbol file named on the command tail from the old format (coordinates in
// pixels, no format marker) to the current one: every record is scaled to symbol units and
// rebuilt by the curve generator into the output area, and the file is replaced by the output
// area only after every record has been converted. Any failure ends the run with its message on
// the console and leaves the file as it was.
void ConvertCurveFile(platform::Machine& machine);

}  // namespace curveconv
