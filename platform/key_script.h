#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/key_words.h"

namespace platform {

// One step of a key script: a key typed, or the Print Screen key (which types nothing: it calls
// the Print Screen interrupt).
struct ScriptStep {
  enum class Kind { Key, PrintScreen };
  Kind kind = Kind::Key;
  KeyWord key = 0;
  friend bool operator==(const ScriptStep&, const ScriptStep&) = default;
};

struct KeyScriptError {
  int line = 0;
  std::string message;
};

// Parses a key script: key names separated by white space, double-quoted text that types each of
// its characters (\" and \\ type a quote and a backslash), and # comments to the end of a line.
// Returns the steps, or the first error with its line number.
std::variant<std::vector<ScriptStep>, KeyScriptError> ParseKeyScript(std::string_view text);

}  // namespace platform
