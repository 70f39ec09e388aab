/*
 * Collects file names from a DOS directory search into the name table, sorts them and pages
 * through them in a menu-shaped window. The table, its count and the current page live in
 * Editor::list: the table must be filled before ListWindow opens, and ChosenName must be asked
 * while the page is still the one the window closed on. In the window's loop NextListStep turns
 * each key into a new page, bar or closing choice without touching the editor, and the loop does
 * the drawing. Scope guards put back the screen, the mouse settings and DOS's transfer address.
 */
#include "editor/ui/list_window.h"

#include <algorithm>
#include <string>

#include "editor/editor.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_blocks.h"
#include "editor/surface/screen_window.h"
#include "editor/ui/field_editor.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/menu_descriptors.h"
#include "editor/ui/popup_menu.h"
#include "editor/ui/status_line.h"
#include "platform/dos_files.h"
#include "platform/machine.h"

namespace editor::ui {
namespace {

constexpr MenuText ListTitle = menu_detail::Text("  DIRETORIO  ");
// Multiplies the key reader's pause between played keys: 15000 * 8 = 120000 iterations while the
// window waits for a key, unless the playback is silent.
constexpr std::uint8_t ListSpeedFactor = 8;

// The 43-byte find area of the directory search, at the program's default transfer address.
constexpr std::uint16_t FindAreaOffset = 0x80;
constexpr std::size_t FoundNameOffset = 30;
// Room for eight characters, a dot, three more and the closing NUL.
constexpr std::size_t FoundNameBytes = 13;
// DOS leaves out hidden files, system files and directories unless their attribute bits are asked
// for, so this mask finds ordinary files, with or without the archive bit.
constexpr std::uint8_t NormalFiles = platform::attribute::Archive;

// The preview box beside the list.
constexpr std::size_t PreviewShadowBytes = 18;
constexpr std::size_t PreviewShadowColumn = 20;
constexpr int PreviewShadowTop = 12;
constexpr int PreviewShadowBottom = 49;
constexpr std::uint8_t ShadowPattern = 0x55;

constexpr std::string_view BrowsePrompt = "Diretorio [u:\\rota\\referencia] : ";
constexpr std::uint8_t BrowseFieldColumn = 34;
constexpr std::uint8_t BrowseFieldChars = 24;

// Keeps the list window's changes to the screen, the cursor, the mouse and the playback pace
// from outliving it, a restart unwinding through it included.
class OpenList {
 public:
  explicit OpenList(Editor& editor)
      : editor_(editor),
        saved_target_(editor.surface.cursor.target),
        saved_no_vertical_(editor.key_reader.mouse.no_vertical) {
    std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor_);
    // The scratch buffer is the only copy of the covered screen, so nothing may write to it until
    // the destructor has run.
    std::copy(video.begin(), video.end(), editor_.surface.scratch.begin());
  }
  ~OpenList() {
    RestoreScreen();
    // ListWindow resets the factor itself after each key; this covers a Restart thrown out of
    // ReadKey while the factor is still 8.
    editor_.key_reader.macro.speed_factor = 1;
    editor_.surface.cursor.target = saved_target_;
    editor_.surface.cursor.drawn = saved_target_;
    editor_.key_reader.mouse.in_menu = false;
    editor_.key_reader.mouse.no_vertical = saved_no_vertical_;
  }
  OpenList(const OpenList&) = delete;
  OpenList& operator=(const OpenList&) = delete;

  // Copies without using up the saved screen, so it can run before each page is drawn and once
  // more at the end.
  void RestoreScreen() {
    std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor_);
    std::copy_n(editor_.surface.scratch.begin(), video.size(), video.begin());
  }

 private:
  Editor& editor_;
  surface::ScreenPoint saved_target_;
  bool saved_no_vertical_;
};

