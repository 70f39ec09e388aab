#include "platform/printer.h"

#include <csignal>

namespace platform {
namespace {

constexpr std::size_t PieceBytes = 4096;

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
  if (is_command_) {
    // A print command that stops reading must show up as a failed write, not end this program.
    std::signal(SIGPIPE, SIG_IGN);
    stream_ = popen(device_.c_str() + 1, "w");
  } else {
    stream_ = std::fopen(device_.c_str(), "ab");
  }
  return stream_ != nullptr;
}

bool Printer::WriteAll() {
  if (!OpenDevice()) return false;
  if (std::fwrite(pending_.data(), 1, pending_.size(), stream_) != pending_.size() ||
      std::fflush(stream_) != 0) {
    // The device is broken: drop it, so a retry starts it again.
    if (is_command_) {
      pclose(stream_);
    } else {
      std::fclose(stream_);
    }
    stream_ = nullptr;
    return false;
  }
  pending_.clear();
  return true;
}

bool Printer::Flush() {
  if (pending_.empty() || asking_handler_) return true;
  while (!WriteAll()) {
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

void Printer::Close() {
  Flush();
  if (stream_ == nullptr) return;
  if (is_command_) {
    pclose(stream_);
  } else {
    std::fclose(stream_);
  }
  stream_ = nullptr;
}

}  // namespace platform
