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
      // A driver's dot-matrix stream: reset, pitches, a left margin, tab stops, vertical tabs,
      // a reassigned density, three passes a 216th of an inch apart.
      std::string(1, '\0') + esc + "@" + esc + "P" + esc + "l\x02" + esc + "D\x03\x05" +
          std::string(1, '\0') + "\t" + esc + "*\x03\x02" + std::string(1, '\0') + "\xff\x81\r" +
          "\x0f" + esc + "D\x07" + std::string(1, '\0') + "\x12" + esc + "M\t" + esc + "g\t" + esc +
          "A\x08" + esc + "B\x02\x05" + std::string(1, '\0') + "\x0b" + esc + "?K\x03" + esc +
          "K\x01" + std::string(1, '\0') + "\x80\r" + esc + "J\x01" + esc + "K\x01" +
          std::string(1, '\0') + "\x80\r" + esc + "J\x01" + esc + "$\x10" + std::string(1, '\0') +
          esc + "K\x01" + std::string(1, '\0') + "\x80\x0b\x0b\x0c",
      // A driver's LaserJet stream: a job header, page size and orientation, units, the cursor,
      // raster width and height, delta rows of both kinds, data of commands not drawn.
      std::string(1, '\0') + esc + "%-12345X@PJL\r\n@PJL ENTER LANGUAGE = PCL\r\n" + esc + "E" +
          esc + "&l2a1O" + esc + "&u600D" + esc + "*p+30x20Y" + esc + "&a72h144V" + esc + "*t600R" +
          esc + "*r10s2T" + esc + "*r1A" + esc + "*b3W\xf0" + std::string(1, '\0') + "\x0f" + esc +
          "*b3m2W\x01\xff" + esc + "*b0W" + esc + "*b9m4W\x08\xff\x80\x3c" + esc + "*b2y0W" + esc +
          "(s4W" + esc + "E\n\x0c" + esc + "&k1W" + esc + "*rC" + esc + "&l26A" + esc + "*r0A" +
          esc + "*b3m1W\x1f" + "\x0c",
  };
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    seeds_folder.Save("seed" + std::to_string(i), seeds[i]);
  }
}
