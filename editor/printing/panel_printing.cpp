/*
 * Prints the panel in memory, from the PAINEL box and the ready question to the closing of the
 * printer device. PrintPanel gathers the job from the boxes, the panel header and the active
 * parameters, and hands it to the laser or dot-matrix routine with callbacks for sending bytes,
 * cancelling, asking and showing the hint. Two values in editor.printing outlast a single call:
 * page_length_sent spares the printer a repeated page length, and job_cancelled carries the user's
 * cancel from PrintPanel to EndPrintJob, which therefore has to run after it.
 */
#include "editor/printing/panel_printing.h"

#include <string>
#include <utility>

#include "editor/editor.h"
#include "editor/files/printer_configuration.h"
#include "editor/navigation/reduced_view.h"
#include "editor/printing/box_fields.h"
#include "editor/printing/print_failure.h"
#include "editor/surface/cursor.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/screen_window.h"
#include "editor/ui/field_editor_buffer.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/popup_menu.h"
#include "editor/ui/status_line.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/printer.h"

namespace editor::printing {
namespace {

constexpr std::string_view ReadyQuestion = "IMPRIMIR:  Prepare a impressora e tecle [ENTER].\a";
constexpr std::string_view CancelHint = "IMPRIMIR:  [ESC]-Cancela impressao";
constexpr std::string_view RestQuestion = "IMPRIMIR:  Imprime restante do painel? (S/N)?\a";
constexpr std::uint8_t EscChar = 0x1B;
constexpr std::uint8_t EnterChar = 0x0D;

constexpr BoxValue SaltaPg{1, 11, 1};
constexpr BoxValue Negrito{2, 11, 1};
// This position and the two LOTE ones below are also given in page_format_box.h, as
// PanelBoxPageLength, Bold and PageLength; a change to a box layout has to reach both places.
constexpr BoxValue LinPag{3, 10, 2};
constexpr BoxValue LoteNegrito{6, 10, 1};
constexpr BoxValue LoteLinPag{7, 10, 2};

bool IsYesOrNo(std::string_view text) { return text == "S" || text == "N"; }

// The PAINEL box's three items in order; Up goes back, Down on Lin/Pag stays, Esc ends.
void EditPanelBox(Editor& editor) {
  ui::MenuDescriptor& box = editor.printing.panel_box;
  constexpr std::array<BoxValue, 3> Items = {SaltaPg, Negrito, LinPag};
  std::size_t at = 0;
  while (at < Items.size()) {
    const ui::FieldResult result = EditBoxValue(editor, box, Items[at]);
    // Items accepted before Esc keep their new values, and the caller still goes on to the ready
    // question.
    if (result.exit == ui::FieldExit::Esc) return;
    const std::string_view text = BoxValueText(box, Items[at]);
    // Lin/Pag needs a number above 0, the other two exactly "S" or "N". A value that fails is
    // edited again, and Up does not get past it either.
    const bool good = Items[at].item == LinPag.item
                          ? result.accepted && ui::ReadFieldNumber(text).value_or(0) > 0
                          : result.accepted && IsYesOrNo(text.substr(0, 1));
    if (!good) continue;
    // Page length and bold are copied to the LOTE box so that a batch starts from the same values.
    // That box is not on the screen, hence the false.
    if (Items[at].item == LinPag.item)
      SetBoxValue(editor, editor.printing.lote_box, LoteLinPag, text, false);
    if (Items[at].item == Negrito.item)
      SetBoxValue(editor, editor.printing.lote_box, LoteNegrito, text, false);
    // Up on the first item and Down on the third stay there; another key on the third ends the
    // loop.
    if (result.exit == ui::FieldExit::Up) {
      if (at > 0) --at;
    } else if (!(result.exit == ui::FieldExit::Down && at + 1 == Items.size())) {
      ++at;
    }
  }
}

bool CancelRequested(Editor& editor) {
  // Asking for a waiting key first keeps the print from stopping in ReadKey. A key other than Esc
  // is used up here and has no effect.
  if (!editor.machine.keyboard().BiosKeyWaiting()) return false;
  return platform::KeyChar(ui::ReadKey(editor, ui::KeyMode::Normal)) == EscChar;
}

void ShowCancelHint(Editor& editor) {
  ui::ClearStatusLine(editor);
  ui::Print(editor, CancelHint);
}

// Any key but S or s counts as no, Esc included.
bool AskPrintRest(Editor& editor) {
  ui::ClearStatusLine(editor);
  ui::Print(editor, RestQuestion);
  const std::uint8_t c = platform::KeyChar(ui::ReadKey(editor, ui::KeyMode::Normal));
  return c == 'S' || c == 's';
}

}  // namespace

PrintResult PrintPanel(Editor& editor, PrintMode mode) {
  const ui::MenuDescriptor& panel_box = editor.printing.panel_box;
  // Only bold changes its source with the mode; Salta Pg is read from the PAINEL box in both.
  const std::string_view bold = mode == PrintMode::Batch
                                    ? BoxValueText(editor.printing.lote_box, LoteNegrito)
                                    : BoxValueText(panel_box, Negrito);
  PrintJob job;
  job.parameters = editor.printer.parameters;
  job.mode = mode;
  job.skip_page = BoxValueText(panel_box, SaltaPg) == "S";
  job.bold = bold == "S";
  // The side comes from the panel header, so a choice made in the FORMATAR box counts once it has
  // been written there.
  job.sideways = editor.files.panel_header[formats::header_field::PrintSide] == 'S';
  job.width_px = editor.surface.format.width_px;
  job.row_bytes = editor.surface.format.row_bytes;

  platform::Printer& printer = editor.machine.printer();
  // Once the printer has failed and the user gave it up (Esc at the error), nothing more is
  // sent and the print ends at its next cancel check: the error is shown once.
  bool printer_failed = false;
  // The callbacks hold references to locals of this call, so `io` must not be kept beyond it. The
  // cancel check looks at printer_failed first, so no key is read after a failure.
  const PrintIo io{[&printer, &printer_failed](std::uint8_t byte) {
                     if (!printer_failed && !printer.OutputByte(byte)) printer_failed = true;
                   },
                   [&editor, &printer_failed] { return printer_failed || CancelRequested(editor); },
                   [&editor] { return AskPrintRest(editor); },
                   [&editor] { ShowCancelHint(editor); }};
  // The line buffer is the start of the shared scratch memory: its contents are lost, and nothing
  // else may use that part during the print.
  const std::span<std::uint8_t, PrintLineBytes> line =
      std::span(editor.surface.scratch).first<PrintLineBytes>();
  const formats::ConstPanelBlocks panel = surface::PanelOf(editor);
  const PrintResult result = files::ActiveIsLaser(editor) ? PrintLaser(panel, job, line, io)
                                                          : PrintDotMatrix(panel, job, line, io);
  // Flush is part of the test because a failure may show only when the last bytes go out.
  // job_cancelled is set just for a cancel with the printer still working; a failed printer
  // returns Cancelled without setting it.
  if (!printer_failed && printer.Flush()) {
    if (result == PrintResult::Cancelled) editor.printing.job_cancelled = true;
    return result;
  }
  return PrintResult::Cancelled;
}

void EndPrintJob(Editor& editor) {
  // Closing the device makes each print command one job: a print command device ("|mikprint
  // --lp") runs to its end now rather than when the editor ends; the next print opens it again.
  const std::string failure = editor.machine.printer().Close();
  // A print cut short with Esc leaves its command a stream that ends early, which it may
  // refuse: the user asked for that.
  const bool cancelled = std::exchange(editor.printing.job_cancelled, false);
  // The flag has been cleared above even if Close reported nothing, so one cancelled job cannot
  // silence the failure of a later one.
  if (!failure.empty() && !cancelled) ShowPrintFailure(editor, failure);
}

bool SendPageLength(Editor& editor) {
  const std::optional<std::uint16_t> length =
      ui::ReadFieldNumber(BoxValueText(editor.printing.panel_box, LinPag));
  // A length that does not read counts as nothing to send, not as a failure, so the print goes
  // ahead.
  if (!length || *length == editor.printing.page_length_sent) return true;
  platform::Printer& printer = editor.machine.printer();
  // For 66 lines the bytes are 0x1B, 'C' and 66. The value has two characters, so the number fits
  // a byte. The chain stops at the first failure, and the length is recorded only after the flush,
  // so a failed one is sent again next time.
  const bool sent = printer.OutputByte(EscChar) && printer.OutputByte('C') &&
                    printer.OutputByte(static_cast<std::uint8_t>(*length)) && printer.Flush();
  if (sent) editor.printing.page_length_sent = static_cast<std::uint8_t>(*length);
  return sent;
}

void ResetPrintingState(Editor& editor) {
  editor.printing.page_length_sent = DefaultPageLength;
  files::ApplyPrinterConfiguration(editor);
}

void PanelPrintCommand(Editor& editor) {
  ui::MenuDescriptor& box = editor.printing.panel_box;
  surface::DrawCursor(editor);
  surface::StoreScreen(editor);
  // Salta Pg and Negrito start at "N" for each print, while Lin/Pag keeps its last value. The box
  // is not drawn yet, so nothing is shown.
  SetBoxValue(editor, box, SaltaPg, "N", false);
  SetBoxValue(editor, box, Negrito, "N", false);
  if (!editor.key_reader.SilentPlayback()) ui::DrawMenuBox(editor, box);
  EditPanelBox(editor);
  surface::LoadScreen(editor);

  ui::ClearStatusLine(editor);
  ui::Print(editor, ReadyQuestion);
  for (;;) {
    const std::uint8_t c = platform::KeyChar(ui::ReadKey(editor, ui::KeyMode::Flush));
    // Nothing has been sent at this point and the screen is already restored, so only the cursor
    // has to be put back.
    if (c == EscChar) {
      surface::DrawCursor(editor);
      return;
    }
    if (c == EnterChar) break;
  }
  // The cursor is already off the screen; the whole panel shows at quarter size while it prints.
  surface::StoreScreen(editor);
  navigation::DrawReducedView(editor);
  // A laser configuration gets no page length. For the others a failed send skips the print, but
  // EndPrintJob still runs, since bytes may have opened the device.
  if (files::ActiveIsLaser(editor) || SendPageLength(editor)) {
    PrintPanel(editor, PrintMode::SinglePanel);
  }
  EndPrintJob(editor);
  // Bold holds for one print. EditPanelBox copied it to the LOTE box, so it is cleared there too,
  // or the next batch would start with it.
  SetBoxValue(editor, box, Negrito, "N", false);
  SetBoxValue(editor, editor.printing.lote_box, LoteNegrito, "N", false);
  surface::LoadScreen(editor);
  surface::DrawCursor(editor);
}

}  // namespace editor::printing
