#pragma once

#include <cstddef>
#include <string>

namespace editor::text {

constexpr std::size_t ImportedBytesMax = 24000;  // one read into the work area

// The text import's state, kept across import runs (and restarts) so "Continuar" resumes: the
// text lies in the work area.
struct ImportState {
  std::size_t byte_count = 0;     // bytes read; 0 = no text loaded
  std::size_t read_position = 0;  // the next byte to set; 0 after a complete import
  // The full name of the text file; a host path may pass the 30 characters of a DOS one.
  std::string file_name;
};

}  // namespace editor::text
