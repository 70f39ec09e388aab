/*
 * Holds the program name and usage text that main passes to AnswerHelpAndVersion before it boots
 * the machine, so help needs no caller's addresses.
 */
#pragma once

#include "platform/program_help.h"

namespace curvegen {

inline constexpr platform::ProgramHelp Help{
    .name = "mik21.ovl",
    .usage =
        "Usage: mik21.ovl [MACHINE OPTION]... N1 N2 N3 N4 N5 N6\n"
        "The curve generator of MIK2D. The editor and crvfix start it with six numbers,\n"
        "the addresses of a symbol record, of the free end of a symbol library and of a\n"
        "message buffer in their memory; it smooths the symbol in place and answers in\n"
        "the buffer. It is not meant to be started by hand.\n",
};

}  // namespace curvegen
