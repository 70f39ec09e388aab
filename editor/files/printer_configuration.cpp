/*
 * Turns the configuration name in the panel header into the print parameters in use. The name
 * selects a record, whose field texts fill the field menu and are parsed into the parameters. MX
 * and MY come from the header, and the scales are computed last because they depend on both
 * sources.
 */
#include "editor/files/printer_configuration.h"

#include <algorithm>
#include <string_view>

#include "editor/editor.h"
#include "editor/files/configuration_records.h"

namespace editor::files {
namespace {

namespace header_field = formats::header_field;

// The view points into the header's own bytes, so it has no terminator and lasts only as long as
// the header.
std::string_view HeaderMagnification(const formats::PanelHeader& header, std::size_t at) {
  return {reinterpret_cast<const char*>(header.data()) + at, header_field::MagnificationBytes};
}

std::string_view HeaderConfigurationName(const formats::PanelHeader& header) {
  return {reinterpret_cast<const char*>(header.data()) + header_field::Configuration,
          ConfigurationNameChars};
}

}  // namespace

void ApplyPrinterConfiguration(Editor& editor) {
  files::ConfigurationArea& area = editor.files.configurations;
  formats::PanelHeader& header = editor.files.panel_header;
  const int number = ChooseConfiguration(area, HeaderConfigurationName(header));
  const ConfigurationName name = RecordName(area, number);
  // The name comes from the record chosen, so after a fallback ActiveIsLaser, which looks only at
  // the header, answers for the record in use.
  std::copy(name.begin(), name.end(), header.begin() + header_field::Configuration);
  std::copy(name.begin(), name.end(), editor.disk.formatting.configuration.begin());

  files::PrintParameters& parameters = editor.printing.parameters;
  parameters.mx =
      ReadMagnification(HeaderMagnification(header, header_field::Mx), LargestMx, parameters.mx);
  parameters.my =
      ReadMagnification(HeaderMagnification(header, header_field::My), LargestMy, parameters.my);
  const FieldTexts fields = RecordFields(area, number);
  for (std::size_t i = 0; i < FieldCount; ++i) {
    std::copy_n(fields[i].begin(), ui::MenuTextChars, editor.printing.field_menu.items[i].begin());
    // The menu text starts at the label, while the parser gets only the characters after it. The
    // index doubles as the ConfigurationField, so the enumerators must follow the order of the
    // texts.
    const std::string_view value(fields[i].data() + FieldLabelChars, files::FieldValueChars);
    files::ParseField(static_cast<files::ConfigurationField>(i), value, parameters);
  }
  // The scales follow MX and MY even when HP or VP kept their previous values.
  parameters.horizontal_scale = files::ScaleOf(parameters.hp, parameters.mx);
  parameters.vertical_scale = files::ScaleOf(parameters.vp, parameters.my);
  // Only the finished scales trade places; hp, vp, mx and my stay as read.
  if (header[header_field::PrintSide] == 'S')
    std::swap(parameters.horizontal_scale, parameters.vertical_scale);
}

void ResetPrintingState(Editor& editor) {
  editor.printing.page_length_sent = printing::DefaultPageLength;
  ApplyPrinterConfiguration(editor);
}

bool ActiveIsLaser(const Editor& editor) {
  return IsLaserConfiguration(HeaderConfigurationName(editor.files.panel_header));
}

}  // namespace editor::files
