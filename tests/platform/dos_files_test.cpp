/*
 * Exercises DosFiles, the layer that answers DOS file calls from a directory of the host. Each
 * test starts in a temporary directory that serves as the root of C: and as the process's current
 * directory, calls DosFiles with DOS names, then checks the DOS result and what the host's file
 * system holds. Searches and FCB calls also pass data through emulated memory, at the transfer
 * address and at the FCB, so those tests read and write the same RealMemory that DosFiles was
 * built on. Conditions that would disturb the test process, such as mounts and file size limits,
 * are set up in a forked child that reports only through its exit status.
 */
#include "platform/dos_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dos_records.h"
#include "platform/host_file.h"
#include "tests/fixtures/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Segment and offset give the linear address segment * 16 + offset: Dta is 0x10080 and OtherDta
// 0x10100. The 128 bytes between them exceed the 43 (0x2B) bytes of a find result, so two searches
// can run side by side without overwriting each other.
constexpr SegOff Dta{0x1000, 0x0080};
constexpr SegOff OtherDta{0x1000, 0x0100};
constexpr SegOff Fcb{0x2000, 0x0000};
// Serves both as the attribute of a created file and as the search mask. As a mask it leaves
// directories out, so tests that want them add attribute::Directory.
constexpr std::uint8_t Normal = attribute::Archive;

// Files in a fresh temporary directory that is both the host current directory and C:.
class DosFilesTest : public ::testing::Test {
 protected:
  // The drive table is filled before DosFiles is built from it. Tests that map a further drive
  // build a second DosFiles after changing the table instead of relying on this one to notice.
  void SetUp() override {
    previous_directory = fs::current_path();
    fs::current_path(root);
    drives.roots[CurrentDriveIndex] = root.string();
    files = std::make_unique<DosFiles>(memory, drives);
    files->SetDiskTransferAddress(Dta);
  }

  // DosFiles goes first, while its directory still exists and is current, so handles left open are
  // dealt with there. The current directory belongs to the whole process and has to be put back
  // before `folder` is destroyed and the next test runs.
  void TearDown() override {
    files.reset();
    fs::current_path(previous_directory);
  }

  // Goes straight to the host and keeps the spelling given, which is how tests get mixed-case
  // names that DOS calls would not create. Missing parent folders are made, and an existing file
  // is overwritten. The stream is a temporary, so the content is written out by the time the call
  // returns.
  void MakeFile(const std::string& relative, const std::string& content = "x") {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative, std::ios::binary) << content;
  }

  // Reads past DosFiles, so it shows what the host really holds. A missing file gives an empty
  // string, just as an empty file does.
  std::string HostContent(const std::string& relative) {
    std::ifstream in(root / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Collects the found name up to its NUL, or up to the full field if there is none. The address
  // is a parameter because a test may look at a search area other than the current one.
  std::string DtaName(SegOff dta = Dta) {
    std::string name;
    for (std::uint32_t i = 0; i < find_result::NameBytes; ++i) {
      std::uint8_t c = memory.Read8(dta.Linear() + find_result::Name + i);
      if (c == 0) break;
      name += static_cast<char>(c);
    }
    return name;
  }

  // Every name a search lists, in order.
  std::vector<std::string> List(std::string_view pattern, std::uint8_t attributes) {
    std::vector<std::string> names;
    // Any error ends the loop, so a search that fails at once gives an empty list. The names are
    // read at Dta, so that must be the current transfer address when this is called.
    for (DosError e = files->FindFirst(pattern, attributes); e == DosError::None;
         e = files->FindNext()) {
      names.push_back(DtaName());
    }
    return names;
  }

  // The name is in FCB form: eight characters of base and three of extension, padded with blanks
  // and without a point, so "CAPTURA TEL" means CAPTURA.TEL. The array type takes only literals of
  // exactly eleven characters plus the NUL. Drive 0 is the current drive, 1 is A:, 3 is C:.
  void WriteFcbName(const char (&name)[12], std::uint8_t drive) {
    memory.Write8(Fcb.Linear() + fcb::Drive, drive);
    for (std::size_t i = 0; i < fcb::NameBytes; ++i) {
      memory.Write8(Fcb.Linear() + fcb::Name + i, static_cast<std::uint8_t>(name[i]));
    }
  }

  RealMemory memory = RealMemory::Create();
  DriveMap drives;
  // Members are initialised in the order they are declared, and `root` takes its value from
  // `folder`, so `folder` must stay above it.
  test_fixtures::TempFolder folder{"dos_files"};
  const fs::path root = folder.root();
  fs::path previous_directory;
  std::unique_ptr<DosFiles> files;
};

// Covers names that exist in another case, names still to be created and names that lead nowhere.
// A missing last component still gives a path, in upper case, because the caller may be about to
// create it. A missing folder, a file used as a folder or a drive without a directory gives
// nullopt.
TEST_F(DosFilesTest, HostPathFindsEachComponentIgnoringCase) {
  MakeFile("rota/Planta.pnl");
  MakeFile("rota/sub/x.txt");
  // Two names that differ only in case need a case-sensitive host file system. "DUP.TXT" matches
  // neither exactly, and 'D' (0x44) sorts before 'd' (0x64), so Dup.txt is the one found.
  MakeFile("Dup.txt");
  MakeFile("dUP.txt");
  std::string r = root.string();
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"C:\\ROTA\\PLANTA.PNL", r + "/rota/Planta.pnl"},
      {"c:/rota/planta.pnl", r + "/rota/Planta.pnl"},
      {"C:ROTA\\PLANTA.PNL", r + "/rota/Planta.pnl"},  // the current drive's directory is the host's
      {"ROTA\\PLANTA.PNL", r + "/rota/Planta.pnl"},
      {"rota/SUB/../planta.PNL", r + "/rota/Planta.pnl"},
      {".\\ROTA\\.\\Novo.PNL", r + "/rota/NOVO.PNL"},  // a new file's name, as DOS stored it
      {"ROTA\\PLANTA.PNL   ", r + "/rota/Planta.pnl"},
      {"dUP.txt", r + "/dUP.txt"},  // the exact spelling wins
      {"DUP.TXT", r + "/Dup.txt"},  // else the first in byte order
      {"C:\\", r},
      {"C:\\NADA\\X.PNL", std::nullopt},
      {"ROTA\\PLANTA.PNL\\X", std::nullopt},
      {"D:\\X.PNL", std::nullopt},
  };
  for (const auto& [name, host] : cases) EXPECT_EQ(files->HostPath(name), host) << name;
}

