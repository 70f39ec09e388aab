#pragma once

#include <cstddef>
#include <deque>

#include "editor/history/drawing_snapshot.h"

namespace editor::history {

// 64 MiB: room for well over a hundred steps of a full panel that changes everywhere.
constexpr std::size_t DefaultHistoryBudgetBytes = std::size_t{64} << 20;

// The undo history of the drawing: the current drawing whole, and the steps back and forward
// as differences from their neighbours. Pure data in host memory; nothing of the editor.
class DrawingHistory {
 public:
  explicit DrawingHistory(std::size_t budget_bytes = DefaultHistoryBudgetBytes)
      : budget_bytes_(budget_bytes) {}

  // No drawing recorded yet.
  bool Empty() const { return !started_; }
  // The drawing the history stands at (the last recorded, undone to or redone to). Not Empty.
  const DrawingSnapshot& Current() const { return current_; }

  // A change was made: `drawing` becomes the current one, the one before is a step back, and
  // the steps forward are dropped. The first call only sets the current drawing. The oldest
  // steps go when the history passes its budget.
  void Record(DrawingSnapshot drawing);

  // The same drawing seen anew (the window moved, the screen was stored into the panel): `drawing`
  // replaces the current one without a step, so going back to it later gives it as last seen.
  void Amend(DrawingSnapshot drawing);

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
    surface::WindowPosition window;
    formats::PanelFormat format = formats::PanelFormat::Columns80;
    formats::PanelHeader header{};
    std::array<char, files::PanelNameChars> panel_name{};
  };

  static Step StepTo(const DrawingSnapshot& drawing, std::vector<std::uint8_t> difference);
  static std::size_t BytesOf(const Step& step);
  // Moves the current drawing across `step`; the step that leads back.
  Step Cross(Step step);
  // Makes `step`, which led from the old current image `old_image`, lead from the current one.
  void Reroot(Step& step, const std::vector<std::uint8_t>& old_image);
  void KeepWithinBudget();

  std::size_t budget_bytes_;
  bool started_ = false;
  DrawingSnapshot current_;
  std::deque<Step> back_;     // back_.back() is the step just before the current drawing
  std::deque<Step> forward_;  // forward_.back() is the step just after it
  std::size_t step_bytes_ = 0;
};

}  // namespace editor::history
