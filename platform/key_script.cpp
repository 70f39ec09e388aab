#include "platform/key_script.h"

#include <cctype>

namespace platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::variant<std::vector<ScriptStep>, KeyScriptError> ParseKeyScript(std::string_view text) {
  std::vector<ScriptStep> steps;
  int line = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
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
      bool closed = false;
      while (i < text.size()) {
        char t = text[i++];
        if (t == '"') {
          closed = true;
          break;
        }
        if (t == '\n') break;
        if (t == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) t = text[i++];
        steps.push_back({ScriptStep::Kind::Key, KeyForCharacter(static_cast<std::uint8_t>(t))});
      }
      if (!closed) return KeyScriptError{start_line, "unterminated quoted text"};
    } else {
      std::size_t start = i;
      while (i < text.size() && !IsBlank(text[i])) ++i;
      std::string_view name = text.substr(start, i - start);
      if (name == "PrtSc") {
        steps.push_back({ScriptStep::Kind::PrintScreen, 0});
      } else if (auto key = KeyForName(name)) {
        steps.push_back({ScriptStep::Kind::Key, *key});
      } else {
        return KeyScriptError{line, "unknown key name \"" + std::string(name) + "\""};
      }
    }
  }
  return steps;
}

}  // namespace platform
