/*
 * Keeps undo and redo as one full image, the current one, plus two stacks of steps. A step holds
 * the exclusive-or difference to a neighbouring drawing and that drawing's format, header and
 * panel name; since exclusive or undoes itself, one difference serves both directions. Recording
 * adds a step back and drops the steps forward; undo and redo move a step across. A hash per image
 * piece and their running sum follow the image, so the digest needs no pass over it.
 */
#include "editor/history/drawing_history.h"

#include <algorithm>
#include <cassert>
#include <span>
#include <utility>

#include "editor/history/xor_difference.h"

namespace editor::history {

// Counts capacity, the memory really held. PushBack shrinks the vector before counting, so a step
// is added and later taken off at the same size.
std::size_t DrawingHistory::BytesOf(const Step& step) {
  return sizeof(Step) + step.difference.capacity();
}

std::uint64_t DrawingHistory::CurrentDigest() const {
  assert(started_);
  return piece_hash_sum_ + surface::PartsHash(current_.format, current_.header);
}

// The first drawing is the starting point and pushes no step; each later one pushes a step, even
// if nothing differs.
void DrawingHistory::Record(DrawingSnapshot drawing) {
  if (!started_) {
    started_ = true;
    current_ = std::move(drawing);
    HashAllPieces();
    return;
  }
  PushBack(EncodeDifference(current_.image, drawing.image));
  current_ = std::move(drawing);
  HashAllPieces();
}

void DrawingHistory::Record(const PieceChanges& changes, const DrawingParts& parts) {
  assert(started_);
  DifferenceWriter writer;
  std::size_t at = 0;
  for (std::uint16_t index : changes.pieces) {
    // The new pieces lie back to back in changes.bytes, in the order of changes.pieces, so the
    // position advances by each piece's own length.
    const surface::ImagePiece piece = surface::PieceAt(index);
    writer.Add(piece.offset,
               std::span<const std::uint8_t>(current_.image).subspan(piece.offset, piece.length),
               std::span<const std::uint8_t>(changes.bytes).subspan(at, piece.length));
    at += piece.length;
  }
  // Must run before current_ is changed below, because PushBack stores the old format, header and
  // name in the step.
  PushBack(writer.Take());
  at = 0;
  for (std::uint16_t index : changes.pieces) {
    const surface::ImagePiece piece = surface::PieceAt(index);
    std::copy_n(changes.bytes.begin() + at, piece.length, current_.image.begin() + piece.offset);
    at += piece.length;
    HashPiece(index);
  }
  static_cast<DrawingParts&>(current_) = parts;
}

// The current drawing becomes a step back by `difference`; the steps forward go.
void DrawingHistory::PushBack(std::vector<std::uint8_t> difference) {
  Step back{std::move(difference), current_};
  back.difference.shrink_to_fit();
  step_bytes_ += BytesOf(back);
  back_.push_back(std::move(back));
  for (const Step& step : forward_) step_bytes_ -= BytesOf(step);
  forward_.clear();
  KeepWithinBudget();
}

void DrawingHistory::Amend(const DrawingParts& parts) {
  assert(started_);
  static_cast<DrawingParts&>(current_) = parts;
}

// The old name is taken by value, so it stays the same even if the caller passes one of the names
// replaced here.
void DrawingHistory::Rename(std::array<char, files::PanelNameChars> from,
                            const std::array<char, files::PanelNameChars>& to) {
  if (current_.panel_name == from) current_.panel_name = to;
  for (std::deque<Step>* steps : {&back_, &forward_}) {
    for (Step& step : *steps) {
      if (step.parts.panel_name == from) step.parts.panel_name = to;
    }
  }
}

DrawingHistory::Step DrawingHistory::Cross(Step step) {
  ApplyDifference(step.difference, current_.image);
  for (const DifferingRun& run : DifferingRuns(step.difference)) {
    // An empty run has no last byte: offset + length - 1 would name the byte before it, or wrap at
    // offset 0.
    if (run.length == 0) continue;
    const std::size_t last = surface::PieceIndexAt(run.offset + run.length - 1);
    for (std::size_t index = surface::PieceIndexAt(run.offset); index <= last; ++index) {
      HashPiece(index);
    }
  }
  // The old parts go into the return step before the next line overwrites them. The difference
  // moves over unchanged, so step_bytes_ stays right without an update.
  Step return_step{std::move(step.difference), current_};
  static_cast<DrawingParts&>(current_) = step.parts;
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

void DrawingHistory::HashAllPieces() {
  piece_hash_sum_ = 0;
  // Cleared together with the sum, because HashPiece subtracts the stored hash before adding the
  // new one.
  piece_hashes_.fill(0);
  for (std::size_t index = 0; index < surface::ImagePieceCount; ++index) HashPiece(index);
}

void DrawingHistory::HashPiece(std::size_t index) {
  const surface::ImagePiece piece = surface::PieceAt(index);
  piece_hash_sum_ -= piece_hashes_[index];
  piece_hashes_[index] = surface::PieceHash(
      index, std::span<const std::uint8_t>(current_.image).subspan(piece.offset, piece.length));
  piece_hash_sum_ += piece_hashes_[index];
}

// A step larger than the whole budget is dropped as well, which leaves nothing to undo.
void DrawingHistory::KeepWithinBudget() {
  // The oldest steps back go first; steps forward only exist after an undo, so none are here.
  while (step_bytes_ > budget_bytes_ && !back_.empty()) {
    step_bytes_ -= BytesOf(back_.front());
    back_.pop_front();
  }
}

}  // namespace editor::history
