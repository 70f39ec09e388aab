#pragma once

#include <span>
#include <string>
#include <string_view>

// The editor's own command line, read before the machine boots, so that a bad one is refused
// before any display is opened.
namespace editor::program {

struct CommandLine {
  std::string dump_panel_path;  // --dump-panel FILE; empty for none
  std::string panel_name;       // the panel file to read at start; empty for none
};

enum class CommandLineVerdict {
  Run,     // start the editor with `line`
  Help,    // -h: answer as --help does
  Refuse,  // a usage error: `problem` says what
};

struct ParsedCommandLine {
  CommandLineVerdict verdict = CommandLineVerdict::Run;
  CommandLine line;
  std::string problem;
};

// Reads `arguments` (argv without argv[0]): the machine options with their values (taken by
// Machine::Boot, skipped here), --dump-panel FILE (.png or .pbm), -h, and at most one panel name;
// after "--" every argument is a name. Any other argument starting with "-" is refused.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments);

}  // namespace editor::program
