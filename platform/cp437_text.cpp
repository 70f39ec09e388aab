#include "platform/cp437_text.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace platform {
namespace {

// Code page 437's characters 80h..FFh in Unicode.
constexpr std::array<char16_t, 128> UpperHalf{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// The letters of Latin-1 (C0h..FFh) without their marks; "?" where there is no letter. Code
// page 437 has many of them already (UnicodeToCp437 comes first): this names the base letter
// of the others, as Portuguese text shows ã and õ.
constexpr std::string_view Latin1BaseLetters =
    "AAAAAAACEEEEIIII"   // C0: À Á Â Ã Ä Å Æ Ç È É Ê Ë Ì Í Î Ï
    "DNOOOOO?OUUUUY??"   // D0: Ð Ñ Ò Ó Ô Õ Ö × Ø Ù Ú Û Ü Ý Þ ß
    "aaaaaaaceeeeiiii"   // E0
    "dnooooo?ouuuuy?y";  // F0: ð ñ ò ó ô õ ö ÷ ø ù ú û ü ý þ ÿ
static_assert(Latin1BaseLetters.size() == 64);

// Letters of Latin Extended-A that Portuguese and its neighbours write: ẽ ĩ ũ and their
// capitals, as pairs of the code point and its base letter.
constexpr std::array<std::pair<char32_t, char>, 6> ExtendedBaseLetters{{
    {0x1EBC, 'E'}, {0x1EBD, 'e'}, {0x0128, 'I'}, {0x0129, 'i'}, {0x0168, 'U'}, {0x0169, 'u'},
}};

}  // namespace

std::uint8_t Cp437ShownFor(char32_t code_point) {
  if (const std::optional<std::uint8_t> own = UnicodeToCp437(code_point)) return *own;
  if (code_point >= 0xC0 && code_point <= 0xFF) {
    return static_cast<std::uint8_t>(Latin1BaseLetters[code_point - 0xC0]);
  }
  for (const auto& [letter, base] : ExtendedBaseLetters) {
    if (letter == code_point) return static_cast<std::uint8_t>(base);
  }
  return '?';
}

char32_t Cp437ToUnicode(std::uint8_t code) {
  return code < 0x80 ? char32_t{code} : char32_t{UpperHalf[code - 0x80]};
}

std::optional<std::uint8_t> UnicodeToCp437(char32_t code_point) {
  if (code_point < 0x80) return static_cast<std::uint8_t>(code_point);
  for (std::size_t i = 0; i < UpperHalf.size(); ++i) {
    if (UpperHalf[i] == code_point) return static_cast<std::uint8_t>(0x80 + i);
  }
  return std::nullopt;
}

std::string Cp437ToUtf8(std::string_view cp437_text) {
  std::string out;
  for (char c : cp437_text) {
    // Every character of the code page lies below U+10000: at most three bytes.
    const char32_t code_point = Cp437ToUnicode(static_cast<std::uint8_t>(c));
    if (code_point < 0x80) {
      out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
      out += static_cast<char>(0xC0 | (code_point >> 6));
      out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (code_point >> 12));
      out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
  }
  return out;
}

}  // namespace platform