TEST_F(DosFilesTest, CreateWriteReadAndCloseInPieces) {
  // 1300 bytes do not divide evenly into pieces of 512: they go out as 512, 512 and 276, so the
  // short last piece is tested as well.
  std::vector<std::uint8_t> data(1300);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7);

  DosResult<std::uint16_t> created = files->Create("C:\\Novo.PNL", Normal);
  ASSERT_TRUE(created.ok());
  EXPECT_EQ(created.value, DosFiles::FirstHandle);
  for (std::size_t at = 0; at < data.size(); at += 512) {
    std::size_t piece = std::min<std::size_t>(512, data.size() - at);
    DosResult<std::uint16_t> wrote =
        files->Write(created.value, std::span(data).subspan(at, piece));
    ASSERT_TRUE(wrote.ok());
    EXPECT_EQ(wrote.value, piece);
  }
  EXPECT_EQ(files->Close(created.value), DosError::None);
  // A new file is stored under the upper-case form of its name, whatever case the program used.
  EXPECT_TRUE(fs::exists(root / "NOVO.PNL"));
  EXPECT_FALSE(fs::exists(root / "Novo.PNL"));

  DosResult<std::uint16_t> opened = files->Open("novo.pnl", OpenMode::Read);
  ASSERT_TRUE(opened.ok());
  // The extra 512 bytes leave room for the read at the end of the file: it starts at 1300 and
  // still asks for a full 512, which ends exactly at 1812.
  std::vector<std::uint8_t> back(data.size() + 512);
  std::vector<std::uint16_t> counts;
  std::size_t at = 0;
  for (;;) {
    DosResult<std::uint16_t> got = files->Read(opened.value, std::span(back).subspan(at, 512));
    ASSERT_TRUE(got.ok());
    counts.push_back(got.value);
    // The end of the file is a successful read of zero bytes, not an error. The short read of 276
    // before it does not stop the loop.
    if (got.value == 0) break;
    at += got.value;
  }
  EXPECT_EQ(counts, (std::vector<std::uint16_t>{512, 512, 276, 0}));
  back.resize(data.size());
  EXPECT_EQ(back, data);
  EXPECT_EQ(files->Close(opened.value), DosError::None);
}

// The error has to tell a missing file from a missing folder: FileNotFound when only the last
// component is absent, PathNotFound when a folder on the way is.
TEST_F(DosFilesTest, OpenFirstThenDeleteAndCreateAsTheSaveCommandsDo) {
  EXPECT_EQ(files->Open("PLANTA.PNL", OpenMode::ReadWrite).error, DosError::FileNotFound);
  EXPECT_EQ(files->Open("NADA\\PLANTA.PNL", OpenMode::ReadWrite).error, DosError::PathNotFound);
  EXPECT_EQ(files->Create("NADA\\PLANTA.PNL", Normal).error, DosError::PathNotFound);

  MakeFile("planta.pnl", "old contents");
  DosResult<std::uint16_t> existing = files->Open("PLANTA.PNL", OpenMode::ReadWrite);
  ASSERT_TRUE(existing.ok());
  EXPECT_EQ(files->Close(existing.value), DosError::None);
  EXPECT_EQ(files->Delete("PLANTA.PNL"), DosError::None);
  EXPECT_FALSE(fs::exists(root / "planta.pnl"));
  EXPECT_EQ(files->Delete("PLANTA.PNL"), DosError::FileNotFound);
  EXPECT_EQ(files->Delete("NADA\\PLANTA.PNL"), DosError::PathNotFound);

  // Create empties an existing file and keeps its host name.
  MakeFile("old.bin", std::string(100, 'o'));
  DosResult<std::uint16_t> again = files->Create("OLD.BIN", Normal);
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(files->Close(again.value), DosError::None);
  // The host file keeps its lower-case name and no second OLD.BIN appears beside it. Upper case
  // applies only to names that are new.
  EXPECT_EQ(fs::file_size(root / "old.bin"), 0u);
  EXPECT_FALSE(fs::exists(root / "OLD.BIN"));

  fs::create_directory(root / "rota");
  // A folder exists, so opening, creating or deleting it as a file is refused with AccessDenied
  // and not reported as FileNotFound.
  EXPECT_EQ(files->Open("ROTA", OpenMode::Read).error, DosError::AccessDenied);
  EXPECT_EQ(files->Open("ROTA", OpenMode::ReadWrite).error, DosError::AccessDenied);
  EXPECT_EQ(files->Create("ROTA", Normal).error, DosError::AccessDenied);
  EXPECT_EQ(files->Delete("ROTA"), DosError::AccessDenied);
  EXPECT_EQ(files->Open("", OpenMode::Read).error, DosError::FileNotFound);
}

TEST_F(DosFilesTest, ReadOnlyAttributeMakesAReadOnlyFile) {
  DosResult<std::uint16_t> created = files->Create("RO.TXT", attribute::ReadOnly);
  ASSERT_TRUE(created.ok());
  const std::uint8_t bytes[] = {'a', 'b', 'c'};
  // The attribute governs later opens. The handle returned by Create was opened for writing
  // already and keeps that right until it is closed.
  EXPECT_EQ(files->Write(created.value, bytes).value, 3);  // the new handle still writes
  EXPECT_EQ(files->Close(created.value), DosError::None);
  // The DOS attribute is kept on the host as the absence of all three write permissions, for
  // owner, group and others.
  EXPECT_EQ(fs::status(root / "RO.TXT").permissions() &
                (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write),
            fs::perms::none);
  EXPECT_EQ(HostContent("RO.TXT"), "abc");

  EXPECT_EQ(files->Open("RO.TXT", OpenMode::Write).error, DosError::AccessDenied);
  EXPECT_EQ(files->Open("RO.TXT", OpenMode::ReadWrite).error, DosError::AccessDenied);
  EXPECT_EQ(files->Create("RO.TXT", Normal).error, DosError::AccessDenied);
  EXPECT_EQ(files->Delete("RO.TXT"), DosError::AccessDenied);
  DosResult<std::uint16_t> reading = files->Open("RO.TXT", OpenMode::Read);
  ASSERT_TRUE(reading.ok());
  EXPECT_EQ(files->Close(reading.value), DosError::None);

  // The search reads the attribute back from the host permissions. A read-only file is listed even
  // though the mask does not ask for read-only files.
  ASSERT_EQ(files->FindFirst("RO.TXT", Normal), DosError::None);
  EXPECT_EQ(memory.Read8(Dta.Linear() + find_result::Attribute),
            attribute::Archive | attribute::ReadOnly);
}

