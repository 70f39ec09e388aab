#pragma once

#include <optional>

#include "platform/critical_error.h"
#include "platform/dos_error.h"

// How host failures (errno values) become DOS errors, and which of them DOS would first hand to
// the program's critical-error handler.
namespace platform {

// What the failing operation was doing with the medium; an I/O error is a read or a write fault.
enum class Transfer { Read, Write };

struct HostFailure {
  DosError error = DosError::None;
  // Set for the hardware-like failures: the handler is asked before `error` is returned.
  std::optional<CriticalKind> critical;
};

// A value, or the failure that kept it from being produced.
template <typename T>
struct HostOutcome {
  HostFailure failure;
  T value{};
  bool ok() const { return failure.error == DosError::None; }
};

// The DOS view of an errno from opening, creating, reading, writing or deleting. A full disk is
// not critical (DOS reports it as a short write); the caller of a write handles it before this.
HostFailure FailureForErrno(int error_number, Transfer transfer);

// The DOS error an operation returns when the handler answers Fail to a critical error.
DosError ErrorForCritical(CriticalKind kind);

}  // namespace platform
