#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

// The machine's own options at the front of every program's command line.
namespace platform {

struct MachineArguments {
  bool headless = false;         // --headless
  std::string keys_path;         // --keys FILE
  std::string dump_screen_path;  // --dump-screen FILE, ending in .png or .pbm
  // argv[0] and every argument that is no machine option, in order; everything after "--".
  std::vector<std::string> program_args;
};

// Reads `argv` (argv[0] first): the machine options wherever they stand before a "--", the
// program's arguments kept in order. A refusal is its message ("--keys needs a file name").
std::variant<MachineArguments, std::string> ParseMachineArguments(
    std::span<const std::string> argv);

}  // namespace platform
