#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tools/pages/sheet_layout.h"
#include "tools/pictures/outline_trace.h"

namespace tools::mikpanel {

// A PDF of traced outlines laid on sheets: on each, the outlines of a picture of `measure`
// filled black by the non-zero rule where the layout puts the picture (within its window when
// there are several sheets), and the crop marks as 0.25-point hairlines.
std::vector<std::uint8_t> VectorPdf(std::span<const pictures::Outline> outlines,
                                    const pages::PictureMeasure& measure,
                                    const pages::SheetLayout& layout);

}  // namespace tools::mikpanel
