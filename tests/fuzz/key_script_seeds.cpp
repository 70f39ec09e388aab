// Seeds for the key script parser: scripts with every kind of step (keys typed ahead and the
// window's close request among them), comments, quoting and accented text in UTF-8.

#include "fuzz_harness.h"

void fuzz::WriteSeeds(SeedDirectory& seeds) {
  seeds.Save("names.txt",
             "Enter Esc Tab Shift+Tab Backspace Space Ins Del Up Down Left Right Home End\n"
             "PgUp PgDn F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 Alt+F1 Alt+F5 Alt+F10\n"
             "Alt+C Alt+M Alt+Q Ctrl+C PrtSc a + 7 Key:4800 Key:011B\n");
  seeds.Save("text.txt", "F2 Enter # open the menu\n\"a \\\"b\\\\ c\" PrtSc\n  Esc\n");
  seeds.Save("mouse.txt", "Mouse:639,199 Click:Left Click:Right Click:Middle Mouse:0,0\n");
  seeds.Save("ahead.txt", "F2 Ahead:Enter Ahead:Key:011B Ahead:a Esc Close\n");
  seeds.Save("accented.txt", "\"a\xC3\xA7\xC3\xA3o \xC3\x81gua \xC3\xAA\xC3\xB1\xC2\xB0\"\n");
  seeds.Save("no_such_character.txt", "\"\xE2\x82\xAC\"\n");
  seeds.Save("unterminated.txt", "F2\n\"open\n");
  seeds.Save("unknown.txt", "F2 Alt+Z Enter\n");
}