// The menu work copy for the current page: a blank and the 12 characters of each name.
MenuDescriptor PageMenu(const ListState& list) {
  MenuDescriptor menu;
  menu.title = ListTitle;
  // Page 2 at 18 names starts at index 18; with 20 names in the table the loop then makes two
  // items, for indexes 18 and 19.
  const int first = (list.page - 1) * list.names_per_page;
  for (int i = 0; i < list.names_per_page && first + i < list.count; ++i) {
    MenuText& item = menu.items[static_cast<std::size_t>(i)];
    item[0] = ' ';
    const ListName& name = list.names[static_cast<std::size_t>(first + i)];
    std::copy(name.begin(), name.end(), item.begin() + 1);
    ++menu.item_count;
  }
  return menu;
}

// Copies a found name up to its first blank or NUL, at most 12 characters, blank-padded.
ListName NameFromFindArea(std::span<const std::uint8_t> found) {
  ListName name = BlankListName();
  for (std::size_t i = 0; i < ListNameChars; ++i) {
    const char c = static_cast<char>(found[i]);
    if (c == ' ' || c == '\0') break;
    name[i] = c;
  }
  return name;
}

// Points DOS's transfer address at the find area while the directory is searched, and back
// where it was afterwards.
class FindArea {
 public:
  explicit FindArea(platform::Machine& machine)
      : machine_(machine),
        saved_(machine.files().DiskTransferAddress()),
        area_{machine.psp_segment(), FindAreaOffset} {
    // Must come after saved_ has been read in the initializer list, or the destructor would put
    // back the find area instead of the caller's address.
    machine_.files().SetDiskTransferAddress(area_);
  }
  ~FindArea() { machine_.files().SetDiskTransferAddress(saved_); }
  FindArea(const FindArea&) = delete;
  FindArea& operator=(const FindArea&) = delete;

  std::span<std::uint8_t> Name() {
    return machine_.memory().Span(
        {area_.segment, static_cast<std::uint16_t>(area_.offset + FoundNameOffset)},
        FoundNameBytes);
  }
  // Run before each search call, so that bytes the search does not write read as blanks, where
  // NameFromFindArea stops.
  void BlankName() { std::ranges::fill(Name(), std::uint8_t{' '}); }

 private:
  platform::Machine& machine_;
  platform::SegOff saved_;
  platform::SegOff area_;
};

void DrawPreviewBox(Editor& editor) {
  std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor);
  // The shadow goes down first and the box is cleared over it, which leaves rows 42 to 49 showing
  // below the box. Each row's address is worked out separately, so the rows need not follow one
  // another in video memory.
  for (int y = PreviewShadowTop; y <= PreviewShadowBottom; ++y) {
    std::fill_n(video.begin() +
                    static_cast<std::ptrdiff_t>(surface::PixelAddress(0, y) + PreviewShadowColumn),
                PreviewShadowBytes, ShadowPattern);
  }
  surface::ClearScreenRectangle(editor, 145, 3, 286, 41);
  surface::DrawingState& drawing = editor.surface.drawing;
  // The plot mode is shared drawing state, so it is saved here and put back once both outlines are
  // drawn.
  const surface::PlotMode saved_mode = drawing.plot_mode;
  drawing.plot_mode = surface::PlotMode::Or;
  surface::DrawRectangleOutline(editor, 144, 3, 284, 41, surface::OutlineGaps{0, 0});
  surface::DrawRectangleOutline(editor, 149, 5, 281, 39, surface::OutlineGaps{0, 0});
  drawing.plot_mode = saved_mode;
}

// The highlighted entry in the preview box, drawn afresh each time the bar moves: a symbol, or
// from a directory (the font prompts are the only ones that ask for a preview of files) a font.
void DrawPreview(Editor& editor, std::uint8_t bar) {
  // The area, 150..280 by 6..38, lies one pixel inside the inner outline at 149..281 by 5..39, so
  // clearing it leaves the frame whole.
  surface::ClearScreenRectangle(editor, PreviewArea.left, PreviewArea.top, PreviewArea.right,
                                PreviewArea.bottom);
  const ListState& list = editor.list;
  const std::optional<ListName> name = ChosenName(list, bar);
  if (!name) return;
  const ListHooks& hooks = editor.list_hooks;
  if (list.kind == ListKind::Symbols && hooks.draw_symbol_preview)
    hooks.draw_symbol_preview(editor, *name);
  if (list.kind == ListKind::Directory && hooks.draw_font_preview)
    hooks.draw_font_preview(editor, *name);
}

