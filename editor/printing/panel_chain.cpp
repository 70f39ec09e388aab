/*
 * Decides which file a chain name stands for and whether a batch goes on after a panel. It works
 * on the names alone and keeps no state. The file name keeps an extension that the name carries,
 * while the comparison stops before it.
 */
#include "editor/printing/panel_chain.h"

#include <algorithm>
#include <string_view>

namespace editor::printing {
namespace {

constexpr std::string_view PanelExtension = ".PNL";

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The part of the name that the comparison looks at.
std::string_view ComparedPart(const ChainName& name) {
  // A name that fills all 12 characters has no end mark; the search then yields the array's end.
  const auto end = std::find_if(name.begin(), name.end(),
                                [](char c) { return c == ' ' || c == '.' || c == '\0'; });
  return {name.data(), static_cast<std::size_t>(end - name.begin())};
}

}  // namespace

bool IsBlankChainName(const ChainName& name) { return name[0] == ' ' || name[0] == '\0'; }

std::string ChainFileName(const ChainName& name) {
  const auto end =
      std::find_if(name.begin(), name.end(), [](char c) { return c == ' ' || c == '\0'; });
  std::string file(name.begin(), end);
  // "PB" becomes "PB.PNL", while "PB.OLD" stays as it is.
  if (std::find(name.begin(), name.end(), '.') == name.end()) file += PanelExtension;
  return file;
}

bool SameChainPanel(const ChainName& a, const ChainName& b) {
  const std::string_view left = ComparedPart(a);
  const std::string_view right = ComparedPart(b);
  if (left.empty() || right.empty() || left.size() != right.size()) return false;
  return std::equal(left.begin(), left.end(), right.begin(),
                    [](char x, char y) { return Upper(x) == Upper(y); });
}

bool ChainEndsAfter(const ChainName& current, const ChainName& next_panel,
                    const ChainName& last_panel) {
  // A blank last panel matches nothing, so the chain then runs until a header names no next panel.
  return IsBlankChainName(next_panel) || SameChainPanel(current, last_panel);
}

}  // namespace editor::printing
