/*
 * Turns host paths into DOS names by way of their folder: DosFormOfHostDirectory asks DosFiles for
 * the folder's name, and the other functions hand it a parent directory. An empty string from it
 * means no DOS name, which the callers pass on as the unchanged name, an empty string or nullopt.
 */
#include "platform/program_location.h"

#include <system_error>

#include "platform/dos_files.h"

namespace platform {

std::string DosFormOfHostDirectory(DosFiles& files, const std::filesystem::path& directory) {
  std::string dos = files.DosFolderName(directory.string()).value_or("");
  if (!dos.empty() && dos.back() != '\\') dos.push_back('\\');
  return dos;
}

std::string DosFormOfHostFile(DosFiles& files, std::string_view host_name) {
  if (host_name.find('/') == std::string_view::npos) return std::string(host_name);
  std::error_code error;
  // Normalizing works on the text alone, so the file need not exist: "a/../X.PNL" becomes X.PNL in
  // the current directory.
  const std::filesystem::path file = std::filesystem::absolute(host_name, error).lexically_normal();
  if (error || !file.has_filename()) return std::string(host_name);
  const std::string folder = DosFormOfHostDirectory(files, file.parent_path());
  if (folder.empty()) return std::string(host_name);
  return folder + file.filename().string();
}

std::string RunningProgramDirectory(DosFiles& files) {
  std::error_code error;
  // The kernel gives the program's file with every link resolved.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return DosFormOfHostDirectory(files, program.parent_path());
}

std::optional<std::string> LinkTargetDirectory(DosFiles& files, std::string_view dos_name) {
  const std::optional<std::string> host = files.HostPath(dos_name);
  std::error_code error;
  if (!host || !std::filesystem::is_symlink(*host, error)) return std::nullopt;
  // Follows a whole chain of links; a link that leads to no file sets the error.
  const std::filesystem::path target = std::filesystem::canonical(*host, error);
  if (error) return std::nullopt;
  std::string dos = DosFormOfHostDirectory(files, target.parent_path());
  if (dos.empty()) return std::nullopt;
  return dos;
}

}  // namespace platform