TEST_F(DosFilesTest, HandlesAreNumberedFromFiveAndCheckedOnEveryUse) {
  // The size is chosen to exceed what one 16-bit byte count can express, for the two reads further
  // down.
  MakeFile("a.txt", std::string(70000, 'a'));
  std::vector<std::uint16_t> handles;
  for (std::size_t i = 0; i < DosFiles::MaxOpenHandles; ++i) {
    DosResult<std::uint16_t> opened = files->Open("A.TXT", OpenMode::Read);
    ASSERT_TRUE(opened.ok()) << i;
    handles.push_back(opened.value);
  }
  // Twenty handles fit, numbered 5 to 24. Create draws on the same table as Open, so both fail
  // once it is full.
  EXPECT_EQ(handles.front(), 5);
  EXPECT_EQ(handles.back(), 24);
  EXPECT_EQ(files->Open("A.TXT", OpenMode::Read).error, DosError::TooManyOpenFiles);
  EXPECT_EQ(files->Create("B.TXT", Normal).error, DosError::TooManyOpenFiles);
  EXPECT_EQ(files->Close(12), DosError::None);
  // The number freed by the close is given out again, so the list in `handles` still names every
  // open handle when the loop below closes them.
  EXPECT_EQ(files->Open("A.TXT", OpenMode::Read).value, 12);

  // One read moves at most 65,535 bytes.
  std::vector<std::uint8_t> big(70000);
  EXPECT_EQ(files->Read(5, big).value, 65535);
  // The second read goes on where the first stopped and gets the remaining 4,465 bytes.
  EXPECT_EQ(files->Read(5, big).value, 70000 - 65535);
  EXPECT_EQ(files->Write(5, big).error, DosError::AccessDenied);

  for (std::uint16_t handle : handles) EXPECT_EQ(files->Close(handle), DosError::None);
  // A number is refused once its handle is closed, and 4 and 25 lie just outside the range on
  // either side.
  EXPECT_EQ(files->Close(5), DosError::InvalidHandle);
  EXPECT_EQ(files->Close(4), DosError::InvalidHandle);
  EXPECT_EQ(files->Close(25), DosError::InvalidHandle);
  EXPECT_EQ(files->Read(5, big).error, DosError::InvalidHandle);

  DosResult<std::uint16_t> writing = files->Open("A.TXT", OpenMode::Write);
  ASSERT_TRUE(writing.ok());
  EXPECT_EQ(files->Read(writing.value, big).error, DosError::AccessDenied);
  EXPECT_EQ(files->Close(writing.value), DosError::None);
}

TEST_F(DosFilesTest, FindListsEightThreeNamesSortedInUpperCase) {
  // Names that do not fit DOS's form are left out of a listing: a base of nine characters, an
  // extension of four, an empty base, a blank inside. The three spellings of DUP.TXT become one
  // DOS name and must be listed once.
  for (const char* name : {"b.pnl", "A.PNL", "cc.Pnl", "long_name.pnl", "x.pnlx", "noext",
                           ".hidden.pnl", "a b.pnl", "Dup.txt", "DUP.TXT", "dup.TXT"}) {
    MakeFile(name);
  }
  fs::create_directory(root / "dir.pnl");
  fs::create_directory(root / "rota");
  MakeFile("rota/p1.pnl");

  using Names = std::vector<std::string>;
  EXPECT_EQ(List("*.PNL", Normal), (Names{"A.PNL", "B.PNL", "CC.PNL"}));
  EXPECT_EQ(files->FindNext(), DosError::NoMoreFiles);
  // The directory mask adds directories to the ordinary files instead of replacing them.
  EXPECT_EQ(List("*.pnl", Normal | attribute::Directory),
            (Names{"A.PNL", "B.PNL", "CC.PNL", "DIR.PNL"}));
  EXPECT_EQ(List("*.*", Normal), (Names{"A.PNL", "B.PNL", "CC.PNL", "DUP.TXT", "NOEXT"}));
  // A pattern without a point matches only names without an extension, unlike "*.*", which matches
  // names with and without one.
  EXPECT_EQ(List("*", Normal | attribute::Directory), (Names{"NOEXT", "ROTA"}));
  EXPECT_EQ(List("C:\\ROTA\\*.PNL", Normal), (Names{"P1.PNL"}));
  EXPECT_EQ(List("rota/p?.pnl", Normal), (Names{"P1.PNL"}));

  // A first search that matches nothing reports FileNotFound, while NoMoreFiles is the answer of
  // FindNext. A failed first search also leaves nothing to go on with, as the last check shows.
  EXPECT_EQ(files->FindFirst("*.CRT", Normal), DosError::FileNotFound);
  EXPECT_EQ(files->FindFirst("NADA\\*.*", Normal), DosError::PathNotFound);
  EXPECT_EQ(files->FindFirst("NOEXT\\*.*", Normal), DosError::PathNotFound);
  EXPECT_EQ(files->FindNext(), DosError::NoMoreFiles);
}

