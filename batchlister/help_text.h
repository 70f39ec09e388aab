/*
 * Holds the help text that main passes to AnswerHelpAndVersion; its "38 to a page" is typed by
 * hand and has to match EntriesPerPage.
 */
#pragma once

#include "platform/program_help.h"

namespace batchlister {

inline constexpr platform::ProgramHelp Help{
    .name = "miklote",
    .usage =
        "Usage: miklote [MACHINE OPTION]... PANEL\n"
        "The batch lister of MIK2D: shows the chain of panels a batch print follows from\n"
        "the panel file PANEL (.PNL when no extension is given), 38 to a page, with each\n"
        "panel's printer configuration and scales. Page Down and Page Up turn the\n"
        "pages, Esc ends.\n",
};

}  // namespace batchlister
