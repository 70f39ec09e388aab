#include "editor/printing/batch_print.h"

#include <algorithm>
#include <string>

#include "editor/editor.h"
#include "editor/files/clear_panel.h"
#include "editor/files/full_names.h"
#include "editor/files/panel_file_commands.h"
#include "editor/navigation/reduced_view.h"
#include "editor/printing/page_format_box.h"
#include "editor/printing/panel_chain.h"
#include "editor/printing/panel_printing.h"
#include "editor/surface/cursor.h"
#include "editor/surface/screen_blocks.h"
#include "editor/surface/screen_window.h"
#include "editor/ui/field_editor_buffer.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/popup_menu.h"
#include "editor/ui/status_line.h"
#include "formats/configuration_records.h"
#include "platform/keyboard.h"
#include "platform/machine.h"

namespace editor::printing {
namespace {

namespace values = lote_values;

constexpr std::string_view SavePanelQuestion = "Salvar PAINEL (S/N)?\a";
constexpr std::string_view ReadyQuestion = "IMPRIMIR:  Prepare a impressora e tecle [ENTER].\a";
constexpr std::string_view PrintingText = "Imprimindo arquivo: ";
constexpr std::size_t PrintingNameChars = 24;
constexpr std::uint8_t EscChar = 0x1B;
constexpr std::uint8_t EnterChar = 0x0D;

bool IsYesOrNo(std::string_view text) { return text == "S" || text == "N"; }
bool AboveZero(std::string_view text) { return ui::ReadFieldNumber(text).value_or(0) > 0; }

ChainName ChainNameOf(std::string_view text) {
  ChainName name;
  name.fill(' ');
  std::copy_n(text.begin(), std::min(text.size(), name.size()), name.begin());
  return name;
}

// Current: the item is asked again.
enum class Step : std::uint8_t {
  FirstPanel,
  LastPanel,
  Copies,
  Bold,
  PageLength,
  Current,
  Done,
  Ended
};

// The LOTE box's items in order. Ended means Esc ended the command.
class LoteBox {
 public:
  LoteBox(Editor& editor, ui::MenuDescriptor& box) : editor_(editor), box_(box) {}

  bool Edit() {
    Step step = Step::FirstPanel;
    while (step != Step::Done && step != Step::Ended) step = Next(step);
    return step == Step::Done;
  }

 private:
  void Set(BoxValue value, std::string_view text) { SetBoxValue(editor_, box_, value, text, true); }

  Step Next(Step step) {
    switch (step) {
      case Step::FirstPanel:
        return FirstPanel();
      case Step::LastPanel:
        return LastPanel();
      case Step::Copies:
        return Copies();
      case Step::Bold:
        return Bold();
      case Step::PageLength:
        return PageLength();
      case Step::Current:
      case Step::Done:
      case Step::Ended:
        break;
    }
    return step;
  }

  // A batch needs a first panel: an entry left blank is asked again.
  Step FirstPanel() {
    const ui::FieldResult result =
        EditListedBoxValue(editor_, box_, values::FirstPanel, ui::FieldList::Directory);
    if (result.exit == ui::FieldExit::Esc) return Step::Ended;
    if (result.exit == ui::FieldExit::Up || !result.accepted) return Step::FirstPanel;
    return Step::LastPanel;
  }

  // Esc keeps the item as it was; an entry left blank means the end of the chain.
  Step LastPanel() {
    const std::string old(BoxValueText(box_, values::LastPanel));
    const ui::FieldResult result =
        EditListedBoxValue(editor_, box_, values::LastPanel, ui::FieldList::Directory);
    if (result.exit == ui::FieldExit::Esc) {
      Set(values::LastPanel, old);
    } else if (!result.accepted) {
      Set(values::LastPanel, "");
    }
    return result.exit == ui::FieldExit::Up ? Step::FirstPanel : Step::Copies;
  }

  // Edits a value that must pass `good`; a refused entry puts the old text back, and Up goes
  // back to the item before either way. Esc ends the command.
  Step Checked(BoxValue value, bool (*good)(std::string_view), Step back, Step next) {
    const std::string old(BoxValueText(box_, value));
    const ui::FieldResult result = EditBoxValue(editor_, box_, value);
    if (result.exit == ui::FieldExit::Esc) return Step::Ended;
    const bool taken = result.accepted && good(BoxValueText(box_, value));
    if (!taken) Set(value, old);
    if (result.exit == ui::FieldExit::Up) return back;
    return taken ? next : Step::Current;
  }

  Step Copies() {
    const Step step = Checked(values::Copies, AboveZero, Step::LastPanel, Step::Bold);
    return step == Step::Current ? Step::Copies : step;
  }

  Step Bold() {
    const Step step = Checked(values::Bold, IsYesOrNo, Step::Copies, Step::PageLength);
    return step == Step::Current ? Step::Bold : step;
  }