TEST_F(DosFilesTest, FindResultHasTheDosLayout) {
  MakeFile("planta.pnl", std::string(1234, 'p'));
  std::tm local{};
  local.tm_year = 2024 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 15;
  local.tm_hour = 13;
  local.tm_min = 45;
  local.tm_sec = 30;
  // The time stamp in the result is local time, so the file's time is built with mktime. The -1
  // lets mktime work out whether daylight saving applies, so the result does not depend on the
  // time zone of the machine.
  local.tm_isdst = -1;
  const timespec times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (root / "planta.pnl").c_str(), times, 0), 0);
  // Filling the area with a pattern first shows up bytes that the search fails to write, such as
  // the NULs behind a short name.
  for (std::uint32_t i = 0; i < find_result::Bytes; ++i) memory.Write8(Dta.Linear() + i, 0xEE);

  ASSERT_EQ(files->FindFirst("C:\\*.PNL", Normal), DosError::None);
  // The words are stored low byte first. The time is 13 << 11 | 45 << 5 | 30 / 2 = 0x6DAF, since
  // seconds are kept in steps of two. The date is (2024 - 1980) << 9 | 3 << 5 | 15 = 0x586F, and
  // the size 1234 is 0x04D2.
  const std::uint8_t expected[find_result::Bytes - find_result::Attribute] = {
      0x20,  // 15h attribute: archive
      (45 << 5 | 15) & 0xFF,
      13 << 3 | 45 >> 3,  // 16h time 13:45:30
      (3 << 5 | 15),
      44 << 1,  // 18h date 2024-03-15
      0xD2,
      0x04,
      0x00,
      0x00,  // 1Ah size 1234
      'P',
      'L',
      'A',
      'N',
      'T',
      'A',
      '.',
      'P',
      'N',
      'L',
      0,
      0,
      0,  // 1Eh name, NUL-filled
  };
  // Ties the table to the DOS offsets: 1 + 2 + 2 + 4 + 13 bytes from 15h up to 2Bh.
  static_assert(sizeof expected == 0x2B - 0x15);
  for (std::size_t i = 0; i < sizeof expected; ++i) {
    EXPECT_EQ(memory.Read8(Dta.Linear() + find_result::Attribute + i), expected[i])
        << "offset " << std::hex << find_result::Attribute + i;
  }
  EXPECT_EQ(memory.Read8(Dta.Linear() + find_result::Drive), 3);  // C:
  // The pattern is kept in the reserved bytes in the padded form of eight plus three, with "*"
  // widened to question marks.
  std::string form;
  for (std::uint32_t i = 0; i < 11; ++i)
    form += static_cast<char>(memory.Read8(Dta.Linear() + 1 + i));
  EXPECT_EQ(form, "????????PNL");
  EXPECT_EQ(memory.Read8(Dta.Linear() + find_result::SearchAttribute), Normal);
}

// FindNext has no argument that says which search it continues: the current transfer address
// decides. Switching between two addresses must therefore resume each search where it stood, here
// B.PNL, Y.TEL and then C.PNL.
TEST_F(DosFilesTest, SearchesAtDifferentAddressesGoOnIndependently) {
  for (const char* name : {"a.pnl", "b.pnl", "c.pnl", "x.tel", "y.tel"}) MakeFile(name);
  ASSERT_EQ(files->FindFirst("*.PNL", Normal), DosError::None);
  files->SetDiskTransferAddress(OtherDta);
  ASSERT_EQ(files->FindFirst("*.TEL", Normal), DosError::None);
  EXPECT_EQ(DtaName(OtherDta), "X.TEL");
  files->SetDiskTransferAddress(Dta);
  EXPECT_EQ(files->FindNext(), DosError::None);
  EXPECT_EQ(DtaName(Dta), "B.PNL");
  files->SetDiskTransferAddress(OtherDta);
  EXPECT_EQ(files->FindNext(), DosError::None);
  EXPECT_EQ(DtaName(OtherDta), "Y.TEL");
  EXPECT_EQ(files->FindNext(), DosError::NoMoreFiles);
  files->SetDiskTransferAddress(Dta);
  EXPECT_EQ(files->FindNext(), DosError::None);
  EXPECT_EQ(DtaName(Dta), "C.PNL");
  EXPECT_EQ(files->FindNext(), DosError::NoMoreFiles);

  // The table of searches is bounded: a seventeenth search takes over the oldest one.
  for (std::uint16_t i = 0; i <= 16; ++i) {
    // The addresses are 4 paragraphs, or 64 bytes, apart, more than one find result takes. The
    // last one, i = 16, displaces the search at 0x4000:0, while the next oldest at 0x4004:0
    // survives.
    files->SetDiskTransferAddress({static_cast<std::uint16_t>(0x4000 + 4 * i), 0});
    ASSERT_EQ(files->FindFirst("*.PNL", Normal), DosError::None);
  }
  EXPECT_EQ(files->FindNext(), DosError::None);
  files->SetDiskTransferAddress({0x4000, 0});
  EXPECT_EQ(files->FindNext(), DosError::NoMoreFiles);
  files->SetDiskTransferAddress({0x4004, 0});
  EXPECT_EQ(files->FindNext(), DosError::None);

  // A transfer area that never held a search, or holds damaged state, ends at once.
  files->SetDiskTransferAddress({0x3000, 0});
  EXPECT_EQ(files->FindNext(), DosError::NoMoreFiles);
  // Linear 0x30000 is the address 0x3000:0 set above. The 21 bytes are the part in front of the
  // attribute, where DOS keeps its own search state, and a program may have overwritten them.
  for (std::uint32_t i = 0; i < 21; ++i) memory.Write8(0x30000 + i, 0xFF);
  EXPECT_EQ(files->FindNext(), DosError::NoMoreFiles);
}

// A program that looks for its own .EXE finds the host's executable, which has no extension, and
// the result shows the name that was asked for. This needs the execute permission, which "notes"
// lacks, and a full name, since "*.EXE" does not match it.
TEST_F(DosFilesTest, ProgramNameFindsTheHostExecutableWithoutExtension) {
  MakeFile("mik2d");
  fs::permissions(root / "mik2d", fs::perms::owner_all);
  MakeFile("notes");
  EXPECT_EQ(files->FindFirst("C:\\MIK2D.EXE", Normal), DosError::None);
  EXPECT_EQ(DtaName(), "MIK2D.EXE");
  EXPECT_EQ(files->FindFirst("NOTES.EXE", Normal), DosError::FileNotFound);
  EXPECT_EQ(files->FindFirst("*.EXE", Normal), DosError::FileNotFound);
}

