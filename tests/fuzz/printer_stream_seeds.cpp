// Seeds for the printer stream fuzzer: small streams of each kind the editor sends.

#include <string>
#include <vector>

#include "fuzz_harness.h"

void fuzz::WriteSeeds(SeedDirectory& seeds_folder) {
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
    seeds_folder.Save("seed" + std::to_string(i), seeds[i]);
  }
}
