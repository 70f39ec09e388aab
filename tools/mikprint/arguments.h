#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tools/pages/paper.h"

namespace tools::mikprint {

// One run of mikprint as its command line asks for it.
struct Command {
  std::string input;   // empty: standard input
  std::string output;  // empty: none (then --lp)
  bool lp = false;
  std::string lp_queue;  // empty: the spooler's default printer
  std::string configuration;
  // The sheets pages are laid on unless the stream sets a page length; empty: continuous paper,
  // as wide as the widest line.
  std::optional<pages::PaperSize> paper = pages::A4;
  bool paper_chosen = false;  // --paper given: the paper loaded, whatever the stream asks for
  bool new_name = false;  // -n: never replace OUT, take the next free name
};

struct ParsedArguments {
  Command command;
  std::string error;  // empty when the arguments are valid
};

// Parses the arguments after the program name.
ParsedArguments ParseArguments(std::span<const std::string_view> arguments);

// The usage text of --help, before the common options (--help, --version).
extern const char* const UsageText;

}  // namespace tools::mikprint
