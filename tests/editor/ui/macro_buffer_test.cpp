/*
 * Checks the two-byte words a macro buffer holds: the character byte comes first, then the scan
 * code. Buffers are filled by hand or through WriteMacroWord, and ReadMacroWord then classifies
 * the word at a byte offset as a key, a pause or the end.
 */
#include "editor/ui/macro_buffer.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace editor::ui {
namespace {

namespace keys = platform::keys;

// A buffer as a playback finds it: zeroed, then a file's bytes at its start.
std::vector<std::uint8_t> Loaded(std::initializer_list<std::uint8_t> file) {
  // The zero fill matters: whatever follows the file's bytes reads as a zero word, which is the
  // end, and an odd last byte is paired with scan code 0.
  std::vector<std::uint8_t> buffer(MacroBufferBytes, 0);
  std::copy(file.begin(), file.end(), buffer.begin());
  return buffer;
}

TEST(MacroBufferTest, WordsAreLittleEndianCharacterFirst) {
  std::vector<std::uint8_t> buffer(MacroBufferBytes, 0);
  WriteMacroWord(buffer, 0, keys::Enter);
  // F2 has character 0, so its first byte is zero; only a word with both bytes zero ends a
  // playback.
  WriteMacroWord(buffer, 2, keys::F2);
  EXPECT_EQ(buffer[0], 0x0D);
  EXPECT_EQ(buffer[1], 0x1C);
  EXPECT_EQ(buffer[2], 0x00);
  EXPECT_EQ(buffer[3], 0x3C);
  EXPECT_EQ(ReadMacroWord(buffer, 0).key, keys::Enter);
  EXPECT_EQ(ReadMacroWord(buffer, 2).key, keys::F2);
  EXPECT_EQ(ReadMacroWord(buffer, 4).kind, MacroWordKind::End);
}

TEST(MacroBufferTest, PauseMarkerAndZeroWord) {
  const auto buffer = Loaded({0x00, 0x6E, 0x61, 0x1E, 0x00, 0x00, 0x62, 0x30});
  EXPECT_EQ(ReadMacroWord(buffer, 0).kind, MacroWordKind::Pause);
  EXPECT_EQ(ReadMacroWord(buffer, 2).kind, MacroWordKind::Key);
  // A zero word ends the playback even with keys after it.
  EXPECT_EQ(ReadMacroWord(buffer, 4).kind, MacroWordKind::End);
}

TEST(MacroBufferTest, AnOddLengthFilePlaysItsLastByteAsACharacter) {
  const auto odd = Loaded({0x61, 0x1E, 0x62});
  const MacroWord last = ReadMacroWord(odd, 2);
  EXPECT_EQ(last.kind, MacroWordKind::Key);
  EXPECT_EQ(last.key, platform::MakeKey(0, 'b'));
  const auto odd_zero = Loaded({0x61, 0x1E, 0x00});
  EXPECT_EQ(ReadMacroWord(odd_zero, 2).kind, MacroWordKind::End);
}

TEST(MacroBufferTest, NothingIsPlayedPastTheLimit) {
  // Filled with 0x4141 words, the buffer holds no zero word, so an End here comes from the offset
  // alone.
  std::vector<std::uint8_t> full(MacroBufferBytes, 0x41);
  EXPECT_EQ(ReadMacroWord(full, MacroLimitBytes - 2).kind, MacroWordKind::Key);
  EXPECT_EQ(ReadMacroWord(full, MacroLimitBytes).kind, MacroWordKind::End);
  EXPECT_EQ(ReadMacroWord(full, 0xFFFE).kind, MacroWordKind::End);
}

}  // namespace
}  // namespace editor::ui
