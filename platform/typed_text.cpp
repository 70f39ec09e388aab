/*
 * Turns UTF-8 text into key words in three stages: a decoder that eats the front of a view, a
 * lookup that gives the keys for one character, and a loop that joins the results in order. The
 * lookup tries the table of composed letters first and code page 437 second, so a letter found in
 * both is typed as accent and letter.
 */
#include "platform/typed_text.h"

#include "platform/cp437_text.h"

namespace platform {
namespace {

// A character and the two keys the editor composes it from; no accent for a letter the editor
// draws bare.
struct ComposedLetter {
  char32_t code_point;
  char accent;
  char letter;
};

constexpr char Acute = '\'';
constexpr char Grave = '`';
constexpr char Tilde = '~';
constexpr char Circumflex = '^';
constexpr char Cedilla = '\'';
// Zero marks an entry that types one key, so it must stay different from the accent characters
// above.
constexpr char Bare = 0;

constexpr ComposedLetter ComposedLetters[] = {
    {U'Á', Acute, 'A'},      {U'á', Acute, 'a'},      {U'É', Acute, 'E'},
    {U'é', Acute, 'e'},      {U'Í', Acute, 'I'},      {U'í', Acute, 'i'},
    {U'Ó', Acute, 'O'},      {U'ó', Acute, 'o'},      {U'Ú', Acute, 'U'},
    {U'ú', Acute, 'u'},      {U'À', Grave, 'A'},      {U'à', Grave, 'a'},
    {U'È', Grave, 'E'},      {U'è', Grave, 'e'},      {U'Ì', Grave, 'I'},
    {U'ì', Grave, 'i'},      {U'Ò', Grave, 'O'},      {U'ò', Grave, 'o'},
    {U'Ù', Grave, 'U'},      {U'ù', Grave, 'u'},      {U'Ã', Tilde, 'A'},
    {U'ã', Tilde, 'a'},      {U'Ẽ', Tilde, 'E'},      {U'ẽ', Tilde, 'e'},
    {U'Ĩ', Tilde, 'I'},      {U'ĩ', Tilde, 'i'},      {U'Õ', Tilde, 'O'},
    {U'õ', Tilde, 'o'},      {U'Ũ', Tilde, 'U'},      {U'ũ', Tilde, 'u'},
    {U'Â', Circumflex, 'A'}, {U'â', Circumflex, 'a'}, {U'Ê', Circumflex, 'E'},
    {U'ê', Circumflex, 'e'}, {U'Î', Circumflex, 'I'}, {U'î', Circumflex, 'i'},
    {U'Ô', Circumflex, 'O'}, {U'ô', Circumflex, 'o'}, {U'Û', Circumflex, 'U'},
    {U'û', Circumflex, 'u'}, {U'Ç', Cedilla, 'C'},    {U'ç', Cedilla, 'c'},
    {U'Ü', Bare, 'U'},       {U'ü', Bare, 'u'},
};

}  // namespace

std::optional<char32_t> TakeCodePoint(std::string_view& text) {
  // front() needs at least one byte, so callers check for empty text first, as KeysForText does.
  const auto lead = static_cast<unsigned char>(text.front());
  // The lead byte's high bits give the length of the sequence; a stray continuation byte (80h to
  // BFh) matches none of them and gets 0.
  const std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x06 ? 2
                             : (lead >> 4) == 0x0E ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
  if (length == 0 || length > text.size()) {
    text.remove_prefix(1);
    return std::nullopt;
  }
  // The mask keeps the lead's payload bits: 1Fh for two bytes, 0Fh for three, 07h for four. For
  // "ã" (C3h A3h) the lead leaves 3, and the next byte makes it 3 << 6 | 23h = E3h.
  char32_t code_point = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) {
      // Only the lead is dropped, so the byte that broke the sequence is looked at again as a
      // possible lead: C3h followed by "A" still types the "A".
      text.remove_prefix(1);
      return std::nullopt;
    }
    code_point = (code_point << 6) | (next & 0x3F);
  }
  text.remove_prefix(length);
  return code_point;
}

std::vector<KeyWord> KeysTyping(char32_t code_point) {
  for (const ComposedLetter& composed : ComposedLetters) {
    if (composed.code_point != code_point) continue;
    const KeyWord letter = KeyForCharacter(static_cast<std::uint8_t>(composed.letter));
    if (composed.accent == Bare) return {letter};
    return {KeyForCharacter(static_cast<std::uint8_t>(composed.accent)), letter};
  }
  if (const std::optional<std::uint8_t> character = UnicodeToCp437(code_point)) {
    return {KeyForCharacter(*character)};
  }
  return {};
}

std::vector<KeyWord> KeysForText(std::string_view utf8) {
  std::vector<KeyWord> typed;
  while (!utf8.empty()) {
    const std::optional<char32_t> code_point = TakeCodePoint(utf8);
    // TakeCodePoint removes at least one byte even when it fails, so skipping here cannot loop
    // forever.
    if (!code_point || *code_point < 0x20 || *code_point == 0x7F) continue;
    const std::vector<KeyWord> keys = KeysTyping(*code_point);
    typed.insert(typed.end(), keys.begin(), keys.end());
  }
  return typed;
}

}  // namespace platform
