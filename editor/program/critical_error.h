#pragma once

#include "platform/critical_error.h"

namespace editor {
struct Editor;
}

namespace editor::program {

constexpr const char* CriticalErrorMessage = "Erro de entrada/saida. Corrija e tecle [ENTER].\a";

// The critical-error handler: clears the status line, shows the message with a bell and waits
// for a key through the BIOS, then puts the text cursor back. Any key answers Retry, so the
// failing operation is tried again once the user has corrected the fault (a drive door left
// open). Esc answers Fail: the operation returns its error, so a fault that can never be
// corrected (a damaged disk) can be abandoned instead of retried for ever.
platform::CriticalAnswer AnswerCriticalError(Editor& editor);

}  // namespace editor::program
