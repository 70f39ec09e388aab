#include "tools/mikprint/print_job.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/editor_home.h"
#include "platform/host_file.h"
#include "platform/image_file.h"
#include "tools/mikprint/page_raster.h"
#include "tools/mikprint/spooler.h"
#include "tools/mikprint/stream_interpreter.h"
#include "tools/pages/configuration_lookup.h"
#include "tools/pages/pdf_document.h"

namespace tools::mikprint {
namespace {

namespace fs = std::filesystem;

enum class OutputKind { Pdf, Png, NumberedPng };

int Fail(std::ostream& err, const std::string& message) {
  err << "mikprint: " << message << '\n';
  return ExitFailed;
}

bool EndsWith(const std::string& name, std::string_view ending) {
  if (name.size() < ending.size()) return false;
  return std::equal(
      ending.begin(), ending.end(), name.end() - static_cast<long>(ending.size()),
      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::optional<OutputKind> OutputKindOf(const std::string& name) {
  if (EndsWith(name, ".pdf")) return OutputKind::Pdf;
  if (!EndsWith(name, ".png")) return std::nullopt;
  return name.find("%d") != std::string::npos ? OutputKind::NumberedPng : OutputKind::Png;
}

std::string NumberedName(std::string name, std::size_t page) {
  name.replace(name.find("%d"), 2, std::to_string(page + 1));
  return name;
}

std::string ReadStandardInput(std::FILE* in, std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint8_t> piece(1 << 16);
  while (std::size_t n = std::fread(piece.data(), 1, piece.size(), in)) {
    if (bytes.size() + n > MaxStreamBytes) return "the stream on standard input is too long";
    bytes.insert(bytes.end(), piece.begin(), piece.begin() + static_cast<long>(n));
  }
  if (std::ferror(in)) return "cannot read standard input";
  return {};
}

// The configuration --config names, from MIK.CNF as the editor reads it: the user's own, else
// the one in the editor's home folder.
std::string ConfigurationSettings(const std::string& name, InterpreterSettings& settings) {
  std::vector<fs::path> folders = {platform::UserConfigurationFolder()};
  if (auto home = platform::RunningEditorHomeFolder()) folders.push_back(*home);
  const pages::LoadedConfigurations loaded = pages::LoadConfigurations(folders);
  const std::optional<pages::NamedConfiguration> found =
      pages::FindNamedConfiguration(loaded.area, name);
  if (!found) {
    return "no configuration '" + name + "' in " + loaded.source +
           " (there are: " + pages::ConfigurationNames(loaded.area) + ")";
  }
  // A LaserJet stream names its own resolution; a configuration has nothing to add to it.
  if (found->laser) return {};
  const auto& p = found->parameters;
  settings.configuration = ConfigurationCommands{
      p.hp, p.vp, std::vector<std::uint8_t>(p.dh.begin(), p.dh.begin() + p.dh_length),
      std::vector<std::uint8_t>(p.dv.begin(), p.dv.end()),
      std::vector<std::uint8_t>(p.nr.begin(), p.nr.end())};
  return {};
}

void Warn(const SkippedInput& skipped, std::ostream& err) {
  if (skipped.unknown_sequences > 0) {
    err << "mikprint: warning: skipped " << skipped.unknown_sequences
        << " unknown sequence(s) or text byte(s), the first at byte " << skipped.first_offset
        << ": " << skipped.first << '\n';
  }
  if (skipped.cut) {
    err << "mikprint: warning: dots beyond " << MaxPageInches << " inches across were dropped\n";
  }
  if (skipped.wider_than_sheet) {
    err << "mikprint: warning: lines wider than the paper are cut at its edge\n";
  }
  if (skipped.too_many_pages) {
    err << "mikprint: warning: the stream was read up to its " << MaxPages << "th page\n";
  }
}

}  // namespace

int RunPrintJob(const Command& command, std::FILE* standard_input, std::ostream& err) {
  std::optional<OutputKind> kind;
  if (!command.output.empty()) {
    kind = OutputKindOf(command.output);
    if (!kind) return Fail(err, command.output + ": the name must end in .pdf or .png");
  }

  std::vector<std::uint8_t> stream;
  const std::string read_error =
      command.input.empty() ? ReadStandardInput(standard_input, stream)
                            : platform::ReadHostFile(command.input, MaxStreamBytes, stream);
  if (!read_error.empty()) return Fail(err, read_error);

  InterpreterSettings settings;
  if (!command.configuration.empty()) {
    if (std::string error = ConfigurationSettings(command.configuration, settings);
        !error.empty()) {
      return Fail(err, error);
    }
  }
  if (command.paper) settings.sheet = *command.paper;

  const InterpretedStream interpreted = InterpretPrinterStream(stream, settings);
  Warn(interpreted.skipped, err);
  const PrintedPaper& paper = interpreted.paper;
  if (paper.pages.empty()) return Fail(err, "the stream prints nothing");

  const PageGrid grid = GridOf(paper);
  const bool pdf = kind == OutputKind::Pdf || command.lp;
  pages::PdfDocument document;
  for (std::size_t page = 0; page < paper.pages.size(); ++page) {
    const platform::MonoBitmap picture = RasterizePage(paper, page, grid);
    if (pdf) {
      const double width_pt = 72.0 * picture.width / grid.x;
      const double height_pt = 72.0 * picture.height / grid.y;
      pages::PdfPage pdf_page{
          width_pt, height_pt, {{&picture, {0, 0, width_pt, height_pt}, {}}}, {}};
      if (command.paper) {
        pdf_page.width_pt = pages::PointsOfTenthsMm(command.paper->width);
        pdf_page.height_pt = pages::PointsOfTenthsMm(command.paper->length);
      }
      document.AddPage(pdf_page);
    }
    const bool png = kind == OutputKind::NumberedPng || (kind == OutputKind::Png && page == 0);
    if (png) {
      const std::string name =
          kind == OutputKind::NumberedPng ? NumberedName(command.output, page) : command.output;
      if (std::string error = platform::WriteImageFile(name, picture, platform::IfExists::Replace);
          !error.empty()) {
        return Fail(err, error);
      }
    }
  }
  if (kind == OutputKind::Png && paper.pages.size() > 1) {
    err << "mikprint: warning: " << paper.pages.size() << " pages; " << command.output
        << " holds the first (name the output with %d for all of them)\n";
  }
  if (!pdf) return ExitDone;

  const std::vector<std::uint8_t> bytes = document.Finish();
  if (bytes.empty()) return Fail(err, "the PDF could not be made");
  if (kind == OutputKind::Pdf) {
    if (std::string error =
            platform::WriteHostFileAtomically(command.output, bytes, platform::IfExists::Replace);
        !error.empty()) {
      return Fail(err, error);
    }
  }
  if (command.lp) {
    if (std::string error = SendToSpooler(bytes, command.lp_queue); !error.empty()) {
      return Fail(err, error);
    }
  }
  return ExitDone;
}

}  // namespace tools::mikprint