TEST_F(DosFilesTest, FcbCreateAndSequentialWriteFromTheTransferAddress) {
  constexpr std::uint16_t Video = 0xB800;
  std::string expected;
  for (std::uint32_t i = 0; i < 129 * 128; ++i) {
    // Mixing in the record number, i >> 7, makes all 129 records differ, so a record that is lost,
    // repeated or out of order changes the file.
    auto byte = static_cast<std::uint8_t>((i * 31) ^ (i >> 7));
    memory.Write8(Video * 16u + i, byte);
    expected += static_cast<char>(byte);
  }
  // A leftover value in the field, to show that FcbCreate sets the record size to 128 itself.
  memory.Write16(Fcb.Linear() + fcb::RecordSize, 0x1234);
  WriteFcbName("MIKCOP_ATEL", 3);
  ASSERT_EQ(files->FcbCreate(Fcb), 0);
  EXPECT_EQ(memory.Read16(Fcb.Linear() + fcb::RecordSize), 128);
  EXPECT_EQ(memory.Read16(Fcb.Linear() + fcb::CurrentBlock), 0);
  EXPECT_EQ(memory.Read8(Fcb.Linear() + fcb::CurrentRecord), 0);
  for (std::uint16_t k = 0; k < 129; ++k) {
    // A sequential write does not move the transfer address on, so the caller has to point it at
    // each record in turn.
    files->SetDiskTransferAddress({Video, static_cast<std::uint16_t>(128 * k)});
    ASSERT_EQ(files->FcbSequentialWrite(Fcb), 0) << k;
  }
  // A block counts 128 records, so after 129 writes the position is block 1, record 1, and the
  // size is 129 * 128 = 16,512.
  EXPECT_EQ(memory.Read16(Fcb.Linear() + fcb::CurrentBlock), 1);
  EXPECT_EQ(memory.Read8(Fcb.Linear() + fcb::CurrentRecord), 1);
  EXPECT_EQ(memory.Read32(Fcb.Linear() + fcb::FileSize), 16512u);
  EXPECT_EQ(files->FcbClose(Fcb), 0);
  EXPECT_EQ(HostContent("MIKCOP_A.TEL"), expected);
  // After a close the FCB no longer stands for an open file, so both a second close and a write
  // are refused.
  EXPECT_EQ(files->FcbClose(Fcb), 0xFF);
  EXPECT_EQ(files->FcbSequentialWrite(Fcb), 0xFF);

  // Creating again empties the file; the record size can be changed after the create.
  ASSERT_EQ(files->FcbCreate(Fcb), 0);
  memory.Write16(Fcb.Linear() + fcb::RecordSize, 16);
  files->SetDiskTransferAddress({Video, 0});
  EXPECT_EQ(files->FcbSequentialWrite(Fcb), 0);
  EXPECT_EQ(files->FcbSequentialWrite(Fcb), 0);
  // A record of 16 bytes at 0xFFF8 would end at 0x10008, past the 64 KB segment. Nothing is
  // written, so the file holds just the two records before it, both taken from the same address.
  files->SetDiskTransferAddress({Video, 0xFFF8});
  EXPECT_EQ(files->FcbSequentialWrite(Fcb), 2);  // the record would leave the segment
  EXPECT_EQ(files->FcbClose(Fcb), 0);
  EXPECT_EQ(HostContent("MIKCOP_A.TEL"), expected.substr(0, 16) + expected.substr(0, 16));
}

TEST_F(DosFilesTest, FcbNamesAndDrivesAreChecked) {
  fs::create_directory(root / "rota");
  fs::current_path(root / "rota");
  WriteFcbName("CAPTURA TEL", 0);  // drive 0: the current directory of the current drive
  ASSERT_EQ(files->FcbCreate(Fcb), 0);
  EXPECT_EQ(files->FcbClose(Fcb), 0);
  EXPECT_TRUE(fs::exists(root / "rota" / "CAPTURA.TEL"));

  WriteFcbName("MIKCOP_?TEL", 3);
  // A wildcard cannot name a file to create, and drive 27 lies beyond Z:, which is 26. Both are
  // refused with the same 0xFF as a drive without a directory.
  EXPECT_EQ(files->FcbCreate(Fcb), 0xFF);
  WriteFcbName("MIKCOP_ATEL", 27);
  EXPECT_EQ(files->FcbCreate(Fcb), 0xFF);
  WriteFcbName("MIKCOP_ATEL", 1);  // A: has no directory
  EXPECT_EQ(files->FcbCreate(Fcb), 0xFF);
}

TEST_F(DosFilesTest, CriticalErrorsAskTheHandlerUntilItFails) {
  std::vector<std::pair<CriticalKind, CriticalDevice>> calls;
  // The operation is tried again after each Retry, so two retries and a Fail make three calls.
  // Only then does the DOS call return its error.
  files->SetCriticalErrorHandler([&](CriticalKind kind, CriticalDevice device) {
    calls.emplace_back(kind, device);
    return calls.size() <= 2 ? CriticalAnswer::Retry : CriticalAnswer::Fail;
  });
  EXPECT_EQ(files->Open("D:\\PLANTA.PNL", OpenMode::Read).error, DosError::DriveNotReady);
  ASSERT_EQ(calls.size(), 3u);
  for (const auto& call : calls) {
    EXPECT_EQ(call.first, CriticalKind::DriveNotReady);
    EXPECT_EQ(call.second, CriticalDevice::Disk);
  }

  calls.clear();
  EXPECT_EQ(files->FindFirst("D:*.*", Normal), DosError::DriveNotReady);
  EXPECT_EQ(calls.size(), 3u);
  calls.clear();
  WriteFcbName("MIKCOP_ATEL", 4);
  EXPECT_EQ(files->FcbCreate(Fcb), 0xFF);
  EXPECT_EQ(calls.size(), 3u);

  // Without a handler the call fails at once, with the same error that a Fail answer gives.
  files->SetCriticalErrorHandler({});
  EXPECT_EQ(files->Delete("D:\\PLANTA.PNL"), DosError::DriveNotReady);
  EXPECT_EQ(files->Create("Q:X", Normal).error, DosError::DriveNotReady);
}

TEST_F(DosFilesTest, RetryAfterTheDriveIsReadySucceeds) {
  // D: names a directory that is not there yet, like a drive with its door open.
  drives.roots[3] = (root / "floppy").string();
  DosFiles with_floppy(memory, drives);
  int calls = 0;
  with_floppy.SetCriticalErrorHandler([&](CriticalKind kind, CriticalDevice) {
    EXPECT_EQ(kind, CriticalKind::DriveNotReady);
    // The folder appears only at the second call, so the first retry must fail and ask again
    // before the next one succeeds.
    if (++calls == 2) fs::create_directory(root / "floppy");
    return CriticalAnswer::Retry;
  });
  DosResult<std::uint16_t> created = with_floppy.Create("D:\\SALVO.PNL", Normal);
  ASSERT_TRUE(created.ok());
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(with_floppy.Close(created.value), DosError::None);
  EXPECT_TRUE(fs::exists(root / "floppy" / "SALVO.PNL"));
}

