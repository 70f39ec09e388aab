#include "curveconv/run_curve_generator.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/editor_home.h"
#include "platform/program_location.h"
#include "platform/program_start.h"

namespace curveconv {
namespace {

constexpr std::string_view GeneratorName = "MIK21.OVL";
// Six numbers of five digits and the five blanks between them; a line feed follows.
constexpr std::uint8_t GeneratorTailLength = 35;

}  // namespace

GeneratorStart GeneratorProgram() {
  // The DOS name the program is started by once the current directory lacked it.
  std::optional<std::string> home_program;
  return [home_program](platform::Machine& machine,
                        std::span<const std::uint8_t> tail) mutable {
    if (!home_program) {
      const platform::ExecResult here = platform::LoadAndExecute(machine, GeneratorName, tail);
      if (here.error != platform::DosError::FileNotFound) return;
      const std::optional<std::filesystem::path> home = platform::RunningEditorHomeFolder();
      const std::string folder =
          home ? platform::DosFormOfHostDirectory(machine.files(), *home) : std::string();
      home_program = folder.empty() ? std::string() : folder + std::string(GeneratorName);
    }
    if (!home_program->empty()) platform::LoadAndExecute(machine, *home_program, tail);
  };
}

GeneratorAnswer RunCurveGenerator(platform::Machine& machine, const ConverterMemory& layout,
                                  const GeneratorStart& start) {
  platform::RealMemory& memory = machine.memory();
  auto buffer = memory.Span(layout.MessageBuffer(), MessageBufferBytes);
  std::fill(buffer.begin(), buffer.end(), std::uint8_t{'$'});

  const std::uint16_t used_count = memory.Read16(layout.UsedCount());
  // Length byte, 79 characters of text, cleared before the numbers go in.
  std::array<std::uint8_t, 80> tail{};
  char text[GeneratorTailLength + 1];
  std::snprintf(text, sizeof text, "%05u %05u %05u %05u %05u %05u",
                unsigned{layout.WorkingRecord().offset}, unsigned{layout.WorkingRecord().segment},
                unsigned{used_count}, unsigned{layout.output_segment},
                unsigned{layout.MessageBuffer().offset}, unsigned{layout.MessageBuffer().segment});
  tail[0] = GeneratorTailLength;
  std::copy_n(text, GeneratorTailLength, tail.begin() + 1);
  tail[1 + GeneratorTailLength] = '\n';
  tail[2 + GeneratorTailLength] = '\r';

  auto record = memory.Span(layout.WorkingRecord(), WorkingRecordBytes);
  formats::WriteSymbolEndMarker(record, formats::SymbolEntryCount(record));

  // Whether the program was found shows in the buffer: its "$" fill stays when it was not.
  start(machine, tail);

  switch (memory.Read8(layout.MessageBuffer())) {
    case ' ':
      return GeneratorAnswer::Stored;
    case '$':
      return GeneratorAnswer::NotRun;
    default:
      return GeneratorAnswer::Message;
  }
}

}  // namespace curveconv
