// The Print Screen handler on a machine of the test: files written through the FCB services from
// video memory, the modes it ignores, and its failures.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "capture/capture_file.h"
#include "capture/screen_capture.h"
#include "platform/dos_files.h"
#include "platform/machine.h"
#include "platform/memory_map.h"
#include "tests/fixtures/temp_folder.h"

namespace capture {
namespace {

namespace fs = std::filesystem;
namespace mm = platform::memory_map;

class CaptureHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::MachineSettings settings;
    settings.drives = {{'A', directory.string()}};
    machine = platform::Machine::ForTest({}, settings);
    state.drive = 1;
    state.fcb = {machine->psp_segment(), 0x0110};
    // Every byte of the adapter's 32 KiB differs from its neighbours, so a record taken from
    // the wrong place shows.
    for (std::uint32_t i = 0; i < mm::VideoMemoryBytes; ++i) {
      memory().Write8(mm::VideoMemory + i, static_cast<std::uint8_t>((i * 7) ^ (i >> 8)));
    }
  }

  platform::RealMemory& memory() { return machine->memory(); }
  void SetMode(std::uint8_t mode) { memory().Write8(mm::BiosVideoMode, mode); }
  std::string VideoBytes(std::size_t count) {
    auto video = memory().Span({mm::VideoSegment, 0}, count);
    return std::string(video.begin(), video.end());
  }
  std::string FileText(const std::string& name) {
    std::ifstream in(directory / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::size_t FileCount() {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(directory), fs::directory_iterator()));
  }
  // Runs the handler with standard output going to a file, and gives what it printed.
  std::string CaptureAndPrinted() {
    const std::string path = (directory.string() + ".out");
    std::fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    std::FILE* output = std::fopen(path.c_str(), "w");
    dup2(fileno(output), STDOUT_FILENO);
    CaptureScreen(*machine, state);
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::fclose(output);
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    std::remove(path.c_str());
    return text.str();
  }

  test_fixtures::TempFolder folder{"capture_handler"};
  const fs::path directory = folder.root();
  std::unique_ptr<platform::Machine> machine;
  CaptureState state;
};

TEST_F(CaptureHandlerTest, GraphicsModesWriteTheAdapterMemoryFromOffsetZero) {
  const platform::SegOff transfer{0x1234, 0x0056};
  machine->files().SetDiskTransferAddress(transfer);
  for (std::uint8_t mode : {6, 4}) {
    SCOPED_TRACE(int{mode});
    SetMode(mode);
    const char letter = state.letter;
    EXPECT_EQ(CaptureAndPrinted(), "");
    const std::string name = std::string("MIKCOP_") + letter + ".TEL";
    const std::string written = FileText(name);
    EXPECT_EQ(written.size(), CaptureFileBytes);
    // 16,512 bytes: the picture's 16,384 and the 128 that follow it in the adapter.
    EXPECT_EQ(written, VideoBytes(CaptureFileBytes));
    EXPECT_EQ(state.letter, letter + 1);
    EXPECT_EQ(machine->files().DiskTransferAddress(), transfer);
  }
  EXPECT_EQ(FileCount(), 2u);
}

TEST_F(CaptureHandlerTest, AnExistingCaptureIsEmptiedAndRewritten) {
  std::ofstream(directory / "MIKCOP_A.TEL") << std::string(20000, 'x');
  SetMode(6);
  CaptureAndPrinted();
  EXPECT_EQ(FileText("MIKCOP_A.TEL"), VideoBytes(CaptureFileBytes));
}

TEST_F(CaptureHandlerTest, TextModesChangeNothing) {
  const platform::SegOff transfer{0x1234, 0x0056};
  machine->files().SetDiskTransferAddress(transfer);
  for (std::uint8_t mode : {0, 2, 3, 5, 7}) {
    SCOPED_TRACE(int{mode});
    SetMode(mode);
    EXPECT_EQ(CaptureAndPrinted(), "");
    EXPECT_EQ(state.letter, 'A');
    EXPECT_EQ(machine->files().DiskTransferAddress(), transfer);
  }
  EXPECT_EQ(FileCount(), 0u);
}

TEST_F(CaptureHandlerTest, AFileThatCannotBeCreatedIsSkippedSilentlyAndItsLetterUsedUp) {
  SetMode(6);
  fs::create_directory(directory / "MIKCOP_A.TEL");
  EXPECT_EQ(CaptureAndPrinted(), "");
  EXPECT_EQ(state.letter, 'B');
  EXPECT_EQ(CaptureAndPrinted(), "");
  EXPECT_EQ(FileText("MIKCOP_B.TEL"), VideoBytes(CaptureFileBytes));

  // A drive that is not ready: nothing is written anywhere.
  state.drive = 4;
  EXPECT_EQ(CaptureAndPrinted(), "");
  EXPECT_EQ(state.letter, 'D');
  EXPECT_EQ(FileCount(), 2u);
}

TEST_F(CaptureHandlerTest, AWriteThatStopsShortSaysSoAndKeepsTheOldCapture) {
  SetMode(6);
  std::ofstream(directory / "MIKCOP_A.TEL") << "old";
  // Files of this process may grow to 4 KiB only: every write past that fails (EFBIG), as a
  // full disk stops a capture; the signal the kernel sends with it is ignored meanwhile.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  const std::string printed = CaptureAndPrinted();
  std::signal(SIGXFSZ, old_handler);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);

  EXPECT_EQ(printed, "Erro. gravacao do mikkop_?.tel");
  EXPECT_EQ(state.letter, 'B');
  EXPECT_EQ(FileText("MIKCOP_A.TEL"), "old") << "a capture cut short replaces nothing";
  EXPECT_EQ(FileCount(), 1u) << "and leaves no temporary behind";
  EXPECT_EQ(CaptureAndPrinted(), "");
}

TEST_F(CaptureHandlerTest, ACaptureReplacesTheOldFileAndNeverWritesIntoAFifo) {
  SetMode(6);
  // A second name for the old capture keeps its bytes: the new one is a new file put in place.
  std::ofstream(directory / "MIKCOP_A.TEL") << "old";
  fs::create_hard_link(directory / "MIKCOP_A.TEL", directory / "kept.tel");
  EXPECT_EQ(CaptureAndPrinted(), "");
  EXPECT_EQ(FileText("MIKCOP_A.TEL"), VideoBytes(CaptureFileBytes));
  EXPECT_EQ(FileText("kept.tel"), "old");

  // A FIFO under the capture's name, or a link to one: skipped as a name that cannot be
  // created, and the FIFO stays a FIFO.
  ASSERT_EQ(mkfifo((directory / "MIKCOP_B.TEL").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((directory / "fifo").c_str(), 0600), 0);
  fs::create_symlink(directory / "fifo", directory / "MIKCOP_C.TEL");
  for (char letter : {'B', 'C'}) {
    SCOPED_TRACE(letter);
    EXPECT_EQ(CaptureAndPrinted(), "");
    EXPECT_EQ(state.letter, letter + 1);
  }
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(directory / "MIKCOP_B.TEL")));
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(directory / "fifo")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(directory / "MIKCOP_C.TEL")));
}

}  // namespace
}  // namespace capture
