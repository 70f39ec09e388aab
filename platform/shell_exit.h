#pragma once

#include <string>

// The EXIT the shell banners ask for ("digite EXIT"): bash and a POSIX sh know only "exit", so
// the shells the system starts are given an EXIT command of their own.
namespace platform {

class ShellExitCommand {
 public:
  // Writes the start-up file a POSIX sh reads (a temporary file of ours); without one (no
  // temporary folder) only bash gets the command.
  ShellExitCommand();
  // Removes the start-up file.
  ~ShellExitCommand();
  ShellExitCommand(const ShellExitCommand&) = delete;
  ShellExitCommand& operator=(const ShellExitCommand&) = delete;

  // In the shell's process before it starts: EXIT as an exported bash function
  // (BASH_FUNC_EXIT%%), and ENV naming the start-up file, which defines EXIT and then reads the
  // file the user's own ENV named (kept in MIK_USER_ENV).
  void SetUpEnvironment() const;

 private:
  std::string start_up_file_;
};

}  // namespace platform
