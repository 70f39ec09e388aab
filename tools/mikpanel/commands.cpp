/*
 * Carries out a parsed Command and returns its exit status: it prints a panel's header, exports a
 * panel or cut file, or makes one from a picture. RunCommand picks the action. Info and panel
 * exports both go through LoadPanel, which yields the panel memory and the facts about the file,
 * while cut files are decoded straight to a bitmap. Export and import settle names and a blocked
 * output before they read the input, and the output is written as the last step. Failures go to
 * the error stream as one message with the tool's name in front.
 */
#include "tools/mikpanel/commands.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/cut_picture.h"
#include "formats/cut_record.h"
#include "formats/panel_file.h"
#include "formats/panel_picture.h"
#include "platform/ascii_case.h"
#include "platform/host_file.h"
#include "platform/image_file.h"
#include "tools/mikpanel/pdf_export.h"
#include "tools/mikpanel/picture_import.h"
#include "tools/mikpanel/vector_export.h"
#include "tools/pictures/resample.h"

namespace tools::mikpanel {

namespace {

namespace fs = std::filesystem;
using formats::PanelFormat;
using formats::PanelReadEnd;

// Returns the failing status so that a command can report and leave in one statement; the helpers
// that return bool ignore it.
int Fail(std::ostream& err, const std::string& message) {
  err << "mikpanel: " << message << '\n';
  return ExitFailed;
}

// Five characters hold exactly "0x", two digits and the closing zero, so 10 becomes "0x0A". A
// wider argument type would need a larger buffer.
std::string Hex(std::uint8_t byte) {
  char text[5];
  std::snprintf(text, sizeof text, "0x%02X", byte);
  return text;
}

// Gives the code and the size in pixels, as in "0 (960 x 768)".
std::string FormatText(PanelFormat format) {
  const auto geometry = formats::GeometryOf(format);
  return std::string(1, formats::PanelFormatCode(format)) + " (" +
         std::to_string(geometry.width_px) + " x " + std::to_string(formats::PanelRows) + ")";
}

// lstat looks at the name itself, so a link that leads nowhere still counts as existing and is not
// replaced without --force. A name that cannot be examined counts as absent.
bool Exists(const std::string& path) {
  struct stat status;
  return ::lstat(path.c_str(), &status) == 0;
}

// Whether two names lead to the same file (through links too).
bool SameFile(const std::string& a, const std::string& b) {
  // Device and inode together identify a file, so hard links match as well. If either name cannot
  // be examined the answer is no, which is the usual case of an output that does not exist yet.
  struct stat first;
  struct stat second;
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Refuses an existing output up front, so that no work is done for nothing; the write itself
// refuses again should the file appear in between. The input is never the output, --force or
// not: it would be replaced by what was made of it.
bool OutputBlocked(const Command& command, std::ostream& err) {
  // This has to come before the test of --force, which would otherwise let the input be
  // overwritten.
  if (SameFile(command.input, command.output)) {
    Fail(err, command.output + ": is the input file; name another output");
    return true;
  }
  if (command.force || !Exists(command.output)) {
    return false;
  }
  Fail(err, command.output + ": already exists (use --force to replace it)");
  return true;
}

// The decoded panel and what the decoder found out about its file, kept together because the
// exports need both.
struct LoadedPanel {
  formats::PanelMemory memory;
  formats::PanelReadResult read;
};

// Reads and decodes a panel file; false after reporting why it cannot be used.
bool LoadPanel(const std::string& path, LoadedPanel& panel, std::ostream& err) {
  std::vector<std::uint8_t> bytes;
  // Bytes past this bound can never be reached by the records.
  if (std::string error = platform::ReadHostFile(path, formats::MaxPanelFileBytes, bytes);
      !error.empty()) {
    Fail(err, error);
    return false;
  }
  // The decoder writes the panel into panel.memory, and its result says how far it got.
  panel.read = formats::DecodePanelFile(bytes, panel.memory.Blocks());
  if (panel.read.end == PanelReadEnd::NoHeader) {
    Fail(err, path + ": not a panel file (" + std::to_string(bytes.size()) +
                  " bytes, shorter than the 121-byte header)");
    return false;
  }
  // Without the signature any bytes decode as plain records: a file is only taken for a panel
  // when they are whole records with good counts, up to its last byte.
  if (!panel.read.header &&
      (panel.read.end == PanelReadEnd::BadCount || panel.read.bytes_read != bytes.size())) {
    // A file with the signature passes even with a bad count or an early end, since Info shows
    // that and Export warns of it. One without may stop short of the last row, provided the
    // records use up its bytes exactly.
    Fail(err, path +
                  ": not a panel file (no panel signature, and its bytes are not whole panel "
                  "records)");
    return false;
  }
  return true;
}

// Says how the rows are stored and where reading stopped, as in "row records, 500 rows, then the
// file ends". LoadPanel has already refused a file that ends in NoHeader, so that case adds
// nothing.
std::string RecordsText(const formats::PanelReadResult& read) {
  std::string text =
      read.records == formats::PanelRecordKind::Row ? "row records" : "plain records";
  switch (read.end) {
    case PanelReadEnd::AllRows:
      return text + ", all 768 rows";
    case PanelReadEnd::BadCount:
      return text + ", " + std::to_string(read.rows_read) + " rows, then a bad record count";
    case PanelReadEnd::FileEnded:
      return text + ", " + std::to_string(read.rows_read) + " rows, then the file ends";
    case PanelReadEnd::NoHeader:
      break;
  }
  return text;
}

// Works from the header and the decoder's result and does not look at the panel's dots. A damaged
// panel that LoadPanel accepts is still shown with exit status ExitDone; its damage appears on the
// records line.
int Info(const Command& command, std::ostream& out, std::ostream& err) {
  LoadedPanel panel;
  if (!LoadPanel(command.input, panel, err)) {
    return ExitFailed;
  }
  const auto& read = panel.read;
  // A file without the signature leaves the editor with a fresh header: show that one.
  const formats::PanelHeader header = read.header.value_or(formats::BlankPanelHeader());
  const formats::PanelHeaderText text = formats::HeaderText(header);
  const std::uint8_t side = header[formats::header_field::PrintSide];

  out << "header:        " << (read.header ? "panel signature" : "none (read as format 0)") << '\n';
  // The format is dereferenced without a test, so this relies on LoadPanel having succeeded.
  out << "format:        " << FormatText(*read.format) << '\n';
  out << "width code:    "
      << (read.header ? Hex(header[formats::header_field::WidthCode]) : std::string("none"))
      << '\n';
  out << "records:       " << RecordsText(read) << '\n';
  out << "next panel:    " << (text.next_panel.empty() ? "(none)" : text.next_panel) << '\n';
  out << "configuration: " << (text.configuration.empty() ? "(none)" : text.configuration) << '\n';
  out << "MX:            " << text.mx << '\n';
  out << "MY:            " << text.my << '\n';
  out << "print side:    ";
  // A byte other than S or N is shown in hex, because it may not be printable: a zero byte gives
  // "N (the byte is 0x00, read as N)".
  if (side == 'S' || side == 'N') {
    out << static_cast<char>(side) << '\n';
  } else {
    out << "N (the byte is " << Hex(side) << ", read as N)\n";
  }
  return ExitDone;
}

// The name's ending, in lower case: ".pdf" for "OUT.PDF".
std::string EndingOf(const std::string& name) {
  // The extension starts at the last dot, so "a.b.CRT" gives ".crt". A name without a dot, or one
  // whose sole dot is its first character, gives an empty ending.
  return platform::AsciiLower(fs::path(name).extension().string());
}

// Decides for both directions whether a name is treated as a cut or as a panel, in either case of
// letters.
bool IsCutName(const std::string& name) { return EndingOf(name) == ".crt"; }

// A name ending in ".cut" is surely meant as a cut file, which the editor names ".CRT": refused,
// rather than read or written as a panel under that name.
bool MistakenCutName(const std::string& name, std::ostream& err) {
  if (EndingOf(name) != ".cut") return false;
  Fail(err, name + ": the editor's cut files end in .CRT");
  return true;
}

// Square pixels showing `picture` as it prints at the printer's finest resolution, with that
// resolution for the PNG, or as the screen shows it.
platform::MonoBitmap PictureInAspect(const platform::MonoBitmap& picture, Aspect aspect,
                                     const PrintResolution& resolution,
                                     std::optional<platform::PixelDensity>& density) {
  // The width stays and the rows are stretched: with a pixel 5/12 as wide as tall, 768 rows become
  // 1843. The density is left unset.
  if (aspect == Aspect::Screen) {
    return pictures::ResampledBlocks(picture, picture.width,
                                     picture.height * ScreenPixelHeight / ScreenPixelWidth);
  }
  // An aspect other than Screen is handled as Print, and the division needs a real resolution, not
  // a default one. A picture 960 pixels wide at 120 to the inch is 8 inches wide, so a 240 dpi
  // printer gives 1920 pixels. The same dpi both ways is what makes the pixels square.
  const double dpi = resolution.printer_dots_per_inch;
  density = platform::DensityPerInch(dpi, dpi);
  return pictures::ResampledBlocks(
      picture, static_cast<int>(std::lround(picture.width * dpi / resolution.dots_per_inch_x)),
      static_cast<int>(std::lround(picture.height * dpi / resolution.dots_per_inch_y)));
}

// The picture is taken by value because an aspect replaces it. Without one, the resolution is not
// used and no density is passed on.
int WritePicture(const Command& command, platform::MonoBitmap picture,
                 const PrintResolution& resolution, std::ostream& err) {
  std::optional<platform::PixelDensity> density;
  if (command.aspect) {
    picture = PictureInAspect(picture, *command.aspect, resolution, density);
  }
  const auto if_exists = command.force ? platform::IfExists::Replace : platform::IfExists::Refuse;
  if (std::string error = platform::WriteImageFile(command.output, picture, if_exists, density);
      !error.empty()) {
    return Fail(err, error);
  }
  return ExitDone;
}

// A cut file goes from its bytes to a bitmap without any panel memory, and its resolution for
// print comes from a blank header in place of one of its own.
int ExportCut(const Command& command, std::ostream& err) {
  std::vector<std::uint8_t> bytes;
  // No cut file worth reading is longer than the cut buffer and its filler block.
  if (std::string error =
          platform::ReadHostFile(command.input, formats::CutBufferBytes + 512, bytes);
      !error.empty()) {
    return Fail(err, error);
  }
  const std::optional<platform::MonoBitmap> picture = formats::DecodeCutFile(bytes);
  if (!picture) {
    return Fail(err, command.input + ": not a cut file, or an empty or damaged one");
  }
  // Only a print aspect needs the printer's resolution, and with it the MIK.CNF lookup.
  const PrintResolution resolution =
      command.aspect == Aspect::Print
          ? ResolutionAsPrinted(formats::BlankPanelHeader(), std::nullopt)
          : PrintResolution{};
  return WritePicture(command, *picture, resolution, err);
}

// The ending of the output name chooses the writer. Unsuitable names and options are refused
// before the disk is looked at, and the input is read after that.
int Export(const Command& command, std::ostream& err) {
  const std::string ending = EndingOf(command.output);
  const bool picture_file = platform::ImageFileKindOf(command.output).has_value();
  std::optional<VectorKind> vector;
  if (ending == ".svg") vector = VectorKind::Svg;
  if (ending == ".dxf") vector = VectorKind::Dxf;
  // A PDF without --vector leaves this empty and is written further down by ExportPdf.
  if (ending == ".pdf" && command.vector) vector = VectorKind::Pdf;
  if (!picture_file && !vector && ending != ".pdf") {
    return Fail(err, command.output +
                         ": unknown picture type (the name must end in .png, .pbm, .pdf, .svg "
                         "or .dxf)");
  }
  if (command.aspect && !picture_file) {
    return Fail(err, "--aspect is for PNG and PBM pictures; " + command.output + " is not one");
  }
  // An SVG or DXF name has set vector by now, but --vector given along with it is still refused
  // here.
  if (command.vector && ending != ".pdf") {
    return Fail(err, "--vector is for PDF; " + command.output + " is not one");
  }
  if (OutputBlocked(command, err)) {
    return ExitFailed;
  }
  if (MistakenCutName(command.input, err)) return ExitFailed;
  // This branch returns either way, so the code below deals with panels alone.
  if (IsCutName(command.input)) {
    if (!picture_file) return Fail(err, "a cut file exports only to PNG or PBM");
    return ExportCut(command, err);
  }
  LoadedPanel panel;
  if (!LoadPanel(command.input, panel, err)) {
    return ExitFailed;
  }
  // A panel that stops early is still exported, and the warning does not change the exit status.
  if (panel.read.end != PanelReadEnd::AllRows) {
    err << "mikpanel: warning: " << command.input << ": "
        << (panel.read.end == PanelReadEnd::BadCount ? "a bad record count" : "the file ends")
        << " after " << panel.read.rows_read << " rows; the rows below are blank\n";
  }
  if (vector) {
    const std::string error =
        ExportVector(command, *vector, panel.memory.Blocks(), panel.read, err);
    return error.empty() ? ExitDone : Fail(err, error);
  }
  if (!picture_file) {
    const std::string error = ExportPdf(command, panel.memory.Blocks(), panel.read, err);
    return error.empty() ? ExitDone : Fail(err, error);
  }
  // An empty aspect compares unequal to Print, so no separate test is needed. The panel's own
  // header settles the resolution here, which is why this does not share the plain path below.
  if (command.aspect == Aspect::Print) {
    const PrintedPicture printed = PictureAsPrinted(command, panel.memory.Blocks(), panel.read);
    return WritePicture(command, printed.picture, printed.resolution, err);
  }
  // Reached with the screen aspect or none, and neither uses the resolution, so an empty one is
  // passed.
  const int width_px = formats::GeometryOf(*panel.read.format).width_px;
  return WritePicture(command, formats::PanelToBitmap(panel.memory.Blocks(), width_px), {}, err);
}

// The narrowest format whose width holds `width_px`, the widest when none does.
PanelFormat NarrowestFormatFor(int width_px) {
  // The first format that fits is returned, so the list has to run from narrow to wide, which is
  // not the order of the format codes. By the widths in the usage text, a picture 1000 pixels wide
  // passes over 960 and gets 1200.
  for (const PanelFormat format :
       {PanelFormat::Columns80, PanelFormat::Laser, PanelFormat::Columns132}) {
    if (width_px <= formats::GeometryOf(format).width_px) {
      return format;
    }
  }
  // A picture too wide for the others gets the widest format, so that Import measures it against
  // the most room there is.
  return PanelFormat::Columns132;
}

std::string SizeText(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

// First settles the room (bounds), then the size the picture will have in it, then the pixels.
// That order matters because resampling can change the width, and the width picks the format.
int Import(const Command& command, std::ostream& err) {
  if (MistakenCutName(command.output, err) || OutputBlocked(command, err)) {
    return ExitFailed;
  }
  platform::GreyImageReadResult image = platform::ReadGreyImageFile(command.input);
  if (!image.error.empty()) {
    return Fail(err, image.error);
  }
  // The levels are moved out, so image must not be used for its pixels after this.
  const pictures::GreyPicture grey{image.width, image.height, std::move(image.levels)};
  const double pixel_aspect = PixelAspect(command.aspect.value_or(Aspect::Square));
  const bool cut = IsCutName(command.output);

  // The largest panel holds a fitted picture unless --format asks for another.
  pictures::PictureSize bounds{formats::LargestCutWidthPx, formats::LargestCutRows};
  PanelFormat format = command.format.value_or(PanelFormat::Columns132);
  // For a cut the bounds stay at the cut's limits and the format plays no part.
  if (!cut) bounds = {formats::GeometryOf(format).width_px, formats::PanelRows};
  const pictures::PictureSize size =
      ImportedSize({grey.width, grey.height}, command, pixel_aspect, bounds);
  // The format is narrowed once the size is known. A fitted picture is left out because its size
  // was worked out for the present bounds, and a format named by the user is kept.
  if (!cut && !command.format && !command.fit) {
    format = NarrowestFormatFor(size.width);
    // The bounds have to follow the format: the size check, the cropping and the copy into panel
    // memory use this width, and the file is encoded in that format.
    bounds.width = formats::GeometryOf(format).width_px;
  }
  // With --crop an oversized picture goes on, and ImportedPicture gets both its size and the
  // bounds. Without it, a picture 2000 pixels wide is refused even by the widest format.
  if (!command.crop && (size.width > bounds.width || size.height > bounds.height)) {
    const std::string room = cut ? "a cut (" + SizeText(bounds.width, bounds.height) + ")"
                                 : "format " + FormatText(format);
    // The note on the panel's pixels appears when resampling changed the size, since the numbers
    // then differ from those of the user's own file.
    return Fail(err, command.input + ": the picture is " + SizeText(size.width, size.height) +
                         (size == pictures::PictureSize{grey.width, grey.height}
                              ? std::string()
                              : " in the panel's pixels") +
                         ", larger than " + room + "; use --crop to cut it to that size" +
                         " or --fit to scale it");
  }
  const platform::MonoBitmap picture = ImportedPicture(grey, command, size, bounds);

  std::vector<std::uint8_t> file;
  if (cut) {
    file = formats::EncodeCutFile(picture);  // a cut's worth of it
  } else {
    formats::PanelMemory panel;
    formats::BitmapToPanel(picture, bounds.width, panel.Blocks());
    // The new panel gets a blank header, so nothing from the picture or the command apart from the
    // format goes into it.
    file = formats::EncodePanelFile(panel.Blocks(), format, formats::BlankPanelHeader());
  }
  const auto if_exists = command.force ? platform::IfExists::Replace : platform::IfExists::Refuse;
  // The file is complete in memory before this call, so a failure in an earlier step leaves an
  // existing output as it was.
  if (std::string error = platform::WriteHostFileAtomically(command.output, file, if_exists);
      !error.empty()) {
    return Fail(err, error);
  }
  return ExitDone;
}

}  // namespace

// Help text and the header listing go to out, while export and import are given just the error
// stream.
int RunCommand(const Command& command, std::ostream& out, std::ostream& err) {
  switch (command.action) {
    case Action::Help:
      out << UsageText;
      return ExitDone;
    case Action::Info:
      return Info(command, out, err);
    case Action::Export:
      return Export(command, err);
    case Action::Import:
      return Import(command, err);
  }
  // The switch covers the four actions and has no default, so this is reached with a value outside
  // the enum.
  return ExitUsage;
}

}  // namespace tools::mikpanel
