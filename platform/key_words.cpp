/*
 * Translates between key words and the names that scripts and messages use for them. Both
 * directions search one table of named keys first, then try a single printable character, and last
 * the Key:XXXX hex form, so a name made by NameOfKey is read back by KeyForName as the same word.
 * KeyForCharacter supplies the scan code for printable characters in both directions.
 */
#include "platform/key_words.h"

#include <array>
#include <cstdio>

namespace platform {
namespace {

// The name views a string literal, so it stays valid for the whole run.
struct NamedKey {
  std::string_view name;
  KeyWord key;
};

// The size must match the entries: a row left over would hold an empty name with key 0, and
// looking up an empty name would then find it.
constexpr std::array<NamedKey, 42> NamedKeys{{
    {"Esc", keys::Esc},
    {"Enter", keys::Enter},
    {"Tab", keys::Tab},
    {"Shift+Tab", keys::ShiftTab},
    {"Backspace", keys::Backspace},
    {"Space", keys::Space},
    {"Ins", keys::Ins},
    {"Del", keys::Del},
    {"Up", keys::Up},
    {"Down", keys::Down},
    {"Left", keys::Left},
    {"Right", keys::Right},
    {"Home", keys::Home},
    {"End", keys::End},
    {"PgUp", keys::PgUp},
    {"PgDn", keys::PgDn},
    {"F1", keys::FunctionKey(1)},
    {"F2", keys::FunctionKey(2)},
    {"F3", keys::FunctionKey(3)},
    {"F4", keys::FunctionKey(4)},
    {"F5", keys::FunctionKey(5)},
    {"F6", keys::FunctionKey(6)},
    {"F7", keys::FunctionKey(7)},
    {"F8", keys::FunctionKey(8)},
    {"F9", keys::FunctionKey(9)},
    {"F10", keys::FunctionKey(10)},
    {"Alt+F1", keys::AltFunctionKey(1)},
    {"Alt+F2", keys::AltFunctionKey(2)},
    {"Alt+F3", keys::AltFunctionKey(3)},
    {"Alt+F4", keys::AltFunctionKey(4)},
    {"Alt+F5", keys::AltFunctionKey(5)},
    {"Alt+F6", keys::AltFunctionKey(6)},
    {"Alt+F7", keys::AltFunctionKey(7)},
    {"Alt+F8", keys::AltFunctionKey(8)},
    {"Alt+F9", keys::AltFunctionKey(9)},
    {"Alt+F10", keys::AltFunctionKey(10)},
    {"Alt+C", keys::AltC},
    {"Alt+M", keys::AltM},
    {"Alt+Q", keys::AltQ},
    {"Ctrl+C", keys::CtrlC},
    {"Ctrl+Y", keys::CtrlY},
    {"Ctrl+Z", keys::CtrlZ},
}};

// Scan codes of the US keyboard for the characters 20h..7Eh.
constexpr std::array<std::uint8_t, 95> UsScanCodes{
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34,
    0x35,  // space ! " # $ % & ' ( ) * + , - . /
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,  // 0..9
    0x27, 0x27, 0x33, 0x0D, 0x34, 0x35, 0x03,                    // : ; < = > ? @
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,  // A..Z
    0x1A, 0x2B, 0x1B, 0x07, 0x0C, 0x29,                                // [ \ ] ^ _ `
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,  // a..z
    0x1A, 0x2B, 0x1B, 0x29,                                            // { | } ~
};

}  // namespace

KeyWord KeyForCharacter(std::uint8_t character) {
  if (character >= 0x20 && character <= 0x7E) {
    // The table starts at the space, 20h: 'A' is 41h, so entry 21h gives scan code 1Eh and the key
    // word 1E41h.
    return MakeKey(UsScanCodes[character - 0x20], character);
  }
  return MakeKey(0, character);
}

std::optional<KeyWord> KeyForName(std::string_view name) {
  for (const NamedKey& named : NamedKeys) {
    if (named.name == name) return named.key;
  }
  // The space is left out here because the table names it "Space". The cast keeps bytes from 80h
  // up from comparing as negative where char is signed.
  if (name.size() == 1 && static_cast<unsigned char>(name[0]) > 0x20 &&
      static_cast<unsigned char>(name[0]) < 0x7F) {
    return KeyForCharacter(static_cast<std::uint8_t>(name[0]));
  }
  // Eight characters leave exactly four digits, so the value cannot pass FFFFh: "Key:1E61" builds
  // up 1h, 1Eh, 1E6h, 1E61h.
  if (name.size() == 8 && name.substr(0, 4) == "Key:") {
    unsigned value = 0;
    for (char c : name.substr(4)) {
      int digit = (c >= '0' && c <= '9')   ? c - '0'
                  : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                  : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                           : -1;
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    return static_cast<KeyWord>(value);
  }
  return std::nullopt;
}

std::string NameOfKey(KeyWord key) {
  for (const NamedKey& named : NamedKeys) {
    if (named.key == key) return std::string(named.name);
  }
  // The whole word must match, not just its character: 4E2Bh carries '+', but the table gives
  // 0D2Bh for '+', so it is shown as Key:4E2B.
  if (key == KeyForCharacter(KeyChar(key)) && KeyChar(key) > 0x20 && KeyChar(key) < 0x7F) {
    return std::string(1, static_cast<char>(KeyChar(key)));
  }
  // Four characters of prefix, four hex digits and the closing zero.
  char text[9];
  std::snprintf(text, sizeof text, "Key:%04X", key);
  return text;
}

}  // namespace platform
