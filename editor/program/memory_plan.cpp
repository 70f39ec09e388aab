#include "editor/program/memory_plan.h"

#include "editor/editor.h"
#include "editor/surface/panel_memory.h"
#include "platform/machine.h"

namespace editor::program {
namespace {

// A DOS block of `paragraphs` for the program, or 0 when DOS has none that large.
std::uint16_t Claim(platform::Machine& machine, std::uint16_t paragraphs) {
  platform::DosArena::Allocation block =
      machine.arena().Allocate(paragraphs, machine.psp_segment());
  return block.error == platform::DosError::None ? block.segment : 0;
}

}  // namespace

std::string_view ClaimMemory(Editor& editor) {
  platform::Machine& machine = editor.machine;
  surface::MemoryPlan& plan = editor.memory;
  // The program's own block starts as the largest free block; giving the rest back leaves
  // room for the drawing area.
  if (machine.arena().Resize(machine.psp_segment(), surface::ProgramBlockParagraphs).error !=
      platform::DosError::None) {
    return ModuleSizeError;
  }
  for (std::uint16_t& block : plan.panel_blocks) {
    block = Claim(machine, surface::PanelBlockParagraphs);
    if (block == 0) return DrawingAreaError;
  }
  plan.font_area = Claim(machine, surface::FontAreaParagraphs);
  if (plan.font_area == 0) return DrawingAreaError;
  plan.work_area = Claim(machine, surface::WorkAreaParagraphs);
  if (plan.work_area == 0) return DrawingAreaError;
  surface::ZeroPanelBlocks(editor);
  plan.points_area = Claim(machine, surface::PointsAreaParagraphs);
  if (plan.points_area == 0) return PointsAreaError;
  return {};
}

}  // namespace editor::program
