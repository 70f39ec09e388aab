// The real CRVFIX, run as users run it: from a host shell in the directory of their files, with
// MIK21.OVL there beside them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "curveconv/console_texts.h"
#include "curvegen/messages.h"
#include "formats/symbol_record.h"
#include "platform/machine.h"
#include "platform/program_start.h"
#include "tests/curveconv/old_records.h"
#include "tests/fixtures/temp_folder.h"

namespace curveconv {
namespace {

namespace fs = std::filesystem;
using formats::SymbolEntry;
using test::Join;
using test::OldRecord;

// "LINHA" through the points (10, 20) and (30, 40), as an earlier version wrote it.
const std::vector<std::uint8_t> OldLine = {
    '_', '_', 'L', 'I', 'N', 'H', 'A', ' ', ' ', ' ', ' ', ' ', ' ', ' ',  // marker, name
    0,   0,                                                                // smoothing type
    2,   0,                                                                // two entries
    0,   0,                                                                // no format marker
    10,  0,   20,  0,   30,  0,   40,  0,                                  // box in pixels
    10,  0,   20,  0,                                                      // (10, 20)
    30,  0,   40,  0,                                                      // (30, 40)
};
// The same record converted: symbol units, the 3.00 marker and the box the generator computed.
const std::vector<std::uint8_t> ConvertedLine = {
    '_',  '_',  'L',  'I',  'N',  'H',  'A',  ' ',
    ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  0,    0,     // smoothing type
    2,    0,                                         // two entries
    0xFF, 0xFF,                                      // format 3.00
    0xF4, 0x01, 0xE8, 0x03, 0xDC, 0x05, 0xD0, 0x07,  // box 500, 1000, 1500, 2000
    0xF4, 0x01, 0xE8, 0x03,                          // (500, 1000)
    0xDC, 0x05, 0xD0, 0x07,                          // (1500, 2000)
};
// A header of 28 bytes and two entries of 4 bytes make 36, the length of both arrays above. A
// change of the record size stops the build here.
static_assert(36 == formats::SymbolRecordBytes(2));

// "CRUZ": two strokes; the separator between them must stay where it is.
const std::vector<std::uint8_t> OldCross =
    OldRecord("CRUZ", {{0, 100}, {200, 100}, SymbolEntry::Separator(), {100, 0}, {100, 191}});

// OldCross with its coordinates times 50, so 200 becomes 10000 and 191 becomes 9550. OldRecord
// writes the box 1, 2, 3, 4, which gives way here to the extent of the converted points.
std::vector<std::uint8_t> ConvertedCross() {
  auto record = OldRecord(
      "CRUZ", {{0, 5000}, {10000, 5000}, SymbolEntry::Separator(), {5000, 0}, {5000, 9550}},
      formats::CurrentFormatMarker);
  formats::WriteSymbolBox(record, {0, 0, 10000, 9550});
  return record;
}

// The expected output up to the end of the line with the file's name, which is echoed as typed
// even where the directory holds it in another case.
std::string Converting(const std::string& typed) {
  return std::string(BannerText) + std::string(ConvertingText) + typed + "\n\r";
}

std::string GeneratorMessage(std::string_view text) {
  std::string message(text);
  message.resize(curvegen::MessageTextBytes, ' ');
  return message + "\a\n\r";
}

class CrvfixTest : public ::testing::Test {
 protected:
  fs::path bin;
  test_fixtures::TempFolder folder{"crvfix"};
  const fs::path dir = folder.root();

  void SetUp() override {
    const char* bin_dir = std::getenv("MIK_BIN_DIR");
    ASSERT_NE(bin_dir, nullptr);
    bin = bin_dir;
    fs::create_symlink(bin / "mik21.ovl", dir / "mik21.ovl");
  }

