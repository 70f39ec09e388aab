#pragma once

#include <cstdint>

namespace platform {

// Waiting on a word of the machine's shared memory across processes (a futex on the shared
// mapping): one program waits until another changes the word and wakes it.

// Reads the word atomically.
std::uint32_t LoadShared(std::uint8_t* word);
// Writes the word atomically.
void StoreShared(std::uint8_t* word, std::uint32_t value);
// Adds one to the word, wakes every program waiting on it, and returns the word's new value.
std::uint32_t BumpAndWake(std::uint8_t* word);
// Sleeps while the word still holds `seen`, for at most `timeout_ms`.
void WaitWhileUnchanged(std::uint8_t* word, std::uint32_t seen, int timeout_ms);

}  // namespace platform
