#include "platform/machine_arguments.h"

#include "platform/image_file.h"

namespace platform {

std::variant<MachineArguments, std::string> ParseMachineArguments(
    std::span<const std::string> argv) {
  MachineArguments parsed;
  if (argv.empty()) return parsed;
  parsed.program_args.push_back(argv[0]);
  bool options_done = false;
  for (std::size_t i = 1; i < argv.size(); ++i) {
    const std::string& arg = argv[i];
    const bool takes_file = arg == "--keys" || arg == "--dump-screen";
    if (options_done || (!takes_file && arg != "--" && arg != "--headless")) {
      parsed.program_args.push_back(arg);
    } else if (arg == "--") {
      options_done = true;
    } else if (arg == "--headless") {
      parsed.headless = true;
    } else if (i + 1 >= argv.size()) {
      return arg + " needs a file name";
    } else if (arg == "--keys") {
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
