#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_arena.h"
#include "platform/real_memory.h"

namespace platform {

// The program segment prefix and the DOS environment block of a program.
namespace psp {

constexpr std::uint16_t TopOfMemory = 0x02;  // word: first segment past the program's block
constexpr std::uint16_t ParentPsp = 0x16;    // word
constexpr std::uint16_t Environment = 0x2C;  // word: segment of the environment block
constexpr std::uint16_t HostProcess = 0x40;  // dword: the host process the PSP was made for
constexpr std::uint16_t CommandTail = 0x80;  // length byte, text, CR
constexpr std::uint16_t CommandTailBytes = 128;
constexpr std::uint16_t ParagraphsOfPsp = 16;  // the 256 bytes of the PSP

// The DOS name a host folder goes by (DosFiles::DosFolderName); nullopt when it has none.
using DosFolderNamer = std::function<std::optional<std::string>(const std::string&)>;

// DOS form of a host PATH: each folder by its DOS name, separated by ";"; folders without one
// (missing ones) are left out. An empty element is the current directory, as on the host.
std::string DosPathList(std::string_view host_path, const DosFolderNamer& name_of);

// The environment block built from host "NAME=value" strings: PATH first (in DOS form), then
// COMSPEC (the host's COMSPEC, else its SHELL, as the host names it: program names are taken
// as they stand), then every other variable except the machine's own MIK_ ones; a NUL ends each
// string, another NUL the list, then the word 1 and the program's DOS name. Programs look for
// PATH and COMSPEC in the first 512 bytes, so they come first.
std::vector<std::uint8_t> BuildEnvironment(const std::vector<std::string>& host_environment,
                                           std::string_view program_dos_name,
                                           const DosFolderNamer& name_of);

// The command tail DOS builds from the words typed after a program's name: a blank, the words
// separated by blanks, cut to 126 characters, CR; the length byte counts the text without CR.
std::vector<std::uint8_t> TailFromWords(const std::vector<std::string>& words);

struct ProgramMemory {
  DosError error = DosError::None;
  std::uint16_t psp_segment = 0;
  std::uint16_t environment_segment = 0;
};

// Lays out a program as DOS load-and-execute does: an environment block, then the largest free
// block with the PSP at its start, both owned by the new PSP, and the command tail at 80h
// (`tail` = length byte, text, CR; cut to fit). The program's data follows the 256-byte PSP.
ProgramMemory CreateProgram(RealMemory& memory, DosArena& arena, std::uint16_t parent_psp,
                            std::span<const std::uint8_t> environment,
                            std::span<const std::uint8_t> tail);

}  // namespace psp
}  // namespace platform
