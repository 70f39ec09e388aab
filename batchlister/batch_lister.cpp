#include "batchlister/batch_lister.h"

#include <algorithm>

#include "batchlister/chain_list.h"
#include "batchlister/command_tail.h"
#include "batchlister/list_page.h"
#include "platform/keyboard.h"
#include "platform/memory_map.h"
#include "platform/program_segment.h"
#include "platform/video_bios.h"

namespace batchlister {
namespace {

constexpr std::uint8_t ColourTextMode = 3;
// A start line with bit 5 set turns the cursor off.
constexpr std::uint8_t HiddenCursorStart = 0x20;
constexpr std::uint8_t HiddenCursorEnd = 0x00;

void ShowPage(platform::Machine& machine, const ChainList& list, std::size_t page) {
  const TextScreen screen = BuildPage(list, page);
  machine.video().SetCursorShape(HiddenCursorStart, HiddenCursorEnd);
  machine.video().SelectPage(0);
  auto text_memory = machine.memory().Span({platform::memory_map::VideoSegment, 0}, screen.size());
  std::copy(screen.begin(), screen.end(), text_memory.begin());
}

}  // namespace

ListerResult RunBatchLister(platform::Machine& machine) {
  // The whole tail area, not just the length byte's count: the editor's length leaves out the
  // blank, so the name runs one character past it, up to its LF.
  const FirstPanel first = ReadCommandTail(
      machine.memory().Span({machine.psp_segment(), platform::psp::CommandTail}, TailAreaBytes));
  if (!first.present) return {ListerOutcome::NoName, {}};
  std::string first_panel = first.directory_prefix;
  for (std::uint8_t c : first.name) {
    if (c != 0) first_panel.push_back(static_cast<char>(c));
  }
  const ChainList list = BuildChainList(machine.files(), first);
  if (list.count == 0) return {ListerOutcome::Unreadable, first_panel};

  // Started from a host shell no program has chosen a video mode yet, and nothing would show
  // the text memory; the editor has already set its 80 x 25 text mode.
  if (machine.InConsole()) machine.video().SetMode(ColourTextMode);
  std::size_t page = 0;
  ShowPage(machine, list, page);
  for (;;) {
    const platform::KeyWord key = machine.keyboard().BiosReadKey();
    if (key == platform::keys::Esc) break;
    if (key == platform::keys::PgDn && (page + 1) * EntriesPerPage < list.count) {
      ShowPage(machine, list, ++page);
    } else if (key == platform::keys::PgUp && page > 0) {
      ShowPage(machine, list, --page);
    }
  }
  machine.video().SetMode(ColourTextMode);
  return {ListerOutcome::Listed, first_panel};
}

}  // namespace batchlister
