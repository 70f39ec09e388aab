#pragma once

#include <cstdint>
#include <random>

#include "formats/panel_layout.h"

namespace bench {

// A full 1600 x 768 panel that looks like a technical drawing: a frame, a grid of thin lines,
// a diagonal, and blocks of text-like specks.
inline formats::PanelMemory DrawingPanel() {
  formats::PanelMemory panel;
  const formats::PanelBlocks blocks = panel.Blocks();
  std::mt19937 random(1234);
  for (int y = 0; y < formats::PanelRows; ++y) {
    const auto row = blocks.Row(y);
    if (y < 4 || y >= 764 || y % 96 == 0) {
      std::fill(row.begin(), row.end(), 0xFF);
      continue;
    }
    row[0] = 0xF0;
    row[199] = 0x0F;
    for (int x = 80; x < 1600; x += 160) {
      row[x / 8] |= 0x80;
    }
    const int diagonal = y * 2;
    row[diagonal / 8] |= 0x80 >> (diagonal % 8);
    if ((y / 12) % 5 == 2 && y % 12 < 8) {
      for (int x = 30; x < 90; ++x) {
        row[x] |= static_cast<std::uint8_t>(random() & random());
      }
    }
  }
  return panel;
}

// The worst case for the codec: every byte random.
inline formats::PanelMemory NoisePanel() {
  formats::PanelMemory panel;
  std::mt19937 random(99);
  for (int y = 0; y < formats::PanelRows; ++y) {
    for (auto& byte : panel.Blocks().Row(y)) {
      byte = static_cast<std::uint8_t>(random());
    }
  }
  return panel;
}

}  // namespace bench
