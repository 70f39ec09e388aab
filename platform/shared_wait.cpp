/*
 * Lets processes that map the same memory sleep on a 32-bit word and wake each other: the waiter
 * loads the word, then waits with the value it saw, and the other side bumps it.
 */
#include "platform/shared_wait.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cassert>
#include <climits>
#include <ctime>

namespace platform {
namespace {

std::atomic_ref<std::uint32_t> AsAtomic(std::uint8_t* word) {
  assert(reinterpret_cast<std::uintptr_t>(word) % 4 == 0);
  return std::atomic_ref<std::uint32_t>(*reinterpret_cast<std::uint32_t*>(word));
}

}  // namespace

std::uint32_t LoadShared(std::uint8_t* word) { return AsAtomic(word).load(); }

void StoreShared(std::uint8_t* word, std::uint32_t value) { AsAtomic(word).store(value); }

std::uint32_t BumpAndWake(std::uint8_t* word) {
  const std::uint32_t bumped = AsAtomic(word).fetch_add(1) + 1;
  // Not FUTEX_PRIVATE: the waiters are other processes mapping the same memory.
  syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(word), FUTEX_WAKE, INT_MAX, nullptr, nullptr,
          0);
  return bumped;
}

// Returns alike after a wake, a timeout, a signal or an already changed word, so the caller must
// load the word again. 1500 ms becomes 1 s and 500,000,000 ns.
void WaitWhileUnchanged(std::uint8_t* word, std::uint32_t seen, int timeout_ms) {
  timespec timeout{timeout_ms / 1000, (timeout_ms % 1000) * 1'000'000L};
  syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(word), FUTEX_WAIT, seen, &timeout, nullptr,
          0);
}

}  // namespace platform
