// Feeds arbitrary command tails to the small programs' tail readers: the curve generator's six
// numbers, the batch lister's first panel, the capture utility's target drive and the curve-file
// converter's file name. The bytes become the 128-byte tail area at PSP:80h, and each reader
// gets what its program gives it: the batch lister the whole area, the others the length byte
// and the text it counts. Each result must keep its reader's promises.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batchlister/command_tail.h"
#include "capture/command_tail.h"
#include "curveconv/file_name.h"
#include "curvegen/command_tail.h"
#include "fuzz_harness.h"

namespace {

bool IsBlankOrEnd(char c) { return c == ' ' || c == '\0' || c == '\r' || c == '\n'; }

void CheckFirstPanel(const batchlister::FirstPanel& first, std::uint8_t length) {
  fuzz::Check(first.present == (std::min<std::uint8_t>(length, 126) >= 2));
  fuzz::Check(std::ranges::count(first.directory_prefix, ' ') == 0);
  if (!first.directory_prefix.empty()) {
    const char last = first.directory_prefix.back();
    fuzz::Check(last == '\\' || last == '/' || last == ':');
  }
  // The name's blanks are dropped (the bytes after the tail's CR count: a NUL among them is
  // kept, and a chain name ends at it).
  fuzz::Check(std::ranges::count(first.name, ' ') == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Vectors of the exact length, so that a read past what a reader was given shows.
  std::vector<std::uint8_t> area(batchlister::TailAreaBytes, 0);
  std::copy_n(data, std::min(size, area.size()), area.begin());
  const std::size_t length = std::min<std::size_t>(area[0], area.size() - 1);
  const std::vector<std::uint8_t> tail(area.begin(), area.begin() + 1 + length);

  curvegen::ParseCommandTail(tail);
  CheckFirstPanel(batchlister::ReadCommandTail(area), area[0]);

  const std::optional<std::uint8_t> drive = capture::TargetDriveOf(tail);
  fuzz::Check(!drive || (length == 2 && *drive >= 1 && *drive <= 4));

  const std::string name = curveconv::FileNameFromTail(tail);
  fuzz::Check(name.size() <= curveconv::TailCharactersRead && name.size() <= length);
  fuzz::Check(std::ranges::none_of(name, IsBlankOrEnd));
  return 0;
}
