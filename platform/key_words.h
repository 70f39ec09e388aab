#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A key word: character code in the low byte (0 for extended keys), BIOS scan code in the high.
using KeyWord = std::uint16_t;

constexpr KeyWord MakeKey(std::uint8_t scan, std::uint8_t character) {
  return static_cast<KeyWord>((scan << 8) | character);
}
constexpr std::uint8_t KeyScan(KeyWord key) { return static_cast<std::uint8_t>(key >> 8); }
constexpr std::uint8_t KeyChar(KeyWord key) { return static_cast<std::uint8_t>(key & 0xFF); }

namespace keys {
constexpr KeyWord Esc = MakeKey(0x01, 0x1B);
constexpr KeyWord Enter = MakeKey(0x1C, 0x0D);
constexpr KeyWord Tab = MakeKey(0x0F, 0x09);
constexpr KeyWord ShiftTab = MakeKey(0x0F, 0x00);
constexpr KeyWord Backspace = MakeKey(0x0E, 0x08);
constexpr KeyWord Space = MakeKey(0x39, 0x20);
constexpr KeyWord Ins = MakeKey(0x52, 0);
constexpr KeyWord Del = MakeKey(0x53, 0);
constexpr KeyWord Up = MakeKey(0x48, 0);
constexpr KeyWord Down = MakeKey(0x50, 0);
constexpr KeyWord Left = MakeKey(0x4B, 0);
constexpr KeyWord Right = MakeKey(0x4D, 0);
constexpr KeyWord Home = MakeKey(0x47, 0);
constexpr KeyWord End = MakeKey(0x4F, 0);
constexpr KeyWord PgUp = MakeKey(0x49, 0);
constexpr KeyWord PgDn = MakeKey(0x51, 0);
constexpr KeyWord F1 = MakeKey(0x3B, 0);
constexpr KeyWord F2 = MakeKey(0x3C, 0);
constexpr KeyWord F3 = MakeKey(0x3D, 0);
constexpr KeyWord F4 = MakeKey(0x3E, 0);
constexpr KeyWord F5 = MakeKey(0x3F, 0);
constexpr KeyWord F6 = MakeKey(0x40, 0);
constexpr KeyWord F7 = MakeKey(0x41, 0);
constexpr KeyWord F8 = MakeKey(0x42, 0);
constexpr KeyWord F9 = MakeKey(0x43, 0);
constexpr KeyWord F10 = MakeKey(0x44, 0);
constexpr KeyWord AltF1 = MakeKey(0x68, 0);  // Alt+F2..Alt+F10 follow: scan codes 69h..71h
constexpr KeyWord AltF5 = MakeKey(0x6C, 0);
constexpr KeyWord AltF6 = MakeKey(0x6D, 0);
constexpr KeyWord AltF7 = MakeKey(0x6E, 0);
constexpr KeyWord AltF8 = MakeKey(0x6F, 0);
constexpr KeyWord AltF9 = MakeKey(0x70, 0);
constexpr KeyWord AltF10 = MakeKey(0x71, 0);
constexpr KeyWord AltC = MakeKey(0x2E, 0);
constexpr KeyWord AltM = MakeKey(0x32, 0);
constexpr KeyWord AltQ = MakeKey(0x10, 0);
constexpr KeyWord CtrlC = MakeKey(0x2E, 0x03);
constexpr KeyWord CtrlY = MakeKey(0x15, 0x19);
constexpr KeyWord CtrlZ = MakeKey(0x2C, 0x1A);

constexpr KeyWord FunctionKey(int n) { return MakeKey(static_cast<std::uint8_t>(0x3A + n), 0); }
constexpr KeyWord AltFunctionKey(int n) { return MakeKey(static_cast<std::uint8_t>(0x67 + n), 0); }
}  // namespace keys

// The key word a US keyboard gives for a printable code-page-437 character: the scan code of the
// key that types it (0 for characters no key types directly) and the character.
KeyWord KeyForCharacter(std::uint8_t character);

// The key word of a key name as key scripts and the README write it ("Enter", "Shift+Tab",
// "Alt+F7", "F10", "Space", or a single printable character such as "a" or "+").
std::optional<KeyWord> KeyForName(std::string_view name);

// The name of a key word for messages; "Key:XXXX" in hex when it has no name of its own.
std::string NameOfKey(KeyWord key);

}  // namespace platform
