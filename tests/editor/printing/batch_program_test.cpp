// FORMATAR and IMPRIMIR Lote as a user runs them: mik2d, headless, checked in the panel files
// and the printer stream it writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/program_run.h"

namespace editor {
namespace {

using editor::testing::TempDirectory;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

int RunEditor(const TempDirectory& dir, std::string_view script) {
  return editor::testing::RunProgram(dir, script, "");
}

// Two rectangles, PA naming PB as its next panel through FORMATAR, PB with MX 2 (two strips).
constexpr std::string_view MakeChain =
    "Enter\n"
    "F2 r Enter Right Right Down Down Enter Esc Esc\n"
    "F6 f Enter Enter Enter Enter \"pb\" Enter Esc\n"
    "F5 p g \"PA\" Enter\n"
    "F2 r Enter Right Right Right Right Down Enter Esc Esc\n"
    "F6 f Enter Enter \"2\" Enter Enter Esc Esc\n"
    "F5 p g \"PB\" Enter\n";

TEST(BatchProgramTest, ABatchSendsEachPanelOfTheChainAsPainelDoesAfterAFormFeed) {
  TempDirectory dir;
  ASSERT_EQ(RunEditor(dir, std::string(MakeChain) +
                               "F6 i l \"PA\" Enter Enter Enter Enter Enter Enter Esc\n"),
            0);
  const Bytes pa_file = editor::testing::FileBytes(dir.root() / "PA.PNL");
  ASSERT_GE(pa_file.size(), 37u);
  EXPECT_EQ(std::string(pa_file.begin() + 5, pa_file.begin() + 17), "PB          ");
  EXPECT_EQ(std::string(pa_file.begin() + 31, pa_file.begin() + 35), "1 1 ");
  const Bytes pb_file = editor::testing::FileBytes(dir.root() / "PB.PNL");
  ASSERT_GE(pb_file.size(), 37u);
  EXPECT_EQ(pb_file[5], ' ') << "PB ends the chain";
  EXPECT_EQ(std::string(pb_file.begin() + 31, pb_file.begin() + 35), "2 1 ");
  const Bytes batch = editor::testing::FileBytes(dir.root() / "PRINTER.PRN");

  // The same two panels read and printed one at a time with IMPRIMIR Painel (Salta Pg N; S
  // for PB's second strip).
  TempDirectory single;
  fs::copy_file(dir.root() / "PA.PNL", single.root() / "PA.PNL");
  fs::copy_file(dir.root() / "PB.PNL", single.root() / "PB.PNL");
  ASSERT_EQ(RunEditor(single,
                      "Enter\n"
                      "F5 p l s Esc \"PA\" Enter\nF6 i p Enter Enter Enter Enter Esc\n"
                      "F5 p l s Esc \"PB\" Enter\nF6 i p Enter Enter Enter Enter S Esc\n"),
            0);
  const Bytes pa_and_pb = editor::testing::FileBytes(single.root() / "PRINTER.PRN");
  ASSERT_FALSE(pa_and_pb.empty());
  ASSERT_EQ(batch.size(), pa_and_pb.size() + 2);
  ASSERT_EQ(batch[0], 0x0C);
  // PA's stream ends with LF, CR and the NR bytes, the form feed of PB's follows.
  const Bytes ending = {0x0A, 0x0D, 27, 65, 12, 0x0C};
  const auto between = std::search(batch.begin(), batch.end(), ending.begin(), ending.end());
  ASSERT_NE(between, batch.end());
  Bytes without_form_feeds(batch.begin() + 1, between + 5);
  without_form_feeds.insert(without_form_feeds.end(), between + 6, batch.end());
  EXPECT_EQ(without_form_feeds, pa_and_pb);
}

// After a batch IMPRIMIR is shown again: "l" starts the next batch at once, and the printer
// receives the same batch twice.
TEST(BatchProgramTest, IMPRIMIRStaysOpenAfterABatch) {
  TempDirectory dir;
  ASSERT_EQ(RunEditor(dir, std::string(MakeChain) +
                               "F6 i l \"PA\" Enter Enter Enter Enter Enter Enter\n"
                               "l \"PA\" Enter Enter Enter Enter Enter Enter Esc\n"),
            0);
  const Bytes printed = editor::testing::FileBytes(dir.root() / "PRINTER.PRN");
  ASSERT_FALSE(printed.empty());
  ASSERT_EQ(printed.size() % 2, 0u);
  const std::size_t half = printed.size() / 2;
  EXPECT_EQ(printed[0], 0x0C);
  EXPECT_TRUE(std::equal(printed.begin(), printed.begin() + half, printed.begin() + half));
}

}  // namespace
}  // namespace editor
