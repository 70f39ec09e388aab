#pragma once

#include <cstdint>

#include "capture/capture_file.h"
#include "platform/real_memory.h"

namespace platform {
class Machine;
}

namespace capture {

// What the Print Screen handler keeps between presses.
struct CaptureState {
  std::uint8_t drive = 1;            // target drive, 1 = A:
  char letter = FirstCaptureLetter;  // of the next capture file
  platform::SegOff fcb;              // room for a file control block in the program's memory
};

// The Print Screen handler: in a CGA graphics mode (4 or 6) writes the adapter's memory from
// offset 0 as MIKCOP_x.TEL on the target drive through an FCB, record by record from video
// memory, and moves on to the next letter; in any other mode it does nothing at all. A file that
// cannot be created is skipped without a word; one that cannot be written whole or closed shows
// "Erro. gravacao do mikkop_?.tel". The disk transfer address is the same afterwards.
void CaptureScreen(platform::Machine& machine, CaptureState& state);

}  // namespace capture
