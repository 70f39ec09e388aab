#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The texts of the help window: 21 pages of key descriptions, chosen by the help page number
// that each activity sets before it calls the window.
namespace editor::ui {

constexpr std::size_t HelpPageCount = 21;
constexpr std::size_t HelpMaxLines = 16;
constexpr std::size_t HelpLineChars = 29;  // a line's text; the window pads shorter ones

struct HelpPage {
  std::uint8_t line_count = 0;
  std::array<std::string_view, HelpMaxLines> lines{};  // without trailing blanks; "" is blank
};

// Help page 0..20.
const HelpPage& HelpPageText(int number);

namespace help_page {
constexpr int MainLoop = 0;
constexpr int BlockFirstCorner = 1;
constexpr int ScreenLine = 2;
constexpr int SymbolDefinition = 3;
constexpr int BlockSecondCorner = 4;
constexpr int DimensionText = 5;
constexpr int DimensionTextPosition = 6;
constexpr int PasteObtain = 7;
constexpr int ScreenLineSecondPhase = 8;
constexpr int PasteFix = 9;
constexpr int Trail = 10;
constexpr int TrailActive = 11;
constexpr int Paint = 12;
constexpr int Move = 13;
constexpr int TextEditing = 14;
constexpr int Zoom = 15;
constexpr int PanelLine = 16;
constexpr int SymbolTracing = 17;
constexpr int PanelRectangle = 18;
constexpr int PanelBlockSelection = 19;
constexpr int PanelMove = 20;
}  // namespace help_page

}  // namespace editor::ui
