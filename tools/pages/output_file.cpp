/*
 * Sends pieces of output to a file replacement and keeps the first failure for one final message.
 * All steps share error_: once it is nonzero, Write sends nothing more and Finish abandons the
 * replacement instead of committing it.
 */
#include "tools/pages/output_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tools::pages {

OutputFile::OutputFile(const std::filesystem::path& path)
    : path_(path), replacement_(path), error_(replacement_.ok() ? 0 : replacement_.error()) {
  if (!path.has_filename()) error_ = EISDIR;
}

bool OutputFile::Write(std::span<const std::uint8_t> bytes) {
  while (error_ == 0 && !bytes.empty()) {
    const ssize_t written = ::write(replacement_.fd(), bytes.data(), bytes.size());
    // An interrupted write leaves error_ and `bytes` as they were, so the loop tries again; a
    // partial write continues with the remainder.
    if (written < 0 && errno != EINTR) error_ = errno;
    if (written > 0) bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return error_ == 0;
}

std::string OutputFile::Finish(platform::IfExists if_exists) {
  if (error_ == 0) error_ = replacement_.Commit(if_exists == platform::IfExists::Replace);
  if (error_ == 0) return {};
  replacement_.Abandon();
  if (error_ == EEXIST && if_exists == platform::IfExists::Refuse) {
    return path_.string() + ": already exists";
  }
  if (error_ == platform::NotARegularFile) {
    return path_.string() + ": " + platform::NotARegularFileText;
  }
  return path_.string() + ": cannot write: " + std::strerror(error_);
}

}  // namespace tools::pages
