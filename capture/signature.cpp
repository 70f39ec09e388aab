/*
 * Searches the given bytes for the whole mark; a span shorter than eight bytes gives false.
 */
#include "capture/signature.h"

#include <algorithm>

namespace capture {

bool HoldsInstalledSignature(std::span<const std::uint8_t> handler_bytes) {
  return std::search(handler_bytes.begin(), handler_bytes.end(), InstalledSignature.begin(),
                     InstalledSignature.end()) != handler_bytes.end();
}

}  // namespace capture
