#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "curveconv/converter_memory.h"
#include "platform/machine.h"

// One run of the curve generator MIK21.OVL over the working record.
namespace curveconv {

enum class GeneratorAnswer {
  Stored,   // a blank in the message buffer: the record was appended, the used count raised
  NotRun,   // the buffer still holds its "$" fill: the generator did not run or said nothing
  Message,  // the generator's own message is in the buffer
};

// Fills the message buffer with "$", writes the four "_" bytes after the working record's last
// entry and starts the curve generator with six five-digit
// numbers on its tail: the working record's offset and segment, the output used count, the
// output area's segment, the message buffer's offset and segment. Waits for it to end and
// reads the answer from the buffer's first byte. `start` runs the generator.
// Starts the curve generator with the command tail `tail` (the length byte, the text) and
// waits for it to end.
using GeneratorStart = std::function<void(platform::Machine&, std::span<const std::uint8_t> tail)>;

// The program MIK21.OVL as a child of this one: from the current directory when it lies there,
// as it always was, else from the editor's home (platform::RunningEditorHomeFolder, looked for
// once, at the first miss). Does nothing more when neither has it.
GeneratorStart GeneratorProgram();

GeneratorAnswer RunCurveGenerator(platform::Machine& machine, const ConverterMemory& layout,
                                  const GeneratorStart& start = GeneratorProgram());

}  // namespace curveconv
