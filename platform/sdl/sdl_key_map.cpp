/*
 * Turns a physical key and the modifiers held into one decision: a key word, a window action, text
 * to come, or nothing. The tests run from most specific to most general and the first match
 * returns, so their order is part of the mapping. Two constant tables serve the keys whose word is
 * fixed; function keys and letters are computed from their scancode's distance to F1 or A. No
 * state is kept between calls.
 */
#include "platform/sdl/sdl_key_map.h"

#include <array>
#include <optional>
#include <span>


namespace platform::sdl {
namespace {

struct CommandKey {
  SDL_Scancode scancode;
  KeyWord key;
};

// Keys that mean the same whatever modifier is held.
constexpr std::array<CommandKey, 14> PlainCommandKeys{{
    {SDL_SCANCODE_ESCAPE, keys::Esc},
    {SDL_SCANCODE_RETURN, keys::Enter},
    {SDL_SCANCODE_KP_ENTER, keys::Enter},
    {SDL_SCANCODE_BACKSPACE, keys::Backspace},
    {SDL_SCANCODE_INSERT, keys::Ins},
    {SDL_SCANCODE_DELETE, keys::Del},
    {SDL_SCANCODE_UP, keys::Up},
    {SDL_SCANCODE_DOWN, keys::Down},
    {SDL_SCANCODE_LEFT, keys::Left},
    {SDL_SCANCODE_RIGHT, keys::Right},
    {SDL_SCANCODE_HOME, keys::Home},
    {SDL_SCANCODE_END, keys::End},
    {SDL_SCANCODE_PAGEUP, keys::PgUp},
    {SDL_SCANCODE_PAGEDOWN, keys::PgDn},
}};

// The keypad's second meanings, which it has while Num Lock is off.
constexpr std::array<CommandKey, 10> KeypadCommandKeys{{
    {SDL_SCANCODE_KP_0, keys::Ins},
    {SDL_SCANCODE_KP_PERIOD, keys::Del},
    {SDL_SCANCODE_KP_1, keys::End},
    {SDL_SCANCODE_KP_2, keys::Down},
    {SDL_SCANCODE_KP_3, keys::PgDn},
    {SDL_SCANCODE_KP_4, keys::Left},
    {SDL_SCANCODE_KP_6, keys::Right},
    {SDL_SCANCODE_KP_7, keys::Home},
    {SDL_SCANCODE_KP_8, keys::Up},
    {SDL_SCANCODE_KP_9, keys::PgUp},
}};

// Linear search; an empty result lets the caller fall through to its next test.
std::optional<KeyWord> Find(std::span<const CommandKey> table, SDL_Scancode scancode) {
  for (const CommandKey& entry : table) {
    if (entry.scancode == scancode) return entry.key;
  }
  return std::nullopt;
}

}  // namespace

KeyPress MapKeyPress(SDL_Scancode scancode, std::uint16_t modifiers) {
  using Kind = KeyPress::Kind;
  const bool shift = modifiers & KMOD_SHIFT;
  const bool alt = modifiers & KMOD_ALT;
  const bool left_alt = modifiers & KMOD_LALT;
  // AltGr reaches some programs as Ctrl plus the right Alt key: that is no Ctrl combination.
  const bool ctrl = (modifiers & KMOD_CTRL) && !(modifiers & KMOD_RALT);

  if (scancode == SDL_SCANCODE_PRINTSCREEN) return {Kind::PrintScreen, 0};
  const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
  // Must come before the plain table, which would return both Enter keys as typed keys even with
  // Alt held.
  if ((enter && alt) || scancode == SDL_SCANCODE_F11) return {Kind::FullScreen, 0};

  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10) {
    const int n = scancode - SDL_SCANCODE_F1;  // 0 for F1
    // The BIOS gives Alt precedence over Ctrl, and Ctrl over Shift.
    const int first_scan = alt ? 0x68 : ctrl ? 0x5E : shift ? 0x54 : 0x3B;
    // Shift+F3 has n = 2, so its scan code is 0x54 + 2 = 0x56, with character 0.
    return {Kind::Key, MakeKey(static_cast<std::uint8_t>(first_scan + n), 0)};
  }

  if (scancode == SDL_SCANCODE_TAB) return {Kind::Key, shift ? keys::ShiftTab : keys::Tab};
  if (auto key = Find(PlainCommandKeys, scancode)) return {Kind::Key, *key};
  // With Num Lock on, keypad digits skip this table and end as text, or as ignored under left Alt
  // or Ctrl.
  if (!(modifiers & KMOD_NUM)) {
    if (auto key = Find(KeypadCommandKeys, scancode)) return {Kind::Key, *key};
  }

  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    const int letter = scancode - SDL_SCANCODE_A;  // 0 for A
    const std::uint8_t scan = KeyScan(KeyForCharacter(static_cast<std::uint8_t>('a' + letter)));
    if (left_alt) return {Kind::Key, MakeKey(scan, 0)};
    // Ctrl+C has letter = 2, giving character 3; Ctrl+Z gives 26.
    if (ctrl) return {Kind::Key, MakeKey(scan, static_cast<std::uint8_t>(letter + 1))};
  }

  // Right Alt sets neither flag, so AltGr characters still arrive as text.
  if (left_alt || ctrl) return {Kind::Ignored, 0};
  return {Kind::Text, 0};
}

}  // namespace platform::sdl
