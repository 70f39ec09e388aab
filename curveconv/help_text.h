/*
 * Holds the help text that main passes to AnswerHelpAndVersion before booting the machine; its
 * promise about replacement rests on ConvertCurveFile writing the file last.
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
        "generator, which is started as MIK21.OVL from the current directory. The file\n"
        "is replaced only when every symbol has been converted.\n",
};

}  // namespace curveconv
