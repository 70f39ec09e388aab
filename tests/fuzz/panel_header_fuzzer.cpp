// Feeds arbitrary bytes to the editor as the header of the current panel (its first 121 bytes,
// as a panel read leaves them), read as FORMATAR and printing read it: the FORMATAR values
// taken from the header, shown in the FORMATAR box and taken back, written into the header
// with the printer configuration applied, and the next panel of a batch's chain. The reserved
// bytes must travel unchanged, the parameters stay in their ranges, a second pass through
// FORMATAR must change nothing, and the chain's file name must be a usable name.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "editor/files/panel_header_exchange.h"
#include "editor/printing/page_format.h"
#include "editor/printing/panel_chain.h"
#include "fuzz_harness.h"

namespace {

namespace files = editor::files;
namespace printing = editor::printing;
namespace header_field = formats::header_field;

// FORMATAR opened and closed without an edit.
void FormatarPass(editor::Editor& editor) {
  files::HeaderToFormatting(editor);
  const editor::ui::MenuDescriptor box = printing::FormattingBoxOf(editor.disk.formatting);
  printing::TakeFormattingBox(box, editor.disk.formatting);
  files::FormattingToHeader(editor);
}

void CheckChainName(const printing::ChainName& name) {
  if (printing::IsBlankChainName(name)) return;
  const std::string file = printing::ChainFileName(name);
  fuzz::Check(!file.empty() && file.find(' ') == std::string::npos &&
              file.find('\0') == std::string::npos);
  // A name is the same panel as itself, unless it starts with a "." and so compares as none.
  fuzz::Check(printing::SameChainPanel(name, name) || name[0] == '.');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  editor::Editor& editor = fuzz::FuzzEditor::Get().editor();
  formats::PanelHeader& header = editor.files.panel_header;
  header = formats::BlankPanelHeader();
  std::copy_n(data, std::min(size, header.size()), header.begin());
  const formats::PanelHeader read = header;

  FormatarPass(editor);
  const formats::PanelHeader once = header;
  fuzz::Check(std::equal(read.begin() + header_field::Reserved, read.end(),
                         once.begin() + header_field::Reserved));
  const formats::PrintParameters& parameters = editor.printer.parameters;
  fuzz::Check(parameters.mx >= 1 && parameters.mx <= 20 && parameters.my >= 1 &&
              parameters.my <= 40);
  fuzz::Check(once[header_field::PrintSide] == 'S' || once[header_field::PrintSide] == 'N');
  FormatarPass(editor);
  fuzz::Check(header == once);

  printing::ChainName next;
  std::copy_n(read.begin() + header_field::NextPanel, next.size(), next.begin());
  CheckChainName(next);
  return 0;
}
