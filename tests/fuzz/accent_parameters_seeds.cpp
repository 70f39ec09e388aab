// Seeds for the accent parameter file: a whole file in the usual layout, and lines at the edges
// of the rules (the "=" at the 12th character, four digits, a Ctrl-Z in the middle).

#include "fuzz_harness.h"

void fuzz::WriteSeeds(SeedDirectory& seeds) {
  seeds.Save("full.par",
             "Aagudo=181\r\naagudo=160\r\nEagudo=144\r\neagudo=130\r\nIagudo=214\r\n"
             "iagudo=161\r\nOagudo=224\r\noagudo=162\r\nUagudo=233\r\nuagudo=163\r\n"
             "Acrase=183\r\nacrase=133\r\nAtil=199\r\natil=198\r\nOtil=229\r\notil=228\r\n"
             "Acirc=182\r\nacirc=131\r\nEcirc=210\r\necirc=136\r\nOcirc=226\r\nocirc=147\r\n"
             "Ccedil=128\r\nccedil=135\r\nagudo=39\r\ncrase=96\r\ntil=126\r\ncirc=94\r\n\x1A");
  seeds.Save("edges.par",
             "Aag       x=12\nEag = 1 2 3\nIagudo=1234\nOagudo=  x 7\n"
             "Uagudo=\nCcedil=999\nagudo=5\x1A"
             "circ=9\n");
}