TEST_F(DosFilesTest, CurrentDirectoryIsRelativeToTheDriveRoot) {
  // CurrentDrive counts from 0, so C: is 2, while CurrentDirectory takes 0 for the current drive
  // and 1 for A:, so C: is 3.
  EXPECT_EQ(files->CurrentDrive(), 2);
  EXPECT_EQ(files->CurrentDirectory(0).value, "");
  EXPECT_EQ(files->CurrentDirectory(3).value, "");
  fs::create_directories(root / "Rota" / "sub");
  fs::current_path(root / "Rota" / "sub");
  // The answer has no drive letter and no leading backslash, and it keeps the host's spelling of
  // the folder.
  EXPECT_EQ(files->CurrentDirectory(0).value, "Rota\\sub");
  EXPECT_EQ(files->CurrentDirectory(1).error, DosError::InvalidDrive);
  EXPECT_EQ(files->CurrentDirectory(27).error, DosError::InvalidDrive);

  // Another drive keeps its root; a host current directory outside C:'s directory (a program
  // started from a shell that went elsewhere) is C:'s root itself.
  drives.roots[1] = root.string();
  drives.roots[2] = (root / "Rota" / "sub").string();
  DosFiles moved(memory, drives);
  moved.SetDiskTransferAddress(Dta);
  fs::current_path(root);
  EXPECT_EQ(moved.CurrentDirectory(2).value, "");
  EXPECT_EQ(moved.CurrentDirectory(3).value, "");
  MakeFile("MIK2D.EXE");
  EXPECT_EQ(moved.HostPath("C:\\MIK2D.EXE"), (root / "MIK2D.EXE").string());
  EXPECT_EQ(moved.HostPath("..\\MIK2D.EXE"), (root / "MIK2D.EXE").string());
  ASSERT_EQ(moved.FindFirst("\\MIK2D.EXE", Normal), DosError::None);
}

// The current directory is rota, one level below the root of C:. "SUB\..\..\..\X.PNL" goes to
// rota/sub, rota and the root, and the last ".." stays there. D: starts from its own root, since
// the host's current directory lies outside it.
TEST_F(DosFilesTest, NamesStayOnTheirDrive) {
  MakeFile("rota/sub/x.txt");
  MakeFile("floppy/a.txt");
  drives.roots[3] = (root / "floppy").string();
  DosFiles with_d(memory, drives);
  fs::current_path(root / "rota");
  const std::string r = root.string();
  const std::pair<std::string_view, std::string> cases[] = {
      {"..\\X.PNL", r + "/X.PNL"},
      {"..\\..\\..\\X.PNL", r + "/X.PNL"},  // ".." stops at the drive's directory
      {"C:\\..\\X.PNL", r + "/X.PNL"},
      {"SUB\\..\\..\\..\\X.PNL", r + "/X.PNL"},
      {"\\X.PNL", r + "/X.PNL"},  // rooted: the root of the current drive, not the host's
      {"/X.PNL", r + "/X.PNL"},
      {"X.PNL", r + "/rota/X.PNL"},
      {"C:X.PNL", r + "/rota/X.PNL"},
      {"D:..\\..\\A.TXT", r + "/floppy/a.txt"},
      {"D:\\..\\Y.PNL", r + "/floppy/Y.PNL"},
  };
  for (const auto& [name, host] : cases) EXPECT_EQ(with_d.HostPath(name), host) << name;

  // Characters DOS refuses in a name, control characters and blanks inside one.
  for (std::string_view bad : {"A*B.PNL", "A?.PNL", "A<B.PNL", "A>B.PNL", "A|B.PNL", "A\"B.PNL",
                               "A+B.PNL", "A,B.PNL", "A;B.PNL", "A=B.PNL", "A[B.PNL", "A]B.PNL",
                               "A\x01.PNL", "MEU DESENHO.PNL", "SUB\\A:B.PNL",
                               // no base: "C:" and "SUB\" with the extension added
                               ".PNL", "C:.PNL", "SUB\\.PNL", "..PNL"}) {
    EXPECT_EQ(with_d.Open(bad, OpenMode::Read).error, DosError::FileNotFound) << bad;
    EXPECT_EQ(with_d.CreateReplacement(bad, Normal).error, DosError::FileNotFound) << bad;
    // The same names are refused as folders inside a path, not just as the last component.
    EXPECT_EQ(with_d.HostPath(std::string(bad) + "\\X.PNL"), std::nullopt) << bad;
  }
  EXPECT_EQ(with_d.Create("MEU DIR\\X.PNL", Normal).error, DosError::PathNotFound);
  // The single entry is the folder `sub` made at the start.
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "rota"), fs::directory_iterator()), 1)
      << "nothing was created";
}

// A PATH folder's drive holds the host's programs: nothing is written there but on the drive
// the program allows (the editor's home). A folder of the user's files stays writable.
TEST_F(DosFilesTest, DrivesOfHostFoldersAreWriteProtectedUnlessAllowed) {
  // The folder lies beside the fixture's root, not below it. A folder inside the root would be
  // named as a path on C: and get no drive of its own.
  const fs::path outside = fs::path(root.string() + "_path");
  fs::create_directories(outside / "bin");
  fs::create_directories(outside / "home");
  std::ofstream(outside / "bin" / "TOOL.EXE") << "tool";
  // Letters are handed out from Z: downwards, in the order the folders are first named.
  ASSERT_EQ(files->DosFolderName((outside / "bin").string(), FolderKind::Programs), "Z:\\");
  ASSERT_EQ(files->DosFolderName((outside / "home").string(), FolderKind::Programs), "Y:\\");
  files->AllowWrites("Y:\\");
  fs::create_directories(outside / "drawings");  // a folder of the user's files: writable
  ASSERT_EQ(files->DosFolderName((outside / "drawings").string()), "X:\\");

  DosResult<std::uint16_t> read = files->Open("Z:\\TOOL.EXE", OpenMode::Read);
  ASSERT_TRUE(read.ok());
  files->Close(read.value);
  EXPECT_EQ(files->Open("Z:\\TOOL.EXE", OpenMode::ReadWrite).error, DosError::WriteProtected);
  EXPECT_EQ(files->Open("Z:\\TOOL.EXE", OpenMode::Write).error, DosError::WriteProtected);
  EXPECT_EQ(files->Create("Z:\\TW.PNL", Normal).error, DosError::WriteProtected);
  EXPECT_EQ(files->CreateReplacement("Z:\\TW.PNL", Normal).error, DosError::WriteProtected);
  EXPECT_EQ(files->Delete("Z:\\TOOL.EXE"), DosError::WriteProtected);
  EXPECT_TRUE(fs::exists(outside / "bin" / "TOOL.EXE"));
  EXPECT_FALSE(fs::exists(outside / "bin" / "TW.PNL"));

  DosResult<std::uint16_t> home = files->CreateReplacement("Y:\\MIK.CNF", Normal);
  ASSERT_TRUE(home.ok());
  EXPECT_EQ(files->Close(home.value), DosError::None);
  EXPECT_TRUE(fs::exists(outside / "home" / "MIK.CNF"));
  DosResult<std::uint16_t> drawing = files->CreateReplacement("X:\\CASA.PNL", Normal);
  ASSERT_TRUE(drawing.ok());
  EXPECT_EQ(files->Close(drawing.value), DosError::None);
  DosResult<std::uint16_t> on_c = files->CreateReplacement("C:\\TW.PNL", Normal);
  ASSERT_TRUE(on_c.ok()) << "drives of their own directories are not touched";
  EXPECT_EQ(files->Close(on_c.value), DosError::None);
  // These folders are outside the fixture's temporary directory, so the test removes them itself.
  fs::remove_all(outside);
}

