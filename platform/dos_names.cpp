/*
 * Turns DOS file names into forms that can be compared with host directory entries, using only the
 * arguments passed in, with no file access and no shared state. ParseDosPath cuts a typed name
 * into drive and components, and PickEntry chooses the host entry for one component. For searches,
 * PatternToFcbForm builds an 11-byte upper-case pattern, and MatchesPattern pads a host name the
 * same way and compares byte by byte. The name given to MatchesPattern should have passed
 * FitsEightThree, since the padding step silently cuts longer parts.
 */
#include "platform/dos_names.h"

#include <algorithm>

namespace platform {
namespace {

// Together these must equal the 11 bytes of FcbForm; NameChars is also the offset of the extension
// in it.
constexpr std::size_t NameChars = 8;
constexpr std::size_t ExtensionChars = 3;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Printable ASCII that DOS accepts in a file name; the dot only separates the extension.
bool IsNameChar(char c) {
  if (c <= ' ' || c > '~') return false;
  constexpr std::string_view Refused = "\"*+,./:;<=>?[\\]|";
  return Refused.find(c) == std::string_view::npos;
}

bool AllNameChars(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsNameChar);
}

// Copies one part of a pattern into its field of the FCB form.
void FillPatternPart(std::string_view part, char* field, std::size_t width) {
  for (std::size_t i = 0; i < width && i < part.size(); ++i) {
    if (part[i] == '*') {
      std::fill(field + i, field + width, '?');
      return;
    }
    field[i] = UpperChar(part[i]);
  }
}

FcbForm NameToFcbForm(std::string_view name) {
  FcbForm form;
  form.fill(' ');
  std::size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::copy_n(base.begin(), std::min(base.size(), NameChars), form.begin());
  if (dot != std::string_view::npos) {
    std::string_view extension = name.substr(dot + 1);
    std::copy_n(extension.begin(), std::min(extension.size(), ExtensionChars),
                form.begin() + NameChars);
  }
  return form;
}

// Blanks inside the text stay; text of blanks alone becomes empty.
std::string_view TrimTrailingBlanks(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

}  // namespace

DosPath ParseDosPath(std::string_view name) {
  // Cutting at the NUL comes first, so that blanks just before it count as trailing.
  name = name.substr(0, name.find('\0'));
  name = TrimTrailingBlanks(name);
  DosPath path;
  // Without a letter before it the colon stays in the first component, which IsDosComponent then
  // refuses.
  if (name.size() >= 2 && name[1] == ':') {
    char letter = UpperChar(name[0]);
    if (letter >= 'A' && letter <= 'Z') {
      path.drive = static_cast<std::uint8_t>(letter - 'A');
      name.remove_prefix(2);
    }
  }
  // Tested after the drive is removed, so "C:\SUB" is rooted and "C:SUB" is not.
  path.rooted = !name.empty() && IsSeparator(name.front());
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = start;
    while (end < name.size() && !IsSeparator(name[end])) ++end;
    if (end > start) path.components.emplace_back(name.substr(start, end - start));
    // Steps over the separator. After the last component this makes start size + 1, which ends the
    // loop.
    start = end + 1;
  }
  return path;
}

bool IsDosComponent(std::string_view component) {
  constexpr std::string_view Refused = "*?<>|\"+,;=[]:";
  // A name needs a base before its extension: ".PNL" (what "C:" or "SUB\" become with an
  // extension added) is no name, as on DOS, where it would be a hidden host file.
  if (component.starts_with('.') && component != "." && component != "..") return false;
  return !component.empty() && std::none_of(component.begin(), component.end(), [&](char c) {
    // The cast keeps bytes above 7Fh from comparing as negative where char is signed, which would
    // refuse them as control characters.
    return static_cast<unsigned char>(c) <= ' ' || c == 0x7F ||
           Refused.find(c) != std::string_view::npos;
  });
}

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), UpperChar);
  return upper;
}

bool FitsEightThree(std::string_view host_name) {
  std::size_t dot = host_name.find('.');
  std::string_view base = host_name.substr(0, dot);
  if (base.empty() || base.size() > NameChars || !AllNameChars(base)) return false;
  if (dot == std::string_view::npos) return true;
  std::string_view extension = host_name.substr(dot + 1);
  // A second dot lands in the extension and is refused there: "A.B.C" leaves "B.C". A trailing dot
  // fails as an empty extension.
  return !extension.empty() && extension.size() <= ExtensionChars && AllNameChars(extension);
}

std::optional<FcbForm> PatternToFcbForm(std::string_view pattern) {
  std::size_t dot = pattern.find('.');
  if (dot != std::string_view::npos && pattern.find('.', dot + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  FcbForm form;
  form.fill(' ');
  // Without a dot the extension stays blank, so "*" matches only names that have none.
  FillPatternPart(pattern.substr(0, dot), form.data(), NameChars);
  if (dot != std::string_view::npos) {
    FillPatternPart(pattern.substr(dot + 1), form.data() + NameChars, ExtensionChars);
  }
  return form;
}

bool MatchesPattern(const FcbForm& pattern, std::string_view name) {
  FcbForm form = NameToFcbForm(UpperAscii(name));
  for (std::size_t i = 0; i < form.size(); ++i) {
    if (pattern[i] != '?' && pattern[i] != form[i]) return false;
  }
  return true;
}

std::optional<std::string> PickEntry(std::span<const std::string> entries,
                                     std::string_view wanted) {
  std::string folded = UpperAscii(wanted);
  const std::string* pick = nullptr;
  for (const std::string& entry : entries) {
    if (entry == wanted) return entry;
    // Keeping the smallest makes the choice independent of the listing's order: "PLANTA.PNL" wins
    // over "Planta.pnl". The loop still runs on, as an exact match may follow.
    if (UpperAscii(entry) == folded && (pick == nullptr || entry < *pick)) pick = &entry;
  }
  if (pick == nullptr) return std::nullopt;
  return *pick;
}

std::optional<std::string> NameFromFcbField(std::span<const std::uint8_t, 11> field) {
  std::string_view bytes(reinterpret_cast<const char*>(field.data()), field.size());
  std::string_view base = TrimTrailingBlanks(bytes.substr(0, NameChars));
  std::string_view extension = TrimTrailingBlanks(bytes.substr(NameChars, ExtensionChars));
  // Blanks left inside a part fail here too, so "A B" is refused. Letter case is kept as found.
  if (base.empty() || !AllNameChars(base) || !AllNameChars(extension)) return std::nullopt;
  std::string name(base);
  if (!extension.empty()) {
    name += '.';
    name += extension;
  }
  return name;
}

}  // namespace platform
