#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "editor/ui/list_window_state.h"
#include "platform/key_words.h"

namespace editor {
struct Editor;
}

// The list window: a paged list of names shaped like a pop-up menu titled "  DIRETORIO  ", for
// browsing a directory or picking a name for a file-name field.
namespace editor::ui {

enum class ListMode : std::uint8_t {
  Browse,  // shown only: no bar, Up and Down do nothing
  Select,  // opened from a file-name field: a bar to choose with
};

// The list window's settings after a state reset: 18 names a page, no preview.
void ResetListState(ListState& list);

// Sorts the first `count` names of `table` ascending, comparing their 12 characters one by one
// as signed bytes (so lower case sorts after all capitals, and bytes from 80h before blanks).
void SortNames(NameTable& table, std::uint8_t count);

// The page count for `count` names at `per_page` names a page, rounded up.
std::uint8_t PageCountOf(std::uint8_t count, std::uint8_t per_page);

// Where one key leaves the list window.
struct ListStep {
  std::uint8_t page = 1;
  std::uint8_t bar = 1;                // 1..items on the page
  std::optional<std::uint8_t> choice;  // set when the window closes: the bar's item, or 0
};

// One key of the window on `page` of `page_count`, the bar on `bar` of `items`: Enter closes
// with the bar's item (0 when browsing), Esc with 0; PgDn turns to the next page and any other
// extended key but Up and Down to the previous one, each only when there is one, the bar going
// back to item 1; Up and Down move the bar around the page when selecting. Every other key
// changes nothing.
ListStep NextListStep(ListMode mode, std::uint8_t page, std::uint8_t page_count, std::uint8_t bar,
                      std::uint8_t items, platform::KeyWord key);

// Where a preview draws inside the list window's preview box; cleared before each one.
struct PreviewBounds {
  int left;
  int top;
  int right;
  int bottom;
};
inline constexpr PreviewBounds PreviewArea{150, 6, 280, 38};

// Turns the list window's preview on for as long as it lives, and back to what it was: for
// the prompts whose F1 lists show it (the font and symbol names).
class ListPreview {
 public:
  explicit ListPreview(Editor& editor);
  ~ListPreview();
  ListPreview(const ListPreview&) = delete;
  ListPreview& operator=(const ListPreview&) = delete;

 private:
  ListState& list_;
  bool saved_preview_;
};

// Shows the name table (Editor::list) page by page over the screen until Enter or Esc, then
// puts the screen back as it was, panel untouched, and the cursor where it was. With the
// preview flag on a framed box beside the list shows the highlighted entry through the list
// hooks: a font file's samples for a directory, the symbol for the symbol list. Returns the
// position 1..18 of the highlighted name on its page after Enter in Select mode, 0 otherwise;
// Editor::list.page tells which page it was on.
std::uint8_t ListWindow(Editor& editor, ListMode mode);

// The name that `choice` (from ListWindow) picks on the current page; nullopt for 0.
std::optional<ListName> ChosenName(const ListState& list, std::uint8_t choice);

// Fills the name table with the files that match `search_name` (normal files only, at most 199,
// a single blank entry when none does or the directory cannot be read), sorts it and shows it
// in the list window; returns the window's choice.
std::uint8_t CollectDirectory(Editor& editor, std::string_view search_name, ListMode mode);

// DISCO "Diretorio": asks for a search name (the route and "*.*" to start with) and shows the
// matching files. Esc in the field returns at once.
void BrowseDirectory(Editor& editor);

}  // namespace editor::ui
