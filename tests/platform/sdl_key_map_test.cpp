#include "platform/sdl/sdl_key_map.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::sdl {
namespace {

using Kind = KeyPress::Kind;

struct PressCase {
  SDL_Scancode scancode;
  std::uint16_t modifiers;
  KeyPress expected;
};

TEST(SdlKeyMap, CommandKeysGiveBiosKeyWords) {
  constexpr std::uint16_t None = KMOD_NONE;
  constexpr std::uint16_t Num = KMOD_NUM;
  const PressCase cases[] = {
      {SDL_SCANCODE_ESCAPE, None, {Kind::Key, 0x011B}},
      {SDL_SCANCODE_RETURN, None, {Kind::Key, 0x1C0D}},
      {SDL_SCANCODE_KP_ENTER, Num, {Kind::Key, 0x1C0D}},
      {SDL_SCANCODE_TAB, None, {Kind::Key, 0x0F09}},
      {SDL_SCANCODE_TAB, KMOD_LSHIFT, {Kind::Key, 0x0F00}},
      {SDL_SCANCODE_TAB, KMOD_RSHIFT, {Kind::Key, 0x0F00}},
      {SDL_SCANCODE_BACKSPACE, None, {Kind::Key, 0x0E08}},
      {SDL_SCANCODE_INSERT, None, {Kind::Key, 0x5200}},
      {SDL_SCANCODE_DELETE, Num, {Kind::Key, 0x5300}},
      {SDL_SCANCODE_UP, None, {Kind::Key, 0x4800}},
      {SDL_SCANCODE_DOWN, KMOD_LSHIFT, {Kind::Key, 0x5000}},
      {SDL_SCANCODE_LEFT, None, {Kind::Key, 0x4B00}},
      {SDL_SCANCODE_RIGHT, KMOD_LCTRL, {Kind::Key, 0x4D00}},
      {SDL_SCANCODE_HOME, None, {Kind::Key, 0x4700}},
      {SDL_SCANCODE_END, None, {Kind::Key, 0x4F00}},
      {SDL_SCANCODE_PAGEUP, None, {Kind::Key, 0x4900}},
      {SDL_SCANCODE_PAGEDOWN, None, {Kind::Key, 0x5100}},
      // The keypad moves the cursor while Num Lock is off and types digits while it is on.
      {SDL_SCANCODE_KP_8, None, {Kind::Key, 0x4800}},
      {SDL_SCANCODE_KP_7, None, {Kind::Key, 0x4700}},
      {SDL_SCANCODE_KP_3, None, {Kind::Key, 0x5100}},
      {SDL_SCANCODE_KP_0, None, {Kind::Key, 0x5200}},
      {SDL_SCANCODE_KP_PERIOD, None, {Kind::Key, 0x5300}},
      {SDL_SCANCODE_KP_8, Num, {Kind::Text, 0}},
      {SDL_SCANCODE_KP_5, None, {Kind::Text, 0}},
      // Function keys and their Shift, Ctrl and Alt forms; Alt wins over Ctrl, Ctrl over Shift.
      {SDL_SCANCODE_F1, None, {Kind::Key, 0x3B00}},
      {SDL_SCANCODE_F10, None, {Kind::Key, 0x4400}},
      {SDL_SCANCODE_F1, KMOD_LSHIFT, {Kind::Key, 0x5400}},
      {SDL_SCANCODE_F10, KMOD_RSHIFT, {Kind::Key, 0x5D00}},
      {SDL_SCANCODE_F1, KMOD_RCTRL, {Kind::Key, 0x5E00}},
      {SDL_SCANCODE_F10, KMOD_LCTRL | KMOD_LSHIFT, {Kind::Key, 0x6700}},
      {SDL_SCANCODE_F1, KMOD_LALT, {Kind::Key, 0x6800}},
      {SDL_SCANCODE_F5, KMOD_RALT, {Kind::Key, 0x6C00}},
      {SDL_SCANCODE_F7, KMOD_LALT | KMOD_LCTRL, {Kind::Key, 0x6E00}},
      {SDL_SCANCODE_F10, KMOD_LALT | Num, {Kind::Key, 0x7100}},
      // The window's own keys: full screen and back.
      {SDL_SCANCODE_F11, None, {Kind::FullScreen, 0}},
      {SDL_SCANCODE_F11, KMOD_LSHIFT, {Kind::FullScreen, 0}},
      {SDL_SCANCODE_RETURN, KMOD_LALT, {Kind::FullScreen, 0}},
      {SDL_SCANCODE_RETURN, KMOD_RALT, {Kind::FullScreen, 0}},
      {SDL_SCANCODE_KP_ENTER, KMOD_LALT | Num, {Kind::FullScreen, 0}},
      {SDL_SCANCODE_RETURN, KMOD_LCTRL, {Kind::Key, 0x1C0D}},
      {SDL_SCANCODE_F12, None, {Kind::Text, 0}},
      // Alt and Ctrl with letters, by the letter's position on a US keyboard.
      {SDL_SCANCODE_C, KMOD_LALT, {Kind::Key, 0x2E00}},
      {SDL_SCANCODE_M, KMOD_LALT, {Kind::Key, 0x3200}},
      {SDL_SCANCODE_Q, KMOD_LALT | KMOD_LSHIFT, {Kind::Key, 0x1000}},
      {SDL_SCANCODE_A, KMOD_LCTRL, {Kind::Key, 0x1E01}},
      {SDL_SCANCODE_C, KMOD_LCTRL, {Kind::Key, 0x2E03}},
      {SDL_SCANCODE_C, KMOD_RCTRL | KMOD_LSHIFT, {Kind::Key, 0x2E03}},
      {SDL_SCANCODE_Z, KMOD_LCTRL, {Kind::Key, 0x2C1A}},  // Ctrl+Z and Ctrl+Y: undo and redo
      {SDL_SCANCODE_Y, KMOD_RCTRL, {Kind::Key, 0x1519}},
      // AltGr types characters: it is neither Alt nor Ctrl.
      {SDL_SCANCODE_Q, KMOD_RALT, {Kind::Text, 0}},
      {SDL_SCANCODE_E, KMOD_RALT | KMOD_LCTRL, {Kind::Text, 0}},
      // Other Alt and Ctrl combinations give nothing, and type nothing either.
      {SDL_SCANCODE_1, KMOD_LALT, {Kind::Ignored, 0}},
      {SDL_SCANCODE_SPACE, KMOD_LCTRL, {Kind::Ignored, 0}},
      {SDL_SCANCODE_PRINTSCREEN, None, {Kind::PrintScreen, 0}},
      {SDL_SCANCODE_PRINTSCREEN, KMOD_LSHIFT, {Kind::PrintScreen, 0}},
      {SDL_SCANCODE_A, None, {Kind::Text, 0}},
      {SDL_SCANCODE_A, KMOD_LSHIFT | Num, {Kind::Text, 0}},
      {SDL_SCANCODE_SPACE, None, {Kind::Text, 0}},
      {SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, {Kind::Text, 0}},
  };
  for (const PressCase& c : cases) {
    EXPECT_EQ(MapKeyPress(c.scancode, c.modifiers), c.expected)
        << "scancode " << int{c.scancode} << " with modifiers " << std::hex << c.modifiers;
  }
}

}  // namespace
}  // namespace platform::sdl
