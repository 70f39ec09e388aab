/*
 * Translates errno values into DOS errors and marks those that go to the critical-error handler
 * first. FailureForErrno pairs each critical kind with a DOS error, and ErrorForCritical maps the
 * kind back to that same error, so a change to one switch must be matched in the other.
 */
#include "platform/host_errors.h"

#include <cerrno>

namespace platform {

HostFailure FailureForErrno(int error_number, Transfer transfer) {
  switch (error_number) {
    case 0:
      // Zero gives the default failure, whose error is None, which HostOutcome::ok() takes as
      // success.
      return {};
    case ENOENT:
      return {DosError::FileNotFound, std::nullopt};
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return {DosError::PathNotFound, std::nullopt};
    case EACCES:
    case EPERM:
    case EISDIR:
    case EEXIST:
    case EBUSY:
    case ETXTBSY:
    // A directory with no room for another entry: DOS refuses the create the same way.
    case ENOSPC:
    case EDQUOT:
      return {DosError::AccessDenied, std::nullopt};
    case EMFILE:
    case ENFILE:
      return {DosError::TooManyOpenFiles, std::nullopt};
    case EBADF:
      return {DosError::InvalidHandle, std::nullopt};
    case EROFS:
      return {DosError::WriteProtected, CriticalKind::WriteProtected};
    case ENOMEDIUM:
    case ENXIO:
    case ENODEV:
      return {DosError::DriveNotReady, CriticalKind::DriveNotReady};
    case EIO:
      // The transfer direction matters only for EIO; the other cases give the same result for
      // reads and writes.
      return transfer == Transfer::Read
                 ? HostFailure{DosError::ReadFault, CriticalKind::ReadFault}
                 : HostFailure{DosError::WriteFault, CriticalKind::WriteFault};
    default:
      return {DosError::GeneralFailure, std::nullopt};
  }
}

DosError ErrorForCritical(CriticalKind kind) {
  switch (kind) {
    case CriticalKind::WriteProtected:
      return DosError::WriteProtected;
    case CriticalKind::DriveNotReady:
      return DosError::DriveNotReady;
    case CriticalKind::ReadFault:
      return DosError::ReadFault;
    case CriticalKind::WriteFault:
      return DosError::WriteFault;
  }
  // Reached only by a value outside the four listed kinds.
  return DosError::GeneralFailure;
}

}  // namespace platform
