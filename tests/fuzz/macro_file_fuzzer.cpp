// Feeds arbitrary bytes to the editor as a macro file (.MAC): Alt+F6's prompt is answered with
// the file's name, and the macro is then played through the key reader until its playback
// ends. A file over 20,000 bytes must be refused; any other must play exactly its key words in
// order (the pause marker pausing, not played), up to its first zero word or the 20,000-byte
// limit, a last odd byte playing as a character key.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor/ui/key_reader.h"
#include "editor/ui/macro_buffer.h"
#include "editor/ui/macro_commands.h"
#include "fuzz_harness.h"

namespace {

namespace ui = editor::ui;

// The keys a playback of `file` gives, from its words as the buffer holds them.
std::vector<platform::KeyWord> ExpectedKeys(const std::uint8_t* file, std::size_t size) {
  std::vector<std::uint8_t> buffer(ui::MacroLimitBytes, 0);
  std::copy_n(file, size, buffer.begin());
  std::vector<platform::KeyWord> keys;
  for (std::size_t at = 0; at < buffer.size(); at += 2) {
    const auto key = static_cast<platform::KeyWord>(buffer[at] | buffer[at + 1] << 8);
    if (key == 0) break;
    if (key != ui::PauseMarker) keys.push_back(key);
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzEditor& fuzz_editor = fuzz::FuzzEditor::Get();
  editor::Editor& editor = fuzz_editor.editor();
  fuzz::ScratchDirectory::Get().Write("FUZZ.MAC", {data, size});
  // Esc closes the list of macro files that the prompt opens; then the name.
  fuzz_editor.TypeKeys("Esc \"FUZZ\" Enter");
  try {
    if (!ui::PlayMacroFile(editor, ui::Playback::Shown)) {
      fuzz::Check(size > ui::MacroLimitBytes);
      return 0;
    }
    fuzz::Check(size <= ui::MacroLimitBytes);
    std::vector<platform::KeyWord> played;
    // The key read that meets the end of the macro reads the keyboard instead (an Enter).
    for (;;) {
      const platform::KeyWord key = ui::ReadKey(editor, ui::KeyMode::Normal);
      if (editor.key_reader.macro.state == ui::MacroState::Off) break;
      played.push_back(key);
    }
    fuzz::Check(played == ExpectedKeys(data, size));
  } catch (const platform::ProgramExit&) {
    // The pauses took every Enter the run had: the next run gets a new machine.
    ui::EndPlayback(editor);
  }
  return 0;
}
