#pragma once

#include <cstdint>

namespace platform {

// Waiting on a word of the machine's shared memory across processes (a futex on the shared
// mapping): one program waits until another changes the word and wakes it.

// Reads the word atomically.
std::uint32_t LoadShared(std::uint8_t* word);
// Adds one to the word and wakes every program waiting on it.
void BumpAndWake(std::uint8_t* word);
// Sleeps while the word still holds `seen`, for at most `timeout_ms`.
void WaitWhileUnchanged(std::uint8_t* word, std::uint32_t seen, int timeout_ms);

}  // namespace platform
