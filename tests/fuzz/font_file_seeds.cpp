// Seeds for the font file: fonts laid out by the system's own font writer, one with a single
// alphabet and one with four alphabets of every column size (1 to 4 bytes).

#include <stdexcept>
#include <string>
#include <vector>

#include "data/font_file_writer.h"
#include "fuzz_harness.h"

namespace {

// Glyphs that differ by code: a frame, and a bar whose height follows the code.
data::FontAlphabet Alphabet(int width, int height) {
  data::FontAlphabet alphabet{width, height, {}};
  const std::uint32_t full = height == 32 ? 0xFFFFFFFFu : (1u << height) - 1;
  for (int code = 0; code < data::FontGlyphCount; ++code) {
    for (int column = 0; column < width; ++column) {
      const bool edge = column == 0 || column == width - 1;
      const std::uint32_t bar = full >> (code % height);
      alphabet.columns.push_back(code == 0 ? 0 : edge ? full : (bar | 1u | (1u << (height - 1))));
    }
  }
  return alphabet;
}

data::ColumnBitmap Sample(int width, int height) {
  return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width), 1)};
}

void SaveFont(fuzz::SeedDirectory& seeds, const std::string& name,
              const std::vector<data::FontAlphabet>& alphabets) {
  std::vector<data::ColumnBitmap> samples;
  for (const data::FontAlphabet& alphabet : alphabets)
    samples.push_back(Sample(4, alphabet.height));
  std::string error;
  const auto file = data::EncodeFontFile(alphabets, samples, error);
  if (!file) throw std::runtime_error(name + ": " + error);
  seeds.Save(name, *file);
}

}  // namespace

void fuzz::WriteSeeds(SeedDirectory& seeds) {
  SaveFont(seeds, "one.let", {Alphabet(8, 12)});
  SaveFont(seeds, "four.let",
           {Alphabet(6, 8), Alphabet(8, 14), Alphabet(10, 24), Alphabet(12, 32)});
}
