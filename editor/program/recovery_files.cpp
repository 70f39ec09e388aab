#include "editor/program/recovery_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/editor_home.h"

namespace editor::program {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TrailerSignature = "MIK2D-RECUPERACAO";
constexpr std::string_view CopyPrefix = "mik2d-";
constexpr std::string_view CopyExtension = ".pnl";
constexpr std::string_view LockExtension = ".lock";
// Trailer layout: signature, the 30 name characters, the window column and row, zeros.
constexpr std::size_t NameAt = TrailerSignature.size();
// The signature has 17 characters, so the name fills bytes 17 to 46, the column is byte 47 and the
// row byte 48. Moving any of these makes copies already on disk read back wrongly.
constexpr std::size_t ColumnAt = NameAt + RecoveryNameChars;
constexpr std::size_t RowAt = ColumnAt + 1;
static_assert(RowAt < RecoveryTrailerBytes);

constexpr std::size_t TokenDigits = 16;

bool AllOf(std::string_view text, std::string_view allowed) {
  return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos;
}

// True for "mik2d-PID-TOKEN.pnl" and for the "mik2d-PID.pnl" of earlier versions.
bool IsCopyName(const fs::path& path) {
  const std::string name = path.filename().string();
  if (!name.starts_with(CopyPrefix) || !name.ends_with(CopyExtension)) return false;
  const std::string_view middle = std::string_view(name).substr(
      CopyPrefix.size(), name.size() - CopyPrefix.size() - CopyExtension.size());
  const std::size_t dash = middle.find('-');
  const std::string_view pid = middle.substr(0, dash);
  if (!AllOf(pid, "0123456789") || pid.size() > 10) return false;
  if (dash == std::string_view::npos) return true;
  const std::string_view token = middle.substr(dash + 1);
  return token.size() == TokenDigits && AllOf(token, "0123456789abcdef");
}

std::string RandomToken() {
  std::uint64_t bits = 0;
  if (getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) {
    // No entropy source: the clock still differs between runs that share a process number.
    bits = static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
  }
  char digits[TokenDigits + 1];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(bits));
  return digits;
}

fs::path LockOfCopy(const fs::path& copy) {
  return copy.parent_path() / (copy.stem().string() + std::string(LockExtension));
}

// True when no running editor holds the lock: it is missing, or it can be taken at once.
bool LockIsFree(const fs::path& lock) {
  const int fd = open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  // A failure other than a missing file counts as held, so a lock that cannot be opened keeps its
  // copy from being touched.
  if (fd < 0) return errno == ENOENT;
  // An flock belongs to the open descriptor, not to the process, so this test also fails on the
  // lock this editor itself took; its own copy is therefore not listed as interrupted.
  const bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return free;
}

std::string DatedName(fs::file_time_type written, int attempt) {
  const auto since_epoch = std::chrono::file_clock::to_sys(written);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(since_epoch);
  std::tm local = {};
  localtime_r(&seconds, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name = "interrompido-";
  name += stamp;
  if (attempt > 0) name += "-" + std::to_string(attempt);
  return name + std::string(CopyExtension);
}

}  // namespace

void AppendRecoveryTrailer(std::vector<std::uint8_t>& file, const RecoveryDetails& details) {
  std::array<std::uint8_t, RecoveryTrailerBytes> trailer{};
  std::copy(TrailerSignature.begin(), TrailerSignature.end(), trailer.begin());
  std::copy(details.panel_name.begin(), details.panel_name.end(), trailer.begin() + NameAt);
  trailer[ColumnAt] = details.column;
  trailer[RowAt] = details.row;
  file.insert(file.end(), trailer.begin(), trailer.end());
}

// Looks only at the last 64 bytes, so the panel's own length need not be known, but the span must
// run to the very end of the copy.
std::optional<RecoveryDetails> ReadRecoveryTrailer(std::span<const std::uint8_t> copy) {
  if (copy.size() < RecoveryTrailerBytes) return std::nullopt;
  std::span<const std::uint8_t> trailer = copy.last(RecoveryTrailerBytes);
  if (!std::equal(TrailerSignature.begin(), TrailerSignature.end(), trailer.begin())) {
    return std::nullopt;
  }
  RecoveryDetails details;
  std::copy_n(trailer.begin() + NameAt, RecoveryNameChars, details.panel_name.begin());
  details.column = trailer[ColumnAt];
  details.row = trailer[RowAt];
  return details;
}

fs::path RecoveryFolder() { return platform::UserStateFolder(); }

std::optional<RecoveryClaim> TakeRecoveryLock(const fs::path& folder, pid_t pid,
                                              std::string& error) {
  std::error_code made;
  fs::create_directories(folder, made);
  if (made) {
    error = made.message();
    return std::nullopt;
  }
  constexpr int Attempts = 16;
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    RecoveryClaim claim;
    claim.copy = folder / (std::string(CopyPrefix) + std::to_string(pid) + "-" + RandomToken() +
                           std::string(CopyExtension));
    claim.lock = LockOfCopy(claim.copy);
    // O_EXCL: the name is this run's only if no lock of that name exists yet. The descriptor
    // stays open for the life of the process; CLOEXEC keeps it out of children.
    const int fd =
        open(claim.lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      error = std::strerror(errno);
      return std::nullopt;
    }
    std::error_code ignored;
    if (fs::symlink_status(claim.copy, ignored).type() != fs::file_type::not_found) {
      // A copy left without its lock: someone else's, so another name.
      close(fd);
      fs::remove(claim.lock, ignored);
      continue;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      error = std::strerror(errno);
      close(fd);
      fs::remove(claim.lock, ignored);
      return std::nullopt;
    }
    return claim;
  }
  error = "no free name";
  return std::nullopt;
}

std::vector<fs::path> FindInterruptedCopies(const fs::path& folder) {
  std::vector<std::pair<fs::file_time_type, fs::path>> found;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() == LockExtension) {
      // The lock file of an editor that died without a copy.
      const fs::path copy = entry.path().parent_path() /
                            (entry.path().stem().string() + std::string(CopyExtension));
      std::error_code ignored;
      if (!fs::exists(copy, ignored) && LockIsFree(entry.path())) fs::remove(entry.path(), ignored);
      continue;
    }
    if (!entry.is_regular_file(error) || !IsCopyName(entry.path())) continue;
    if (!LockIsFree(LockOfCopy(entry.path()))) continue;
    found.emplace_back(entry.last_write_time(error), entry.path());
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<fs::path> copies;
  for (auto& [time, path] : found) copies.push_back(std::move(path));
  return copies;
}

fs::path SetCopyAside(const fs::path& copy) {
  std::error_code error;
  const fs::file_time_type written = fs::last_write_time(copy, error);
  if (error) return {};
  // Copies written within the same second get the same stamp, so a taken name moves on to the
  // suffixes -1 to -99. Any other link failure gives up and leaves the copy where it was.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path aside = copy.parent_path() / DatedName(written, attempt);
    // A hard link never replaces an existing file; the copy's name goes once it is made.
    if (link(copy.c_str(), aside.c_str()) == 0) {
      fs::remove(copy, error);
      fs::remove(LockOfCopy(copy), error);
      return aside;
    }
    if (errno != EEXIST) return {};
  }
  return {};
}

// The rename replaces whatever own_copy already holds. The old lock goes only after it succeeds,
// so a failure leaves the interrupted pair as it was for a later search.
bool AdoptCopy(const fs::path& copy, const fs::path& own_copy) {
  std::error_code error;
  fs::rename(copy, own_copy, error);
  if (error) return false;
  fs::remove(LockOfCopy(copy), error);
  return true;
}

}  // namespace editor::program
