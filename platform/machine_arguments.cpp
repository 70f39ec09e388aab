/*
 * Splits a command line in one pass, filling option fields and keeping the other arguments in
 * order; the first refusal returns its message instead.
 */
#include "platform/machine_arguments.h"

#include <optional>

#include "platform/image_file.h"
#include "platform/program_help.h"

namespace platform {

std::variant<MachineArguments, std::string> ParseMachineArguments(
    std::span<const std::string> argv) {
  MachineArguments parsed;
  if (argv.empty()) return parsed;
  parsed.program_args.push_back(argv[0]);
  bool options_done = false;
  for (std::size_t i = 1; i < argv.size(); ++i) {
    const std::string& arg = argv[i];
    // After "--" this stays empty, so every later argument, even a second "--", goes to the
    // program.
    const std::optional<int> values = options_done ? std::nullopt : MachineOptionValues(arg);
    if (!options_done && arg == "--") {
      options_done = true;
    } else if (!values) {
      parsed.program_args.push_back(arg);
    } else if (*values == 0) {
      parsed.headless = true;
    } else if (i + 1 >= argv.size()) {
      return arg + " needs a file name";
    } else if (arg == "--keys") {
      // The increment consumes the name, so "--keys --headless" names a file "--headless" and
      // leaves headless false.
      parsed.keys_path = argv[++i];
    } else {
      parsed.dump_screen_path = argv[++i];
      if (!ImageFileKindOf(parsed.dump_screen_path))
        return std::string("--dump-screen needs a file name ending in .png or .pbm");
    }
  }
  return parsed;
}

}  // namespace platform
