/*
 * Runs one print job from the command line's choices to finished files. RunPrintJob checks the
 * output name, reads the whole stream, gathers the settings and then hands the stream to the
 * interpreter, which calls back into PageOutput as pages end. PageOutput renders each wanted page,
 * feeds it to a PDF, a PNG or both, and keeps the counts of what was left out or cut. Its Finish
 * must come after the interpreter returns: it reports those counts, completes the PDF, spools it
 * if asked and settles the exit status.
 */
#include "tools/mikprint/print_job.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/host_file.h"
#include "platform/image_file.h"
#include "tools/mikprint/page_raster.h"
#include "tools/mikprint/spooler.h"
#include "tools/mikprint/stream_interpreter.h"
#include "tools/pages/configuration_lookup.h"
#include "tools/pages/output_file.h"
#include "tools/pages/pdf_document.h"

namespace tools::mikprint {
namespace {

namespace fs = std::filesystem;

enum class OutputKind { Pdf, Png, NumberedPng };

int Fail(std::ostream& err, const std::string& message) {
  err << "mikprint: " << message << '\n';
  return ExitFailed;
}

// Only the name is put in lower case, so `ending` must be given in lower case: "OUT.PDF" ends with
// ".pdf".
bool EndsWith(const std::string& name, std::string_view ending) {
  if (name.size() < ending.size()) return false;
  return std::equal(
      ending.begin(), ending.end(), name.end() - static_cast<long>(ending.size()),
      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// "%d" counts only in a PNG name; a PDF holds all its pages in one file, and there the two
// characters stay as they are.
std::optional<OutputKind> OutputKindOf(const std::string& name) {
  if (EndsWith(name, ".pdf")) return OutputKind::Pdf;
  if (!EndsWith(name, ".png")) return std::nullopt;
  return name.find("%d") != std::string::npos ? OutputKind::NumberedPng : OutputKind::Png;
}

// The name must hold "%d", which the NumberedPng kind guarantees; without it, replace would throw.
// Pages count from 0 here and from 1 in names: page 0 of "p%d.png" is "p1.png".
std::string NumberedName(std::string name, std::size_t page) {
  name.replace(name.find("%d"), 2, std::to_string(page + 1));
  return name;
}

std::string ReadStandardInput(std::FILE* in, std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint8_t> piece(1 << 16);
  while (std::size_t n = std::fread(piece.data(), 1, piece.size(), in)) {
    // Tested before the piece is added, so the buffer never grows past the bound.
    if (bytes.size() + n > MaxStreamBytes) return "the stream on standard input is too long";
    bytes.insert(bytes.end(), piece.begin(), piece.begin() + static_cast<long>(n));
  }
  // fread returns 0 both at the end and on a failure; only ferror tells them apart.
  if (std::ferror(in)) return "cannot read standard input";
  return {};
}

// The configuration --config names, from MIK.CNF as the editor reads it: the user's own, else
// the one in the editor's home folder.
std::string ConfigurationSettings(const std::string& name, InterpreterSettings& settings) {
  const pages::LoadedConfigurations loaded = pages::LoadEditorConfigurations({});
  const std::optional<pages::NamedConfiguration> found =
      pages::FindNamedConfiguration(loaded.area, name);
  if (!found) {
    return "no configuration '" + name + "' in " + loaded.source +
           " (there are: " + pages::ConfigurationNames(loaded.area) + ")";
  }
  // A LaserJet stream names its own resolution; a configuration has nothing to add to it.
  if (found->laser) return {};
  const auto& p = found->parameters;
  // Only the first dh_length bytes of dh are taken, while dv and nr are taken whole.
  settings.configuration = ConfigurationCommands{
      p.hp, p.vp, std::vector<std::uint8_t>(p.dh.begin(), p.dh.begin() + p.dh_length),
      std::vector<std::uint8_t>(p.dv.begin(), p.dv.end()),
      std::vector<std::uint8_t>(p.nr.begin(), p.nr.end())};
  return {};
}

// Whether anything exists at `path`, a dangling link too.
bool Exists(const std::string& path) {
  std::error_code error;
  // symlink_status does not follow a link, which is how a dangling one is seen. A path that cannot
  // be looked up, say for want of permission, also counts as existing, so its name is passed over.
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// The first of OUT, OUT-2, OUT-3, ... (the number before the ending) that names no file; for
// numbered pages, whose first page names no file. Empty when a thousand are taken.
std::string NextFreeName(const std::string& output, OutputKind kind) {
  // The name has passed OutputKindOf, so it has at least these four characters. "a.png" is tried
  // next as "a-2.png", and "p%d.png" as "p%d-2.png", looked up as "p1-2.png".
  const std::size_t ending = output.size() - 4;  // ".pdf" or ".png"
  for (int number = 1; number <= MaxNewNames; ++number) {
    const std::string name = number == 1 ? output
                                         : output.substr(0, ending) + "-" + std::to_string(number) +
                                               output.substr(ending);
    if (!Exists(kind == OutputKind::NumberedPng ? NumberedName(name, 0) : name)) return name;
  }
  return {};
}

// Whether any part of the stream did not reach the pages; each such part said on `err`.
bool ReportCuts(const SkippedInput& skipped, std::ostream& err) {
  // Skipped sequences are only a warning and leave the result alone; the three cuts below turn the
  // exit status into a failure.
  if (skipped.unknown_sequences > 0) {
    err << "mikprint: warning: skipped " << skipped.unknown_sequences
        << " unknown sequence(s) or text byte(s), the first at byte " << skipped.first_offset
        << ": " << skipped.first << '\n';
  }
  if (skipped.cut) {
    err << "mikprint: cut: dots beyond " << MaxPageInches << " inches across were dropped\n";
  }
  if (skipped.wider_than_sheet) {
    err << "mikprint: cut: lines wider than the paper are cut at its edge (--paper a3 or "
           "continuous takes them whole)\n";
  }
  if (skipped.too_many_pages) {
    err << "mikprint: cut: the stream was read up to its " << MaxPages << "th page\n";
  }
  return skipped.cut || skipped.wider_than_sheet || skipped.too_many_pages;
}

// The pages as the stream ends them: rendered within the job's bound and written at once, so
// the job holds one page's picture at a time.
class PageOutput {
 public:
  // The callback holds `this`, so the object must stay where it was built, and `command` must
  // outlive it. A PDF is made for the spooler even when the named output is a PNG or there is
  // none; its bytes then go to memory only.
  PageOutput(const Command& command, std::optional<OutputKind> kind, std::string name)
      : command_(command),
        kind_(kind),
        name_(std::move(name)),
        pdf_(kind == OutputKind::Pdf || command.lp) {
    // The file has to be there before the document sends bytes, because the callback takes an
    // empty file_ to mean that no file is wanted.
    if (kind_ == OutputKind::Pdf) file_.emplace(name_);
    document_.emplace([this](std::span<const std::uint8_t> bytes) {
      if (command_.lp) spooled_.insert(spooled_.end(), bytes.begin(), bytes.end());
      return !file_ || file_->Write(bytes);
    });
  }

  void Page(const PrintedPaper& paper, std::size_t page) {
    // Counted before any return, so that Finish knows the stream's full number of pages, drawn or
    // not.
    ++pages_;
    const bool png = kind_ == OutputKind::NumberedPng || (kind_ == OutputKind::Png && page == 0);
    // A single PNG holds the first page: the others are only counted.
    if (!error_.empty() || first_left_out_ != 0 || (!pdf_ && !png)) return;
    const PageGrid grid = GridOf(paper);
    const PagePixels size = PageSize(paper, page, grid);
    // RasterizePage cuts a picture at MaxPagePixels, so a longer page is charged no more than
    // that.
    const std::uint64_t pixels = std::min<std::uint64_t>(
        static_cast<std::uint64_t>(size.width) * static_cast<std::uint64_t>(size.height),
        MaxPagePixels);
    // Once one page is left out, all later ones are too, even small ones that would fit. What is
    // missing is therefore a single range, from this page to the last.
    if (job_pixels_ + pixels > MaxJobPixels) {
      first_left_out_ = page + 1;
      return;
    }
    job_pixels_ += pixels;
    const platform::MonoBitmap picture = RasterizePage(paper, page, grid);
    // The count goes up only for a short picture, and the page number is noted only at the first.
    if (picture.height < size.height && cut_pages_++ == 0) first_cut_page_ = page + 1;
    if (pdf_) {
      // The page as long and wide as the paper the stream used; the picture's last pixels,
      // rounded up, may reach past its edges.
      const double units = static_cast<double>(paper.units_per_inch);
      pages::PdfPage pdf_page{
          72 * paper.width / units, 72 * paper.pages[page].length / units, {}, {}, {}};
      // The picture is lent by pointer and lives until this call returns. It is placed by its own
      // grid, not stretched to the page: 2550 pixels at 300 per inch span 612 points.
      pdf_page.pictures.push_back(
          {&picture,
           {0, 0, picture.width, picture.height},
           {0, 0, 72.0 * picture.width / grid.x, 72.0 * picture.height / grid.y}});
      if (!document_->AddPage(pdf_page) && file_)
        error_ = file_->Finish(platform::IfExists::Replace);
    }
    if (png) {
      const std::string name = kind_ == OutputKind::NumberedPng ? NumberedName(name_, page) : name_;
      // An error kept here stops the drawing of later pages and is reported by Finish.
      error_ = platform::WriteImageFile(name, picture, IfExists(),
                                        platform::DensityPerInch(grid.x, grid.y));
    }
  }

  // Ends the outputs; returns the exit status.
  int Finish(const SkippedInput& skipped, std::ostream& err) {
    // Said before the checks that may end the job, so the warnings appear even when it fails.
    bool cut = ReportCuts(skipped, err);
    if (pages_ == 0) return Fail(err, "the stream prints nothing");
    if (!error_.empty()) return Fail(err, error_);
    if (cut_pages_ > 0) {
      err << "mikprint: cut: " << cut_pages_ << " page(s) cut short at " << MaxPagePixels
          << " pixels, the first page " << first_cut_page_ << '\n';
      cut = true;
    }
    if (first_left_out_ != 0) {
      err << "mikprint: cut: page(s) " << first_left_out_ << " to " << pages_
          << " left out, past the job's " << MaxJobPixels << " pixels\n";
      cut = true;
    }
    if (kind_ == OutputKind::Png && pages_ > 1) {
      err << "mikprint: warning: " << pages_ << " pages; " << name_
          << " holds the first (name the output with %d for all of them)\n";
    }
    if (pdf_) {
      const bool finished = document_->Finish();
      // When both the file and the document fail, the file's own message is the one returned.
      if (file_) {
        if (std::string error = file_->Finish(IfExists()); !error.empty()) return Fail(err, error);
      }
      if (!finished) return Fail(err, "the PDF could not be made");
      // Reached only with a finished document, so the spooler is never sent part of a PDF.
      if (command_.lp) {
        if (std::string error = SendToSpooler(spooled_, command_.lp_queue); !error.empty()) {
          return Fail(err, error);
        }
      }
    }
    // A job with cuts has written its outputs and still returns ExitFailed, so a calling script
    // can tell that something is missing.
    return cut ? ExitFailed : ExitDone;
  }

 private:
  // NextFreeName looks only once, and for numbered pages only at the first page's name. Asking for
  // refusal covers a file that appears later or stands in the way of a later page.
  platform::IfExists IfExists() const {
    return command_.new_name ? platform::IfExists::Refuse : platform::IfExists::Replace;
  }

  const Command& command_;
  std::optional<OutputKind> kind_;
  std::string name_;
  bool pdf_;
  std::optional<pages::OutputFile> file_;
  std::optional<pages::PdfDocument> document_;
  std::vector<std::uint8_t> spooled_;  // the PDF for the spooler
  std::string error_;
  std::size_t pages_ = 0;
  // Only pages that were rendered add to this.
  std::uint64_t job_pixels_ = 0;
  std::size_t first_left_out_ = 0;  // the first page past the job's bound, counted from 1
  std::size_t cut_pages_ = 0;       // pictures cut short at MaxPagePixels
  std::size_t first_cut_page_ = 0;
};

}  // namespace

// With no output name `kind` stays empty, and pages are drawn only if the job goes to the spooler.
// The name is checked before any input is read, so a wrong ending fails without waiting for
// standard input.
int RunPrintJob(const Command& command, std::FILE* standard_input, std::ostream& err) {
  std::optional<OutputKind> kind;
  std::string name = command.output;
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
  settings.sheet = command.paper;
  // A sheet chosen on the command line stands; otherwise command.paper is where the stream starts
  // from.
  settings.stream_chooses_sheet = !command.paper_chosen;
  if (kind && command.new_name) {
    // The free name must be settled before PageOutput is built, since its constructor sets up the
    // file under that name.
    name = NextFreeName(command.output, *kind);
    if (name.empty()) return Fail(err, command.output + ": no free name up to -1000");
  }

  PageOutput output(command, kind, name);
  // The callback refers to `output`, which therefore has to outlive the interpreter's run.
  settings.page_ended = [&output](const PrintedPaper& paper, std::size_t page) {
    output.Page(paper, page);
  };
  // The pages are drawn during this call; afterwards only the record of skipped input is needed.
  const InterpretedStream interpreted = InterpretPrinterStream(stream, settings);
  return output.Finish(interpreted.skipped, err);
}

}  // namespace tools::mikprint
