/*
 * Writes a start-up script to a temporary file, points a POSIX sh at it through ENV, gives bash
 * the same EXIT as an exported function, and deletes the file on destruction. An empty
 * start_up_file_ means that there is no file, and the later steps then leave it alone. The object
 * has to live until the shell has started, because the shell opens the file by its name.
 */
#include "platform/shell_exit.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

constexpr std::string_view ExitFunctionBody = "() { exit \"$@\"; }";
// The user's own ENV file is named with its expansions still in it, as the shell takes ENV.
constexpr std::string_view StartUpText =
    "EXIT() { exit \"$@\"; }\n"
    "if [ -n \"${MIK_USER_ENV-}\" ]; then eval \". \\\"$MIK_USER_ENV\\\"\"; fi\n";

}  // namespace

ShellExitCommand::ShellExitCommand() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) return;
  std::string name = (folder / "mik-shell-XXXXXX").string();
  const int fd = mkstemp(name.data());
  if (fd < 0) return;
  const bool written = write(fd, StartUpText.data(), StartUpText.size()) ==
                       static_cast<ssize_t>(StartUpText.size());
  close(fd);
  if (written) {
    start_up_file_ = name;
  } else {
    unlink(name.c_str());
  }
}

ShellExitCommand::~ShellExitCommand() {
  if (!start_up_file_.empty()) unlink(start_up_file_.c_str());
}

void ShellExitCommand::SetUpEnvironment() const {
  setenv("BASH_FUNC_EXIT%%", std::string(ExitFunctionBody).c_str(), 1);
  if (start_up_file_.empty()) return;
  // Read before ENV is overwritten below; an empty value counts as unset.
  if (const char* user_env = getenv("ENV"); user_env != nullptr && *user_env != '\0') {
    setenv("MIK_USER_ENV", user_env, 1);
  }
  setenv("ENV", start_up_file_.c_str(), 1);
}

}  // namespace platform
