/*
 * Prepares what a DOS program finds in memory when it starts. The environment block and the
 * command tail are first built as plain byte vectors, without touching the machine's memory.
 * CreateProgram then takes such bytes, reserves two arena blocks and fills them in, so a failed
 * allocation leaves nothing written.
 */
#include "platform/program_segment.h"

#include <unistd.h>

#include <algorithm>

namespace platform::psp {
namespace {

// The "=" must follow the name directly, so PATHEXT=... is not taken for PATH. The size test comes
// first and keeps the index within the entry.
bool HasName(std::string_view entry, std::string_view name) {
  return entry.size() > name.size() && entry.substr(0, name.size()) == name &&
         entry[name.size()] == '=';
}

void Append(std::vector<std::uint8_t>& block, std::string_view text) {
  block.insert(block.end(), text.begin(), text.end());
  block.push_back(0);
}

}  // namespace

std::string DosPathList(std::string_view host_path, const DosFolderNamer& name_of) {
  std::string dos;
  std::size_t start = 0;
  // With <=, an empty element at the end still gets its turn: "/a:" yields "/a" and then ".", and
  // an empty path yields "." alone.
  while (start <= host_path.size()) {
    std::size_t end = host_path.find(':', start);
    if (end == std::string_view::npos) end = host_path.size();
    const std::string folder(host_path.substr(start, end - start));
    if (std::optional<std::string> name = name_of(folder.empty() ? "." : folder)) {
      if (!dos.empty()) dos += ';';
      dos += *name;
    }
    start = end + 1;
  }
  return dos;
}

std::vector<std::uint8_t> BuildEnvironment(const std::vector<std::string>& host_environment,
                                           std::string_view program_dos_name,
                                           const DosFolderNamer& name_of) {
  std::vector<std::uint8_t> block;
  std::string comspec;
  std::string shell;
  // COMSPEC and SHELL are only remembered here, because the host may list them in either order and
  // SHELL counts only when COMSPEC is unset or empty.
  for (const std::string& entry : host_environment) {
    if (HasName(entry, "PATH")) Append(block, "PATH=" + DosPathList(entry.substr(5), name_of));
    if (HasName(entry, "COMSPEC")) comspec = entry.substr(8);
    if (HasName(entry, "SHELL")) shell = entry.substr(6);
  }
  if (comspec.empty()) comspec = shell;
  if (!comspec.empty()) Append(block, "COMSPEC=" + comspec);
  for (const std::string& entry : host_environment) {
    // SHELL is not skipped: it stays a variable of its own even when it has supplied COMSPEC.
    if (HasName(entry, "PATH") || HasName(entry, "COMSPEC") || entry.rfind("MIK_", 0) == 0 ||
        entry.find('=') == std::string::npos) {
      continue;
    }
    Append(block, entry);
  }
  // Each string brought its own NUL, so one more ends the list; an empty list needs both.
  if (block.empty()) block.push_back(0);
  block.push_back(0);
  // The word 1, low byte first.
  block.push_back(1);
  block.push_back(0);
  Append(block, program_dos_name);
  return block;
}

std::vector<std::uint8_t> TailFromWords(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += " " + word;
  // The length byte and the CR take two of the 128 bytes. The words "A" and "BC" give " A BC", so
  // the length byte is 5 and the tail 7 bytes long.
  if (text.size() > CommandTailBytes - 2) text.resize(CommandTailBytes - 2);
  std::vector<std::uint8_t> tail(text.size() + 2);
  tail.front() = static_cast<std::uint8_t>(text.size());
  std::copy(text.begin(), text.end(), tail.begin() + 1);
  tail.back() = '\r';
  return tail;
}

ProgramMemory CreateProgram(RealMemory& memory, DosArena& arena, std::uint16_t parent_psp,
                            std::span<const std::uint8_t> environment,
                            std::span<const std::uint8_t> tail) {
  // The owner is not known until the PSP's block is placed, so the blocks are made with a
  // provisional owner and handed to the PSP afterwards.
  constexpr std::uint16_t Provisional = 0xFFFF;
  // Rounded up to whole 16-byte paragraphs: 100 bytes take 7.
  auto env_paragraphs = static_cast<std::uint16_t>((environment.size() + 15) / 16);
  auto env = arena.Allocate(env_paragraphs, Provisional);
  if (env.error != DosError::None) return {env.error, 0, 0};
  auto program = arena.AllocateLargest(Provisional);
  // A program needs at least its PSP.
  if (program.error != DosError::None ||
      arena.BlockContaining(program.segment * 16u)->paragraphs < 16) {
    // The environment block still has the provisional owner, so this gives it back too.
    arena.FreeAllOwnedBy(Provisional);
    return {DosError::InsufficientMemory, 0, 0};
  }
  std::uint16_t psp = program.segment;
  arena.SetOwner(env.segment, psp);
  arena.SetOwner(psp, psp);

  std::copy(environment.begin(), environment.end(), memory.From(SegOff{env.segment, 0}).begin());
  auto prefix = memory.Span({psp, 0}, 256);
  std::fill(prefix.begin(), prefix.end(), std::uint8_t{0});
  prefix[0] = 0xCD;  // INT 20h, as every PSP starts
  prefix[1] = 0x20;
  std::uint32_t base = psp * 16u;
  memory.Write16(base + TopOfMemory,
                 static_cast<std::uint16_t>(arena.BlockContaining(base)->EndLinear() / 16u));
  memory.Write16(base + ParentPsp, parent_psp);
  memory.Write16(base + Environment, env.segment);
  // Zero until the started process writes its own id here, just before it executes the program.
  memory.Write32(base + HostProcess, 0);
  // At most 128 bytes from 80h on, so the copy ends with the PSP and can't reach the program's
  // data.
  std::size_t length = std::min<std::size_t>(tail.size(), CommandTailBytes);
  std::copy_n(tail.begin(), length, prefix.begin() + CommandTail);
  // The length byte is the caller's and may claim more than was copied. A claim of 200 becomes
  // 126, with the CR at FFh, the last byte of the PSP.
  if (length > 0 && prefix[CommandTail] > CommandTailBytes - 2) {
    prefix[CommandTail] = CommandTailBytes - 2;  // a tail that does not fit is cut, CR kept
    prefix[CommandTail + 1 + CommandTailBytes - 2] = '\r';
  }
  return {DosError::None, psp, env.segment};
}

}  // namespace platform::psp
