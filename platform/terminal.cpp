/*
 * Carries console text out and keys in over the standard streams. Output is converted to UTF-8 and
 * written until done or failed. For input, ReadKey holds the terminal in raw mode, gathers the
 * bytes of one key and has DecodeKey turn them into a key word; bytes that decode to nothing are
 * dropped and the wait starts again.
 */
#include "platform/terminal.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

#include "platform/cp437_text.h"

namespace platform::terminal {
namespace {

struct EscapeSequence {
  std::string_view bytes;
  KeyWord key;
};

// Matched as whole strings. Apart from the lone Esc, no entry is the beginning of another, so a
// reader may stop at the first match.
constexpr std::array<EscapeSequence, 34> EscapeSequences{{
    {"\x1b[A", keys::Up},
    {"\x1b[B", keys::Down},
    {"\x1b[C", keys::Right},
    {"\x1b[D", keys::Left},
    {"\x1bOA", keys::Up},
    {"\x1bOB", keys::Down},
    {"\x1bOC", keys::Right},
    {"\x1bOD", keys::Left},
    {"\x1b[H", keys::Home},
    {"\x1b[F", keys::End},
    {"\x1b[1~", keys::Home},
    {"\x1b[4~", keys::End},
    {"\x1b[2~", keys::Ins},
    {"\x1b[3~", keys::Del},
    {"\x1b[5~", keys::PgUp},
    {"\x1b[6~", keys::PgDn},
    {"\x1b[Z", keys::ShiftTab},
    {"\x1bOP", keys::FunctionKey(1)},
    {"\x1bOQ", keys::FunctionKey(2)},
    {"\x1bOR", keys::FunctionKey(3)},
    {"\x1bOS", keys::FunctionKey(4)},
    {"\x1b[11~", keys::FunctionKey(1)},
    {"\x1b[12~", keys::FunctionKey(2)},
    {"\x1b[13~", keys::FunctionKey(3)},
    {"\x1b[14~", keys::FunctionKey(4)},
    {"\x1b[15~", keys::FunctionKey(5)},
    {"\x1b[17~", keys::FunctionKey(6)},
    {"\x1b[18~", keys::FunctionKey(7)},
    {"\x1b[19~", keys::FunctionKey(8)},
    {"\x1b[20~", keys::FunctionKey(9)},
    {"\x1b[21~", keys::FunctionKey(10)},
    {"\x1b[[A", keys::FunctionKey(1)},
    {"\x1b[[B", keys::FunctionKey(2)},
    {"\x1b", keys::Esc},
}};

// Puts a terminal into raw mode for the life of the object.
class RawMode {
 public:
  RawMode() {
    // When input is a pipe or file, active_ stays false and the destructor changes nothing.
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved_) != 0) return;
    termios raw = saved_;
    // Without ISIG, Ctrl+C arrives as byte 03h instead of raising a signal; without ICRNL below,
    // Enter arrives as a carriage return.
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    active_ = tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
  }
  ~RawMode() {
    if (active_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
  }
  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;

 private:
  termios saved_{};
  bool active_ = false;
};

// Waits for input on standard input; false on timeout or signal.
bool WaitReadable(int timeout_ms, bool* interrupted) {
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  int ready = poll(&fd, 1, timeout_ms);
  if (ready < 0 && errno == EINTR && interrupted != nullptr) *interrupted = true;
  return ready > 0;
}

}  // namespace

void Write(std::string_view cp437_text) {
  const std::string out = Cp437ToUtf8(cp437_text);
  std::size_t done = 0;
  // A write may take just part of the text, so the loop goes on from `done`. On an error other
  // than EINTR the rest is dropped.
  while (done < out.size()) {
    ssize_t written = ::write(STDOUT_FILENO, out.data() + done, out.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    done += static_cast<std::size_t>(written);
  }
}

std::optional<KeyWord> DecodeKey(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  if (bytes[0] == '\x1b') {
    for (const EscapeSequence& sequence : EscapeSequences) {
      if (sequence.bytes == bytes) return sequence.key;
    }
    return std::nullopt;
  }
  if (bytes.size() != 1) return std::nullopt;
  auto byte = static_cast<std::uint8_t>(bytes[0]);
  switch (byte) {
    case '\r':
    case '\n':
      return keys::Enter;
    case 0x7F:
    case 0x08:
      return keys::Backspace;
    case '\t':
      return keys::Tab;
    case 0x03:
      return keys::CtrlC;
    default:
      return KeyForCharacter(byte);
  }
}

std::optional<KeyWord> ReadKey(bool* interrupted) {
  RawMode raw;
  while (true) {
    // With no time limit, false means a signal or an error. A caller that passes no flag keeps
    // waiting through signals. The flag is set here but not cleared, so the caller must clear it
    // beforehand.
    if (!WaitReadable(-1, interrupted)) {
      if (interrupted != nullptr && *interrupted) return std::nullopt;
      continue;
    }
    char first = 0;
    ssize_t got = ::read(STDIN_FILENO, &first, 1);
    if (got == 0) return std::nullopt;
    if (got < 0) {
      if (errno == EINTR && interrupted != nullptr) {
        *interrupted = true;
        return std::nullopt;
      }
      continue;
    }
    std::string bytes(1, first);
    // The rest of an escape sequence follows at once; a lone Esc is followed by nothing.
    while (bytes[0] == '\x1b' && bytes.size() < 6 && WaitReadable(30, nullptr)) {
      char next = 0;
      if (::read(STDIN_FILENO, &next, 1) != 1) break;
      bytes += next;
      // For the Up key, Esc and "[" match nothing yet, so reading goes on; "A" completes the
      // sequence and ends the loop without another 30 ms wait. The limit of 6 bytes leaves room
      // for the longest entry, which has 5.
      if (DecodeKey(bytes) && bytes.size() > 1) break;
    }
    if (auto key = DecodeKey(bytes)) return key;
  }
}

}  // namespace platform::terminal
