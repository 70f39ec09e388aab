/*
 * Prints a program's help, version or command-line error and ends the process, with status 0 for
 * what was asked for and 2 for a refused command line. The help is put together from constant
 * pieces around the caller's usage text; the two machine pieces are left out for a program that
 * does not take machine options. AnswerHelpAndVersion scans the arguments and comes back to its
 * caller only when it finds neither option.
 */
#include "platform/program_help.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

constexpr std::string_view MachineOptionsText =
    "\n"
    "Machine options, before the program's own arguments:\n"
    "  --headless          no window; keys come only from the key script\n"
    "  --keys FILE         type the keys of a key script; the program ends when the\n"
    "                      script runs out and another key is asked for\n"
    "  --dump-screen FILE  at the end, write the screen as a 640 x 200 picture\n"
    "                      (.png or .pbm by the name's ending)\n";

constexpr std::string_view CommonOptionsText =
    "  --help              display this help and exit\n"
    "  --version           output version information and exit\n";

constexpr std::string_view SettingsText =
    "\n"
    "Settings come from the environment: MIK_MEMORY_KB, MIK_BUSY_WAIT_NS, MIK_PRINTER,\n"
    "MIK_MOUSE, MIK_SCALE and MIK_DRIVE_A .. MIK_DRIVE_Z.\n";

// Writes by length, since a string_view need not end in a NUL, and without a format, so a percent
// sign in a usage text is printed as it stands.
void Print(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

[[noreturn]] void PrintVersion(const ProgramHelp& help) {
  std::printf("%.*s (MIK2D) %s\n", static_cast<int>(help.name.size()), help.name.data(),
              MIK_VERSION);
  std::exit(0);
}

}  // namespace

void PrintHelp(const ProgramHelp& help) {
  Print(help.usage);
  if (help.machine_options) Print(MachineOptionsText);
  Print(CommonOptionsText);
  if (help.machine_options) Print(SettingsText);
  std::printf("\nThe manual: man %.*s\n", static_cast<int>(help.name.size()), help.name.data());
  std::exit(0);
}

void RefuseCommandLine(const ProgramHelp& help, std::string_view problem) {
  const int name_chars = static_cast<int>(help.name.size());
  std::fprintf(stderr, "%.*s: %.*s\n", name_chars, help.name.data(),
               static_cast<int>(problem.size()), problem.data());
  std::fwrite(help.usage.data(), 1, help.usage.size(), stderr);
  std::fprintf(stderr, "Try '%.*s --help' for more information.\n", name_chars, help.name.data());
  std::exit(2);
}

// Compares the whole argument, so "--keys" gives 1 but "--keys=FILE" gives nullopt.
std::optional<int> MachineOptionValues(std::string_view argument) {
  if (argument == "--headless") return 0;
  if (argument == "--keys" || argument == "--dump-screen") return 1;
  return std::nullopt;
}

void AnswerHelpAndVersion(int argc, char** argv, const ProgramHelp& help) {
  // The first match wins: "--version --help" prints the version, and "-- --help" prints nothing.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") return;
    if (argument == "--help") PrintHelp(help);
    if (argument == "--version") PrintVersion(help);
  }
}

}  // namespace platform
