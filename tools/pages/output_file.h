#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/file_replacement.h"
#include "platform/host_file.h"

// An output file written piece by piece, as its pages are made, through the shared file
// replacement: the new file goes beside the target and takes its name only when complete.
namespace tools::pages {

class OutputFile {
 public:
  explicit OutputFile(const std::filesystem::path& path);

  // Appends `bytes`; false once anything failed (then `Finish` says why).
  bool Write(std::span<const std::uint8_t> bytes);

  // Puts the file in place. Returns an empty string when done, otherwise a message naming the
  // path ("already exists" for a target kept under IfExists::Refuse); on failure nothing is
  // left behind.
  std::string Finish(platform::IfExists if_exists);

 private:
  std::filesystem::path path_;
  platform::FileReplacement replacement_;
  int error_ = 0;
};

}  // namespace tools::pages
