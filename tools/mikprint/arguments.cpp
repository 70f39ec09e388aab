/*
 * Reads the command line from left to right into a Command, stopping at the first problem with a
 * message. ParseArguments tries each argument as an input name, then as a plain flag, then as an
 * option with a value, which ValueOf takes from the same argument or the next. An option given
 * again overrides its earlier value, and that at least one output was asked for is checked once
 * all arguments are read.
 */
#include "tools/mikprint/arguments.h"

namespace tools::mikprint {

// The text contains %d, so it has to be printed as plain text and not used as a printf format.
const char* const UsageText =
    "Usage: mikprint [OPTION]... [IN.PRN]\n"
    "Render a printer stream of MIK2D (dot-matrix ESC/P bit images or LaserJet\n"
    "raster graphics) as pages at their printed size. Reads standard input when\n"
    "no file is named, so it can be the editor's printer:\n"
    "  MIK_PRINTER='|mikprint -n -o planta.pdf'\n"
    "Existing output files are replaced unless -n is given. Exit status: 0 done,\n"
    "1 a file could not be read or written, the stream printed nothing, part of\n"
    "it was cut or the spooler failed, 2 bad arguments.\n"
    "\n"
    "  -o, --output=OUT    write OUT.pdf, OUT.png (the first page), or numbered\n"
    "                      PNG pages when OUT holds %d (planta-%d.png)\n"
    "  -n, --new           never replace OUT: take the next free name\n"
    "                      (planta.pdf, planta-2.pdf, planta-3.pdf, ...)\n"
    "  --lp[=QUEUE]        hand the pages as PDF to the spooler (lp), to QUEUE\n"
    "                      or to the default printer\n"
    "  --config=NAME       read the stream with printer configuration NAME of\n"
    "                      MIK.CNF in the editor's home folder (its HP and VP,\n"
    "                      its DH, DV and NR sequences)\n"
    "  --paper=SIZE        sheets of SIZE (a4, letter, a3), whatever size the\n"
    "                      stream asks for, as long as the stream's page length\n"
    "                      where it sets one; without it A4 unless the stream\n"
    "                      sets its page size; continuous: paper as wide as the\n"
    "                      widest line, each page as long as the stream prints\n";

namespace {

// The command beside the message is a default one, not what was parsed so far.
ParsedArguments Error(std::string message) { return {Command{}, std::move(message)}; }

// "--name=value" or "--name value": the value, and whether the next argument was taken.
struct OptionValue {
  // False means the argument is some other option, and then the other two fields say nothing.
  bool matched = false;
  bool missing = false;
  // Views the caller's argument; ParseArguments copies what it keeps into the command's strings.
  std::string_view value;
};
OptionValue ValueOf(std::span<const std::string_view> arguments, std::size_t& i,
                    std::string_view long_name, std::string_view short_name = {}) {
  const std::string_view argument = arguments[i];
  // The size is tested before the character after the name is read. Asking for "=" there keeps
  // "--papers=a4" from passing as "--paper".
  if (argument.starts_with(long_name) && argument.size() > long_name.size() &&
      argument[long_name.size()] == '=') {
    return {true, false, argument.substr(long_name.size() + 1)};
  }
  if (argument != long_name && (short_name.empty() || argument != short_name)) return {};
  if (i + 1 == arguments.size()) return {true, true, {}};
  // Moves the caller's index past the value. The next argument is taken whatever it looks like, so
  // "-o -n" names a file "-n".
  return {true, false, arguments[++i]};
}

}  // namespace

ParsedArguments ParseArguments(std::span<const std::string_view> arguments) {
  Command command;
  bool options_ended = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // A lone "-" is an input name, not an option, and is stored as empty for standard input.
    if (options_ended || argument.empty() || argument[0] != '-' || argument == "-") {
      if (!command.input.empty()) return Error("only one input file can be named");
      command.input = argument == "-" ? std::string() : std::string(argument);
      continue;
    }
    if (argument == "--") {
      // From here on an argument such as "-n" is an input name.
      options_ended = true;
      continue;
    }
    if (argument == "-n" || argument == "--new") {
      command.new_name = true;
      continue;
    }
    // Bare --lp takes no value from the next argument: in "--lp IN.PRN" the name is the input. A
    // queue must be joined with "=".
    if (argument == "--lp") {
      command.lp = true;
      continue;
    }
    if (argument.starts_with("--lp=")) {
      command.lp = true;
      command.lp_queue = argument.substr(5);
      if (command.lp_queue.empty()) return Error("--lp= needs a queue name");
      continue;
    }
    if (const OptionValue output = ValueOf(arguments, i, "--output", "-o"); output.matched) {
      if (output.missing || output.value.empty()) return Error("-o needs a file name");
      command.output = output.value;
      continue;
    }
    // The joined form, as in "-oplanta.pdf"; all after the two letters is the name, so "-o=x"
    // gives "=x".
    if (argument.starts_with("-o") && argument.size() > 2) {
      command.output = argument.substr(2);
      continue;
    }
    if (const OptionValue config = ValueOf(arguments, i, "--config"); config.matched) {
      if (config.missing || config.value.empty())
        return Error("--config needs a configuration name");
      command.configuration = config.value;
      continue;
    }
    if (const OptionValue paper = ValueOf(arguments, i, "--paper"); paper.matched) {
      // Tells a chosen A4 from the default one, and is set for continuous paper too.
      command.paper_chosen = true;
      if (paper.value == "continuous") {
        command.paper.reset();
        continue;
      }
      command.paper = pages::PaperNamed(paper.value);
      // An empty paper means continuous, so an unknown name has to end in an error here.
      if (!command.paper) {
        return Error("--paper must be a4, letter, a3 or continuous, not '" +
                     std::string(paper.value) + "'");
      }
      continue;
    }
    return Error("unknown option " + std::string(argument));
  }
  // Either output will do, and both may be given. This waits for the end because they can stand
  // anywhere on the line.
  if (command.output.empty() && !command.lp) return Error("no output: give -o OUT or --lp");
  return {command, {}};
}

}  // namespace tools::mikprint
