#pragma once

namespace editor {
struct Editor;
}

namespace editor::files {

// Makes the configuration the panel header names the active one (falling back as
// ChooseConfiguration does, and writing the taken name into the header): its six field texts
// go into the field box and are parsed in order, a field that does not read keeping its
// parameters; MX and MY come from the header; the scales are recomputed, and exchanged for a
// sideways print.
void ApplyPrinterConfiguration(Editor& editor);

// True when the panel header names a LaserJet configuration.
bool ActiveIsLaser(const Editor& editor);

}  // namespace editor::files