TEST_F(DosFilesTest, HostFoldersTheProgramsNameGetADriveOfTheirOwn) {
  fs::create_directories(root / "Rota" / "sub");
  const fs::path outside = fs::path(root.string() + "_home");
  fs::create_directories(outside / "bin");
  EXPECT_EQ(files->DosFolderName(root.string()), "C:\\");
  EXPECT_EQ(files->DosFolderName((root / "Rota" / "sub").string()), "C:\\Rota\\sub");
  EXPECT_EQ(files->DosFolderName((outside / "bin").string()), "Z:\\");
  // The root of Z: is `bin`, and its parent cannot be reached from there, so the parent needs a
  // second letter.
  EXPECT_EQ(files->DosFolderName(outside.string()), "Y:\\") << "Z: holds only bin";
  EXPECT_EQ(files->DosFolderName((outside / "bin").string()), "Z:\\") << "the same letter again";
  EXPECT_EQ(files->DosFolderName((outside / "nowhere").string()), std::nullopt);
  MakeFile("../" + outside.filename().string() + "/bin/MIK2D.EXE");
  EXPECT_EQ(files->HostPath("Z:\\mik2d.exe"), (outside / "bin" / "MIK2D.EXE").string());
  // The ".." stays at the root of Z:, so BIN is then looked for inside `bin`, where there is none.
  EXPECT_EQ(files->HostPath("Z:\\..\\BIN\\MIK2D.EXE"), std::nullopt) << "no climbing out of Z:";
  EXPECT_EQ(files->Drives().roots[25], (outside / "bin").string());
  fs::remove_all(outside);
}

// Runs `body` in a child process with a private mount namespace, so that it can mount small
// file systems of its own. Returns the child's exit status; 77 when mounting is not allowed.
int InMountNamespace(const std::function<int()>& body) {
  pid_t child = fork();
  if (child == 0) {
    // A new namespace can still share its mounts with the one it was copied from. Making the whole
    // tree private first keeps the child's mounts out of the rest of the system.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr)) {
      _exit(77);
    }
    // _exit skips destructors and exit handlers, so the child does not tear down the fixture and
    // the test framework that it shares with its parent as a copy.
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

// Reports a failed check from a child process, which has no test framework to tell.
#define CHILD_EXPECT(condition)                                          \
  if (!(condition)) {                                                    \
    std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition); \
    return 1;                                                            \
  }

