// Writes the seed corpus of the printer stream fuzzer: small streams of each kind the editor
// sends, into the folder named on the command line.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: printer_stream_seeds FOLDER\n");
    return 2;
  }
  const std::string esc = "\x1b";
  const std::vector<std::string> seeds = {
      // Plain: ESC C, ESC A 8, ESC L lines, a form feed, the normal spacing.
      std::string(1, '\0') + esc + "C\x48" + esc + "A\x08" + esc + "L\x03\x00\x80\x41\xff\n\r" +
          esc + "L\x01\x00\x0f\r" + esc + "L\x01\x00\x0f" + esc + "A\x08\n\r\x0c" + esc + "A\x0c",
      // With a configuration: its own graphics and spacing commands.
      std::string(1, '\1') + "\x1c\x41\x08\x1c\x47\x02\x00\x81\x42\n\r" + esc + "J\x30" + esc +
          "*\x03\x02\x00\xaa\x55\n\r",
      // LaserJet raster on A4 sheets, plain and compressed rows.
      std::string(1, '\2') + std::string(3, '\0') + esc + "E" + std::string(3, '\0') + esc +
          "&l1E" + esc + "*t150R" + esc + "*r0A" + esc + "*b003W\xff\x00\x81" + esc +
          "*b2m4W\xff\xff\x00\x81" + esc + "*rB\x0c",
  };
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    std::ofstream(std::filesystem::path(argv[1]) / ("seed" + std::to_string(i)), std::ios::binary)
        << seeds[i];
  }
  return 0;
}
