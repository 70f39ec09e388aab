/*
 * Runs a pop-up menu over the current screen. PopUpMenu saves the screen through an OpenMenu
 * object, draws the box, and then loops: show the bar, read a key, remove the bar, and let
 * NextMenuStep decide the new bar and whether the menu closes. The object's destructor puts the
 * screen and cursor back on return or exception. Box, shadow and bar all take their place from the
 * origin in `editor.menu`, which must stay the same while a menu is open.
 */
#include "editor/ui/popup_menu.h"

#include <algorithm>

#include "editor/editor.h"
#include "editor/surface/cursor.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_blocks.h"
#include "editor/surface/screen_window.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/popup_menu_keys.h"
#include "editor/ui/status_line.h"

namespace editor::ui {
namespace {

// The part of video memory a menu saves while the screen is not a panel window.
constexpr std::size_t SavedVideoBytes = 16000;
constexpr std::size_t ShadowBytes = 15;
constexpr std::uint8_t ShadowPattern = 0x55;  // every second pixel
constexpr std::uint8_t MenuSpeedFactor = 8;

struct BoxPlace {
  int x;
  int y;
  std::uint8_t title_row;
  std::uint8_t title_column;
};

// Finds the first text cell that starts right of and below the corner: the origin (4, 2) gives row
// 1 and column 1, which begin at pixel (8, 8).
BoxPlace PlaceOf(const Editor& editor) {
  const int x = editor.menu.box_x;
  const int y = editor.menu.box_y;
  return {x, y, static_cast<std::uint8_t>(y / 8 + 1), static_cast<std::uint8_t>(x / 8 + 1)};
}

void DrawShadow(Editor& editor, const BoxPlace& box, int item_count) {
  std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor);
  const int first_column = box.title_column + 1;
  // Stops the fill at the end of the screen row, or it would run on into other video bytes.
  const int columns =
      std::min<int>(ShadowBytes, static_cast<int>(surface::ScreenRowBytes) - first_column);
  for (int y = box.y + 9; y <= 8 * (item_count + 4) + box.y + 1 && y < 200; ++y) {
    std::fill_n(video.begin() + surface::PixelAddress(8 * first_column, y), columns, ShadowPattern);
  }
}

// Restores the screen under a menu however the menu ends; a restart reloads the screen from
// the panel anyway, but the in-menu flag and the playback pace must not stay set.
class OpenMenu {
 public:
  explicit OpenMenu(Editor& editor) : editor_(editor), saved_target_(editor.surface.cursor.target) {
    surface::DrawCursor(editor_);
    editor_.key_reader.mouse.in_menu = true;
    if (ScrollLock()) {
      std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor_);
      std::copy_n(video.begin(), SavedVideoBytes, editor_.surface.scratch.begin());
    } else {
      surface::StoreScreen(editor_);
    }
  }
  ~OpenMenu() {
    editor_.key_reader.macro.speed_factor = 1;
    editor_.surface.cursor.target = saved_target_;
    editor_.surface.cursor.drawn = saved_target_;
    if (ScrollLock()) {
      std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor_);
      std::copy_n(editor_.surface.scratch.begin(), SavedVideoBytes, video.begin());
    } else {
      surface::LoadScreen(editor_);
    }
    surface::DrawCursor(editor_);
    editor_.key_reader.mouse.in_menu = false;
  }
  OpenMenu(const OpenMenu&) = delete;
  OpenMenu& operator=(const OpenMenu&) = delete;

 private:
  // Asked once to save and again to restore, so the lock must not change while the menu is open,
  // or the screen would come back from the store that was not filled.
  bool ScrollLock() const { return editor_.surface.cursor.scroll_lock; }

  Editor& editor_;
  surface::ScreenPoint saved_target_;
};

}  // namespace

void DrawMenuBox(Editor& editor, const MenuDescriptor& menu) {
  const BoxPlace box = PlaceOf(editor);
  const int n = menu.item_count;
  DrawShadow(editor, box, n);
  // The clear wipes the part of the shadow under the box, leaving it right of and below it.
  const int bottom = 8 * (n + 3) + box.y;
  surface::ClearScreenRectangle(editor, box.x, box.y, box.x + 113, bottom + 1);

  surface::DrawingState& drawing = editor.surface.drawing;
  const surface::PlotMode saved_mode = drawing.plot_mode;
  // The plot mode is shared drawing state, so it is put back after the outlines, or later drawing
  // would go on in Xor.
  drawing.plot_mode = surface::PlotMode::Xor;
  const surface::OutlineGaps solid{0, 0};
  surface::DrawRectangleOutline(editor, box.x + 3, box.y + 3, box.x + 108, bottom - 1, solid);
  surface::DrawRectangleOutline(editor, box.x, box.y + 1, box.x + 112, bottom + 1, solid);
  surface::DrawRectangleOutline(editor, box.x + 3, box.y + 17, box.x + 109, box.y + 19, solid);
  drawing.plot_mode = saved_mode;

  SetCursor(editor, box.title_row, box.title_column);
  Print(editor, menu.Title());
  for (int i = 1; i <= n; ++i) {
    // One row is skipped for the rule under the title: with the title on row 1, items 1 and 2 go
    // on rows 3 and 4.
    SetCursor(editor, static_cast<std::uint8_t>(box.title_row + 1 + i), box.title_column);
    Print(editor, menu.Item(static_cast<std::size_t>(i)));
  }
}

void InvertMenuBar(Editor& editor, std::uint8_t item) {
  if (editor.key_reader.SilentPlayback()) return;
  const BoxPlace box = PlaceOf(editor);
  // The same row as the item's text, at 8 pixels a row: title row 1 and item 1 give 24 to 31.
  const int top = 8 * (box.title_row + item + 1);
  surface::InvertBlock(editor, box.x + 4, top, box.x + 108, top + 7);
}

std::uint8_t PopUpMenu(Editor& editor, const MenuDescriptor& menu, std::string_view hot_letters) {
  OpenMenu open(editor);
  if (!editor.key_reader.SilentPlayback()) DrawMenuBox(editor, menu);
  editor.key_reader.macro.speed_factor = MenuSpeedFactor;
  std::uint8_t bar = 1;
  for (;;) {
    InvertMenuBar(editor, bar);
    const platform::KeyWord key = ReadKey(editor, KeyMode::Normal);
    // The second inversion must use the old `bar`, before the step changes it, or the highlight
    // would stay behind on that item.
    InvertMenuBar(editor, bar);
    const MenuStep step = NextMenuStep(bar, menu.item_count, hot_letters, key);
    bar = step.bar;
    if (step.choice) return *step.choice;
  }
}

}  // namespace editor::ui
