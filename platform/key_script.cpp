/*
 * Turns the text of a key script into a list of steps, and a step back into a script word. The
 * parser makes one pass over the text, counting lines for its messages, and splits it into
 * comments, quoted text and bare words. Quoted text becomes one or more key steps for each
 * character; a bare word becomes a single step. The first error ends the parse, and the steps
 * gathered until then are dropped.
 */
#include "platform/key_script.h"

#include <cctype>
#include <cstdio>
#include <optional>

#include "platform/cp437_text.h"
#include "platform/typed_text.h"

namespace platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The position in this table is the button number in ScriptStep, for parsing and writing alike.
constexpr std::string_view ButtonNames[3] = {"Left", "Right", "Middle"};
constexpr std::string_view AheadPrefix = "Ahead:";

// Takes decimal digits only, with no sign, and a value below `limit`. Four characters at most keep
// the value to 9999, so it cannot overflow; "0639" is 639, but "00005" is refused for its length.
std::optional<int> SmallNumber(std::string_view text, int limit) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value >= limit) return std::nullopt;
  return value;
}

// "Mouse:X,Y" or "Click:Left" / "Click:Right" / "Click:Middle".
std::optional<ScriptStep> MouseStep(std::string_view name) {
  if (name.starts_with("Click:")) {
    for (std::uint8_t button = 0; button < 3; ++button) {
      if (name.substr(6) == ButtonNames[button]) {
        return ScriptStep{ScriptStep::Kind::MouseClick, 0, 0, 0, button};
      }
    }
    return std::nullopt;
  }
  if (!name.starts_with("Mouse:")) return std::nullopt;
  std::string_view point = name.substr(6);
  std::size_t comma = point.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  // The limits are exclusive: x runs to 639 and y to 199. In "Mouse:1,2,3" the second part is
  // "2,3", which is refused for its comma.
  auto x = SmallNumber(point.substr(0, comma), 640);
  auto y = SmallNumber(point.substr(comma + 1), 200);
  if (!x || !y) return std::nullopt;
  return ScriptStep{ScriptStep::Kind::MouseMove, 0, static_cast<std::int16_t>(*x),
                    static_cast<std::int16_t>(*y), 0};
}

// "Ahead:" and a key name.
std::optional<ScriptStep> AheadStep(std::string_view name) {
  if (!name.starts_with(AheadPrefix)) return std::nullopt;
  // The rest is looked up as a key name alone, so mouse words are not tried after the prefix.
  auto key = KeyForName(name.substr(AheadPrefix.size()));
  if (!key) return std::nullopt;
  return ScriptStep{ScriptStep::Kind::KeyAhead, *key};
}

}  // namespace

// Keys come out by their code, so Enter is "Key:1C0D". The character kept for quoted text is not
// written.
std::string ScriptWord(const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStep::Kind::PrintScreen:
      return "PrtSc";
    case ScriptStep::Kind::Close:
      return "Close";
    case ScriptStep::Kind::MouseMove:
      return "Mouse:" + std::to_string(step.x) + "," + std::to_string(step.y);
    case ScriptStep::Kind::MouseClick:
      // The remainder keeps the index inside the table for any button value.
      return "Click:" + std::string(ButtonNames[step.button % 3]);
    case ScriptStep::Kind::Key:
    case ScriptStep::Kind::KeyAhead:
      break;
  }
  char word[16];
  std::snprintf(word, sizeof word, "Key:%04X", step.key);
  return step.kind == ScriptStep::Kind::KeyAhead ? std::string(AheadPrefix) + word : word;
}

std::variant<std::vector<ScriptStep>, KeyScriptError> ParseKeyScript(std::string_view text) {
  std::vector<ScriptStep> steps;
  int line = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    // Tested before IsBlank, which also accepts a line end and would skip it uncounted.
    if (c == '\n') {
      ++line;
      ++i;
    } else if (IsBlank(c)) {
      ++i;
    } else if (c == '#') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '"') {
      int start_line = line;
      ++i;
      const std::size_t text_start = i;
      bool closed = false;
      while (i < text.size()) {
        // Counts bytes of the script, backslashes included. Text of exactly MaxScriptWordBytes
        // passes, since its closing quote is found at that offset.
        if (i - text_start > MaxScriptWordBytes) {
          return KeyScriptError{line, "quoted text longer than " +
                                          std::to_string(MaxScriptWordBytes) + " bytes"};
        }
        if (text[i] == '"') {
          closed = true;
          ++i;
          break;
        }
        // Quoted text cannot run over a line end; it is reported as unterminated, with the line it
        // began on.
        if (text[i] == '\n') break;
        // A backslash before any other character stands for itself, so \n is a backslash and then
        // an n.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
          ++i;
        }
        std::string_view rest = text.substr(i);
        const std::optional<char32_t> code_point = TakeCodePoint(rest);
        // TakeCodePoint shortens `rest` by what it reads, so the difference is the character's
        // length in bytes: 2 for "ç".
        const std::size_t length = text.size() - i - rest.size();
        const std::vector<KeyWord> keys =
            code_point ? KeysTyping(*code_point) : std::vector<KeyWord>{};
        if (keys.empty()) {
          return KeyScriptError{line, "no key types \"" + std::string(text.substr(i, length)) +
                                          "\" (quoted text is UTF-8)"};
        }
        // True for "a", whose one key carries that very character. "ü" typed as "u" is also one
        // key, but a different character, so the original must be recorded.
        const bool typed_as_itself =
            keys.size() == 1 && Cp437ToUnicode(KeyChar(keys[0])) == *code_point;
        for (std::size_t k = 0; k < keys.size(); ++k) {
          ScriptStep step{ScriptStep::Kind::Key, keys[k]};
          if (!typed_as_itself) {
            // For "ç" typed as "'" and "c", the first step carries the "ç" and the second only the
            // mark that it continues it.
            step.character = k == 0 ? *code_point : 0;
            step.continues_character = k > 0;
          }
          steps.push_back(step);
        }
        i += length;
      }
      if (!closed) return KeyScriptError{start_line, "unterminated quoted text"};
    } else {
      // A bare word runs to the next blank, so a # or a quote inside it belongs to the word; they
      // have their special meaning only at its start.
      std::size_t start = i;
      while (i < text.size() && !IsBlank(text[i])) ++i;
      std::string_view name = text.substr(start, i - start);
      if (name.size() > MaxScriptWordBytes) {
        return KeyScriptError{line, "a word longer than " + std::to_string(MaxScriptWordBytes) +
                                        " bytes"};
      }
      if (name == "PrtSc") {
        steps.push_back({ScriptStep::Kind::PrintScreen, 0});
      } else if (name == "Close") {
        // Each reader returns empty for words it does not know, so a word such as "Click:Up" falls
        // through the later ones to the error at the end.
        steps.push_back({ScriptStep::Kind::Close, 0});
      } else if (auto mouse = MouseStep(name)) {
        steps.push_back(*mouse);
      } else if (auto key = KeyForName(name)) {
        steps.push_back({ScriptStep::Kind::Key, *key});
      } else if (auto ahead = AheadStep(name)) {
        steps.push_back(*ahead);
      } else {
        return KeyScriptError{line, "unknown key name \"" + std::string(name) + "\""};
      }
    }
  }
  // Text with only blanks and comments gives an empty list, not an error.
  return steps;
}

}  // namespace platform
