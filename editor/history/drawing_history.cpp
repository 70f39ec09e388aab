/*
 * Keeps undo and redo as two stacks of XOR differences around one whole drawing. XOR undoes
 * itself, so the same difference bytes serve both directions, and crossing a step moves it to the
 * other stack. The steps next to the current drawing fit only its exact image, so amending that
 * image means encoding them again.
 */
#include "editor/history/drawing_history.h"

#include <cassert>
#include <utility>

#include "editor/history/xor_difference.h"

namespace editor::history {

DrawingHistory::Step DrawingHistory::StepTo(const DrawingSnapshot& drawing,
                                            std::vector<std::uint8_t> difference) {
  return {std::move(difference), drawing.window, drawing.format, drawing.header,
          drawing.panel_name};
}

// Counts capacity, the memory really allocated. Undo and redo only move the vector between stacks,
// so they leave step_bytes_ alone.
std::size_t DrawingHistory::BytesOf(const Step& step) {
  return sizeof(Step) + step.difference.capacity();
}

void DrawingHistory::Record(DrawingSnapshot drawing) {
  if (!started_) {
    started_ = true;
    current_ = std::move(drawing);
    return;
  }
  // Built while current_ still holds the older drawing, whose window, format, header and name the
  // step must keep.
  Step back = StepTo(current_, EncodeDifference(current_.image, drawing.image));
  back.difference.shrink_to_fit();
  step_bytes_ += BytesOf(back);
  back_.push_back(std::move(back));
  for (const Step& step : forward_) step_bytes_ -= BytesOf(step);
  forward_.clear();
  current_ = std::move(drawing);
  KeepWithinBudget();
}

void DrawingHistory::Amend(DrawingSnapshot drawing) {
  assert(started_);
  std::vector<std::uint8_t> old_image = std::move(current_.image);
  current_ = std::move(drawing);
  // Deeper steps link drawings that did not change, so only the nearest one on each side is
  // redone.
  if (!back_.empty()) Reroot(back_.back(), old_image);
  if (!forward_.empty()) Reroot(forward_.back(), old_image);
}

void DrawingHistory::Reroot(Step& step, const std::vector<std::uint8_t>& old_image) {
  // The old difference applied to the old image gives back the neighbour's image, which can then
  // be encoded against the new current one.
  std::vector<std::uint8_t> neighbour = old_image;
  ApplyDifference(step.difference, neighbour);
  step_bytes_ -= BytesOf(step);
  step.difference = EncodeDifference(current_.image, neighbour);
  step.difference.shrink_to_fit();
  step_bytes_ += BytesOf(step);
}

DrawingHistory::Step DrawingHistory::Cross(Step step) {
  ApplyDifference(step.difference, current_.image);
  // Must run before the assignments below, since the return step needs the small fields of the
  // drawing being left.
  Step return_step = StepTo(current_, std::move(step.difference));
  current_.window = step.window;
  current_.format = step.format;
  current_.header = step.header;
  current_.panel_name = step.panel_name;
  return return_step;
}

const DrawingSnapshot& DrawingHistory::Undo() {
  assert(CanUndo());
  Step step = std::move(back_.back());
  back_.pop_back();
  forward_.push_back(Cross(std::move(step)));
  return current_;
}

const DrawingSnapshot& DrawingHistory::Redo() {
  assert(CanRedo());
  Step step = std::move(forward_.back());
  forward_.pop_back();
  back_.push_back(Cross(std::move(step)));
  return current_;
}

// A step that alone exceeds the budget is dropped too, even if just recorded, which leaves nothing
// to undo.
void DrawingHistory::KeepWithinBudget() {
  // The oldest steps back go first; steps forward only exist after an undo, so none are here.
  while (step_bytes_ > budget_bytes_ && !back_.empty()) {
    step_bytes_ -= BytesOf(back_.front());
    back_.pop_front();
  }
}

}  // namespace editor::history
