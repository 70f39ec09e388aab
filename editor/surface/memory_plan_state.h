#pragma once

#include <array>
#include <cstdint>

namespace editor::surface {

// The DOS blocks claimed at start-up and kept for the whole run; 0 = not claimed.
struct MemoryPlan {
  std::array<std::uint16_t, 4> panel_blocks{};  // 2,560 paragraphs each: the drawing area
  std::uint16_t font_area = 0;                  // 1,536 paragraphs: the loaded font file
  std::uint16_t work_area = 0;                  // 1,536 paragraphs: text import, cuts, screens
  std::uint16_t points_area = 0;                // 1,024 paragraphs: the symbol library
};

constexpr std::uint16_t ProgramBlockParagraphs = 7168;
constexpr std::uint16_t PanelBlockParagraphs = 2560;
constexpr std::uint16_t FontAreaParagraphs = 1536;
constexpr std::uint16_t WorkAreaParagraphs = 1536;
constexpr std::uint16_t PointsAreaParagraphs = 1024;

}  // namespace editor::surface
