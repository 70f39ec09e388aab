/*
 * Decodes PSF console fonts, versions 1 and 2, into a PsfFont that keeps the glyph rows packed and
 * maps characters to glyph numbers. ParsePsfFont picks the version by the leading magic bytes;
 * that version's parser checks the header, fills in the dimensions, copies the glyphs and then
 * reads the Unicode table if a flag announces one. The order matters: the glyph size comes from
 * the dimensions, and the table's position from the size of the copied bitmaps. A font without a
 * table adds no characters to the map.
 */
#include "data/psf_font.h"

#include "data/file_bytes.h"

namespace data {
namespace {

// Console fonts are a few tens of kilobytes; anything far larger is not one.
constexpr std::size_t MaxFontBytes = 4 * 1024 * 1024;

constexpr std::uint8_t Psf1Magic0 = 0x36;
constexpr std::uint8_t Psf1Magic1 = 0x04;
constexpr std::uint8_t Psf1Mode512 = 0x01;
constexpr std::uint8_t Psf1ModeHasTable = 0x02;
constexpr std::uint8_t Psf1ModeHasSequences = 0x04;
constexpr std::uint16_t Psf1Separator = 0xFFFF;
constexpr std::uint16_t Psf1StartSequence = 0xFFFE;

constexpr std::uint32_t Psf2Magic = 0x864AB572;
constexpr std::size_t Psf2HeaderBytes = 32;
constexpr std::uint32_t Psf2HasUnicodeTable = 0x01;
constexpr std::uint8_t Psf2Separator = 0xFF;
constexpr std::uint8_t Psf2StartSequence = 0xFE;

// Little-endian. The caller must make sure that four bytes exist from `at` on. Each byte is
// widened to unsigned 32 bits first, so shifting a high byte by 24 cannot overflow a signed int.
std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
         std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

// The font's dimensions and glyph count must be set before the call, as the amount to copy is
// computed from them.
bool TakeGlyphs(std::span<const std::uint8_t> bytes, std::size_t at, PsfFont& font,
                std::string& error) {
  std::size_t glyph_bytes = static_cast<std::size_t>(font.height) * font.RowBytes();
  std::size_t total = glyph_bytes * static_cast<std::size_t>(font.glyph_count);
  // Comparing `at` first keeps the unsigned subtraction from wrapping when a header claims to be
  // longer than the file.
  if (at > bytes.size() || bytes.size() - at < total) {
    error = "the glyphs run past the end of the font";
    return false;
  }
  font.bitmaps.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      bytes.begin() + static_cast<std::ptrdiff_t>(at + total));
  return true;
}

// Version 1 table: 16-bit little-endian characters per glyph, 0xFFFE before sequences, 0xFFFF
// after each glyph's entries.
bool ReadPsf1Table(std::span<const std::uint8_t> bytes, std::size_t at, PsfFont& font,
                   std::string& error) {
  for (int glyph = 0; glyph < font.glyph_count; ++glyph) {
    bool in_sequence = false;
    for (;;) {
      // `at` never passes the end: TakeGlyphs has checked the table's start, and each step of two
      // bytes is checked here. The subtraction therefore cannot wrap.
      if (bytes.size() - at < 2) {
        error = "the Unicode table runs past the end of the font";
        return false;
      }
      auto value = static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
      at += 2;
      if (value == Psf1Separator) break;
      // From the first sequence to the end of the glyph's entries everything is skipped, because a
      // sequence stands for several characters together and the map is keyed by one.
      if (value == Psf1StartSequence) {
        in_sequence = true;
      } else if (!in_sequence) {
        font.glyph_of_character.emplace(char32_t{value}, glyph);
      }
    }
  }
  return true;
}

// One UTF-8 character at `at`; nothing when the bytes are not a well-formed character.
std::optional<char32_t> DecodeUtf8(std::span<const std::uint8_t> bytes, std::size_t& at) {
  // The caller guarantees that `at` is inside the data.
  std::uint8_t lead = bytes[at];
  int extra = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    value = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    value = lead & 0x07;
  } else {
    // A continuation byte (80h..BFh) or a byte from F8h up cannot start a character.
    return std::nullopt;
  }
  if (bytes.size() - at - 1 < static_cast<std::size_t>(extra)) return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    std::uint8_t next = bytes[at + i];
    if ((next & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds six bits: C3h A9h gives 3, then 3 x 64 + 29h = E9h.
    value = value << 6 | (next & 0x3F);
  }
  // The cursor moves only on success; after a failure it still points at the lead byte.
  at += 1 + extra;
  return value;
}

// Version 2 table: UTF-8 characters per glyph, 0xFE before sequences, 0xFF after each glyph.
bool ReadPsf2Table(std::span<const std::uint8_t> bytes, std::size_t at, PsfFont& font,
                   std::string& error) {
  for (int glyph = 0; glyph < font.glyph_count; ++glyph) {
    bool in_sequence = false;
    for (;;) {
      if (at >= bytes.size()) {
        error = "the Unicode table runs past the end of the font";
        return false;
      }
      std::uint8_t lead = bytes[at];
      // Both markers are tested before decoding. UTF-8 never uses FEh or FFh, so neither can be
      // mistaken for part of a character.
      if (lead == Psf2Separator) {
        ++at;
        break;
      }
      if (lead == Psf2StartSequence) {
        ++at;
        in_sequence = true;
        continue;
      }
      std::optional<char32_t> character = DecodeUtf8(bytes, at);
      if (!character) {
        error = "the Unicode table holds a malformed UTF-8 character";
        return false;
      }
      if (!in_sequence) font.glyph_of_character.emplace(*character, glyph);
    }
  }
  return true;
}

std::optional<PsfFont> ParsePsf1(std::span<const std::uint8_t> bytes, std::string& error) {
  if (bytes.size() < 4) {
    error = "the font header is truncated";
    return std::nullopt;
  }
  std::uint8_t mode = bytes[2];
  PsfFont font;
  // Version 1 stores no width, as its glyphs are always 8 pixels wide. Each row is thus one byte,
  // and byte 3 of the header is the height.
  font.width = 8;
  font.height = bytes[3];
  font.glyph_count = (mode & Psf1Mode512) ? 512 : 256;
  if (font.height == 0) {
    error = "the font has glyphs of height 0";
    return std::nullopt;
  }
  if (!TakeGlyphs(bytes, 4, font, error)) return std::nullopt;
  // Either flag announces the table, since sequences are stored in it too. With 256 glyphs of
  // height 16 it starts at byte 4 + 4,096 = 4,100.
  if ((mode & (Psf1ModeHasTable | Psf1ModeHasSequences)) &&
      !ReadPsf1Table(bytes, 4 + font.bitmaps.size(), font, error)) {
    return std::nullopt;
  }
  return font;
}

std::optional<PsfFont> ParsePsf2(std::span<const std::uint8_t> bytes, std::string& error) {
  if (bytes.size() < Psf2HeaderBytes) {
    error = "the font header is truncated";
    return std::nullopt;
  }
  std::uint32_t header_bytes = Read32(bytes, 8);
  std::uint32_t flags = Read32(bytes, 12);
  std::uint32_t count = Read32(bytes, 16);
  std::uint32_t glyph_bytes = Read32(bytes, 20);
  std::uint32_t height = Read32(bytes, 24);
  std::uint32_t width = Read32(bytes, 28);
  // Bounds that no console font comes near keep every product below in range.
  if (width == 0 || height == 0 || width > 64 || height > 128 || count == 0 || count > 65536) {
    error = "the font header gives an impossible glyph size or count";
    return std::nullopt;
  }
  // A header longer than 32 bytes is accepted and its extra bytes skipped, since the glyphs are
  // taken from header_bytes on. Rows are padded to whole bytes, so a 12 x 24 glyph must give 24 x
  // 2 = 48.
  if (header_bytes < Psf2HeaderBytes || glyph_bytes != height * ((width + 7) / 8)) {
    error = "the font header is inconsistent";
    return std::nullopt;
  }
  PsfFont font;
  font.width = static_cast<int>(width);
  font.height = static_cast<int>(height);
  font.glyph_count = static_cast<int>(count);
  if (!TakeGlyphs(bytes, header_bytes, font, error)) return std::nullopt;
  if ((flags & Psf2HasUnicodeTable) &&
      !ReadPsf2Table(bytes, header_bytes + font.bitmaps.size(), font, error)) {
    return std::nullopt;
  }
  return font;
}

}  // namespace

