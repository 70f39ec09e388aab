#pragma once

#include <functional>

namespace platform {

// Hardware-like failures that DOS hands to the program's critical-error handler instead of
// returning an error code at once.
enum class CriticalKind {
  WriteProtected,  // a read-only medium or file system
  DriveNotReady,   // a drive letter with no directory behind it, a printer that cannot be reached
  ReadFault,       // an I/O error while reading
  WriteFault,      // an I/O error while writing (a full disk is not critical: writes come up short)
};

enum class CriticalDevice { Disk, Printer };

// The handler's answer: Retry repeats the failing operation; Fail makes it return its DOS error.
enum class CriticalAnswer { Retry, Fail };

// Installed by a program (the editor asks the user and retries); without one every critical
// error fails the operation.
using CriticalErrorHandler = std::function<CriticalAnswer(CriticalKind, CriticalDevice)>;

}  // namespace platform
