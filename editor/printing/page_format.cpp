/*
 * Edits the panel's print formatting in the FORMATAR box. The formatting fields are copied into
 * the texts of a local box, FormattingBox moves from value to value as a small state machine, and
 * the texts are copied back when it is done. During the edit the box texts are the only place
 * where the new values live; editor.disk.formatting changes after Edit returns, and
 * FormattingToHeader then passes the values on to the panel header.
 */
#include "editor/printing/page_format.h"

#include <algorithm>
#include <string>

#include "editor/editor.h"
#include "editor/files/panel_header_exchange.h"
#include "editor/navigation/indicators.h"
#include "editor/printing/page_format_box.h"
#include "editor/surface/cursor.h"
#include "editor/surface/screen_window.h"
#include "editor/ui/popup_menu.h"
#include "formats/configuration_records.h"
#include "formats/print_parameters.h"

namespace editor::printing {
namespace {

namespace values = formatar_values;

// Copies value.length characters, so the array must hold at least that many. The NULs are replaced
// in a copy; the field itself keeps them.
template <std::size_t N>
void IntoBox(ui::MenuDescriptor& box, BoxValue value, const std::array<char, N>& text) {
  std::string shown(text.begin(), text.end());
  // A header may end a name with NULs; the box shows them as blanks.
  std::replace(shown.begin(), shown.end(), '\0', ' ');
  std::copy_n(shown.begin(), value.length, box.items[value.item - 1].begin() + value.offset);
}

// Copies N characters, the size of the field, so the value in the box must be at least that long.
template <std::size_t N>
void FromBox(const ui::MenuDescriptor& box, BoxValue value, std::array<char, N>& text) {
  const std::string_view shown = BoxValueText(box, value);
  std::copy_n(shown.begin(), N, text.begin());
}

// Two characters are read whatever the length of `text`, so it must hold at least two, as the MX
// and MY values do. A text that does not parse and the number 0 are both refused.
bool MagnificationIn(std::string_view text, std::uint8_t largest) {
  const std::optional<std::uint8_t> value =
      files::ParseMagnification(std::span<const char, 2>(text.data(), 2));
  return value && *value >= 1 && *value <= largest;
}

enum class Step : std::uint8_t { Configuration, PrintSide, Mx, My, NextPanel, Done };

// Each step edits one value and returns the step to go to, so skipping and going back are decided
// where the value is known. Editor and box are held by reference and must outlive the object.
class FormattingBox {
 public:
  FormattingBox(Editor& editor, ui::MenuDescriptor& box) : editor_(editor), box_(box) {}

  void Edit() {
    Step step = Step::Configuration;
    while (step != Step::Done) step = Next(step);
  }

 private:
  // Looks at the name now in the box, which need not be the active configuration while the box is
  // open.
  bool Laser() const {
    return formats::IsLaserConfiguration(BoxValueText(box_, values::Configuration));
  }
  void Set(BoxValue value, std::string_view text) { SetBoxValue(editor_, box_, value, text, true); }

  // Edits a value that must pass `good`; a refused or cancelled entry puts the old text back.
  ui::FieldResult EditChecked(BoxValue value, bool (*good)(std::string_view)) {
    // Has to be a copy: BoxValueText gives a view of the box's own characters, which the edit
    // overwrites.
    const std::string old(BoxValueText(box_, value));
    ui::FieldResult result = EditBoxValue(editor_, box_, value);
    // The test reads the box and not the typed text, because the box holds the entry in upper case
    // and padded: a typed "s" is checked as "S". Clearing `accepted` tells the caller to repeat
    // the step, while `exit` is kept so that Up still works.
    if (!result.accepted || !good(BoxValueText(box_, value))) {
      Set(value, old);
      result.accepted = false;
    }
    return result;
  }

  Step Next(Step step) {
    switch (step) {
      case Step::Configuration:
        return ConfigurationName();
      case Step::PrintSide:
        return PrintSide();
      case Step::Mx:
        return Mx();
      case Step::My:
        return My();
      case Step::NextPanel:
        NextPanel();
        return Step::Done;
      case Step::Done:
        break;
    }
    return Step::Done;
  }

