/*
 * Turns a termination signal into a wake-up in two stages. The handler stores the signal's number
 * and sends a byte down wake_pipe; a detached thread reads it, makes the termination descriptor
 * readable, bumps the key wait word and calls the display waker. The number is stored before the
 * byte is sent, so a program woken this way already finds TerminationRequested true.
 */
#include "platform/termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/shared_wait.h"

namespace platform {
namespace {

std::atomic<int> arrived_signal{0};
std::atomic<std::uint8_t*> key_wait_word{nullptr};
std::atomic<DisplayWaker> display_waker{nullptr};
// The handler only records the signal and writes a byte here: the rest happens on the watch
// thread, outside the handler's narrow world.
int wake_pipe[2] = {-1, -1};
// Written once by the watch thread and never read: readable from the first signal on.
int requested_pipe[2] = {-1, -1};

// The exchange succeeds only from 0, so the first signal is kept: SIGTERM followed by SIGINT still
// reports SIGTERM. errno is restored because write may change it under the interrupted code.
void OnTerminationSignal(int signal_number) {
  const int saved_errno = errno;
  int expected = 0;
  arrived_signal.compare_exchange_strong(expected, signal_number);
  const char byte = 1;
  [[maybe_unused]] const ssize_t wrote = write(wake_pipe[1], &byte, 1);
  errno = saved_errno;
}

void WatchThread() {
  for (;;) {
    char byte = 0;
    const ssize_t got = read(wake_pipe[0], &byte, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;
    if (requested_pipe[1] >= 0) {
      [[maybe_unused]] const ssize_t wrote = write(requested_pipe[1], &byte, 1);
      // The -1 keeps later signals from writing again; the unread byte stays in the pipe.
      close(std::exchange(requested_pipe[1], -1));
    }
    if (std::uint8_t* word = key_wait_word.load()) BumpAndWake(word);
    if (DisplayWaker waker = display_waker.load()) waker();
  }
}

}  // namespace

void WatchTerminationSignals() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (pipe2(wake_pipe, O_CLOEXEC) != 0) return;
    if (pipe2(requested_pipe, O_CLOEXEC) != 0) requested_pipe[0] = requested_pipe[1] = -1;
    // The pipe and its reader exist before the handlers do, so even an immediate signal has
    // somewhere to go.
    std::thread(WatchThread).detach();
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal_number : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal_number, &action, nullptr);
  });
}

bool TerminationRequested() { return arrived_signal.load() != 0; }

int TerminationSignal() { return arrived_signal.load(); }

int TerminationDescriptor() { return requested_pipe[0]; }

void SetKeyWaitWord(std::uint8_t* word) { key_wait_word.store(word); }

void SetDisplayWaker(DisplayWaker waker) { display_waker.store(waker); }

}  // namespace platform
