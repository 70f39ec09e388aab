/*
 * Holds the name and usage text that main passes to AnswerHelpAndVersion before it boots the
 * machine and starts the capture program.
 */
#pragma once

#include "platform/program_help.h"

namespace capture {

inline constexpr platform::ProgramHelp Help{
    .name = "mikcop",
    .usage =
        "Usage: mikcop [MACHINE OPTION]... DRIVE\n"
        "The screen capture utility of MIK2D: takes over the Print Screen key and starts\n"
        "the shell; every press in a graphics mode saves the screen as MIKCOP_A.TEL,\n"
        "MIKCOP_B.TEL, ... in the current directory of DRIVE (A to D), screen files\n"
        "the editor reads.\n",
};

}  // namespace capture
