#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/critical_error.h"

namespace platform {

// The printer port: BIOS printer output and DOS printer output append bytes, in order, to the
// printer device - a file (appended to), or a command that receives the stream on its standard
// input ("|command", run by /bin/sh). Bytes are passed on in pieces; a device that fails goes
// through the critical-error handler, and on Retry the same bytes are sent again, so none is
// lost. A print command that stops reading (it ended, or could not start) ends the stream
// instead: the rest is dropped, OutputByte and Flush return false, and Close tells why. While the handler is being asked (it reads a key, and reading a key flushes the printer)
// a flush waits for its answer instead of failing again.
class Printer {
 public:
  explicit Printer(std::string device);
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  void SetCriticalErrorHandler(CriticalErrorHandler handler);

  // Sends one byte. Returns false when the device failed and the handler answered Fail.
  bool OutputByte(std::uint8_t byte);
  // Passes the bytes sent so far on to the device. Returns false as OutputByte does.
  bool Flush();
  // Ends the stream: flushes and closes the device (a print command then runs to its end).
  // Returns why the print command of this stream failed - the first line it wrote on its
  // standard error, else its exit status or signal - or empty when it ended with status 0 (and
  // for a file). What the command wrote on its standard error also goes to this program's.
  std::string Close();

 private:
  bool OpenDevice();
  bool WriteAll();
  CriticalAnswer AskHandler();
  // Closes the stream and, for a command, waits for it and keeps why it failed in failure_.
  void EndDevice();

  std::string device_;
  CriticalErrorHandler handler_;
  std::vector<std::uint8_t> pending_;
  std::FILE* stream_ = nullptr;
  bool is_command_ = false;
  bool asking_handler_ = false;
  pid_t command_ = -1;
  std::FILE* command_errors_ = nullptr;  // the command's standard error, a file of no name
  std::string failure_;
  bool command_stopped_reading_ = false;  // set by a broken pipe, until Close
};

}  // namespace platform
