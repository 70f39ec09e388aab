// Writes a random key script for a headless run of the editor, the same script for the same
// seed on every compiler: the generator and the draws are our own, not the standard library's
// distributions, whose results differ between libraries.
//
// Usage: editor_monkey SEED KEYS [MACRO_DIR]
//   SEED       any unsigned number
//   KEYS       about how many script steps to write (a typed text counts as one)
//   MACRO_DIR  where to write the macro files QK1.MAC and QK2.MAC that the script plays
//
// The keys are weighted towards what opens and drives the editor's tools: the function keys and
// Alt+function keys, Enter, Esc, arrows, Tab, the menus' hot letters, digits and "+", now and
// then Ctrl+C, mouse moves and clicks. File names are short relative names ("T1", "T2.PNL"), so
// the file commands write into the run's current directory and nowhere else: no script types a
// path separator or a drive letter with a colon.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/key_script.h"

namespace {

// SplitMix64: small, fast and fixed by its definition.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // A number in [0, bound); the tiny bias of the modulo does not matter here.
  std::uint32_t Below(std::uint32_t bound) { return static_cast<std::uint32_t>(Next() % bound); }

  template <typename T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(N)];
  }

 private:
  std::uint64_t state_;
};

constexpr std::string_view FunctionKeys[] = {"F1", "F2", "F3", "F4", "F5",
                                             "F6", "F7", "F8", "F9", "F10"};
// A macro that chains to itself plays for ever, as it does for a user until Esc is pressed, and a
// script types only when the editor waits for a key, so its Esc never comes. So no script records
// a macro (no Alt+F5), no file but the monkey's own macros gets a .MAC name, and Alt+F6 and
// Alt+F8 come only in the play phrase below, which the macros themselves never hold. Alt+F7
// outside a recording is an ordinary key; inside a macro it is the pause marker.
constexpr std::string_view AltFunctionKeys[] = {"Alt+F1", "Alt+F2", "Alt+F3", "Alt+F4",
                                                "Alt+F7", "Alt+F9", "Alt+F10"};
// The macros a script plays: the first two are written beside the script, the third is missing.
constexpr std::string_view PlayedMacros[] = {"QK1", "QK2", "QK3"};
constexpr std::string_view Arrows[] = {"Up", "Down", "Left", "Right"};
constexpr std::string_view OtherKeys[] = {"Home",  "End",       "PgUp", "PgDn",  "Ins",
                                          "Del",   "Backspace", "Tab",  "Space", "Shift+Tab",
                                          "Alt+C", "Alt+M",     "Alt+Q"};
// Every letter of the menus' hot-letter table.
constexpr char HotLetters[] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'I', 'L', 'M',
                               'O', 'P', 'R', 'S', 'T', 'U', 'Z', '8', '1'};
constexpr std::string_view FileNames[] = {"T1",     "T2",     "T3",     "T1.PNL", "T2.TEL",
                                          "T3.CRT", "T4.SIM", "T5.SIM", "T6.PAR", "t1"};
constexpr std::string_view Texts[] = {"ABC", "12,34", "27,65", "X", "mik", "0", "999", "-1"};

class ScriptWriter {
 public:
  explicit ScriptWriter(Random& random) : random_(random) {}

  void Word(std::string_view word) {
    if (column_ + word.size() + 1 > 96) {
      text_ += '\n';
      column_ = 0;
    } else if (column_ != 0) {
      text_ += ' ';
      ++column_;
    }
    text_ += word;
    column_ += word.size();
    ++steps_;
  }

  // Esc in the main loop asks "Sair para o sistema (S/N)?", which the next S or N typed answers.
  // Nearly every Esc is followed by a no, so that a run goes on to the end of its script; one in
  // 200 lets the exit happen, with its save questions.
  void Escape() {
    Word("Esc");
    exit_question_ = random_.Below(200) != 0;
  }

  // Quoted text: the characters used here never need an escape.
  void Typed(std::string text) {
    for (char& c : text) {
      if (!exit_question_) break;
      if (c == 'S' || c == 's') c = 'N';
      if (c == 'N' || c == 'n') exit_question_ = false;
    }
    Word("\"" + text + "\"");
  }

  void Number(std::uint32_t bound) { Typed(std::to_string(random_.Below(bound))); }

  void Letter() {
    char letter = random_.Pick(HotLetters);
    // Hot letters are matched in either case.
    if (letter >= 'A' && letter <= 'Z' && random_.Below(3) == 0) letter += 'a' - 'A';
    Typed(std::string(1, letter));
  }

  void Mouse() {
    Word("Mouse:" + std::to_string(random_.Below(640)) + "," + std::to_string(random_.Below(200)));
  }

  std::size_t Steps() const { return steps_; }
  const std::string& Text() const { return text_; }

 private:
  Random& random_;
  std::string text_;
  std::size_t column_ = 0;
  std::size_t steps_ = 0;
  bool exit_question_ = false;
};

