/*
 * Runs the external generator over the working record and works out from shared memory what came
 * of it. The message buffer is filled with a sentinel and the used count written beside the record
 * before the run; afterwards the first message byte and the count read back decide the result.
 * Only a stored run changes the editor's used count. Any other outcome shows a message and puts
 * the screen back.
 */
#include "editor/symbols/curve_generator_run.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "editor/editor.h"
#include "editor/surface/screen_window.h"
#include "editor/symbols/symbol_library.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/status_line.h"
#include "platform/machine.h"
#include "platform/program_start.h"

namespace editor::symbols {
namespace {

constexpr std::string_view NotFoundMessage = "Nao encontrado MIK21.OVL.  Tecle [ENTER].\a";
constexpr std::uint8_t TailLength = 35;
constexpr char Unanswered = '$';
constexpr char StoredMark = ' ';

platform::SegOff InProgramBlock(Editor& editor, std::uint16_t offset) {
  return {editor.machine.psp_segment(), offset};
}

}  // namespace

std::span<std::uint8_t> WorkingRecord(Editor& editor) {
  return editor.machine.memory().Span(InProgramBlock(editor, WorkingRecordOffset),
                                      WorkingRecordBytes);
}

// Five digits hold any 16-bit value, so the text is always 6 x 5 digits, 5 blanks and a line feed,
// 36 characters, and the fixed indexes hold. The length byte 35 leaves out the line feed.
std::array<std::uint8_t, 38> CurveGeneratorTail(
    std::uint16_t record_offset, std::uint16_t record_segment, std::uint16_t used_count,
    std::uint16_t points_segment, std::uint16_t message_offset, std::uint16_t message_segment) {
  char text[40];
  std::snprintf(text, sizeof text, "%05u %05u %05u %05u %05u %05u\n", unsigned{record_offset},
                unsigned{record_segment}, unsigned{used_count}, unsigned{points_segment},
                unsigned{message_offset}, unsigned{message_segment});
  std::array<std::uint8_t, 38> tail{};
  tail[0] = TailLength;
  std::copy_n(text, TailLength + 1, tail.begin() + 1);
  tail[37] = '\r';
  return tail;
}

GeneratorResult RunCurveGenerator(Editor& editor, std::uint16_t entries) {
  platform::Machine& machine = editor.machine;
  const std::uint16_t psp = machine.psp_segment();
  std::span<std::uint8_t> message =
      machine.memory().Span(InProgramBlock(editor, MessageBufferOffset), MessageBufferBytes);
  std::ranges::fill(message, std::uint8_t{Unanswered});
  const auto tail = CurveGeneratorTail(WorkingRecordOffset, psp, editor.symbols.used_count,
                                       editor.memory.points_area, MessageBufferOffset, psp);
  std::span<std::uint8_t> record = WorkingRecord(editor);
  formats::SetSymbolEntryCount(record, entries);
  formats::WriteSymbolEndMarker(record, entries);
  // This word carries the count both ways: the raised value is read back from it after the run.
  machine.memory().Write16(InProgramBlock(editor, UsedCountWordOffset), editor.symbols.used_count);

  platform::LoadAndExecute(machine, editor.paths.curve_generator, tail);

  // The generator only ever raises the count by a record that fits the points area's block.
  const std::uint16_t used = machine.memory().Read16(InProgramBlock(editor, UsedCountWordOffset));
  if (message[0] == StoredMark && used >= editor.symbols.used_count && used <= PointsAreaBytes) {
    editor.symbols.used_count = used;
    return GeneratorResult::Stored;
  }
  std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor);
  // Overwrites the shared scratch area, so a caller cannot keep a picture of its own there across
  // this call. Its 17,000 bytes take both video banks (16,384).
  std::copy(video.begin(), video.end(), editor.surface.scratch.begin());
  ui::ClearStatusLine(editor);
  // A blank mark gets this far only when the count read back was out of range; it is then reported
  // like no answer.
  if (message[0] == Unanswered || message[0] == StoredMark) {
    ui::Print(editor, NotFoundMessage);
  } else {
    ui::Print(editor,
              std::string_view(reinterpret_cast<const char*>(message.data()), message.size()));
  }
  ui::ReadKey(editor, ui::KeyMode::Normal);
  std::copy_n(editor.surface.scratch.begin(), video.size(), video.begin());
  return GeneratorResult::Refused;
}

}  // namespace editor::symbols
