#include "editor/shell/memory_plan.h"

#include "editor/editor.h"
#include "editor/surface/panel_memory.h"
#include "platform/machine.h"

namespace editor::shell {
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
  MemoryPlan& plan = editor.shell.memory;
  // The program's own block starts as the largest free block; giving the rest back leaves
  // room for the drawing area.
  if (machine.arena().Resize(machine.psp_segment(), ProgramBlockParagraphs).error !=
      platform::DosError::None) {
    return ModuleSizeError;
  }
  for (std::uint16_t& block : plan.panel_blocks) {
    block = Claim(machine, PanelBlockParagraphs);
    if (block == 0) return DrawingAreaError;
  }
  plan.font_area = Claim(machine, FontAreaParagraphs);
  if (plan.font_area == 0) return DrawingAreaError;
  plan.work_area = Claim(machine, WorkAreaParagraphs);
  if (plan.work_area == 0) return DrawingAreaError;
  surface::ZeroPanelBlocks(editor);
  plan.points_area = Claim(machine, PointsAreaParagraphs);
  if (plan.points_area == 0) return PointsAreaError;
  return {};
}

}  // namespace editor::shell
