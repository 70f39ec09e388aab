// Feeds arbitrary bytes to crvfix as the old symbol file named on its command tail, the whole
// conversion run in process on a machine of its own: the curve generator, which crvfix starts
// as a child program sharing the machine, runs here on the same memory with the same tail.
// Whatever the file, a file the run replaced must be a library of current-format records back
// to back; any other run must leave the file as it was.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "curveconv/convert_curve_file.h"
#include "curvegen/command_tail.h"
#include "curvegen/generate_symbol.h"
#include "formats/symbol_record.h"
#include "fuzz_harness.h"
#include "platform/program_segment.h"
#include "platform/video_bios.h"

namespace {

constexpr std::string_view FileName = "FUZZ.PTO";

// What MIK21.OVL's main does with the tail it is given.
void RunGeneratorInProcess(platform::Machine& machine, std::span<const std::uint8_t> tail) {
  curvegen::GenerateSymbol(machine.memory(), machine.arena(), curvegen::ParseCommandTail(tail));
}

std::vector<std::uint8_t> FileBytes() {
  std::ifstream in{std::filesystem::path(FileName), std::ios::binary};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// True when `library` is records of the current format back to back, to its last byte.
bool IsCurrentLibrary(std::span<const std::uint8_t> library) {
  std::size_t at = 0;
  while (at < library.size()) {
    const std::span<const std::uint8_t> rest = library.subspan(at);
    if (rest.size() < formats::SymbolHeaderBytes || !formats::StartsSymbolRecord(rest) ||
        formats::SymbolFormatMarker(rest) != formats::CurrentFormatMarker) {
      return false;
    }
    const std::size_t bytes = formats::SymbolRecordBytes(formats::SymbolEntryCount(rest));
    if (bytes > rest.size()) return false;
    at += bytes;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ScratchDirectory::Get().Write(FileName, {data, size});
  // A machine for each run: the converter takes its memory blocks from DOS and leaves them to
  // the program's end.
  const auto machine = platform::Machine::ForTest();
  // Console output goes to the screen, not to the fuzzer's terminal.
  machine->video().SetMode(6);
  const auto tail = machine->memory().Span({machine->psp_segment(), platform::psp::CommandTail},
                                           platform::psp::CommandTailBytes);
  tail[0] = static_cast<std::uint8_t>(FileName.size() + 1);
  tail[1] = ' ';
  std::copy(FileName.begin(), FileName.end(), tail.begin() + 2);
  tail[2 + FileName.size()] = '\r';

  curveconv::ConvertCurveFile(*machine, RunGeneratorInProcess);
  const std::vector<std::uint8_t> after = FileBytes();
  const bool unchanged = after.size() == size && std::equal(after.begin(), after.end(), data);
  fuzz::Check(unchanged || IsCurrentLibrary(after));
  return 0;
}
