#pragma once

#include <cstdint>
#include <string_view>

#include "editor/ui/field_editor_buffer.h"

namespace editor::ui {

// The current file-name field: the text of the last field accepted (blank-padded) and its
// length. The file commands take the names they open from here.
struct FieldState {
  FieldText name = BlankFieldText();
  std::uint8_t length = 0;

  std::string_view Text() const { return {name.data(), length}; }
};

}  // namespace editor::ui
