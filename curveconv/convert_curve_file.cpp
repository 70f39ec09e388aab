/*
 * Converts an old symbol file record by record inside the machine's real memory. The file is read
 * whole into the input area; each record is copied to the working record, scaled and handed to the
 * curve generator, which appends the rebuilt form to the output area and raises the used count.
 * The loop carries the read position, while the write position lives in that count. The disk file
 * is replaced once, after the last record.
 */
#include "curveconv/convert_curve_file.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "curveconv/console_texts.h"
#include "curveconv/converter_memory.h"
#include "curveconv/file_name.h"
#include "curveconv/record_walk.h"
#include "curveconv/run_curve_generator.h"
#include "curveconv/symbol_file_io.h"
#include "formats/symbol_record.h"
#include "platform/dos_console.h"
#include "platform/dos_files.h"

namespace curveconv {
namespace {

void PrintLine(platform::DosConsole& console, std::string_view text) {
  console.PrintString(text);
  console.PrintString(LineEnd);
}

// Names are written character by character: a "$" in them would end a DOS print string.
void PrintName(platform::DosConsole& console, std::string_view name) {
  for (char c : name) console.WriteChar(static_cast<std::uint8_t>(c));
  console.PrintString(LineEnd);
}

// A failure ends the run: its line on the console, its text for the caller as the console shows
// it (up to a "$"), without the bell and the blanks that pad a curve generator's message.
std::string Failure(platform::DosConsole& console, std::string_view text) {
  PrintLine(console, text);
  std::string plain(text.substr(0, text.find('$')));
  // The bell stands behind the padding blanks, so it must go first or the trim below would stop at
  // it.
  plain.erase(std::remove(plain.begin(), plain.end(), '\a'), plain.end());
  plain.erase(plain.find_last_not_of(' ') + 1);
  return plain;
}

std::string_view ReadFailureText(ReadOutcome outcome) {
  switch (outcome) {
    case ReadOutcome::NotFound:
      return NotFoundText;
    case ReadOutcome::TooLarge:
      return TooLargeText;
    case ReadOutcome::Failed:
    case ReadOutcome::Read:
      break;
  }
  return ReadErrorText;
}

}  // namespace

std::string ConvertCurveFile(platform::Machine& machine, const GeneratorStart& start) {
  platform::DosConsole& console = machine.console();
  platform::RealMemory& memory = machine.memory();
  const auto tail_bytes = machine.CommandTail();
  const std::vector<std::uint8_t> tail(tail_bytes.begin(), tail_bytes.end());

  const auto layout = SetUpConverterMemory(memory, machine.arena(), machine.psp_segment());
  if (!layout) {
    return Failure(console, MemoryErrorText);
  }
  console.PrintString(BannerText);

  const std::string name = FileNameFromTail(tail);
  auto input = memory.Span(layout->InputArea(), InputAreaBytes);
  const FileRead read = ReadSymbolFile(machine.files(), name, input, AreaBytes);
  if (read.outcome != ReadOutcome::Read) {
    return Failure(console, ReadFailureText(read.outcome));
  }
  console.PrintString(ConvertingText);
  PrintName(console, name);

  const auto data = input.first(read.bytes + FileEndMarkBytes);
  if (!formats::StartsSymbolRecord(data.first(read.bytes))) {
    return Failure(console, NotRecognisedText);
  }
  // With 1000 bytes read, the marks go to offsets 1000 to 1002, so the last record ends even when
  // the file lacks closing marks.
  std::fill(data.begin() + static_cast<std::ptrdiff_t>(read.bytes), data.end(),
            formats::SymbolMarkerByte);
  // The generator gets this count as its output offset, so it must be zero before the first run;
  // if that run stores 120 bytes, the second starts at 120.
  memory.Write16(layout->UsedCount(), 0);
  auto working = memory.Span(layout->WorkingRecord(), WorkingRecordBytes);

  std::size_t position = 2;  // just after the first record's marker
  bool last = false;
  while (!last) {
    const auto record = ExtractRecord(data, position, working);
    // In a record shorter than this, the format marker read below would be bytes left in the
    // working record from before.
    if (!record || record->record_bytes < FormatMarkerEnd) {
      return Failure(console, DamagedRecordText);
    }
    // Tested for each record: a current one at any position ends the run as a success, and what
    // was rebuilt so far is never written to disk.
    if (formats::SymbolFormatMarker(working) == formats::CurrentFormatMarker) {
      PrintLine(console, AlreadyConvertedText);
      return {};
    }
    PrintName(console, std::string_view(reinterpret_cast<const char*>(working.data()) +
                                            formats::SymbolNameOffset,
                                        formats::SymbolNameBytes));
    if (!HoldsItsEntries(working, record->record_bytes)) {
      return Failure(console, DamagedRecordText);
    }
    // A pixel coordinate of 100 becomes 5000; 1400 would give 70000, more than a word holds, and
    // is marked so that the generator refuses it.
    ScaleToSymbolUnits(working);
    switch (RunCurveGenerator(machine, *layout, start)) {
      case GeneratorAnswer::Stored:
        break;
      case GeneratorAnswer::NotRun:
        return Failure(console, GeneratorMissingText);
      case GeneratorAnswer::Message: {
        const auto buffer = memory.Span(layout->MessageBuffer(), MessageBufferBytes);
        return Failure(console, std::string_view(reinterpret_cast<const char*>(buffer.data()),
                                                 buffer.size()));
      }
    }
    position = record->next_position;
    last = record->last;
  }

  // The count is now the total size of the stored records, and so the new file's length.
  const auto output = memory.Span(layout->OutputArea(), memory.Read16(layout->UsedCount()));
  if (!ReplaceSymbolFile(machine.files(), name, output)) {
    return Failure(console, WriteErrorText);
  }
  PrintLine(console, ConvertedText);
  return {};
}

}  // namespace curveconv
