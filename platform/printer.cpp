#include "platform/printer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t PieceBytes = 4096;
// How much of a failed command's standard error is read back: its first line is what is told.
constexpr std::size_t ErrorTextBytes = 4096;

// The first line of `text` that holds more than blanks, without its line end.
std::string FirstLine(const std::string& text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") != std::string::npos) return line;
    start = end + 1;
  }
  return {};
}

}  // namespace

Printer::Printer(std::string device)
    : device_(std::move(device)), is_command_(!device_.empty() && device_[0] == '|') {}

Printer::~Printer() {
  handler_ = nullptr;  // nobody is left to answer a failing device
  Close();
}

void Printer::SetCriticalErrorHandler(CriticalErrorHandler handler) {
  handler_ = std::move(handler);
}

bool Printer::OpenDevice() {
  if (stream_ != nullptr) return true;
  if (!is_command_) {
    stream_ = std::fopen(device_.c_str(), "ab");
    return stream_ != nullptr;
  }
  // A print command that stops reading must show up as a failed write, not end this program.
  std::signal(SIGPIPE, SIG_IGN);
  failure_.clear();
  command_errors_ = std::tmpfile();
  int input[2];
  if (command_errors_ == nullptr || pipe2(input, O_CLOEXEC) != 0) {
    if (command_errors_ != nullptr) std::fclose(command_errors_);
    command_errors_ = nullptr;
    failure_ = std::strerror(errno);
    return false;
  }
  const int errors_fd = fileno(command_errors_);
  fcntl(errors_fd, F_SETFD, FD_CLOEXEC);  // only the command's standard error holds it
  command_ = fork();
  if (command_ == 0) {
    dup2(input[0], STDIN_FILENO);
    dup2(errors_fd, STDERR_FILENO);
    execl("/bin/sh", "sh", "-c", device_.c_str() + 1, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(input[0]);
  if (command_ < 0) {
    close(input[1]);
    failure_ = std::strerror(errno);
    EndDevice();
    return false;
  }
  stream_ = fdopen(input[1], "w");
  if (stream_ == nullptr) close(input[1]);
  return stream_ != nullptr;
}

void Printer::EndDevice() {
  if (stream_ != nullptr) std::fclose(stream_);
  stream_ = nullptr;
  if (!is_command_) return;
  int status = 0;
  if (command_ > 0) {
    while (waitpid(command_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  const bool ran = command_ > 0;
  command_ = -1;
  std::string errors;
  if (command_errors_ != nullptr) {
    std::rewind(command_errors_);
    errors.resize(ErrorTextBytes);
    errors.resize(std::fread(errors.data(), 1, errors.size(), command_errors_));
    std::fclose(command_errors_);
    command_errors_ = nullptr;
    // A user at a terminal still sees what the command said.
    std::fwrite(errors.data(), 1, errors.size(), stderr);
  }
  if (!ran) return;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
  failure_ = FirstLine(errors);
  if (!failure_.empty()) return;
  failure_ = WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                               : "signal " + std::to_string(WTERMSIG(status));
}

bool Printer::WriteAll() {
  if (!OpenDevice()) return false;
  if (std::fwrite(pending_.data(), 1, pending_.size(), stream_) != pending_.size() ||
      std::fflush(stream_) != 0) {
    // A command that stopped reading has ended this job, whether it had started or not: its
    // exit tells why, at Close. Anything else is a broken device: drop it, so a retry starts it
    // again.
    command_stopped_reading_ = is_command_ && errno == EPIPE;
    EndDevice();
    if (command_stopped_reading_) pending_.clear();
    return false;
  }
  pending_.clear();
  return true;
}

bool Printer::Flush() {
  if (command_stopped_reading_) {
    pending_.clear();  // the rest of the job has no reader
    return false;
  }
  if (pending_.empty() || asking_handler_) return true;
  while (!WriteAll()) {
    if (command_stopped_reading_) return false;
    if (!handler_ || AskHandler() == CriticalAnswer::Fail) {
      pending_.clear();  // the program was told these bytes failed
      return false;
    }
  }
  return true;
}

CriticalAnswer Printer::AskHandler() {
  // The mark is taken down however the handler ends: it may unwind the program's stack.
  struct Asking {
    explicit Asking(bool& mark) : mark_(mark) { mark_ = true; }
    ~Asking() { mark_ = false; }
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;
    bool& mark_;
  } asking(asking_handler_);
  return handler_(CriticalKind::DriveNotReady, CriticalDevice::Printer);
}

bool Printer::OutputByte(std::uint8_t byte) {
  pending_.push_back(byte);
  if (pending_.size() < PieceBytes) return true;
  return Flush();
}

std::string Printer::Close() {
  Flush();
  EndDevice();
  command_stopped_reading_ = false;
  return std::exchange(failure_, std::string());
}

}  // namespace platform
