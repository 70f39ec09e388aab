/*
 * Gives the file services a 16-bit result code in which None, being zero, means success; the
 * numbering follows DOS and has gaps, so no enumerator may be renumbered.
 */
#pragma once

#include <cstdint>

namespace platform {

// DOS error codes, with DOS's own numbers.
enum class DosError : std::uint16_t {
  None = 0,
  InvalidFunction = 1,
  FileNotFound = 2,
  PathNotFound = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  InvalidHandle = 6,
  ArenaTrashed = 7,
  InsufficientMemory = 8,
  InvalidBlock = 9,
  BadEnvironment = 10,
  BadFormat = 11,
  InvalidAccess = 12,
  InvalidDrive = 15,
  NoMoreFiles = 18,
  WriteProtected = 19,
  DriveNotReady = 21,
  WriteFault = 29,
  ReadFault = 30,
  GeneralFailure = 31,
  FileExists = 80,
};

}  // namespace platform
