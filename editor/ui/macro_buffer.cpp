/*
 * Converts between key words and their two-byte form in the macro buffer, sorting each word read
 * into key, pause or end.
 */
#include "editor/ui/macro_buffer.h"

#include <cassert>

namespace editor::ui {

MacroWord ReadMacroWord(std::span<const std::uint8_t> buffer, std::uint16_t position) {
  assert(buffer.size() >= MacroLimitBytes);
  if (position >= MacroLimitBytes) return {};
  // Bytes 41h 1Eh give the word 1E41h, the reverse of what WriteMacroWord stores.
  const auto key = static_cast<platform::KeyWord>(buffer[position] | (buffer[position + 1] << 8));
  if (key == 0) return {};
  if (key == PauseMarker) return {MacroWordKind::Pause, key};
  return {MacroWordKind::Key, key};
}

void WriteMacroWord(std::span<std::uint8_t> buffer, std::uint16_t position, platform::KeyWord key) {
  assert(position + 1u < buffer.size());
  buffer[position] = platform::KeyChar(key);
  buffer[position + 1] = platform::KeyScan(key);
}

}  // namespace editor::ui
