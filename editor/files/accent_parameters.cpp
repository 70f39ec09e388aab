#include "editor/files/accent_parameters.h"

#include <string_view>

namespace editor::files {
namespace {

constexpr std::array<std::string_view, AccentTableEntries> KeyNames = {
    "Aagudo", "aagudo", "Eagudo", "eagudo", "Iagudo", "iagudo", "Oagudo", "oagudo",
    "Uagudo", "uagudo", "Acrase", "acrase", "Ecrase", "ecrase", "Icrase", "icrase",
    "Ocrase", "ocrase", "Ucrase", "ucrase", "Atil",   "atil",   "Etil",   "etil",
    "Itil",   "itil",   "Otil",   "otil",   "Util",   "util",   "Acirc",  "acirc",
    "Ecirc",  "ecirc",  "Icirc",  "icirc",  "Ocirc",  "ocirc",  "Ucirc",  "ucirc",
    "Ccedil", "ccedil", "agudo",  "crase",  "til",    "circ"};

constexpr std::uint8_t EndOfText = 0x1A;
constexpr std::size_t KeyChars = 3;
constexpr std::size_t EqualsWithin = 12;
constexpr std::size_t ValueWithin = 10;
constexpr int MaxValueDigits = 3;

bool EndsLine(std::uint8_t byte) { return byte == '\r' || byte == '\n'; }

// Reads the text line by line; stops at its end or at a Ctrl-Z, wherever it stands.
class ParameterText {
 public:
  explicit ParameterText(std::span<const std::uint8_t> text) : text_(text) {}

  bool Ended() const { return at_ >= text_.size() || text_[at_] == EndOfText; }

  // The line from here to its CR or LF (or to the end of the text), not including it.
  std::span<const std::uint8_t> Line() const {
    std::size_t end = at_;
    while (end < text_.size() && !EndsLine(text_[end]) && text_[end] != EndOfText) ++end;
    return text_.subspan(at_, end - at_);
  }
  void NextLine() {
    at_ += Line().size();
    while (at_ < text_.size() && EndsLine(text_[at_])) ++at_;
  }

 private:
  std::span<const std::uint8_t> text_;
  std::size_t at_ = 0;
};

int KeyOf(std::span<const std::uint8_t> line) {
  if (line.size() < KeyChars) return -1;
  for (std::size_t k = 0; k < KeyNames.size(); ++k) {
    bool same = true;
    for (std::size_t i = 0; i < KeyChars; ++i) {
      same = same && static_cast<char>(line[i]) == KeyNames[k][i];
    }
    if (same) return static_cast<int>(k);
  }
  return -1;
}

// The value after the line's "=", or -1 when there is no "=" or not one to three digits.
int ValueOf(std::span<const std::uint8_t> line) {
  std::size_t equals = 0;
  while (equals < line.size() && equals < EqualsWithin && line[equals] != '=') ++equals;
  if (equals >= line.size() || equals >= EqualsWithin) return -1;
  int value = 0;
  int digits = 0;
  for (std::size_t i = equals + 1; i < line.size() && i <= equals + ValueWithin; ++i) {
    if (line[i] < '0' || line[i] > '9') continue;
    // Digits past the third refuse the value: they are counted, not added, so no int overflows.
    if (++digits <= MaxValueDigits) value = value * 10 + (line[i] - '0');
  }
  if (digits < 1 || digits > MaxValueDigits) return -1;
  return value;
}

}  // namespace

void ParseAccentParameters(std::span<const std::uint8_t> text, AccentTable& table) {
  for (ParameterText lines(text); !lines.Ended(); lines.NextLine()) {
    const std::span<const std::uint8_t> line = lines.Line();
    const int key = KeyOf(line);
    if (key < 0) continue;
    const int value = ValueOf(line);
    if (value >= 0) table[static_cast<std::size_t>(key)] = static_cast<std::uint8_t>(value & 0xFF);
  }
}

}  // namespace editor::files
