#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/key_words.h"

// How a pop-up menu answers its keys, apart from the screen.
namespace editor::ui {

// The choice a menu returns when it is left with Esc.
constexpr std::uint8_t MenuEscChoice = 27;

struct MenuStep {
  std::uint8_t bar = 1;                // the item under the bar, 1..item count
  std::optional<std::uint8_t> choice;  // set when the menu closes: 1..item count, or 27
};

// One key of a menu with the bar on item `bar` of `item_count`: Enter chooses the item under
// the bar, Esc chooses 27, Up and Down move the bar and wrap around, a character that matches
// one of the first `item_count` hot letters (lower-case letters counting as capitals) moves
// the bar there and chooses it; every other key leaves the menu as it is.
MenuStep NextMenuStep(std::uint8_t bar, std::uint8_t item_count, std::string_view hot_letters,
                      platform::KeyWord key);

}  // namespace editor::ui
