#include "platform/print_screen_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace platform {
namespace {

volatile std::sig_atomic_t requested = 0;
int wake_read = -1;
int wake_write = -1;

void OnPrintScreenSignal(int) {
  const int saved_errno = errno;
  requested = 1;
  // The pipe never blocks: when it is full, the bytes already in it wake the wait.
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(wake_write, &byte, 1);
  errno = saved_errno;
}

}  // namespace

void InstallPrintScreenSignal() {
  if (wake_read < 0) {
    // Close-on-exec: a started program installs its own.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
      wake_read = ends[0];
      wake_write = ends[1];
    }
  }
  struct sigaction action {};
  action.sa_handler = OnPrintScreenSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGUSR1, &action, nullptr);
}

bool TakePrintScreenSignal() {
  // Emptied before the flag is looked at: a request after this leaves a byte for the next wait.
  char bytes[64];
  while (wake_read >= 0 && read(wake_read, bytes, sizeof bytes) > 0) {
  }
  if (requested == 0) return false;
  requested = 0;
  return true;
}

int PrintScreenSignalDescriptor() { return wake_read; }

}  // namespace platform
