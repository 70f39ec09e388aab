/*
 * Holds the program's name and usage text as compile-time constants in the form the platform's
 * help takes.
 */
#pragma once

#include "platform/program_help.h"

namespace editor {

// The usage is one literal joined from the quoted lines, so each line needs its own "\n". Sizes,
// file names and options are written out by hand and must be changed here when the program's
// change.
inline constexpr platform::ProgramHelp Help{
    .name = "mik2d",
    .usage =
        "Usage: mik2d [MACHINE OPTION]... [--dump-panel FILE] [PANEL]\n"
        "MIK2D, a keyboard-driven monochrome technical-drawing editor: panels of up to\n"
        "1600 x 768 pixels edited through a 640 x 192 window, with screen and panel tools,\n"
        "text, symbols and printing. The editor finds its home (the default font\n"
        "CARTA3.LET, MIK.CNF, MIK21.OVL, MIKLOTE) along PATH, in the current directory,\n"
        "then beside the running program. A PANEL file named is read at start, as\n"
        "DISCO Painel Ler reads it.\n"
        "\n"
        "  --dump-panel FILE   at the end, write the panel as a picture (.png or .pbm)\n"
        "  -h                  the same as --help\n",
};

}  // namespace editor
