/*
 * Lets the user create, alter, delete and list the printer configurations kept in
 * editor.files.configurations. The item texts of editor.printer.field_menu are the working copy: a
 * record's fields are loaded into them, edited in place and parsed one by one into
 * editor.printer.parameters, then written back to the record. A command that has changed the area
 * ends in ConfigurationChanged, which marks the change and applies the printer configuration
 * again. Listing and picking go through the shared name table in editor.list, which is filled
 * afresh before the window opens.
 */
#include "editor/printing/configuration_commands.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "editor/editor.h"
#include "editor/files/printer_configuration.h"
#include "editor/printing/box_fields.h"
#include "editor/surface/cursor.h"
#include "editor/surface/screen_window.h"
#include "editor/ui/field_editor.h"
#include "editor/ui/list_window.h"
#include "editor/ui/popup_menu.h"
#include "editor/ui/status_line.h"
#include "formats/configuration_records.h"

namespace editor::printing {
namespace {

constexpr std::string_view NamePrompt = "Nome da configuracao: ";
constexpr std::string_view AreaFull = "Area de configuracao cheia. Tecle [ENTER].\a";
constexpr std::string_view NameExists = "Configuracao ja existe. Tecle [ENTER].\a";
constexpr std::string_view NameMissing = "Configuracao nao existe. Tecle [ENTER].\a";
constexpr std::string_view NameProtected = "HP-LASERJET nao pode ser modificado.\a";

// The six field values: the characters after "=", with their entry lengths.
constexpr std::array<BoxValue, formats::FieldCount> FieldValues = {{
    {1, 4, 9},
    {2, 4, 9},
    {3, 4, 4},
    {4, 4, 9},
    {5, 4, 3},
    {6, 4, 3},
}};

// A message on a status line of its own, not after the name just typed; a key continues.
void Tell(Editor& editor, std::string_view message) {
  ui::ClearStatusLine(editor);
  ui::Acknowledge(editor, message);
}

// The configuration name typed on the status line; nullopt after Esc or a blank entry. A
// name holding a blank or "*" is asked again.
std::optional<formats::ConfigurationName> EnterName(Editor& editor) {
  for (;;) {
    ui::ClearStatusLine(editor);
    ui::Print(editor, NamePrompt);
    ui::FieldRequest request;
    // The prompt is 22 characters long, so the field opens at column 22, right behind it.
    request.column = static_cast<std::uint8_t>(NamePrompt.size());
    request.length = formats::ConfigurationNameChars;
    request.kind = ui::FieldKind::FileName;
    request.list = ui::FieldList::Configurations;
    const ui::FieldResult result = ui::EditField(editor, request);
    if (!result.accepted) return std::nullopt;
    // Either character at any place refuses the entry, so "A B" and "A*" both go back to a cleared
    // status line and a new field.
    if (result.text.find_first_of(" *") != std::string::npos) continue;
    return formats::NormalisedName(result.text);
  }
}

// A name for altering or deleting: an existing configuration that is not a LaserJet one.
std::optional<int> EnterChangeableName(Editor& editor) {
  // The LaserJet test comes before the lookup, so a protected name gets its own message whether or
  // not such a record exists. The loop ends with a record number or when EnterName gives up.
  for (;;) {
    const std::optional<formats::ConfigurationName> name = EnterName(editor);
    if (!name) return std::nullopt;
    const std::string_view text(name->data(), name->size());
    if (formats::IsLaserConfiguration(text)) {
      Tell(editor, NameProtected);
      continue;
    }
    if (const std::optional<int> number =
            formats::FindConfiguration(editor.files.configurations, text))
      return number;
    Tell(editor, NameMissing);
  }
}

// A record keeps each field as the item's text followed by a closing '$', which the menu text does
// not carry; it is added here in the slot after the last character.
formats::FieldTexts FieldMenuTexts(const files::PrinterState& printer) {
  formats::FieldTexts fields;
  for (std::size_t i = 0; i < formats::FieldCount; ++i) {
    std::copy_n(printer.field_menu.items[i].begin(), ui::MenuTextChars, fields[i].begin());
    fields[i][ui::MenuTextChars] = '$';
  }
  return fields;
}

// The reverse of FieldMenuTexts: the '$' is left behind. Only the texts change; the parsed
// parameters stay as they were until a field is parsed or a configuration applied.
void SetFieldMenuTexts(files::PrinterState& printer, const formats::FieldTexts& fields) {
  for (std::size_t i = 0; i < formats::FieldCount; ++i)
    std::copy_n(fields[i].begin(), ui::MenuTextChars, printer.field_menu.items[i].begin());
}

// Editing parses its values into the live parameters whichever configuration was edited, so the
// configuration has to be applied again after the area has changed.
void ConfigurationChanged(Editor& editor) {
  editor.files.configuration_changed = true;
  files::ApplyPrinterConfiguration(editor);
}

// "8,5" passes and "8.5" does not. An empty text passes too, which leaves the verdict on a blank
// value to ParseField.
bool DigitsAndCommas(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == ','; });
}

}  // namespace

