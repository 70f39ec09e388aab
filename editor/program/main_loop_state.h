#pragma once

#include <cstdint>

namespace editor::program {

// What the main loop's own keys keep between turns.
struct MainLoopState {
  std::uint8_t colour = 0;  // the drawing colour number of Alt+C, 0..15
};

}  // namespace editor::program
