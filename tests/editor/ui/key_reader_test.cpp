/*
 * Checks what ReadKey returns in its two modes when keys typed ahead meet keys from the script.
 */
#include "editor/ui/key_reader.h"

#include <gtest/gtest.h>

#include "fixtures/editor_fixture.h"
#include "platform/keyboard.h"

namespace editor::ui {
namespace {

using editor::testing::TestEditor;
namespace keys = platform::keys;

TEST(KeyReaderTest, FlushModeDropsTypeAheadAndSplitsExtendedKeys) {
  TestEditor test("y F3 Left z");
  Editor& editor = *test.editor;
  // Put straight into the keyboard before the read, so it counts as typed ahead, while the
  // script's y comes during the read.
  test.machine->keyboard().KeyTyped(platform::KeyForCharacter('x'));
  EXPECT_EQ(ReadKey(editor, KeyMode::Flush), platform::MakeKey(0, 'y'))
      << "the key typed before the read is gone; a character comes without its scan code";
  // F3 has no character, so here the scan code stays and the character half is zero.
  EXPECT_EQ(ReadKey(editor, KeyMode::Flush), platform::MakeKey(0x3D, 0));
  test.machine->keyboard().KeyTyped(platform::KeyForCharacter('w'));
  EXPECT_EQ(ReadKey(editor, KeyMode::Normal), platform::KeyForCharacter('w'))
      << "normal mode keeps the order typed";
  EXPECT_EQ(ReadKey(editor, KeyMode::Normal), keys::Left);
  EXPECT_EQ(ReadKey(editor, KeyMode::Normal), platform::KeyForCharacter('z'));
}

}  // namespace
}  // namespace editor::ui
