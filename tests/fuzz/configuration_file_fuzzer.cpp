// Feeds arbitrary bytes to the editor as MIK.CNF, read by start-up's loader from the home
// directory. Whatever the file, the area must stay usable (a damaged file leaves the built-in
// one); then every configuration in it is made the active one, as a panel naming it is
// printed, and the print parameters it gives must stay within the ranges printing relies on.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "editor/files/configuration_file.h"
#include "editor/files/printer_configuration.h"
#include "formats/configuration_area.h"
#include "formats/configuration_records.h"
#include "fuzz_harness.h"

namespace {

namespace files = editor::files;

void CheckParameters(const formats::PrintParameters& parameters) {
  fuzz::Check(parameters.mx >= 1 && parameters.mx <= 20);
  fuzz::Check(parameters.my >= 1 && parameters.my <= 40);
  fuzz::Check(parameters.dh_length == 2 || parameters.dh_length == 3);
  fuzz::Check(parameters.hp > 50 && parameters.hp < 400);
  fuzz::Check(parameters.vp > 50);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  editor::Editor& editor = fuzz::FuzzEditor::Get().editor();
  editor.files.configurations = formats::BuiltInConfigurationArea();
  fuzz::ScratchDirectory::Get().Write(formats::ConfigurationFileName, {data, size});
  files::LoadConfigurationFile(editor);

  formats::ConfigurationArea& area = editor.files.configurations;
  fuzz::Check(formats::IsUsableConfigurationArea(area));
  const int count = formats::ConfigurationCount(area);
  for (int number = 1; number <= count; ++number) {
    const formats::ConfigurationName name = formats::RecordName(area, number);
    std::copy(name.begin(), name.end(),
              editor.files.panel_header.begin() + formats::header_field::Configuration);
    editor.printer.parameters = {};
    files::ApplyPrinterConfiguration(editor);
    CheckParameters(editor.printer.parameters);
    // The configuration taken is the first of that name.
    const auto taken = formats::FindConfiguration(area, {name.data(), name.size()});
    fuzz::Check(taken && *taken <= number);
  }
  return 0;
}
