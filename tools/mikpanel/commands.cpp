#include "tools/mikpanel/commands.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "formats/panel_file.h"
#include "formats/panel_picture.h"
#include "platform/host_file.h"
#include "platform/image_file.h"
#include "tools/mikpanel/pdf_export.h"

namespace tools::mikpanel {

namespace {

using formats::PanelFormat;
using formats::PanelReadEnd;

int Fail(std::ostream& err, const std::string& message) {
  err << "mikpanel: " << message << '\n';
  return ExitFailed;
}

std::string Hex(std::uint8_t byte) {
  char text[5];
  std::snprintf(text, sizeof text, "0x%02X", byte);
  return text;
}

std::string FormatText(PanelFormat format) {
  const auto geometry = formats::GeometryOf(format);
  return std::string(1, formats::PanelFormatCode(format)) + " (" +
         std::to_string(geometry.width_px) + " x " + std::to_string(formats::PanelRows) + ")";
}

bool Exists(const std::string& path) {
  struct stat status;
  return ::lstat(path.c_str(), &status) == 0;
}

// Whether two names lead to the same file (through links too).
bool SameFile(const std::string& a, const std::string& b) {
  struct stat first;
  struct stat second;
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Refuses an existing output up front, so that no work is done for nothing; the write itself
// refuses again should the file appear in between. The input is never the output, --force or
// not: it would be replaced by what was made of it.
bool OutputBlocked(const Command& command, std::ostream& err) {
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
    Fail(err, path + ": not a panel file (no panel signature, and its bytes are not whole panel "
                     "records)");
    return false;
  }
  return true;
}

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
  if (side == 'S' || side == 'N') {
    out << static_cast<char>(side) << '\n';
  } else {
    out << "N (the byte is " << Hex(side) << ", read as N)\n";
  }
  return ExitDone;
}

bool IsPdfName(const std::string& name) {
  const std::string ending = name.size() >= 4 ? name.substr(name.size() - 4) : "";
  return ending == ".pdf" || ending == ".PDF";
}

int Export(const Command& command, std::ostream& err) {
  const bool pdf = IsPdfName(command.output);
  if (!pdf && !platform::ImageFileKindOf(command.output)) {
    return Fail(
        err, command.output + ": unknown picture type (the name must end in .png, .pbm or .pdf)");
  }
  if (OutputBlocked(command, err)) {
    return ExitFailed;
  }
  LoadedPanel panel;
  if (!LoadPanel(command.input, panel, err)) {
    return ExitFailed;
  }
  if (panel.read.end != PanelReadEnd::AllRows) {
    err << "mikpanel: warning: " << command.input << ": "
        << (panel.read.end == PanelReadEnd::BadCount ? "a bad record count" : "the file ends")
        << " after " << panel.read.rows_read << " rows; the rows below are blank\n";
  }
  if (pdf) {
    const std::string error = ExportPdf(command, panel.memory.Blocks(), panel.read, err);
    return error.empty() ? ExitDone : Fail(err, error);
  }
  const int width_px = formats::GeometryOf(*panel.read.format).width_px;
  const platform::MonoBitmap picture = formats::PanelToBitmap(panel.memory.Blocks(), width_px);
  const auto if_exists = command.force ? platform::IfExists::Replace : platform::IfExists::Refuse;
  if (std::string error = platform::WriteImageFile(command.output, picture, if_exists);
      !error.empty()) {
    return Fail(err, error);
  }
  return ExitDone;
}

// The narrowest format whose width holds `width_px`, the widest when none does.
PanelFormat NarrowestFormatFor(int width_px) {
  for (const PanelFormat format :
       {PanelFormat::Columns80, PanelFormat::Laser, PanelFormat::Columns132}) {
    if (width_px <= formats::GeometryOf(format).width_px) {
      return format;
    }
  }
  return PanelFormat::Columns132;
}

int Import(const Command& command, std::ostream& err) {
  if (OutputBlocked(command, err)) {
    return ExitFailed;
  }
  platform::ImageReadResult image = platform::ReadImageFile(command.input);
  if (!image.error.empty()) {
    return Fail(err, image.error);
  }
  const platform::MonoBitmap& picture = image.picture;
  const PanelFormat format = command.format.value_or(NarrowestFormatFor(picture.width));
  const int width_px = formats::GeometryOf(format).width_px;
  if (!command.crop && (picture.width > width_px || picture.height > formats::PanelRows)) {
    return Fail(err, command.input + ": the picture is " + std::to_string(picture.width) + " x " +
                         std::to_string(picture.height) + ", larger than format " +
                         FormatText(format) + "; use --crop to cut it to that size");
  }
  formats::PanelMemory panel;
  formats::BitmapToPanel(picture, width_px, panel.Blocks());
  const std::vector<std::uint8_t> file =
      formats::EncodePanelFile(panel.Blocks(), format, formats::BlankPanelHeader());
  const auto if_exists = command.force ? platform::IfExists::Replace : platform::IfExists::Refuse;
  if (std::string error = platform::WriteHostFileAtomically(command.output, file, if_exists);
      !error.empty()) {
    return Fail(err, error);
  }
  return ExitDone;
}

}  // namespace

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
  return ExitUsage;
}

}  // namespace tools::mikpanel
