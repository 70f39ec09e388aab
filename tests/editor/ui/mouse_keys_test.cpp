#include "editor/ui/mouse_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace editor::ui {
namespace {

namespace keys = platform::keys;
using surface::ScreenPoint;

TEST(MouseKeysTest, TheMouseAgainstTheCursorTargetPicksAKey) {
  constexpr ScreenPoint Target{100, 50};
  struct Case {
    ScreenPoint raw;
    bool in_menu;
    bool no_vertical;
    std::optional<platform::KeyWord> key;
  };
  for (const Case& c : std::vector<Case>{
           {{101, 50}, false, false, keys::Right},
           {{130, 20}, false, false, keys::PgUp},
           {{130, 80}, false, false, keys::PgDn},
           {{99, 50}, false, false, keys::Left},
           {{90, 40}, false, false, keys::Home},
           {{90, 60}, false, false, keys::End},
           {{100, 49}, false, false, keys::Up},
           {{100, 51}, false, false, keys::Down},
           {{100, 50}, false, false, std::nullopt},
           // A menu's bar follows the mouse down or up only when it is also to the right.
           {{130, 20}, true, false, keys::Up},
           {{130, 80}, true, false, keys::Down},
           {{130, 50}, true, false, keys::Right},
           {{90, 60}, true, false, keys::End},
           // In a field vertical moves give nothing; sideways moves still work.
           {{100, 40}, false, true, std::nullopt},
           {{100, 60}, false, true, std::nullopt},
           {{130, 80}, false, true, keys::PgDn},
           {{130, 80}, true, true, std::nullopt},
           {{90, 50}, false, true, keys::Left},
       }) {
    EXPECT_EQ(PickMouseKey(c.raw, Target, c.in_menu, c.no_vertical), c.key)
        << c.raw.x << "," << c.raw.y << " menu " << c.in_menu << " no vertical " << c.no_vertical;
  }
}

TEST(MouseKeysTest, TheStoredPositionStaysOffTheEdgesWhereTheWindowCanScroll) {
  const surface::ClipWindow clip{};  // 0..639 x 0..191
  struct Case {
    ScreenPoint raw;
    std::uint8_t column;
    std::uint8_t row;
    bool scroll_lock;
    ScreenPoint stored;
  };
  for (const Case& c : std::vector<Case>{
           // Window at column 0: x = 0 stays (no scroll left), the right edge moves in.
           {{0, 50}, 0, 5, false, {0, 50}},
           {{639, 50}, 0, 5, false, {638, 50}},
           // At the largest column the left edge moves in, the right one stays.
           {{0, 50}, 4, 5, false, {1, 50}},
           {{639, 50}, 4, 5, false, {639, 50}},
           // In between, both.
           {{0, 50}, 2, 5, false, {1, 50}},
           {{639, 50}, 2, 5, false, {638, 50}},
           // Row 0: the bottom goes to 190, the top stays.
           {{300, 0}, 2, 0, false, {300, 0}},
           {{300, 191}, 2, 0, false, {300, 190}},
           {{300, 199}, 2, 0, false, {300, 190}},
           // The largest row: below the window is its last row, the top moves in.
           {{300, 199}, 2, 24, false, {300, 191}},
           {{300, 191}, 2, 24, false, {300, 191}},
           {{300, 0}, 2, 24, false, {300, 1}},
           // In between, both.
           {{300, 0}, 2, 5, false, {300, 1}},
           {{300, 195}, 2, 5, false, {300, 190}},
           // The scroll lock keeps the mouse inside the clip window.
           {{300, 199}, 2, 5, true, {300, 191}},
           {{0, 0}, 2, 5, true, {0, 0}},
       }) {
    const MouseEdges edges{clip, c.column, c.row, 4, 24, c.scroll_lock};
    EXPECT_EQ(AdjustMousePosition(c.raw, edges), c.stored)
        << c.raw.x << "," << c.raw.y << " window " << int{c.column} << "," << int{c.row};
  }
  // A smaller clip window moves its own edges.
  const MouseEdges reduced{{200, 439, 0, 191}, 2, 5, 4, 24, false};
  EXPECT_EQ(AdjustMousePosition({200, 100}, reduced), (ScreenPoint{201, 100}));
  EXPECT_EQ(AdjustMousePosition({439, 100}, reduced), (ScreenPoint{438, 100}));
}

}  // namespace
}  // namespace editor::ui
