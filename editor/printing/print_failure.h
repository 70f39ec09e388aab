#pragma once

#include <string>
#include <string_view>

namespace editor {
struct Editor;
}

// A print command that could not start or ended with a failure, told on the status line: a user
// at the window sees no terminal.
namespace editor::printing {

// "Erro na impressao: REASON  Tecle [ENTER]." (with a bell) within the status line's 77 columns:
// REASON (the first line the command wrote on its standard error) cut to fit, and every byte
// the console cannot show as such (a control or non-ASCII byte, the "$" that ends a DOS print
// string) as "?".
std::string PrintFailureMessage(std::string_view reason);

// Shows the message on a cleared status line and waits for a key.
void ShowPrintFailure(Editor& editor, std::string_view reason);

}  // namespace editor::printing
