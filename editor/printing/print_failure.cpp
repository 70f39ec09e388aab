/*
 * Builds the one-line print error by cutting the reason first and then masking bytes one for one,
 * so the masking cannot change its length.
 */
#include "editor/printing/print_failure.h"

#include <algorithm>

#include "editor/ui/status_line.h"
#include "editor/ui/whole_file.h"

namespace editor::printing {
namespace {

constexpr std::string_view Prefix = "Erro na impressao: ";
constexpr std::string_view Suffix = "  Tecle [ENTER].";

}  // namespace

std::string PrintFailureMessage(std::string_view reason) {
  // With 77 columns, 19 go to the prefix and 16 to the suffix, leaving 42 bytes for the reason.
  const std::size_t room = ui::StatusTextColumns - Prefix.size() - Suffix.size();
  std::string shown(reason.substr(0, room));
  std::replace_if(
      shown.begin(), shown.end(),
      [](char c) { return c == '$' || static_cast<unsigned char>(c) < 0x20 ||
                          static_cast<unsigned char>(c) >= 0x7F; },
      '?');
  return std::string(Prefix) + shown + std::string(Suffix) + "\a";
}

void ShowPrintFailure(Editor& editor, std::string_view reason) {
  ui::ShowAndWait(editor, PrintFailureMessage(reason));
}

}  // namespace editor::printing
