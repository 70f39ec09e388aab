#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "editor/history/drawing_snapshot.h"
#include "editor/surface/drawing_digest.h"

namespace editor::history {

// 64 MiB: room for well over a hundred steps of a full panel that changes everywhere.
constexpr std::size_t DefaultHistoryBudgetBytes = std::size_t{64} << 20;

// The undo history of the drawing: the current drawing whole, with the hashes of its pieces
// (so its digest follows each change cheaply), and the steps back and forward as differences
// from their neighbours. Pure data in host memory; nothing of the editor.
class DrawingHistory {
 public:
  explicit DrawingHistory(std::size_t budget_bytes = DefaultHistoryBudgetBytes)
      : budget_bytes_(budget_bytes) {}

  // No drawing recorded yet.
  bool Empty() const { return !started_; }
  // The drawing the history stands at (the last recorded, undone to or redone to). Not Empty.
  const DrawingSnapshot& Current() const { return current_; }
  // surface::DrawingDigest of the current drawing. Not Empty.
  std::uint64_t CurrentDigest() const;

  // A change was made: `drawing` becomes the current one, the one before is a step back, and
  // the steps forward are dropped. The first call only sets the current drawing. The oldest
  // steps go when the history passes its budget.
  void Record(DrawingSnapshot drawing);
  // The same where the new drawing is the current one with `changes` made to its pieces and
  // `parts` for its small parts. Not Empty.
  void Record(const PieceChanges& changes, const DrawingParts& parts);

  // The same picture seen anew (the window moved, the header's width code set): `parts`
  // replace the current drawing's without a step, so going back to it later gives it as last
  // seen. Not Empty.
  void Amend(const DrawingParts& parts);

  // The panel was saved under another name: every drawing named `from`, back and forward, is
  // named `to` from now on, so that going back keeps the name the drawing was saved as.
  void Rename(std::array<char, files::PanelNameChars> from,
              const std::array<char, files::PanelNameChars>& to);

  bool CanUndo() const { return !back_.empty(); }
  bool CanRedo() const { return !forward_.empty(); }
  // Goes one step back (CanUndo) or forward (CanRedo); the drawing it arrives at.
  const DrawingSnapshot& Undo();
  const DrawingSnapshot& Redo();

  std::size_t StepsBack() const { return back_.size(); }
  std::size_t StepsForward() const { return forward_.size(); }
  // Host memory the steps take, the current drawing not counted.
  std::size_t StepBytes() const { return step_bytes_; }

 private:
  // One step: the difference between two neighbouring drawings' bytes and the small parts of
  // the drawing on the far side.
  struct Step {
    std::vector<std::uint8_t> difference;
    DrawingParts parts;
  };

  static std::size_t BytesOf(const Step& step);
  void PushBack(std::vector<std::uint8_t> difference);
  // Moves the current drawing across `step`; the step that leads back.
  Step Cross(Step step);
  void HashAllPieces();
  void HashPiece(std::size_t index);
  void KeepWithinBudget();

  std::size_t budget_bytes_;
  bool started_ = false;
  DrawingSnapshot current_;
  std::array<std::uint64_t, surface::ImagePieceCount> piece_hashes_{};
  std::uint64_t piece_hash_sum_ = 0;
  std::deque<Step> back_;     // back_.back() is the step just before the current drawing
  std::deque<Step> forward_;  // forward_.back() is the step just after it
  std::size_t step_bytes_ = 0;
};

}  // namespace editor::history
