#include "editor/ui/mouse.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "editor/ui/mouse_device.h"
#include "platform/keyboard.h"
#include "fixtures/shell_fixture.h"

namespace editor::ui {
namespace {

namespace keys = platform::keys;

// A mouse driver that stays where it was put unless the test moves it, with presses queued
// per button. Waiting for activity types the next of `typed` on the keyboard (a key script's
// keys reach the keyboard only when a key is read); with nothing left it presses the right
// button, so a test that waits too long fails with Esc instead of hanging.
class FakeMouse final : public MouseDevice {
 public:
  platform::Keyboard* keyboard = nullptr;
  std::deque<platform::KeyWord> typed;
  bool present = true;
  int resets = 0;
  MouseReading at{320, 96};
  std::deque<MouseReading> moves;  // where the mouse goes at the next readings
  std::vector<MouseReading> set_positions;
  std::array<std::uint16_t, 3> presses{};

  bool Reset() override {
    ++resets;
    return present;
  }
  MouseReading Position() override {
    if (!moves.empty()) {
      at = moves.front();
      moves.pop_front();
    }
    return at;
  }
  void SetPosition(std::int16_t x, std::int16_t y) override {
    at = {x, y};
    set_positions.push_back(at);
  }
  std::uint16_t TakePresses(MouseButton button) override {
    return std::exchange(presses[static_cast<std::size_t>(button)], 0);
  }
  void WaitForActivity() override {
    if (typed.empty()) {
      presses[static_cast<std::size_t>(MouseButton::Right)] = 1;
      return;
    }
    keyboard->KeyTyped(typed.front());
    typed.pop_front();
  }
};

class MouseTest : public testing::ShellTest {
 protected:
  void StartWithMouse(std::string_view script) {
    Start(script);
    editor().mouse.device = &mouse_;
    mouse_.keyboard = &machine().keyboard();
  }
  FakeMouse mouse_;
};

TEST_F(MouseTest, WithoutADriverTheMouseStaysOff) {
  Start("Enter");
  ActivateMouse(editor());
  EXPECT_FALSE(editor().key_reader.mouse.active);
  EXPECT_TRUE(StatusShows(0, "MOUSE nao encontrado.  Tecle [ENTER]"));
}

TEST_F(MouseTest, RefusedWhileAMacroIsRecordedOrPlayed) {
  for (const MacroState state : {MacroState::Recording, MacroState::Playing}) {
    StartWithMouse("Enter");
    // A macro buffer in the work area, which these tests do not use otherwise; empty, so a
    // playback ends at its first key.
    editor().key_reader.macro.buffer_segment = editor().memory.work_area;
    editor().key_reader.macro.state = state;
    ActivateMouse(editor());
    EXPECT_FALSE(editor().key_reader.mouse.active);
    EXPECT_EQ(mouse_.resets, 0) << "the driver is not even reset";
    EXPECT_TRUE(StatusShows(0, "MOUSE nao encontrado.  Tecle [ENTER]"));
  }
}

TEST_F(MouseTest, TheMenuSwitchesTheMouseOnAndOff) {
  // Ativar, then the acknowledgement (read through the mouse, from the keyboard).
  StartWithMouse("Enter");
  mouse_.typed = {keys::Enter};
  MouseMenu(editor());
  EXPECT_TRUE(editor().key_reader.mouse.active);
  EXPECT_EQ(mouse_.resets, 1);
  EXPECT_TRUE(StatusShows(0, "MOUSE ativado.   Tecle [ENTER]"));

  // Desativar.
  StartWithMouse("Down Enter Enter");
  editor().key_reader.mouse.active = true;
  MouseMenu(editor());
  EXPECT_FALSE(editor().key_reader.mouse.active);
  EXPECT_TRUE(StatusShows(0, "MOUSE desativado.   Tecle [ENTER]"));
}

TEST_F(MouseTest, MovesGiveCursorKeysAndButtonsGiveEnterEscAndTheMouseKey) {
  StartWithMouse("");
  editor().key_reader.mouse.active = true;
  editor().surface.cursor.target = {100, 50};

  // The mouse is moved to the cursor first; moved right of it, it gives Right.
  mouse_.moves = {{140, 50}};
  EXPECT_EQ(ReadMouseKey(editor()), keys::Right);
  EXPECT_EQ(mouse_.set_positions.front().x, 100);
  EXPECT_EQ(mouse_.set_positions.front().y, 50);

  mouse_.presses = {1, 1, 1};
  EXPECT_EQ(ReadMouseKey(editor()), keys::Enter);
  EXPECT_EQ(ReadMouseKey(editor()), keys::Esc);
  editor().key_reader.mouse_key = keys::F2;
  EXPECT_EQ(ReadMouseKey(editor()), keys::F2);
}

TEST_F(MouseTest, HeldBackMovesAndANotMovedMouseLeaveTheKeyboard) {
  StartWithMouse("");
  mouse_.typed = {keys::Left, keys::F10};
  editor().key_reader.mouse.active = true;
  editor().surface.cursor.target = {100, 50};
  // Not moved: the arrow key typed comes through as it is.
  EXPECT_EQ(ReadMouseKey(editor()), keys::Left);
  // Straight down in a field gives nothing; the key typed comes through.
  editor().key_reader.mouse.no_vertical = true;
  editor().key_reader.mouse.no_resync = true;
  mouse_.at = {100, 80};
  mouse_.set_positions.clear();
  EXPECT_EQ(ReadMouseKey(editor()), keys::F10);
  EXPECT_TRUE(mouse_.set_positions.empty()) << "no resynchronisation asked for";
}

TEST_F(MouseTest, ADirectionKeyThatChangedNothingIsNotGivenAgain) {
  // A tool that keeps the pointer where it is, with a field open whose cursor keys do not move
  // the cursor target: the mouse right of the target gives Right once, then the keyboard speaks.
  StartWithMouse("");
  mouse_.typed = {keys::F10};
  editor().key_reader.mouse.active = true;
  editor().key_reader.mouse.no_resync = true;
  editor().surface.cursor.target = {100, 50};
  mouse_.at = {140, 50};
  EXPECT_EQ(ReadMouseKey(editor()), keys::Right);
  EXPECT_EQ(ReadMouseKey(editor()), keys::F10);
  // Once the target has moved (the cursor walked a step towards the mouse), it goes on.
  editor().surface.cursor.target = {120, 50};
  EXPECT_EQ(ReadMouseKey(editor()), keys::Right);
}

TEST_F(MouseTest, TheStoredPositionIsAdjustedAtTheEdges) {
  StartWithMouse("");
  editor().key_reader.mouse.active = true;
  editor().key_reader.mouse.no_resync = true;
  editor().surface.cursor.target = {10, 50};
  // Window at column 0 and the mouse at x = 0: Left, and the position stays at 0.
  mouse_.at = {0, 50};
  EXPECT_EQ(ReadMouseKey(editor()), keys::Left);
  EXPECT_EQ(editor().mouse.position, (surface::ScreenPoint{0, 50}));
  mouse_.at = {639, 50};
  EXPECT_EQ(ReadMouseKey(editor()), keys::Right);
  EXPECT_EQ(editor().mouse.position, (surface::ScreenPoint{638, 50}));
}

}  // namespace
}  // namespace editor::ui
