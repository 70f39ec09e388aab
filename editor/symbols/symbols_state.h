#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace editor::symbols {

// The points area: the DOS block the symbol library lives in.
constexpr std::size_t PointsAreaBytes = 16384;
constexpr std::size_t SymbolFileNameChars = 24;

// How DrawSymbols places a symbol: each point where it was marked, or fitted into a box keeping
// the aspect ratio ("[PR]") or stretched to it ("[EL]").
enum class FitMode : std::uint8_t { Natural = 1, Proportional = 2, Elastic = 3 };

// Thickness of the PAINEL rectangle's frame: "FINA  ", "MEDIA ", "GROSSA".
constexpr std::uint8_t FrameThicknessCount = 3;

// The symbol library's bookkeeping and the settings of the definition editor and of tracing.
struct SymbolsState {
  // Bytes of the points area in use; the library survives restarts, so the state reset leaves
  // it alone.
  std::uint16_t used_count = 0;
  bool library_modified = false;  // set when the library changes, offered for saving at exit
  // The name under which the library was last read, ".PTO" completed, blank padded.
  std::array<char, SymbolFileNameChars> file_name = [] {
    std::array<char, SymbolFileNameChars> blank{};
    blank.fill(' ');
    return blank;
  }();

  FitMode fit_mode = FitMode::Proportional;
  FitMode remembered_fit_mode = FitMode::Proportional;  // TELA and PAINEL tracing start in it
  std::string tracing_name;                             // the pattern last typed, upper case
  std::uint16_t last_box_width = 0;                     // of the last box confirmed or repeated
  std::uint16_t last_box_height = 0;
  std::uint8_t frame_thickness = 1;
  bool panel_rectangle = false;  // the box loop runs for the PAINEL rectangle
  bool mode_display = false;     // the box loop runs for tracing
};

// The settings a state reset puts back: proportional tracing, no last box, medium frame. The
// library, its file name and the tracing name are kept.
void ResetSymbolsState(SymbolsState& state);

}  // namespace editor::symbols
