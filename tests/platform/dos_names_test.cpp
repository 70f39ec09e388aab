/*
 * Compares conversions between DOS and host conventions with literal expectations: paths, 8.3
 * names, wildcards, directory lookups, packed time stamps and errno values. Most tests loop over a
 * table and stream the row's input into the failure message, so a broken row can be found without
 * a debugger. The tests share no state and can run in any order.
 */
#include "platform/dos_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos_records.h"
#include "platform/host_errors.h"

namespace platform {
namespace {

using namespace std::string_literals;

// Drive is a zero-based letter index, so "C:" gives 2 and "Z:" gives 25. An absent drive is
// nullopt, because 0 already means A. Rooted is separate from drive: "C:PLANTA" names a drive but
// stays relative.
struct PathCase {
  // Must be a std::string: the row with an embedded NUL uses the s suffix to keep the bytes after
  // it, which a plain literal would lose before the parser saw them.
  std::string name;
  std::optional<std::uint8_t> drive;
  bool rooted;
  // Components keep their case, and "." and ".." stay unresolved. Repeated or trailing separators
  // add no empty entries.
  std::vector<std::string> components;
};

TEST(DosNames, ParseSplitsDriveSeparatorsAndComponents) {
  const PathCase cases[] = {
      {"C:\\ROTA\\PLANTA.PNL", 2, true, {"ROTA", "PLANTA.PNL"}},
      {"c:/rota/planta.pnl", 2, true, {"rota", "planta.pnl"}},
      {"C:PLANTA", 2, false, {"PLANTA"}},
      {"a:", 0, false, {}},
      {"Z:\\", 25, true, {}},
      {"\\ROTA\\X", std::nullopt, true, {"ROTA", "X"}},
      {"/rota/x", std::nullopt, true, {"rota", "x"}},
      {"ROTA\\..\\.\\X.PNL", std::nullopt, false, {"ROTA", "..", ".", "X.PNL"}},
      {"A\\\\B//C\\", std::nullopt, false, {"A", "B", "C"}},
      // DOS drops trailing blanks, and the name ends at its NUL.
      {"PLANTA.PNL   ", std::nullopt, false, {"PLANTA.PNL"}},
      {"PLANTA.PNL\0GARBAGE"s, std::nullopt, false, {"PLANTA.PNL"}},
      {"MY DIR\\A B  ", std::nullopt, false, {"MY DIR", "A B"}},
      // Only a letter before the colon is a drive.
      {"1:X", std::nullopt, false, {"1:X"}},
      {"", std::nullopt, false, {}},
      {"    ", std::nullopt, false, {}},
  };
  for (const PathCase& c : cases) {
    DosPath path = ParseDosPath(c.name);
    EXPECT_EQ(path.drive, c.drive) << c.name;
    EXPECT_EQ(path.rooted, c.rooted) << c.name;
    EXPECT_EQ(path.components, c.components) << c.name;
  }
}

TEST(DosNames, EightThreeAcceptsOnlyDosShapedNames) {
  // A fitting name has one to eight characters, then optionally a dot and one to three more. Case
  // does not matter, but blanks, "+", brackets and non-ASCII bytes are refused.
  const std::pair<const char*, bool> cases[] = {
      {"PLANTA.PNL", true},
      {"planta.pnl", true},
      {"A", true},
      {"ABCDEFGH.XYZ", true},
      {"ABCDEFGHI", false},
      {"A.WXYZ", false},
      {"A.B.C", false},
      {".profile", false},
      {"A.", false},
      {"MY FILE", false},
      {"A+B.TXT", false},
      {"A[1].TXT", false},
      {"~$#!@^_.{}", true},
      {"MIK2D", true},
      {"caf\xc3\xa9.txt", false},
      {"", false},
      {".", false},
      {"..", false},
  };
  for (const auto& [name, fits] : cases) EXPECT_EQ(FitsEightThree(name), fits) << name;
}

TEST(DosNames, WildcardsFollowTheEightThreeRules) {
  struct MatchCase {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const MatchCase cases[] = {
      {"*.*", "PLANTA.PNL", true},
      {"*.*", "NOEXT", true},
      {"*.PNL", "PLANTA.PNL", true},
      {"*.pnl", "planta.PNL", true},
      {"*.PNL", "PLANTA.PN", false},
      {"*.PNL", "PNL", false},
      {"*", "NOEXT", true},
      {"*", "PLANTA.PNL", false},
      {"P*.PNL", "PLANTA.PNL", true},
      {"P*X.PNL", "PLANTA.PNL", true},  // after "*" the rest of the part is ignored
      {"?.PNL", "A.PNL", true},
      {"?.PNL", "AB.PNL", false},
      {"A?.PNL", "A.PNL", true},  // "?" matches nothing at the end of a part
      {"A?B.PNL", "AB.PNL", false},
      {"PLANTA.P?", "PLANTA.P", true},
      {"PLANTA.*", "PLANTA", true},
      {"PLANTA.", "PLANTA", true},
      {"PLANTA.", "PLANTA.PNL", false},
      {"MIKCOP_?.TEL", "MIKCOP_A.TEL", true},
      {"LONGNAME1.PNL", "LONGNAME.PNL", true},  // a long part is cut to its field
      {"????????.???", "X.Y", true},
  };
  for (const MatchCase& c : cases) {
    // The pattern becomes eight name and three extension positions, padded with blanks, where "*"
    // fills the rest of its part with "?". "A?.PNL" matches "A.PNL" because "?" accepts padding,
    // while "A?B.PNL" fails on "AB.PNL" because its third position wants B and finds a blank.
    std::optional<FcbForm> form = PatternToFcbForm(c.pattern);
    // ASSERT leaves the test here, so an empty optional is never dereferenced below.
    ASSERT_TRUE(form.has_value()) << c.pattern;
    EXPECT_EQ(MatchesPattern(*form, c.name), c.matches) << c.pattern << " vs " << c.name;
  }
  EXPECT_FALSE(PatternToFcbForm("A.B.C").has_value());
  // The form is upper-cased: "p*" fills eight positions and "t?" is padded to three. The explicit
  // length means no terminator is needed.
  EXPECT_EQ(std::string(PatternToFcbForm("p*.t?")->data(), 11), "P???????T? ");
}

TEST(DosNames, PickEntryPrefersTheExactSpellingThenByteOrder) {
  const std::vector<std::string> entries = {"Planta.PNL", "planta.pnl", "PLANTA.pnl", "rota"};
  // The exact spelling wins even though "PLANTA.pnl" sorts before it.
  EXPECT_EQ(PickEntry(entries, "planta.pnl"), "planta.pnl");
  EXPECT_EQ(PickEntry(entries, "PLANTA.PNL"), "PLANTA.pnl");  // "PLANTA.pnl" < "Planta.PNL"
  EXPECT_EQ(PickEntry(entries, "ROTA"), "rota");
  EXPECT_EQ(PickEntry(entries, "ROTA2"), std::nullopt);
  EXPECT_EQ(PickEntry({}, "X"), std::nullopt);
}

TEST(DosNames, FcbFieldGivesTheDottedName) {
  struct FieldCase {
    // Eleven field characters plus the literal's NUL.
    const char field[12];
    std::optional<std::string> name;
  };
  const FieldCase cases[] = {
      {"MIKCOP_ATEL", "MIKCOP_A.TEL"}, {"A          ", "A"},          {"README  TXT", "README.TXT"},
      {"AB    C    ", std::nullopt},  // a blank inside the name part
      {"        TEL", std::nullopt},   {"MIKCOP_?TEL", std::nullopt}, {"A       T?L", std::nullopt},
  };
  for (const FieldCase& c : cases) {
    std::array<std::uint8_t, 11> field{};
    // Copies just the eleven field bytes and leaves the NUL behind.
    std::copy_n(c.field, 11, field.begin());
    EXPECT_EQ(NameFromFcbField(field), c.name) << c.field;
  }
}

TEST(DosRecords, StampPacksDateAndTimeAndHoldsTheRange) {
  std::tm moment{};
  moment.tm_year = 2024 - 1900;
  moment.tm_mon = 2;  // March
  moment.tm_mday = 15;
  moment.tm_hour = 13;
  moment.tm_min = 45;
  moment.tm_sec = 31;
  DosStamp stamp = PackDosStamp(moment);
  // Years count from 1980, so 2024 gives 44, and the zero-based tm_mon of 2 becomes 3.
  EXPECT_EQ(stamp.date, (44 << 9) | (3 << 5) | 15);
  // Seconds are stored in two-second units, so 31 becomes 15.
  EXPECT_EQ(stamp.time, (13 << 11) | (45 << 5) | 15);

  // Only the year changes, yet month, day and time are also expected to reset: a moment before
  // 1980 becomes midnight on 1 January 1980.
  moment.tm_year = 1970 - 1900;
  EXPECT_EQ(PackDosStamp(moment).date, (0 << 9) | (1 << 5) | 1);
  EXPECT_EQ(PackDosStamp(moment).time, 0);
  // Seven bits of year end at 1980 + 127 = 2107, so later dates are held at 31 December 2107.
  moment.tm_year = 2200 - 1900;
  EXPECT_EQ(PackDosStamp(moment).date, (127 << 9) | (12 << 5) | 31);
}

TEST(HostErrors, ErrnoMapsToDosErrorsAndCriticalKinds) {
  struct ErrnoCase {
    int error_number;
    // The direction matters for EIO, which becomes a read fault or a write fault depending on it.
    Transfer transfer;
    DosError error;
    // Empty for failures that are reported as plain DOS errors with no critical kind.
    std::optional<CriticalKind> critical;
  };
  const ErrnoCase cases[] = {
      {ENOENT, Transfer::Read, DosError::FileNotFound, std::nullopt},
      {ENOTDIR, Transfer::Read, DosError::PathNotFound, std::nullopt},
      {EACCES, Transfer::Write, DosError::AccessDenied, std::nullopt},
      {EPERM, Transfer::Write, DosError::AccessDenied, std::nullopt},
      {EISDIR, Transfer::Write, DosError::AccessDenied, std::nullopt},
      {EMFILE, Transfer::Read, DosError::TooManyOpenFiles, std::nullopt},
      {ENFILE, Transfer::Read, DosError::TooManyOpenFiles, std::nullopt},
      {EBADF, Transfer::Read, DosError::InvalidHandle, std::nullopt},
      {EROFS, Transfer::Write, DosError::WriteProtected, CriticalKind::WriteProtected},
      {EIO, Transfer::Read, DosError::ReadFault, CriticalKind::ReadFault},
      {EIO, Transfer::Write, DosError::WriteFault, CriticalKind::WriteFault},
      {ENOMEDIUM, Transfer::Read, DosError::DriveNotReady, CriticalKind::DriveNotReady},
  };
  for (const ErrnoCase& c : cases) {
    HostFailure failure = FailureForErrno(c.error_number, c.transfer);
    EXPECT_EQ(failure.error, c.error) << c.error_number;
    EXPECT_EQ(failure.critical, c.critical) << c.error_number;
    if (c.critical) {
      // The reverse mapping must return the same DOS error, so the two conversions cannot drift
      // apart.
      EXPECT_EQ(ErrorForCritical(*c.critical), c.error);
    }
  }
}

}  // namespace
}  // namespace platform
