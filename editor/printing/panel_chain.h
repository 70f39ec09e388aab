#pragma once

#include <array>
#include <cstddef>
#include <string>

// The chain of panels that a batch prints: each panel's header names the next panel by a
// 12-character name, blank-padded, which a first character of space or NUL leaves empty.
namespace editor::printing {

constexpr std::size_t ChainNameChars = 12;
using ChainName = std::array<char, ChainNameChars>;

// True when the name is empty: its first character a space or NUL.
bool IsBlankChainName(const ChainName& name);

// The file name a chain name stands for: the name up to its first space or NUL, with ".PNL"
// appended when none of its 12 characters is a ".".
std::string ChainFileName(const ChainName& name);

// True when the two names are the same panel: compared in upper case up to the first space,
// "." or NUL of each, so "pb.pnl" is "PB". An empty name equals no name.
bool SameChainPanel(const ChainName& a, const ChainName& b);

// True when the chain ends after printing `current`: the header's next panel is empty, or
// `current` is the last panel asked for.
bool ChainEndsAfter(const ChainName& current, const ChainName& next_panel,
                    const ChainName& last_panel);

}  // namespace editor::printing
