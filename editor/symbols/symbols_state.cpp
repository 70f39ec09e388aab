/*
 * Puts the settings back one by one to the struct's initial values; a field not assigned here
 * keeps its value through a reset.
 */
#include "editor/symbols/symbols_state.h"

namespace editor::symbols {

void ResetSymbolsState(SymbolsState& state) {
  state.fit_mode = FitMode::Proportional;
  state.remembered_fit_mode = FitMode::Proportional;
  state.last_box_width = 0;
  state.last_box_height = 0;
  state.frame_thickness = 1;
  state.panel_rectangle = false;
  state.mode_display = false;
}

}  // namespace editor::symbols
