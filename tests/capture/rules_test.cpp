// The pure rules of MIKCOP: the command tail, the capture names, the signature, the shell path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture/capture_file.h"
#include "capture/command_tail.h"
#include "capture/shell_path.h"
#include "capture/signature.h"
#include "tests/fixtures/dos_blocks.h"

namespace capture {
namespace {

using test_fixtures::CommandTail;
using test_fixtures::EnvironmentBlock;

TEST(TargetDrive, TakesOneLetterAToDInEitherCase) {
  struct Case {
    std::string text;
    std::optional<std::uint8_t> drive;
  };
  const Case cases[] = {
      {" A", 1},
      {" a", 1},
      {" B", 2},
      {" c", 3},
      {" D", 4},
      {" d", 4},
      {" E", std::nullopt},
      {" e", std::nullopt},
      {" Z", std::nullopt},
      {" @", std::nullopt},  // the character before A
      {" [", std::nullopt},  // the character after Z
      {"", std::nullopt},
      {" ", std::nullopt},
      {"A", std::nullopt},
      {" A:", std::nullopt},
      {" AB", std::nullopt},
      {"  A", std::nullopt},
      {" 1", std::nullopt},
      {"/a", 1},  // only the length and the letter are checked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(TargetDriveOf(CommandTail(c.text)), c.drive);
  }
}

TEST(TargetDrive, ALengthByteBeyondTheTailIsRefused) {
  const std::vector<std::uint8_t> cut = {2, ' '};
  EXPECT_EQ(TargetDriveOf(cut), std::nullopt);
  EXPECT_EQ(TargetDriveOf(std::span<const std::uint8_t>()), std::nullopt);
}

TEST(CaptureName, LettersRunFromAToYAndStartAgain) {
  std::string seen;
  char letter = FirstCaptureLetter;
  for (int capture = 0; capture < 26; ++capture) {
    seen += letter;
    letter = NextCaptureLetter(letter);
  }
  EXPECT_EQ(seen, "ABCDEFGHIJKLMNOPQRSTUVWXYA");
}

TEST(CaptureName, FcbNameFieldIsEightAndThreeCharacters) {
  const auto field = CaptureFcbName('Q');
  EXPECT_EQ(std::string(field.begin(), field.end()), "MIKCOP_QTEL");
  EXPECT_EQ(CaptureFileBytes, 16512u);
}

TEST(Signature, FoundWholeAnywhereInTheHandlerBytes) {
  std::vector<std::uint8_t> bytes(SignatureSearchBytes, 0x90);
  EXPECT_FALSE(HoldsInstalledSignature(bytes));
  std::copy(InstalledSignature.begin(), InstalledSignature.end(), bytes.end() - 8);
  EXPECT_TRUE(HoldsInstalledSignature(bytes));
  // Cut before its last zero byte, or with a wrong zero, it is not the signature.
  EXPECT_FALSE(HoldsInstalledSignature(std::span(bytes).first(bytes.size() - 1)));
  bytes.back() = 'X';
  EXPECT_FALSE(HoldsInstalledSignature(bytes));
}

TEST(ShellPath, ValueOfTheComspecString) {
  EXPECT_EQ(ShellPathOf(EnvironmentBlock({"PATH=C:\\;C:\\DOS", "COMSPEC=C:\\DOS\\COMMAND.COM"})),
            "C:\\DOS\\COMMAND.COM");
  EXPECT_EQ(ShellPathOf(EnvironmentBlock({"COMSPEC=/bin/bash", "SHELL=/bin/sh"})), "/bin/bash");
  // A long PATH before it does not hide it.
  EXPECT_EQ(ShellPathOf(EnvironmentBlock({"PATH=" + std::string(600, 'p'), "COMSPEC=/bin/zsh"})),
            "/bin/zsh");
  const std::string longest(ShellPathMaxChars, 's');
  EXPECT_EQ(ShellPathOf(EnvironmentBlock({"COMSPEC=" + longest})), longest);
}

TEST(ShellPath, DefaultWithoutAUsableComspec) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"PATH=C:\\"},
      {"XCOMSPEC=/bin/bash"},                                  // another variable's name
      {"FOO=COMSPEC=/bin/bash"},                               // inside another variable's value
      {"COMSPEC="},                                            // empty
      {"COMSPEC=" + std::string(ShellPathMaxChars + 1, 's')},  // too long
  };
  for (const auto& strings : cases) {
    EXPECT_EQ(ShellPathOf(EnvironmentBlock(strings)), "C:\\COMMAND.COM");
  }
  // Strings after the end of the list and a value the block cuts off are not read.
  std::vector<std::uint8_t> after_end = EnvironmentBlock({"A=1"});
  const std::string late = "COMSPEC=/bin/bash";
  after_end.insert(after_end.end(), late.begin(), late.end());
  after_end.push_back(0);
  EXPECT_EQ(ShellPathOf(after_end), "C:\\COMMAND.COM");
  const std::string cut = "COMSPEC=/bin/bash";
  EXPECT_EQ(ShellPathOf(std::vector<std::uint8_t>(cut.begin(), cut.end())), "C:\\COMMAND.COM");
}

}  // namespace
}  // namespace capture