  // The page length also goes into the PAINEL box; Down opens it again.
  Step PageLength() {
    const std::string old(BoxValueText(box_, values::PageLength));
    const ui::FieldResult result = EditBoxValue(editor_, box_, values::PageLength);
    if (result.exit == ui::FieldExit::Esc) return Step::Ended;
    const std::string_view text = BoxValueText(box_, values::PageLength);
    const bool taken = result.accepted && AboveZero(text);
    if (!taken) Set(values::PageLength, old);
    if (result.exit == ui::FieldExit::Up) return Step::Bold;
    if (!taken || result.exit == ui::FieldExit::Down) return Step::PageLength;
    SetBoxValue(editor_, editor_.printing.panel_box, PanelBoxPageLength, text, false);
    return Step::Done;
  }

  Editor& editor_;
  ui::MenuDescriptor& box_;
};

}  // namespace

namespace {

// The ready question: Enter goes on, Esc gives up, other keys are ignored.
bool ReadyToPrint(Editor& editor) {
  ui::ClearStatusLine(editor);
  ui::Print(editor, ReadyQuestion);
  for (;;) {
    const std::uint8_t c = platform::KeyChar(ui::ReadKey(editor, ui::KeyMode::Flush));
    if (c == EscChar) return false;
    if (c == EnterChar) return true;
  }
}

bool EscWaiting(Editor& editor) {
  if (!editor.machine.keyboard().BiosKeyWaiting()) return false;
  return platform::KeyChar(ui::ReadKey(editor, ui::KeyMode::Normal)) == EscChar;
}

void ClearDrawing(Editor& editor) {
  files::ClearPanel(editor);
  surface::ClearScreenRectangle(editor, 0, 0, surface::ScreenWidthPx - 1, surface::DrawingRows - 1);
}

ChainName HeaderNextPanel(const Editor& editor) {
  ChainName name;
  const auto from = editor.files.panel_header.begin() + formats::header_field::NextPanel;
  std::transform(from, from + ChainNameChars, name.begin(),
                 [](std::uint8_t byte) { return static_cast<char>(byte); });
  return name;
}

// Reads and prints one panel of the chain; false when the batch must stop.
bool PrintChainPanel(Editor& editor, const ChainName& name) {
  // The name ReadPanelFile opens: the current file-name field.
  files::EnterName(editor, ChainFileName(name));
  ClearDrawing(editor);
  if (files::ReadPanelFile(editor) == files::PanelFileRead::NotOpened) return false;
  navigation::DrawReducedView(editor);
  ui::ClearStatusLine(editor);
  ui::Print(editor, PrintingText);
  const std::string& full_name = files::FullReadName(editor);
  ui::Print(editor, std::string_view(full_name).substr(0, PrintingNameChars));
  if (PrintPanel(editor, PrintMode::Batch) == PrintResult::Cancelled) return false;
  return !EscWaiting(editor);
}

}  // namespace

void PrintChain(Editor& editor) {
  if (editor.files.drawing_modified && ui::AskYesNo(editor, SavePanelQuestion)) {
    // The save command expects the cursor on the screen, and keeps it out of the panel.
    surface::DrawCursor(editor);
    files::PanelSaveCommand(editor);
    surface::DrawCursor(editor);
  }
  const ui::MenuDescriptor& box = editor.printing.lote_box;
  const ChainName first = ChainNameOf(BoxValueText(box, values::FirstPanel));
  const ChainName last = ChainNameOf(BoxValueText(box, values::LastPanel));
  int copies_left = ui::ReadFieldNumber(BoxValueText(box, values::Copies)).value_or(1);
  ChainName current = first;
  while (PrintChainPanel(editor, current)) {
    const ChainName next = HeaderNextPanel(editor);
    if (!ChainEndsAfter(current, next, last)) {
      current = next;
    } else if (--copies_left > 0) {
      current = first;
    } else {
      break;
    }
  }
  surface::LoadScreen(editor);
}

void BatchPrintCommand(Editor& editor) {
  ui::MenuDescriptor& box = editor.printing.lote_box;
  surface::DrawCursor(editor);
  SetBoxValue(editor, box, values::FirstPanel, "", false);
  SetBoxValue(editor, box, values::LastPanel, "", false);
  SetBoxValue(editor, box, values::Copies, "1", false);
  SetBoxValue(editor, box, values::Bold, "N", false);
  surface::StoreScreen(editor);
  if (!editor.key_reader.SilentPlayback()) ui::DrawMenuBox(editor, box);
  const bool edited = LoteBox(editor, box).Edit();
  surface::LoadScreen(editor);
  const bool laser = formats::IsLaserConfiguration(std::string_view(
      editor.disk.formatting.configuration.data(), editor.disk.formatting.configuration.size()));
  // A printer given up already at the page length prints nothing and keeps the drawing.
  if (edited && ReadyToPrint(editor) && (laser || SendPageLength(editor))) {
    PrintChain(editor);
    EndPrintJob(editor);
    // After a batch the editor holds an empty panel.
    ClearDrawing(editor);
  }
  surface::DrawCursor(editor);
  SetBoxValue(editor, box, values::Bold, "N", false);
}

}  // namespace editor::printing
