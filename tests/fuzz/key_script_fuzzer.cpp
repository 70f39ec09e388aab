// Feeds arbitrary text to the key script parser. A script it accepts must come back with the
// same steps when they are written out as script words and parsed again; a script it refuses
// must be refused at one of its lines.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz_harness.h"
#include "platform/key_script.h"

namespace {

// A step as script words name it: the key, not the character of quoted text behind it (which
// only a terminal takes, and no script word names).
bool SameStep(const platform::ScriptStep& a, const platform::ScriptStep& b) {
  return a.kind == b.kind && a.key == b.key && a.x == b.x && a.y == b.y && a.button == b.button;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = platform::ParseKeyScript(text);
  if (const auto* error = std::get_if<platform::KeyScriptError>(&parsed)) {
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    fuzz::Check(error->line >= 1 && error->line <= lines && !error->message.empty());
    return 0;
  }
  const auto& steps = std::get<std::vector<platform::ScriptStep>>(parsed);
  std::string written;
  for (const platform::ScriptStep& step : steps) written += platform::ScriptWord(step) + "\n";
  const auto reparsed = platform::ParseKeyScript(written);
  const auto* again = std::get_if<std::vector<platform::ScriptStep>>(&reparsed);
  fuzz::Check(again != nullptr && std::ranges::equal(*again, steps, SameStep));
  return 0;
}
