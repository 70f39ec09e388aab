#pragma once

#include <cstdint>

#include "platform/key_words.h"

namespace editor::program {

// What a key does in the main loop.
enum class MainKeyAction : std::uint8_t {
  Exit,             // Esc: the exit sequence
  Ignore,           // a character key other than "+"
  CommonKeys,       // "+" and the extended keys the common key handler knows or ignores
  Help,             // F1, and extended keys below 42h or from 80h that have no other use
  Menu,             // F2..F7: TELA, PAINEL, SIMBOLOS, DISCO, IMPRESSAO, UTILITARIOS
  NextColour,       // Alt+C
  TopMenu,          // Alt+F1
  MouseMenu,        // Alt+M
  MacroRecord,      // Alt+F5
  MacroPlay,        // Alt+F6
  MacroPlaySilent,  // Alt+F8
  UndoRedo,         // Ctrl+Z, Ctrl+Y: a step back or forward in the drawing's history
};

// The main loop's key table.
MainKeyAction ClassifyMainKey(platform::KeyWord key);

}  // namespace editor::program
