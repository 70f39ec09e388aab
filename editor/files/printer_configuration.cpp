/*
 * Makes the printer configuration named in the panel header the one in force. The chosen record
 * supplies the field texts, which fill the CONFIGURAR box and are parsed into the print
 * parameters, while MX, MY and the print side come from the header. The name taken is written
 * back, so ActiveIsLaser, which looks at the header's name, answers for the configuration applied.
 */
#include "editor/files/printer_configuration.h"

#include <algorithm>
#include <string_view>

#include "editor/editor.h"
#include "formats/configuration_records.h"

namespace editor::files {
namespace {

namespace header_field = formats::header_field;

// A view into the header's own bytes, not a copy, with a fixed length and no closing NUL.
std::string_view HeaderMagnification(const formats::PanelHeader& header, std::size_t at) {
  return {reinterpret_cast<const char*>(header.data()) + at, header_field::MagnificationBytes};
}

std::string_view HeaderConfigurationName(const formats::PanelHeader& header) {
  return {reinterpret_cast<const char*>(header.data()) + header_field::Configuration,
          formats::ConfigurationNameChars};
}

}  // namespace

void ApplyPrinterConfiguration(Editor& editor) {
  formats::ConfigurationArea& area = editor.files.configurations;
  formats::PanelHeader& header = editor.files.panel_header;
  const int number = formats::ChooseConfiguration(area, HeaderConfigurationName(header));
  const formats::ConfigurationName name = formats::RecordName(area, number);
  // Header and FORMATAR value get the same name, so a fallback shows in both.
  std::copy(name.begin(), name.end(), header.begin() + header_field::Configuration);
  std::copy(name.begin(), name.end(), editor.disk.formatting.configuration.begin());

  formats::PrintParameters& parameters = editor.printer.parameters;
  parameters.mx = formats::ReadMagnification(HeaderMagnification(header, header_field::Mx),
                                             formats::LargestMx, parameters.mx);
  parameters.my = formats::ReadMagnification(HeaderMagnification(header, header_field::My),
                                             formats::LargestMy, parameters.my);
  const formats::FieldTexts fields = formats::RecordFields(area, number);
  for (std::size_t i = 0; i < formats::FieldCount; ++i)
    std::copy_n(fields[i].begin(), ui::MenuTextChars, editor.printer.field_menu.items[i].begin());
  // Must come before the scales, which are computed from the HP and VP in force after this.
  formats::ParseRecordFields(fields, parameters);
  // The scales follow MX and MY even when HP or VP kept their previous values.
  parameters.horizontal_scale = formats::ScaleOf(parameters.hp, parameters.mx);
  parameters.vertical_scale = formats::ScaleOf(parameters.vp, parameters.my);
  // Both scales were just computed anew, so applying the configuration twice to a header with "S"
  // does not swap them back.
  if (header[header_field::PrintSide] == 'S')
    std::swap(parameters.horizontal_scale, parameters.vertical_scale);
}

bool ActiveIsLaser(const Editor& editor) {
  return formats::IsLaserConfiguration(HeaderConfigurationName(editor.files.panel_header));
}

}  // namespace editor::files