// Leftmost pixel in bit 7. In an 8 x 16 font, row 3 of glyph 2 is byte 2 x 16 + 3 = 35. Nothing is
// range-checked, so the caller must keep the glyph number and coordinates within the font.
bool PsfFont::Pixel(int glyph, int x, int y) const {
  std::size_t row = (static_cast<std::size_t>(glyph) * height + y) * RowBytes();
  return (bitmaps[row + x / 8] >> (7 - x % 8)) & 1;
}

std::optional<int> PsfFont::GlyphOf(char32_t character) const {
  auto found = glyph_of_character.find(character);
  if (found == glyph_of_character.end()) return std::nullopt;
  return found->second;
}

// The lengths are tested before the magic bytes are read, so empty or very short input ends in the
// error below.
std::optional<PsfFont> ParsePsfFont(std::span<const std::uint8_t> bytes, std::string& error) {
  if (bytes.size() >= 2 && bytes[0] == Psf1Magic0 && bytes[1] == Psf1Magic1) {
    return ParsePsf1(bytes, error);
  }
  if (bytes.size() >= 4 && Read32(bytes, 0) == Psf2Magic) return ParsePsf2(bytes, error);
  error = "not a PSF console font";
  return std::nullopt;
}

std::optional<PsfFont> ReadPsfFile(const std::string& path, std::string& error) {
  std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(path, MaxFontBytes, error);
  if (!bytes) return std::nullopt;
  std::optional<PsfFont> font = ParsePsfFont(*bytes, error);
  // Only parsing errors get the path added here; a failed read returns earlier with its own
  // message.
  if (!font) error = path + ": " + error;
  return font;
}

}  // namespace data
