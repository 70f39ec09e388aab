// Writes MIK.CNF holding the editor's built-in printer configurations, as the editor saves it
// (the 1,500-byte area and 36 zero bytes), for the installed home: an installed editor then
// finds a MIK.CNF there and has nothing to warn about at start.
#include <cstdio>
#include <fstream>

#include "formats/configuration_area.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT\n", argv[0]);
    return 2;
  }
  const auto file = formats::ConfigurationFileImage(formats::BuiltInConfigurationArea());
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  return out.good() ? 0 : 1;
}
