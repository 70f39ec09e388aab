/*
 * Loads whole files into a caller's buffer, builds full file names and writes memory out as files,
 * all against a running editor. Each test calls Start before it uses editor(). The keys passed to
 * Start answer prompts that come up later, so they are queued before the call that asks. Buffers
 * filled with 0xEE show which bytes a load left alone.
 */
#include "editor/ui/whole_file.h"

#include <signal.h>
#include <sys/resource.h>

#include <numeric>

#include "fixtures/shell_fixture.h"

namespace editor::files {
namespace {

class WholeFileTest : public ui::testing::ShellTest {
 protected:
  // Byte i holds (i + 1) mod 256, since the unsigned type wraps: index 255 is 0 and index 999 is
  // 232.
  static std::vector<std::uint8_t> Counting(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
    return bytes;
  }
};

TEST_F(WholeFileTest, ALastPieceOfNineBytesOrFewerIsPlacedButNotCounted) {
  Start();
  struct Case {
    std::size_t size;
    std::size_t loaded_length;
  };
  // Lengths are counted in 512-byte pieces. 1541 bytes leave a last piece of 5, stored but not
  // counted, which gives 1536; 1546 leave a piece of 10, which counts in full.
  const Case cases[] = {{3 * 512 + 5, 3 * 512},
                        {3 * 512 + 9, 3 * 512},
                        {3 * 512 + 10, 3 * 512 + 10},
                        {5, 0},
                        {0, 0},
                        {1024, 1024}};
  for (const Case& c : cases) {
    WriteFile("PIECES.BIN", Counting(c.size));
    std::vector<std::uint8_t> destination(4096, 0xEE);
    const ui::LoadedFile loaded =
        ui::LoadWholeFile(editor(), "PIECES.BIN", destination, ui::Quietness::Silent);
    EXPECT_TRUE(loaded.opened);
    EXPECT_EQ(loaded.loaded_length, c.loaded_length) << c.size;
    EXPECT_EQ(loaded.placed, c.size);
    EXPECT_FALSE(loaded.too_long);
    const std::vector<std::uint8_t> file = Counting(c.size);
    EXPECT_TRUE(std::equal(file.begin(), file.end(), destination.begin())) << c.size;
    EXPECT_EQ(destination[c.size], 0xEE) << "nothing past the file's end";
  }
}

TEST_F(WholeFileTest, AFileLongerThanItsDestinationIsCutAtTheDestinationsEnd) {
  Start();
  WriteFile("LONG.BIN", Counting(2000));
  std::vector<std::uint8_t> memory(1200, 0xEE);
  // The span stops 200 bytes before the vector does, so a write past its end would show at index
  // 1000.
  const ui::LoadedFile loaded = ui::LoadWholeFile(
      editor(), "LONG.BIN", std::span<std::uint8_t>(memory).first(1000), ui::Quietness::Silent);
  EXPECT_TRUE(loaded.too_long);
  EXPECT_EQ(loaded.placed, 1000u);
  // The expected value is 1000 mod 256 = 232, which differs from the 0xEE fill, so the last
  // allowed byte was really written.
  EXPECT_EQ(memory[999], Counting(1000)[999]);
  EXPECT_EQ(memory[1000], 0xEE);

  WriteFile("EXACT.BIN", Counting(1000));
  EXPECT_FALSE(ui::LoadWholeFile(editor(), "EXACT.BIN", std::span<std::uint8_t>(memory).first(1000),
                                 ui::Quietness::Silent)
                   .too_long);
}

TEST_F(WholeFileTest, TheRouteGoesInFrontUnlessTheNameHoldsADrive) {
  Start();
  editor().paths.route = "C:\\SUB\\";
  EXPECT_EQ(ui::FullFileName(editor(), "PLANTA.PNL"), "C:\\SUB\\PLANTA.PNL");
  EXPECT_EQ(ui::FullFileName(editor(), "A:PLANTA.PNL"), "A:PLANTA.PNL");
  // A leading backslash does not make the name absolute: the route still goes in front, leaving
  // two backslashes in a row.
  EXPECT_EQ(ui::FullFileName(editor(), "\\DADOS\\PLANTA"), "C:\\SUB\\\\DADOS\\PLANTA");
  EXPECT_EQ(ui::WithDefaultExtension("DEMO", ".MAC"), "DEMO.MAC");
  // A dot with nothing after it already counts as an extension, so none is added.
  EXPECT_EQ(ui::WithDefaultExtension("DEMO.", ".MAC"), "DEMO.");
  std::filesystem::create_directory(root() / "SUB");
  WriteFile("SUB/IN.BIN", Counting(20));
  std::vector<std::uint8_t> destination(64);
  EXPECT_EQ(ui::LoadWholeFile(editor(), "IN.BIN", destination, ui::Quietness::Silent).placed, 20u);
}

TEST_F(WholeFileTest, AMissingFileIsReportedAndAwaitsAKeyUnlessSilent) {
  Start("x");
  std::vector<std::uint8_t> destination(64, 0xEE);
  const std::uint32_t bells = machine().BellCount();
  EXPECT_FALSE(ui::LoadWholeFile(editor(), "NONE.BIN", destination, ui::Quietness::Silent).opened);
  EXPECT_EQ(machine().BellCount(), bells);
  EXPECT_FALSE(
      ui::LoadWholeFile(editor(), "NONE.BIN", destination, ui::Quietness::CursorKept).opened);
  EXPECT_TRUE(StatusShows(0, "Erro na abertura do arquivo.   Tecle [ENTER]."));
  EXPECT_EQ(machine().BellCount(), bells + 1);
  EXPECT_EQ(destination[0], 0xEE);
}

TEST_F(WholeFileTest, WritesGoInWholeBlocksOrExactly) {
  Start();
  const std::vector<std::uint8_t> memory = Counting(2048);
  ASSERT_TRUE(ui::WriteBlockFile(editor(), "CUT.CRT", memory, 13));
  const std::vector<std::uint8_t> written = ReadFile("CUT.CRT");
  ASSERT_EQ(written.size(), 512u) << "13 bytes take a block, with the memory after them";
  EXPECT_TRUE(std::equal(written.begin(), written.end(), memory.begin()));
  ASSERT_TRUE(ui::WriteBlockFile(editor(), "KEYS.MAC", memory, 1030, ui::WrittenLength::Exact));
  EXPECT_EQ(ReadFile("KEYS.MAC").size(), 1030u);
  // 590 rounds up to 1024, but the span ends at 600, and so does the file.
  ASSERT_TRUE(ui::WriteBlockFile(editor(), "SHORT.BIN", std::span(memory).first(600), 590));
  EXPECT_EQ(ReadFile("SHORT.BIN").size(), 600u) << "never past the memory given";
}

TEST_F(WholeFileTest, AnExistingFileIsReplacedOnlyAfterYes) {
  // The keys serve both writes in order: N refuses the first, S allows the second.
  Start("x N  S");
  WriteFile("OLD.BIN", {1, 2, 3});
  const std::vector<std::uint8_t> memory(512, 7);
  EXPECT_FALSE(ui::WriteBlockFile(editor(), "OLD.BIN", memory, 512));
  EXPECT_EQ(ReadFile("OLD.BIN"), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_TRUE(StatusShows(0, "Arquivo ja existe. Sobrepor (S/N)?"));
  EXPECT_TRUE(ui::WriteBlockFile(editor(), "OLD.BIN", memory, 512));
  EXPECT_EQ(ReadFile("OLD.BIN"), memory);
}

TEST_F(WholeFileTest, AFileThatCannotBeCreatedIsReported) {
  Start("Enter");
  const std::vector<std::uint8_t> memory(512);
  EXPECT_FALSE(ui::WriteBlockFile(editor(), "NODIR\\OUT.BIN", memory, 512));
  EXPECT_TRUE(StatusShows(0, "Erro na gravacao do arquivo.  Tecle [ENTER]."));
}

// The file size limit stands in for a full disk: writes past it move fewer bytes.
class FileSizeLimit {
 public:
  // The limit holds for the whole process. SIGXFSZ would by default end it, so the signal is
  // ignored before the limit drops, and a write past it then returns an error. Only the soft limit
  // changes, because an unprivileged process cannot raise a lowered hard limit again.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  // The limit goes back up before the signal regains its default action, so no write in between
  // can end the process.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, SIG_DFL);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

TEST_F(WholeFileTest, AFullDiskLeavesNoFileBehind) {
  Start("Enter");
  const std::vector<std::uint8_t> memory(4096, 5);
  {
    // 1000 bytes are fewer than the 4096 to be written, so the write falls short partway. The
    // inner scope lifts the limit before the checks that follow.
    FileSizeLimit limit(1000);
    EXPECT_FALSE(ui::WriteBlockFile(editor(), "FULL.BIN", memory, 4096));
  }
  EXPECT_FALSE(FileExists("FULL.BIN"));
  EXPECT_TRUE(StatusShows(0, "ATENCAO: Disco cheio.    [ENTER]-Continua."));
}

}  // namespace
}  // namespace editor::files