  // The stream is a temporary that closes at the end of the statement, so the bytes are in the
  // file before crvfix starts. An existing file is replaced whole.
  void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // A file that cannot be opened reads as empty, so equal contents alone do not prove that an
  // empty file still exists; Names() shows that.
  std::vector<std::uint8_t> ReadFile(const std::string& name) {
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::set<std::string> Names() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // Starts `program` (crvfix) from a host shell in the test's directory; returns what it printed
  // on standard output, keeps what it wrote on standard error in `errors`, and expects exit
  // status `status` (0 with nothing on standard error, 1 with a line there).
  std::string Run(const std::string& arguments, const std::string& environment = "",
                  int expected_status = 0, const fs::path& program = {}) {
    const fs::path errors_file = dir.string() + ".err";
    const std::string command = "cd '" + dir.string() + "' && " + environment + " '" +
                                (program.empty() ? bin / "crvfix" : program).string() + "' " +
                                arguments + " 2>'" + errors_file.string() + "'";
    std::string output;
    std::FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 256> chunk;
    std::size_t got;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
      output.append(chunk.data(), got);
    const int status = pclose(pipe);
    std::ifstream errors_in(errors_file);
    errors.assign(std::istreambuf_iterator<char>(errors_in), std::istreambuf_iterator<char>());
    fs::remove(errors_file);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == expected_status)
        << status << "\n" << output << errors;
    if (expected_status == 0) {
      EXPECT_EQ(errors, "");
    }
    return output;
  }
  std::string errors;