  Step ConfigurationName() {
    const std::string old(BoxValueText(box_, values::Configuration));
    const ui::FieldResult result =
        EditListedBoxValue(editor_, box_, values::Configuration, ui::FieldList::Configurations);
    if (!result.accepted) Set(values::Configuration, old);
    // Esc and Up edit the name again, as there is no earlier step. After another key an entry that
    // was not accepted goes on with the old name.
    if (result.exit == ui::FieldExit::Esc || result.exit == ui::FieldExit::Up)
      return Step::Configuration;
    if (!Laser()) return Step::PrintSide;
    // A laser name overwrites the three values each time this step is passed, also when the user
    // came back to it with Up. MX and MY can still be changed in the next steps.
    Set(values::Mx, "2");
    Set(values::My, "4");
    Set(values::PrintSide, "N");
    return Step::Mx;
  }

  Step PrintSide() {
    const ui::FieldResult result = EditChecked(
        values::PrintSide, [](std::string_view text) { return text == "S" || text == "N"; });
    // Up is tested before `accepted`, so the user can go back from a refused entry; EditChecked
    // has already restored the old text.
    if (result.exit == ui::FieldExit::Up) return Step::Configuration;
    if (!result.accepted) return Step::PrintSide;
    // "N" goes on to MX and MY. "S" fixes both at 1 and jumps over their steps.
    if (BoxValueText(box_, values::PrintSide) == "N") return Step::Mx;
    Set(values::Mx, "1");
    Set(values::My, "1");
    return Step::NextPanel;
  }

  Step Mx() {
    const ui::FieldResult result = EditChecked(values::Mx, [](std::string_view text) {
      return MagnificationIn(text, formats::LargestMx);
    });
    // Going back skips the side for a laser configuration, just as going forward does.
    if (result.exit == ui::FieldExit::Up) return Laser() ? Step::Configuration : Step::PrintSide;
    return result.accepted ? Step::My : Step::Mx;
  }

  Step My() {
    const ui::FieldResult result = EditChecked(values::My, [](std::string_view text) {
      return MagnificationIn(text, formats::LargestMy);
    });
    if (result.exit == ui::FieldExit::Up) return Step::Mx;
    return result.accepted ? Step::NextPanel : Step::My;
  }

  // Esc, or an entry left blank, leaves the panel without a next one.
  void NextPanel() {
    // The exit key is not looked at, so Up closes the box here as well.
    const ui::FieldResult result =
        EditListedBoxValue(editor_, box_, values::NextPanel, ui::FieldList::Directory);
    if (!result.accepted) Set(values::NextPanel, "");
  }

  Editor& editor_;
  ui::MenuDescriptor& box_;
};

}  // namespace

ui::MenuDescriptor FormattingBoxOf(const files::FormattingFields& formatting) {
  // Works on a copy, so the menu template keeps its own texts.
  ui::MenuDescriptor box = ui::menus::Formatar;
  IntoBox(box, values::Configuration, formatting.configuration);
  IntoBox(box, values::PrintSide, std::array<char, 1>{formatting.print_side});
  IntoBox(box, values::Mx, formatting.mx);
  IntoBox(box, values::My, formatting.my);
  IntoBox(box, values::NextPanel, formatting.next_panel);
  return box;
}

void TakeFormattingBox(const ui::MenuDescriptor& box, files::FormattingFields& formatting) {
  FromBox(box, values::Configuration, formatting.configuration);
  formatting.print_side = BoxValueText(box, values::PrintSide)[0];
  FromBox(box, values::Mx, formatting.mx);
  FromBox(box, values::My, formatting.my);
  FromBox(box, values::NextPanel, formatting.next_panel);
  formatting.mx_value = files::ParseMagnification(formatting.mx).value_or(formatting.mx_value);
  formatting.my_value = files::ParseMagnification(formatting.my).value_or(formatting.my_value);
}

void FormattingCommand(Editor& editor) {
  surface::DrawCursor(editor);
  surface::StoreScreen(editor);
  ui::MenuDescriptor box = FormattingBoxOf(editor.disk.formatting);
  if (!editor.key_reader.SilentPlayback()) ui::DrawMenuBox(editor, box);
  FormattingBox(editor, box).Edit();
  // Must come before FormattingToHeader, which would otherwise work from the values held before
  // the edit.
  TakeFormattingBox(box, editor.disk.formatting);
  // Applies the configuration the box names, which recomputes the scales from MX and MY.
  files::FormattingToHeader(editor);
  surface::LoadScreen(editor);
  surface::DrawCursor(editor);
  navigation::DrawPositionMap(editor);
}

}  // namespace editor::printing
