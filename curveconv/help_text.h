/*
 * Holds the constant help text that main passes on before the machine boots; main keeps its
 * promise of exit status 1 by testing for a non-empty failure text.
 */
#pragma once

#include "platform/program_help.h"

namespace curveconv {

inline constexpr platform::ProgramHelp Help{
    .name = "crvfix",
    .usage =
        "Usage: crvfix [MACHINE OPTION]... NAME\n"
        "Brings the symbol file NAME of an earlier version of MIK2D up to the current\n"
        "format: each symbol is scaled to symbol units and rebuilt by the curve\n"
        "generator, MIK21.OVL, started from the current directory, else from the\n"
        "editor's home. The file is replaced only when every symbol has been converted;\n"
        "a file left unconverted ends with exit status 1.\n",
};

}  // namespace curveconv