  // Starts crvfix with load-and-execute from a machine of the test's own, with the test's
  // directory as the current one and new files held to `file_size_limit` bytes (a write past
  // it fails as on a full disk; the machine's memory exists already, so it is not affected).
  // The run is to fail: exit status 1.
  std::string RunOnMachine(const std::string& typed, rlim_t file_size_limit) {
    auto machine = platform::Machine::ForTest();
    EXPECT_EQ(machine->arena().Resize(machine->psp_segment(), 0x100).error,
              platform::DosError::None);
    std::vector<std::uint8_t> tail{static_cast<std::uint8_t>(typed.size() + 1), ' '};
    tail.insert(tail.end(), typed.begin(), typed.end());
    tail.push_back('\r');

    const fs::path previous_directory = fs::current_path();
    fs::current_path(dir);
    int pipe_ends[2];
    EXPECT_EQ(pipe(pipe_ends), 0);
    std::fflush(stdout);
    const int saved_stdout = dup(STDOUT_FILENO);
    dup2(pipe_ends[1], STDOUT_FILENO);
    close(pipe_ends[1]);
    rlimit previous_limit{};
    getrlimit(RLIMIT_FSIZE, &previous_limit);
    rlimit limit = previous_limit;
    limit.rlim_cur = file_size_limit;
    setrlimit(RLIMIT_FSIZE, &limit);
    // Ignored, the signal of a write past the limit leaves the write to fail with EFBIG.
    auto previous_handler = signal(SIGXFSZ, SIG_IGN);

    const platform::ExecResult result =
        platform::LoadAndExecute(*machine, (bin / "crvfix").string(), tail);

    signal(SIGXFSZ, previous_handler);
    setrlimit(RLIMIT_FSIZE, &previous_limit);
    dup2(saved_stdout, STDOUT_FILENO);
    close(saved_stdout);
    fs::current_path(previous_directory);
    std::string output;
    std::array<char, 256> chunk;
    ssize_t got;
    while ((got = read(pipe_ends[0], chunk.data(), chunk.size())) > 0) {
      output.append(chunk.data(), static_cast<std::size_t>(got));
    }
    close(pipe_ends[0]);
    EXPECT_EQ(result.error, platform::DosError::None);
    EXPECT_EQ(result.exit_code, 1);
    return output;
  }
};

TEST_F(CrvfixTest, ConvertsEveryRecordToSymbolUnitsInPlace) {
  WriteFile("CURVAS.PTO", Join({OldLine, OldCross}));
  EXPECT_EQ(Run("curvas.pto"), Converting("curvas.pto") + "LINHA       \n\r" + "CRUZ        \n\r" +
                                   "Arquivo Convertido.\n\r");
  EXPECT_EQ(ReadFile("CURVAS.PTO"), Join({ConvertedLine, ConvertedCross()}));
  // The name typed in another case still names the old file, and no temporary file is left.
  EXPECT_EQ(Names(), (std::set<std::string>{"CURVAS.PTO", "mik21.ovl"}));
}

TEST_F(CrvfixTest, AConvertedFileIsReportedAndLeftAsItIs) {
  WriteFile("NOVO.PTO", Join({ConvertedLine, ConvertedCross()}));
  const std::string already = std::string(AlreadyConvertedText) + "\n\r";
  EXPECT_EQ(Run("NOVO.PTO"), Converting("NOVO.PTO") + already);
  EXPECT_EQ(ReadFile("NOVO.PTO"), Join({ConvertedLine, ConvertedCross()}));

  // A second run over a file just converted.
  WriteFile("VELHO.PTO", OldLine);
  Run("VELHO.PTO");
  // Without a converted file here the second run would prove nothing. Scaling the file again would
  // turn x 500 into 25000.
  ASSERT_EQ(ReadFile("VELHO.PTO"), ConvertedLine);
  EXPECT_EQ(Run("VELHO.PTO"), Converting("VELHO.PTO") + already);
  EXPECT_EQ(ReadFile("VELHO.PTO"), ConvertedLine);
}

TEST_F(CrvfixTest, EveryFailureStopsWithItsMessageAndLeavesTheFile) {
  struct Case {
    const char* label;
    std::optional<std::vector<std::uint8_t>> file;  // none: there is no such file
    std::string printed;                            // after the banner
    bool generator_present = true;  // false: none here, nor in an editor's home
    bool read_only = false;
  };
  const std::string converting = std::string(ConvertingText) + "ARQ.PTO\n\r";
  const auto line = [](std::string_view text) { return std::string(text) + "\n\r"; };
  std::vector<std::uint8_t> too_large = OldLine;
  too_large.resize(16385, 0);
  std::vector<std::uint8_t> overcounted = OldLine;
  overcounted[formats::SymbolEntryCountOffset] = 3;
  const std::vector<Case> cases = {
      {"a point at x 640", Join({OldRecord("LONGE", {{600, 10}, {640, 10}}), OldLine}),
       converting + "LONGE       \n\r" + GeneratorMessage(curvegen::OutOfAreaMessage)},
      {"no MIK21.OVL in the current directory nor a home", Join({OldLine, OldCross}),
       converting + "LINHA       \n\r" + line(GeneratorMissingText), false},
      {"no record marker at the start", std::vector<std::uint8_t>{'X', 'X', 'L', 'I', 'N'},
       converting + line(NotRecognisedText)},
      {"an empty file", std::vector<std::uint8_t>{}, converting + line(NotRecognisedText)},
      {"an entry count beyond the record", Join({overcounted, OldCross}),
       converting + "LINHA       \n\r" + line(DamagedRecordText)},
      {"more than the areas hold", too_large, line(TooLargeText)},
      {"no such file", std::nullopt, line(NotFoundText)},
      {"a read-only file", OldLine, converting + "LINHA       \n\r" + line(WriteErrorText), true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove(dir / "ARQ.PTO");
    if (c.file) WriteFile("ARQ.PTO", *c.file);
    if (c.read_only)
      fs::permissions(dir / "ARQ.PTO", fs::perms::owner_read | fs::perms::group_read);
    if (!c.generator_present) fs::remove(dir / "mik21.ovl");
    const auto names = Names();

    // Without MIK21.OVL, a crvfix of its own where no editor's home is found.
    const fs::path lone = dir.string() + "_lone";
    fs::create_directories(lone);
    if (!c.generator_present) fs::copy_file(bin / "crvfix", lone / "crvfix");
    EXPECT_EQ(Run("ARQ.PTO", "PATH=/usr/bin:/bin", 1, c.generator_present ? fs::path() : lone / "crvfix"),
              std::string(BannerText) + c.printed);
    fs::remove_all(lone);
    // The failure's line again on standard error, as the console showed it.
    std::string last_line = c.printed.substr(0, c.printed.size() - 2);
    last_line = last_line.substr(last_line.rfind('\r') + 1);
    last_line.erase(std::remove(last_line.begin(), last_line.end(), '\a'), last_line.end());
    last_line.erase(last_line.find_last_not_of(' ') + 1);
    EXPECT_EQ(errors, "crvfix: " + last_line + "\n");
    if (c.file) {
      EXPECT_EQ(ReadFile("ARQ.PTO"), *c.file);
    }
    EXPECT_EQ(Names(), names);

    if (c.read_only)
      fs::permissions(dir / "ARQ.PTO", fs::perms::owner_write, fs::perm_options::add);
    if (!c.generator_present) fs::create_symlink(bin / "mik21.ovl", dir / "mik21.ovl");
  }
}

TEST_F(CrvfixTest, WithoutMik21OvlHereTheEditorsHomeRunsIt) {
  fs::remove(dir / "mik21.ovl");
  WriteFile("CURVAS.PTO", Join({OldLine, OldCross}));
  // crvfix lies in the home itself (as in build/bin); a crvfix of its own finds it along PATH.
  const fs::path lone = dir.string() + "_lone";
  fs::create_directories(lone);
  fs::copy_file(bin / "crvfix", lone / "crvfix");
  const struct {
    fs::path program;
    std::string path;
  } runs[] = {{bin / "crvfix", "/usr/bin:/bin"}, {lone / "crvfix", "/usr/bin:" + bin.string()}};
  for (const auto& run : runs) {
    SCOPED_TRACE(run.program);
    WriteFile("CURVAS.PTO", Join({OldLine, OldCross}));
    EXPECT_EQ(Run("CURVAS.PTO", "PATH='" + run.path + "'", 0, run.program),
              Converting("CURVAS.PTO") + "LINHA       \n\r" + "CRUZ        \n\r" +
                  "Arquivo Convertido.\n\r");
    EXPECT_EQ(ReadFile("CURVAS.PTO"), Join({ConvertedLine, ConvertedCross()}));
  }
  fs::remove_all(lone);
  EXPECT_EQ(Names(), (std::set<std::string>{"CURVAS.PTO"}));
}

TEST_F(CrvfixTest, AFailedWriteLeavesTheOldFile) {
  WriteFile("CURVAS.PTO", Join({OldLine, OldCross}));
  // The two records take 36 and 48 bytes, so a limit of 16 cannot hold the converted file. Both
  // names come before the error because the records are converted before the write fails.
  const std::string output = RunOnMachine("CURVAS.PTO", 16);
  EXPECT_EQ(output, Converting("CURVAS.PTO") + "LINHA       \n\r" + "CRUZ        \n\r" +
                        std::string(WriteErrorText) + "\n\r");
  EXPECT_EQ(ReadFile("CURVAS.PTO"), Join({OldLine, OldCross}));
  EXPECT_EQ(Names(), (std::set<std::string>{"CURVAS.PTO", "mik21.ovl"}));
}

TEST_F(CrvfixTest, ASymbolicLinkKeepsNamingTheConvertedFile) {
  WriteFile("real.pto", OldLine);
  // The target is relative and is resolved from the link's own directory. Putting a new file in
  // the link's place would leave real.pto in pixels, which the checks below would show.
  fs::create_symlink("real.pto", dir / "LIGADO.PTO");
  EXPECT_EQ(Run("LIGADO.PTO"),
            Converting("LIGADO.PTO") + "LINHA       \n\r" + "Arquivo Convertido.\n\r");
  EXPECT_TRUE(fs::is_symlink(dir / "LIGADO.PTO"));
  EXPECT_EQ(ReadFile("real.pto"), ConvertedLine);
}

TEST_F(CrvfixTest, TooLittleMemoryIsReportedBeforeAnythingElse) {
  WriteFile("CURVAS.PTO", OldLine);
  EXPECT_EQ(Run("CURVAS.PTO", "MIK_MEMORY_KB=64", 1), std::string(MemoryErrorText) + "\n\r");
  EXPECT_EQ(errors, "crvfix: " + std::string(MemoryErrorText) + "\n");
  EXPECT_EQ(ReadFile("CURVAS.PTO"), OldLine);
}

}  // namespace
}  // namespace curveconv
