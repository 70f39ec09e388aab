#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/key_words.h"

// The macro buffer and the macro file (.MAC): key words as they were delivered, two bytes each,
// little-endian (character code first, scan code second), with no header. The end of the data
// or a zero word ends a playback; the word of Alt+F7 is the pause marker.
namespace editor::ui {

constexpr std::uint16_t MacroBufferParagraphs = 1280;
constexpr std::size_t MacroBufferBytes = 20480;
// Zeroed when the buffer is claimed: past any recording, so a playback always meets a zero
// word before the buffer's end.
constexpr std::size_t MacroZeroedBytes = 20200;
// A recording stops when it reaches this many bytes (10,000 keys); longer files are refused.
constexpr std::uint16_t MacroLimitBytes = 20000;
constexpr platform::KeyWord PauseMarker = platform::keys::AltF7;

enum class MacroWordKind : std::uint8_t { Key, End, Pause };

struct MacroWord {
  MacroWordKind kind = MacroWordKind::End;
  platform::KeyWord key = 0;
};

// The word at byte `position` of the buffer. A zero word, or a position at or past the
// 20,000-byte limit, ends the playback. A file of odd length loaded into the zeroed buffer
// plays its last byte as a character with scan code 0 (or ends there when that byte is 0).
MacroWord ReadMacroWord(std::span<const std::uint8_t> buffer, std::uint16_t position);

// Stores `key` at byte `position` of the buffer, character code first.
void WriteMacroWord(std::span<std::uint8_t> buffer, std::uint16_t position, platform::KeyWord key);

}  // namespace editor::ui
