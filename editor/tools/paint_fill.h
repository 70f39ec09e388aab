#pragma once

#include <cstdint>
#include <span>

#include "editor/surface/surface_state.h"

// The paint tool's flood fill as a pure function over video memory, so that its exact result
// can be checked on small shapes.
namespace editor::tools {

// The seed stack holds entries 1..4249 of four bytes each (x, then y, little-endian words) in
// the scratch area; entry 0 is never used.
constexpr int SeedStackEntries = 4250;
constexpr std::size_t SeedEntryBytes = 4;

enum class FillResult : std::uint8_t { Complete = 0, Overflow = 1 };

// Sets to ink every blank pixel 4-connected to (seed_x, seed_y) inside `clip`, in `video` (the
// adapter's layout), by scanning runs right and then left from each seed and pushing one seed
// per blank run met above and below. `stack` is the scratch area that holds the seeds. Returns
// Overflow, at once and with the pixels filled so far left set, when a seed would be the
// 4,250th waiting one.
FillResult FloodFill(std::span<std::uint8_t> video, std::span<std::uint8_t> stack,
                     const surface::ClipWindow& clip, int seed_x, int seed_y);

}  // namespace editor::tools