TEST_F(DosFilesTest, ReadOnlyFileSystemIsWriteProtected) {
  fs::create_directory(root / "ro");
  int status = InMountNamespace([&] {
    std::string ro = (root / "ro").string();
    if (mount("tmpfs", ro.c_str(), "tmpfs", 0, "size=64k") != 0) return 77;
    std::ofstream(root / "ro" / "existe.txt") << "x";
    // The file has to be written before the remount, since nothing can be created on the file
    // system afterwards.
    if (mount(nullptr, ro.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return 77;
    int calls = 0;
    files->SetCriticalErrorHandler([&](CriticalKind kind, CriticalDevice) {
      ++calls;
      // The first call answers Retry and the second Fail, so Create makes exactly two calls. From
      // then on the count is no longer below 2, and every further error fails at once.
      return kind == CriticalKind::WriteProtected && calls < 2 ? CriticalAnswer::Retry
                                                               : CriticalAnswer::Fail;
    });
    CHILD_EXPECT(files->Create("C:\\RO\\NOVO.TXT", Normal).error == DosError::WriteProtected);
    CHILD_EXPECT(calls == 2);
    CHILD_EXPECT(files->Open("RO\\EXISTE.TXT", OpenMode::ReadWrite).error ==
                 DosError::WriteProtected);
    CHILD_EXPECT(files->Delete("RO\\EXISTE.TXT") == DosError::WriteProtected);
    CHILD_EXPECT(files->Open("RO\\EXISTE.TXT", OpenMode::Read).ok());
    return 0;
  });
  if (status == 77) GTEST_SKIP() << "cannot mount a read-only file system here";
  EXPECT_EQ(status, 0);
}

TEST_F(DosFilesTest, FullDiskWritesFewerBytesWithoutCriticalError) {
  fs::create_directory(root / "full");
  int status = InMountNamespace([&] {
    if (mount("tmpfs", (root / "full").c_str(), "tmpfs", 0, "size=16k") != 0) return 77;
    int calls = 0;
    files->SetCriticalErrorHandler([&](CriticalKind, CriticalDevice) {
      ++calls;
      return CriticalAnswer::Fail;
    });
    DosResult<std::uint16_t> handle = files->Create("FULL\\BIG.TEL", Normal);
    CHILD_EXPECT(handle.ok());
    std::vector<std::uint8_t> bytes(65535, 0x5A);
    DosResult<std::uint16_t> wrote = files->Write(handle.value, bytes);
    // As in DOS, a full disk is a successful write with a smaller count, so callers must compare
    // the count with what they asked for. Once no space is left the count is 0, still without an
    // error.
    CHILD_EXPECT(wrote.ok());
    CHILD_EXPECT(wrote.value < bytes.size());
    DosResult<std::uint16_t> more = files->Write(handle.value, bytes);
    CHILD_EXPECT(more.ok() && more.value == 0);
    CHILD_EXPECT(files->Close(handle.value) == DosError::None);

    // An FCB holds no path, so the target folder has to be the current one. Only the child changes
    // directory, so the parent is not affected.
    fs::current_path(root / "full");
    WriteFcbName("CAPTURA TEL", 3);
    CHILD_EXPECT(files->FcbCreate(Fcb) == 0);
    files->SetDiskTransferAddress({0xB800, 0});
    // The FCB calls have no byte count to shorten, so a full disk shows as the result 1. Creating
    // the empty file before it still succeeds.
    CHILD_EXPECT(files->FcbSequentialWrite(Fcb) == 1);
    CHILD_EXPECT(calls == 0);
    return 0;
  });
  if (status == 77) GTEST_SKIP() << "cannot mount a small file system here";
  EXPECT_EQ(status, 0);
}

// Runs `body` in a child process whose files may grow to `max_file_bytes` only: past it a write
// fails as on a full disk (EFBIG) when `kill_at_limit` is false, else the child is killed there
// as by a crash. Returns the child's exit status, or 128 + the signal that ended it.
int WithFileSizeLimit(rlim_t max_file_bytes, bool kill_at_limit, const std::function<int()>& body) {
  pid_t child = fork();
  if (child == 0) {
    // Past the limit the kernel sends SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead.
    if (!kill_at_limit) std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{max_file_bytes, max_file_bytes};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(77);
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(DosFilesTest, AReplacementTakesTheOldFilesPlaceOnlyWhenClosedWhole) {
  MakeFile("Planta.pnl", "old panel");
  // An unusual mode, to show that the replacement takes over the permissions of the file it
  // replaces.
  fs::permissions(root / "Planta.pnl", fs::perms(0640));
  const std::vector<std::uint8_t> bytes = {'n', 'e', 'w'};

  DosResult<std::uint16_t> handle = files->CreateReplacement("PLANTA.PNL", Normal);
  ASSERT_TRUE(handle.ok());
  ASSERT_EQ(files->Write(handle.value, bytes).value, 3);
  EXPECT_EQ(HostContent("Planta.pnl"), "old panel") << "nothing changes before the close";
  EXPECT_EQ(files->Close(handle.value), DosError::None);
  EXPECT_EQ(HostContent("Planta.pnl"), "new");
  EXPECT_EQ(fs::status(root / "Planta.pnl").permissions(), fs::perms(0640));

  handle = files->CreateReplacement("PLANTA.PNL", Normal);
  files->Write(handle.value, bytes);
  // Abandon drops the replacement and frees the handle, so the old content stays and a further
  // write finds no handle.
  files->Abandon(handle.value);
  EXPECT_EQ(files->Write(handle.value, bytes).error, DosError::InvalidHandle);
  handle = files->CreateReplacement("NOVO.PNL", Normal);
  files->Write(handle.value, bytes);
  // Destroying DosFiles with a replacement still open counts as giving it up, not as closing it:
  // NOVO.PNL must not appear.
  files.reset();  // the program ends with the handle open
  EXPECT_EQ(HostContent("Planta.pnl"), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1)
      << "no temporary file and no half-made new file stays behind";

  files = std::make_unique<DosFiles>(memory, drives);
  fs::create_directory(root / "pasta");
  MakeFile("fixo.pnl");
  fs::permissions(root / "fixo.pnl", fs::perms(0444));
  EXPECT_EQ(files->CreateReplacement("PASTA", Normal).error, DosError::AccessDenied);
  // Replacing a file needs no write permission on the old file as far as the host is concerned, so
  // the read-only state has to be checked separately.
  EXPECT_EQ(files->CreateReplacement("FIXO.PNL", Normal).error, DosError::AccessDenied);
  EXPECT_EQ(files->CreateReplacement("NADA\\X.PNL", Normal).error, DosError::PathNotFound);
}

TEST_F(DosFilesTest, AFullDiskOrACrashHalfWayLeavesTheOldFileByteForByte) {
  const std::string old_content(3000, 'o');
  MakeFile("PLANTA.PNL", old_content);
  const std::vector<std::uint8_t> bytes(6000, 'n');
  for (bool killed : {false, true}) {
    // The limit of 4096 lies between the old file's 3000 bytes and the new one's 6000, so the
    // write breaks off part of the way through.
    int status = WithFileSizeLimit(4096, killed, [&] {
      DosResult<std::uint16_t> handle = files->CreateReplacement("PLANTA.PNL", Normal);
      CHILD_EXPECT(handle.ok());
      DosResult<std::uint16_t> wrote = files->Write(handle.value, bytes);
      CHILD_EXPECT(wrote.ok() && wrote.value == 4096);
      CHILD_EXPECT(files->Write(handle.value, std::span(bytes).first(10)).value == 0);
      // After a short write the close reports WriteFault and leaves the old file in place. A
      // caller that ignored the write's count still learns of the failure here.
      CHILD_EXPECT(files->Close(handle.value) == DosError::WriteFault);
      return 0;
    });
    EXPECT_EQ(status, killed ? 128 + SIGXFSZ : 0);
    EXPECT_EQ(HostContent("PLANTA.PNL"), old_content) << (killed ? "killed" : "disk full");
  }
}

// Opening a FIFO normally waits until another process opens its other end, so a missing check
// would hang the test instead of failing it.
TEST_F(DosFilesTest, OnlyRegularFilesAreOpenedAndNoneWaitsOnAFifo) {
  ASSERT_EQ(mkfifo((root / "cano.pnl").c_str(), 0644), 0);
  for (OpenMode mode : {OpenMode::Read, OpenMode::Write, OpenMode::ReadWrite}) {
    EXPECT_EQ(files->Open("CANO.PNL", mode).error, DosError::FileNotFound);
  }
  EXPECT_EQ(files->CreateReplacement("CANO.PNL", Normal).error, DosError::AccessDenied);
  std::vector<std::uint8_t> bytes;
  // ReadHostFile returns a message, and an empty one means success.
  EXPECT_NE(ReadHostFile(root / "cano.pnl", 100, bytes), "");
  // The refused replacement must also leave the FIFO itself in place, not put a regular file where
  // it was.
  EXPECT_TRUE(fs::is_fifo(root / "cano.pnl"));
}

}  // namespace
}  // namespace platform
