// Seeds for the macro file: recordings as the editor writes them, key words little-endian,
// one with a pause marker and one of odd length.

#include <cstdint>
#include <vector>

#include "editor/ui/macro_buffer.h"
#include "fuzz_harness.h"
#include "platform/key_words.h"

namespace {

std::vector<std::uint8_t> Recording(const std::vector<platform::KeyWord>& keys) {
  std::vector<std::uint8_t> file(keys.size() * 2);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    editor::ui::WriteMacroWord(file, static_cast<std::uint16_t>(2 * i), keys[i]);
  }
  return file;
}

}  // namespace

void fuzz::WriteSeeds(SeedDirectory& seeds) {
  namespace keys = platform::keys;
  const auto a = platform::MakeKey(0x1E, 'a');
  seeds.Save("menu.mac", Recording({keys::F2, keys::Down, keys::Enter, keys::Right, keys::Right,
                                    keys::Enter, keys::Esc}));
  seeds.Save("pause.mac", Recording({a, editor::ui::PauseMarker, a, keys::AltF6}));
  std::vector<std::uint8_t> odd = Recording({a, a});
  odd.push_back('z');
  seeds.Save("odd.mac", odd);
}