void FillFromDirectory(Editor& editor, std::string_view search_name) {
  ListState& list = editor.list;
  list.names.fill(BlankListName());
  // Set before the search so that a failed FindFirst leaves one blank entry to show.
  list.count = 1;
  platform::DosFiles& files = editor.machine.files();
  FindArea area(editor.machine);
  area.BlankName();
  // Cut at the first NUL; without one, find gives npos and the whole name is kept.
  const std::string pattern(search_name.substr(0, search_name.find('\0')));
  if (files.FindFirst(pattern, NormalFiles) != platform::DosError::None) return;
  list.names[0] = NameFromFindArea(area.Name());
  std::uint8_t taken = 1;
  while (taken < MaxDirectoryNames) {
    area.BlankName();
    if (files.FindNext() != platform::DosError::None) break;
    list.names[taken++] = NameFromFindArea(area.Name());
  }
  list.count = taken;
}

}  // namespace

ListPreview::ListPreview(Editor& editor) : list_(editor.list), saved_preview_(list_.preview) {
  list_.preview = true;
}

ListPreview::~ListPreview() { list_.preview = saved_preview_; }

void ResetListState(ListState& list) {
  list.names_per_page = DefaultNamesPerPage;
  list.preview = false;
}

// Exchanges neighbours until a pass changes nothing. The comparison is strict, so equal names are
// not exchanged and duplicates cannot keep the loop going. `count` must not exceed the table's 200
// slots.
void SortNames(NameTable& table, std::uint8_t count) {
  if (count <= 1) return;
  const auto before = [](const ListName& a, const ListName& b) {
    for (std::size_t i = 0; i < ListNameChars; ++i) {
      const auto x = static_cast<signed char>(a[i]);
      const auto y = static_cast<signed char>(b[i]);
      if (x != y) return x < y;
    }
    return false;
  };
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (std::size_t i = 0; i + 1 < count; ++i) {
      if (before(table[i + 1], table[i])) {
        std::swap(table[i], table[i + 1]);
        exchanged = true;
      }
    }
  }
}

std::uint8_t PageCountOf(std::uint8_t count, std::uint8_t per_page) {
  if (per_page == 0) return 1;
  // The sum is computed as int, so it cannot wrap at 255: 199 names at 18 give 216 / 18 = 12
  // pages, and 19 names give 36 / 18 = 2. No names give 0, which ListWindow raises to 1.
  return static_cast<std::uint8_t>((count + per_page - 1) / per_page);
}

ListStep NextListStep(ListMode mode, std::uint8_t page, std::uint8_t page_count, std::uint8_t bar,
                      std::uint8_t items, platform::KeyWord key) {
  ListStep step{page, bar, std::nullopt};
  const bool selecting = mode == ListMode::Select;
  const std::uint8_t character = platform::KeyChar(key);
  if (character == '\r') {
    step.choice = selecting ? bar : 0;
  } else if (character == 0x1B) {
    step.choice = 0;
  } else if (key == platform::keys::PgDn) {
    // The page test sits inside the branch, so PgDn on the last page does nothing instead of
    // falling through to the branch that turns back.
    if (page < page_count) step = {static_cast<std::uint8_t>(page + 1), 1, std::nullopt};
  } else if (key == platform::keys::Up || key == platform::keys::Down) {
    // Tested inside the branch too, so that Up and Down do nothing when browsing rather than turn
    // the page back.
    if (selecting && items > 0) {
      if (key == platform::keys::Up) {
        // The bar wraps: with 5 items, Up from 1 gives 5 and Down from 5 gives 1.
        step.bar = bar > 1 ? static_cast<std::uint8_t>(bar - 1) : items;
      } else {
        step.bar = bar < items ? static_cast<std::uint8_t>(bar + 1) : 1;
      }
    }
  } else if (character == 0) {
    // Reached by the extended keys not handled above, PgUp among them.
    if (page > 1) step = {static_cast<std::uint8_t>(page - 1), 1, std::nullopt};
  }
  return step;
}