// Works on whatever texts the field menu holds, so a caller editing a record loads them first and
// stores them afterwards. Esc only edits the same field again: the loop ends once the sixth field
// parses and is left with a key other than Up or Down. The first DrawCursor takes the cursor off
// before the screen is stored, and the last one puts it back.
void EditConfigurationFields(Editor& editor) {
  ui::MenuDescriptor& box = editor.printer.field_menu;
  surface::DrawCursor(editor);
  surface::StoreScreen(editor);
  if (!editor.key_reader.SilentPlayback()) ui::DrawMenuBox(editor, box);
  std::size_t at = 0;
  while (at < FieldValues.size()) {
    const BoxValue value = FieldValues[at];
    const ui::FieldResult result = EditBoxValue(editor, box, value);
    if (result.exit == ui::FieldExit::Esc) continue;
    // An entry that was not accepted blanks the value instead of keeping the old one, so the parse
    // below judges a blank field.
    if (!result.accepted) SetBoxValue(editor, box, value, "", true);
    // The parser gets the full width of the value, not just the entry length, which is shorter for
    // fields 3, 5 and 6.
    const std::string_view full_value(box.items[value.item - 1].data() + formats::FieldLabelChars,
                                      formats::FieldValueChars);
    // The character test runs first, so a text with other characters does not reach ParseField and
    // the parameters. The cast relies on FieldValues being in the order of
    // formats::ConfigurationField.
    if (!DigitsAndCommas(result.text) ||
        !formats::ParseField(static_cast<formats::ConfigurationField>(at), full_value,
                             editor.printer.parameters)) {
      continue;
    }
    // Reached only with a field that parsed, so Up cannot leave a bad value behind. Up on the
    // first field and Down on the sixth (at = 5) stay where they are; another key there makes at 6
    // and ends the loop.
    if (result.exit == ui::FieldExit::Up) {
      if (at > 0) --at;
    } else if (!(result.exit == ui::FieldExit::Down && at + 1 == FieldValues.size())) {
      ++at;
    }
  }
  surface::LoadScreen(editor);
  surface::DrawCursor(editor);
}

void CreateConfiguration(Editor& editor) {
  formats::ConfigurationArea& area = editor.files.configurations;
  if (formats::ConfigurationCount(area) >= formats::MaxConfigurations) {
    Tell(editor, AreaFull);
    return;
  }
  std::optional<formats::ConfigurationName> name;
  for (;;) {
    name = EnterName(editor);
    if (!name) return;
    if (!formats::FindConfiguration(area, std::string_view(name->data(), name->size()))) break;
    Tell(editor, NameExists);
  }
  // The fields are edited before the record is added, so that a restart meanwhile leaves no
  // record without fields.
  EditConfigurationFields(editor);
  // The record takes the texts as edited in the field menu, which started from what the menu held
  // before the command.
  formats::AddConfiguration(area, *name, FieldMenuTexts(editor.printer));
  ConfigurationChanged(editor);
}

void AlterConfiguration(Editor& editor) {
  const std::optional<int> number = EnterChangeableName(editor);
  if (!number) return;
  formats::ConfigurationArea& area = editor.files.configurations;
  // The field menu is shared, so the record's texts replace those it held. The record itself stays
  // unchanged until the edit has finished.
  SetFieldMenuTexts(editor.printer, formats::RecordFields(area, *number));
  EditConfigurationFields(editor);
  formats::SetRecordFields(area, *number, FieldMenuTexts(editor.printer));
  ConfigurationChanged(editor);
}

void DeleteConfigurationCommand(Editor& editor) {
  // With one configuration left, the command ends without asking for a name or showing a message.
  if (formats::ConfigurationCount(editor.files.configurations) <= 1) return;
  const std::optional<int> number = EnterChangeableName(editor);
  if (!number) return;
  formats::DeleteConfiguration(editor.files.configurations, *number);
  ConfigurationChanged(editor);
}

namespace {

// Fills the list window's name table with the configuration names, in record order.
bool FillNameTable(Editor& editor) {
  const formats::ConfigurationArea& area = editor.files.configurations;
  const int count = formats::ConfigurationCount(area);
  if (count == 0) return false;
  ui::ListState& list = editor.list;
  // Blanking the whole table first clears names of an earlier list from the slots past the last
  // configuration.
  list.names.fill(ui::BlankListName());
  // Record numbers start at 1 and table slots at 0, so record 1 goes into slot 0.
  for (int number = 1; number <= count; ++number) {
    const formats::ConfigurationName name = formats::RecordName(area, number);
    std::copy(name.begin(), name.end(), list.names[number - 1].begin());
  }
  list.count = static_cast<std::uint8_t>(count);
  // Depends on the page size set at this moment: 15 names fit one page of 18 but need two pages of
  // 12, the size used beside a box.
  list.page_count = ui::PageCountOf(list.count, list.names_per_page);
  list.page = 1;
  list.kind = ui::ListKind::Configurations;
  return true;
}

}  // namespace

void ListConfigurations(Editor& editor) {
  if (FillNameTable(editor)) ui::ListWindow(editor, ui::ListMode::Browse);
}

std::optional<std::string> PickConfigurationName(Editor& editor) {
  if (!FillNameTable(editor)) return std::nullopt;
  const std::uint8_t choice = ui::ListWindow(editor, ui::ListMode::Select);
  const std::optional<ui::ListName> name = ui::ChosenName(editor.list, choice);
  if (!name) return std::nullopt;
  std::string text(name->begin(), name->end());
  // For a name of blanks only, find_last_not_of gives npos, and npos + 1 is 0, so the whole text
  // is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace editor::printing
