#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/key_words.h"

namespace editor {
struct Editor;
}

namespace editor::ui {

// The DOS blocks claimed at start-up and kept for the whole run; 0 = not claimed.
struct MemoryPlan {
  std::array<std::uint16_t, 4> panel_blocks{};  // 2,560 paragraphs each: the drawing area
  std::uint16_t font_area = 0;                  // 1,536 paragraphs: the loaded font file
  std::uint16_t work_area = 0;                  // 1,536 paragraphs: text import, cuts, screens
  std::uint16_t points_area = 0;                // 1,024 paragraphs: the symbol library
};

constexpr std::uint16_t ProgramBlockParagraphs = 7168;
constexpr std::uint16_t PanelBlockParagraphs = 2560;
constexpr std::uint16_t FontAreaParagraphs = 1536;
constexpr std::uint16_t WorkAreaParagraphs = 1536;
constexpr std::uint16_t PointsAreaParagraphs = 1024;

constexpr std::size_t PanelNameChars = 30;
constexpr std::size_t PanelNameDisplayChars = 20;

// The editor shell's own state: memory, where the program lives, the child programs, the
// current panel's name and the two modified flags.
struct ShellState {
  MemoryPlan memory;
  // The home directory: the directory MIK2D was started from, with its closing backslash, or
  // empty for none. Host directories are longer than DOS's 24 characters, so the prefix and
  // the names built from it are strings.
  std::string home_directory;
  std::string shell_path = "COMMAND.COM";  // from COMSPEC
  std::string batch_lister = "MIKLOTE.EXE";
  std::string curve_generator = "MIK21.OVL";

  // The panel last read or written: its full name in the first 24 characters, blanks after.
  std::array<char, PanelNameChars> panel_name = BlankPanelName();
  // The text the top menu and the disk menu show: "MIK2D: [SETAS]-Escolhe funcao." and, when a
  // panel name is known, the panel's file name.
  std::string panel_name_display;

  bool drawing_modified = false;  // set by every tool that changes the panel
  bool symbols_modified = false;  // set when the symbol library changes

  // The key the third mouse button gives; the main loop makes it Alt+F1 on every turn.
  platform::KeyWord mouse_key = platform::keys::AltF1;
  std::uint8_t colour = 0;  // the drawing colour number of Alt+C, 0..15

  static constexpr std::array<char, PanelNameChars> BlankPanelName() {
    std::array<char, PanelNameChars> name{};
    name.fill(' ');
    return name;
  }
};

// Macro recording and playback (the key reader's side).
enum class MacroState : std::uint8_t { Off = 0, Recording = 1, Playing = 2, SilentPlaying = 3 };

constexpr std::size_t MacroNameChars = 24;

struct MacroSettings {
  MacroState state = MacroState::Off;
  bool silent_request = false;       // Alt+F8 asked for a silent playback
  std::uint16_t buffer_segment = 0;  // the macro buffer's DOS block while recording or playing
  std::uint16_t position = 0;        // byte offset of the next key word, always even
  std::uint8_t speed_factor = 1;     // 8 while a menu or the list window is open
  std::array<char, MacroNameChars> name = [] {
    std::array<char, MacroNameChars> blank{};
    blank.fill(' ');
    return blank;
  }();
};

// The mouse as the key reader and the tools see it.
struct MouseSettings {
  bool active = false;       // kept across restarts
  bool in_menu = false;      // a menu or list is open: the mouse moves its bar
  bool no_vertical = false;  // vertical moves held back (a field is open)
  bool no_resync = false;    // the tool keeps the pointer where it is
};

struct KeyReaderState {
  MacroSettings macro;
  MouseSettings mouse;
  // Where the key reader takes keys from while the mouse is active; the mouse sets it.
  platform::KeyWord (*mouse_reader)(Editor& editor) = nullptr;

  bool SilentPlayback() const { return macro.state == MacroState::SilentPlaying; }
};

}  // namespace editor::ui
