#pragma once

#include "formats/panel_layout.h"
#include "platform/mono_bitmap.h"

// The panel as a picture and back, for panel dumps and the panel tool.
namespace formats {

// The panel's first `width_px` columns (a multiple of 8, at most 1600) of all 768 rows.
platform::MonoBitmap PanelToBitmap(ConstPanelBlocks panel, int width_px);

// Clears the panel, then copies the part of `picture` that lies within its first `width_px`
// columns (a multiple of 8, at most 1600) and 768 rows into the panel's top-left corner.
void BitmapToPanel(const platform::MonoBitmap& picture, int width_px, PanelBlocks panel);

}  // namespace formats
