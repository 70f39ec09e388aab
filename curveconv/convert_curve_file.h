#pragma once

#include <string>

#include "curveconv/run_curve_generator.h"
#include "platform/machine.h"

// CRVFIX's whole run.
namespace curveconv {

// Converts the symbol file named on the command tail from the old format (coordinates in
// pixels, no format marker) to the current one: every record is scaled to symbol units and
// rebuilt by the curve generator into the output area, and the file is replaced by the output
// area only after every record has been converted. Any failure ends the run with its message on
// the console and leaves the file as it was. `start` runs the curve generator (the program
// MIK21.OVL, unless a caller runs it another way). Returns the failure's text as printed
// (without its bell), or empty when the file is in the current format at the end: converted,
// or found so already.
std::string ConvertCurveFile(platform::Machine& machine,
                             const GeneratorStart& start = GeneratorProgram());

}  // namespace curveconv