// One step, or a short phrase that reaches into a menu or answers a field.
void WriteStep(Random& random, ScriptWriter& out, bool in_macro) {
  const std::uint32_t draw = random.Below(1000);
  if (draw < 150) {
    out.Word(random.Pick(FunctionKeys));
  } else if (draw < 190) {
    out.Word(random.Pick(AltFunctionKeys));
  } else if (draw < 200) {
    if (in_macro) return;
    out.Word(random.Below(2) == 0 ? "Alt+F6" : "Alt+F8");
    out.Typed(std::string(random.Pick(PlayedMacros)));
    out.Word("Enter");
  } else if (draw < 300) {
    out.Word("Enter");
  } else if (draw < 370) {
    out.Escape();
  } else if (draw < 520) {
    // Arrows come in runs, as a user moves the cursor.
    const std::string_view arrow = random.Pick(Arrows);
    for (std::uint32_t n = 1 + random.Below(8); n > 0; --n) out.Word(arrow);
  } else if (draw < 560) {
    out.Word("Tab");
  } else if (draw < 650) {
    out.Letter();
  } else if (draw < 700) {
    out.Number(10);
  } else if (draw < 720) {
    out.Typed("+");
  } else if (draw < 760) {
    out.Word(random.Pick(OtherKeys));
  } else if (draw < 775) {
    out.Mouse();
  } else if (draw < 790) {
    static constexpr std::string_view Buttons[] = {"Click:Left", "Click:Right", "Click:Middle"};
    out.Word(random.Pick(Buttons));
  } else if (draw < 830) {
    // A menu walk: open, choose by hot letter, maybe go one level deeper.
    out.Word(random.Pick(FunctionKeys));
    out.Letter();
    if (random.Below(2) == 0) out.Letter();
  } else if (draw < 870) {
    out.Typed(std::string(random.Pick(FileNames)));
    out.Word("Enter");
  } else if (draw < 895) {
    out.Number(random.Below(2) == 0 ? 100 : 2000);
    out.Word("Enter");
  } else if (draw < 915) {
    out.Typed(std::string(random.Pick(Texts)));
  } else if (draw < 925) {
    // A long entry: the fields must stop at their width.
    out.Typed(std::string(20 + random.Below(60), static_cast<char>('A' + random.Below(26))));
  } else if (draw < 935) {
    out.Word("Ctrl+C");
  } else if (draw < 940) {
    out.Word("PrtSc");
  } else if (draw < 970) {
    // Answers to the yes/no questions.
    static constexpr std::string_view Answers[] = {"S", "N", "s", "n"};
    out.Typed(std::string(random.Pick(Answers)));
  } else if (draw < 985) {
    // A tool used as a user would: chosen from TELA or PAINEL, then points fixed with Enter
    // after runs of arrows, so that figures get drawn and laid down.
    out.Word(random.Below(3) == 0 ? "F3" : "F2");
    out.Letter();
    for (std::uint32_t point = 1 + random.Below(4); point > 0; --point) {
      const std::string_view arrow = random.Pick(Arrows);
      for (std::uint32_t n = 1 + random.Below(12); n > 0; --n) out.Word(arrow);
      out.Word("Enter");
    }
  } else {
    out.Word("Space");
  }
}

bool ParseNumber(const char* text, std::uint64_t& value) {
  const std::string_view view(text);
  auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  return error == std::errc() && end == view.data() + view.size();
}

// A macro file of random keys for the play phrase, written little-endian as the editor reads
// it: at most 20,000 bytes, sometimes with an odd last byte (a character key of its own).
bool WriteMacroFile(Random& random, std::uint64_t keys, const std::string& path) {
  ScriptWriter out(random);
  const std::uint64_t length =
      20 + random.Below(static_cast<std::uint32_t>(std::min<std::uint64_t>(keys, 2000) + 1));
  while (out.Steps() < length) WriteStep(random, out, true);
  auto parsed = platform::ParseKeyScript(out.Text());
  const auto* steps = std::get_if<std::vector<platform::ScriptStep>>(&parsed);
  if (steps == nullptr) return false;
  std::vector<std::uint8_t> bytes;
  for (const platform::ScriptStep& step : *steps) {
    if (step.kind != platform::ScriptStep::Kind::Key || bytes.size() + 2 > 20000) continue;
    bytes.push_back(static_cast<std::uint8_t>(step.key & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(step.key >> 8));
  }
  if (random.Below(4) == 0 && !bytes.empty()) bytes.pop_back();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = 0;
  std::uint64_t keys = 0;
  if ((argc != 3 && argc != 4) || !ParseNumber(argv[1], seed) || !ParseNumber(argv[2], keys)) {
    std::fprintf(stderr, "usage: editor_monkey SEED KEYS [MACRO_DIR]\n");
    return 2;
  }
  Random random(seed);
  ScriptWriter out(random);
  // Past the start-up prompt, so that the keys reach the main loop.
  out.Word("Enter");
  while (out.Steps() < keys) WriteStep(random, out, false);
  std::printf("# editor_monkey %llu %llu\n%s\n", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(keys), out.Text().c_str());
  if (argc == 4) {
    const std::string dir = argv[3];
    for (int n = 0; n < 2; ++n) {
      const std::string path = dir + "/" + std::string(PlayedMacros[n]) + ".MAC";
      if (!WriteMacroFile(random, keys, path)) {
        std::fprintf(stderr, "editor_monkey: cannot write %s\n", path.c_str());
        return 1;
      }
    }
  }
  return 0;
}