std::uint8_t ListWindow(Editor& editor, ListMode mode) {
  ListState& list = editor.list;
  OpenList open(editor);
  const bool visible = !editor.key_reader.SilentPlayback();
  const bool selecting = mode == ListMode::Select;
  list.page_count = std::max<std::uint8_t>(1, PageCountOf(list.count, list.names_per_page));
  list.page = 1;
  std::uint8_t bar = 1;
  MenuDescriptor menu;
  bool new_page = true;
  for (;;) {
    if (new_page) {
      // The last page can hold fewer names than the one before, so each page is drawn over the
      // saved screen, not over the old box.
      open.RestoreScreen();
      menu = PageMenu(list);
      if (visible) DrawMenuBox(editor, menu);
      if (visible && list.preview) DrawPreviewBox(editor);
      new_page = false;
    }
    if (visible && list.preview) DrawPreview(editor, bar);
    // A field that opened this list may be holding vertical mouse moves back; they are needed here
    // to move the bar, and OpenList puts the old setting back.
    editor.key_reader.mouse.no_vertical = false;
    editor.key_reader.mouse.in_menu = true;
    if (selecting) InvertMenuBar(editor, bar);
    editor.key_reader.macro.speed_factor = ListSpeedFactor;
    const platform::KeyWord key = ReadKey(editor, KeyMode::Normal);
    editor.key_reader.macro.speed_factor = 1;
    // Inverts the same bar a second time to take the highlight off before `bar` can change.
    if (selecting) InvertMenuBar(editor, bar);
    const ListStep step = NextListStep(mode, list.page, list.page_count, bar, menu.item_count, key);
    if (step.choice) return *step.choice;
    new_page = step.page != list.page;
    list.page = step.page;
    bar = step.bar;
  }
}

std::optional<ListName> ChosenName(const ListState& list, std::uint8_t choice) {
  if (choice == 0) return std::nullopt;
  // On page 2 at 18 names, choice 3 gives 1 * 18 + 3 - 1 = 20, the 21st name. An index past the
  // count gives nullopt, but after a search that found nothing the single blank entry counts as a
  // name, so choice 1 returns twelve blanks.
  const std::size_t index = std::size_t{list.page - 1u} * list.names_per_page + choice - 1;
  if (index >= list.count || index >= NameTableSlots) return std::nullopt;
  return list.names[index];
}

std::uint8_t CollectDirectory(Editor& editor, std::string_view search_name, ListMode mode) {
  FillFromDirectory(editor, search_name);
  // DrawPreview picks its hook by this kind, so it must be set before the window opens.
  editor.list.kind = ListKind::Directory;
  editor.list.page_count = PageCountOf(editor.list.count, editor.list.names_per_page);
  SortNames(editor.list.names, editor.list.count);
  return ListWindow(editor, mode);
}

void BrowseDirectory(Editor& editor) {
  editor.list.names.fill(BlankListName());
  ClearStatusLine(editor);
  Print(editor, BrowsePrompt);
  const std::string start = editor.paths.route + "*.*";
  FieldRequest request;
  request.column = BrowseFieldColumn;
  request.length = BrowseFieldChars;
  request.start_text = start;
  const FieldResult entry = EditField(editor, request);
  if (!entry.accepted) return;
  // The result can be dropped because Browse mode closes with 0 on Enter as well as on Esc.
  CollectDirectory(editor, entry.text, ListMode::Browse);
}

}  // namespace editor::ui
