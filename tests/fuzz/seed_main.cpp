// The seed writers' program: writes one target's seed corpus into the directory given.
#include <cstdio>

#include "fuzz_harness.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  fuzz::SeedDirectory seeds(argv[1]);
  fuzz::WriteSeeds(seeds);
  if (!seeds.AllSaved()) {
    std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
