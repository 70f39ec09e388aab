// Draws the start-up picture and writes it as a portable bitmap; its output is committed as
// data/startup.pbm.
//
//   startup_picture_generator OUTPUT.pbm

#include <fstream>
#include <iostream>
#include <vector>

#include "data/pbm_file.h"
#include "data/startup_picture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: startup_picture_generator OUTPUT.pbm\n";
    return 2;
  }
  std::vector<std::uint8_t> bytes = data::EncodePbm(data::DrawStartupPicture());
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::cerr << "startup_picture_generator: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
