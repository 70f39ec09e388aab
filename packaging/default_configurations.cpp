// Writes MIK.CNF holding the editor's built-in printer configurations, as the editor saves it
// (the 1,500-byte area and 36 zero bytes), for the installed home: an installed editor then
// finds a MIK.CNF there and has nothing to warn about at start.
#include <cstdio>
#include <fstream>
#include <vector>

#include "formats/configuration_area.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT\n", argv[0]);
    return 2;
  }
  const formats::ConfigurationArea area = formats::BuiltInConfigurationArea();
  std::vector<char> file(area.begin(), area.end());
  file.resize(formats::ConfigurationFileBytes, 0);
  std::ofstream out(argv[1], std::ios::binary);
  out.write(file.data(), static_cast<std::streamsize>(file.size()));
  return out.good() ? 0 : 1;
}
