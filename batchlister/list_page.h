#pragma once

#include <cstddef>

#include "batchlister/chain_list.h"
#include "batchlister/page_template.h"

// One page of the list on the text screen.
namespace batchlister {

// 19 entries in the left table, then 19 in the right.
constexpr std::size_t EntriesPerTable = 19;
constexpr std::size_t EntriesPerPage = 2 * EntriesPerTable;

// Pages needed for the list: entries divided by 38, rounded up.
std::size_t PageCount(const ChainList& list);

// The template with "Pag-pp/tt" (page = 0 for the first) and the entry lines of that page: the
// sequence number (three digits), panel name, configuration name, MX and MY. A NUL byte in an
// entry leaves the template's blank in its cell.
TextScreen BuildPage(const ChainList& list, std::size_t page);

}  // namespace batchlister
