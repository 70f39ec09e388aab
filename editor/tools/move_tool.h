#pragma once

#include <cstdint>

#include "editor/surface/surface_state.h"
#include "editor/tools/cut_buffer.h"

namespace editor {
struct Editor;
}

namespace editor::tools {

enum class MoveKind : std::uint8_t {
  Move,  // the block is lifted off the screen ("MOVER:")
  Copy,  // the block stays where it was ("COPIAR:")
};

enum class MoveResult : std::uint8_t {
  AbandonedBeforeLifting,  // Esc while the block was being marked
  AbandonedAfterLifting,   // Esc at "[ENTER]-Obter bloco", after the block was taken
  Placed,                  // Enter fixed the block at the destination
};

struct MoveOutcome {
  MoveResult result = MoveResult::AbandonedBeforeLifting;
  CutBlock source;                   // the block as marked, normalised
  surface::ScreenPoint destination;  // the block's new top-left corner, when placed
};

// The move tool's interaction, on the screen or (in panel mode) on the reduced view: marks a
// block, takes it into the cut buffer (and, for a move, erases it from the screen), lets the
// user carry it with the cursor as an XOR preview, mirror it (not in panel mode) and fix it
// with Enter, mixed by XOR with "M" or laid on top with "S". The user's cut is back in the cut
// buffer whatever the result.
MoveOutcome LiftAndPlace(Editor& editor, MoveKind kind);

// TELA "Mover": one block moved across the screen. Esc after lifting leaves the block erased
// from the screen.
void ScreenMoveTool(Editor& editor);

// PAINEL "Mover": blocks chosen on the reduced view are moved in the panel itself, in units of
// 4 pixels across and 4 rows down, until Esc; Esc after lifting a block redraws the reduced
// view from the panel, so the block shows again where it was.
void PanelMoveTool(Editor& editor);

}  // namespace editor::tools
