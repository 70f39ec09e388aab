#include "tools/mikprint/stream_interpreter.h"

#include <algorithm>
#include <numeric>

#include "tools/mikprint/escp_commands.h"
#include "tools/mikprint/pcl_commands.h"
#include "tools/mikprint/pcl_parameter.h"
#include "tools/mikprint/raster_compression.h"

namespace tools::mikprint {
namespace {

// Paper units per inch: every ESC/P density (60 .. 360), the 1/216-inch feeds and the PCL
// resolutions (75 .. 600) divide it; a configuration's HP and VP are folded in at run time.
constexpr std::int64_t BaseUnitsPerInch = 10800;

// The pin pitch of the 9-pin printers: 1/72 inch; of the 24-pin ones: 1/180 inch.
constexpr int NinePinPitch = 72;
constexpr int TwentyFourPinPitch = 180;
// A LaserJet's raster starts at its top margin, counted in lines of 1/6 inch; after a reset
// the margin is half an inch.
constexpr int PclLinesPerInch = 6;
// PCL positions: ESC*p in units of 1/300 inch unless ESC&u#D says otherwise, ESC&a#H/V in
// decipoints; the printer moves its cursor to the nearest dot of its grid.
constexpr int DefaultPclUnitsPerInch = 300;
constexpr int DecipointsPerInch = 720;
constexpr int LaserGridDotsPerInch = 300;
// The ESC/P tab stops: after a reset every eight characters; ESC D sets up to 32 of them,
// ESC B up to 16 vertical ones.
constexpr int DefaultTabColumns = 8;
constexpr std::size_t MaxTabStops = 32;
constexpr std::size_t MaxVerticalTabStops = 16;

// Whether the run's bytes put ink in column `first` or right of it.
bool InkFrom(DotLayout layout, std::span<const std::uint8_t> data, std::int64_t first) {
  first = std::max<std::int64_t>(0, first);
  std::size_t at = 0;
  if (layout == DotLayout::RasterRow) {
    at = static_cast<std::size_t>(first / 8);
    if (at < data.size() && (data[at] & (0xFF >> (first % 8))) != 0) return true;
    ++at;
  } else {
    at = static_cast<std::size_t>(first) * (layout == DotLayout::PinColumns24 ? 3 : 1);
  }
  return at < data.size() && std::any_of(data.begin() + static_cast<std::ptrdiff_t>(at), data.end(),
                                         [](std::uint8_t byte) { return byte != 0; });
}

// The rows of dots a run lays.
int Pins(DotLayout layout) {
  return layout == DotLayout::RasterRow ? 1 : layout == DotLayout::PinColumns24 ? 24 : 8;
}

class Interpreter {
 public:
  Interpreter(std::span<const std::uint8_t> bytes, const InterpreterSettings& settings)
      : bytes_(bytes), settings_(settings) {
    std::int64_t units = BaseUnitsPerInch;
    if (settings.configuration) {
      units = std::lcm(units, static_cast<std::int64_t>(settings.configuration->hp));
      units = std::lcm(units, static_cast<std::int64_t>(settings.configuration->vp));
    }
    result_.paper.units_per_inch = units;
    top_margin_ = units / 2;
    EscpReset();
    if (settings.sheet) {
      result_.paper.width = FromTenthsOfMm(settings.sheet->width);
      page_length_ = FromTenthsOfMm(settings.sheet->length);
    }
  }

  InterpretedStream Run() && {
    while (at_ < bytes_.size()) Step();
    // Paper fed with nothing on it is no page until the stream ejects it.
    if (page_marked_) EndPage();
    return std::move(result_);
  }

 private:
  std::int64_t Units() const { return result_.paper.units_per_inch; }
  std::int64_t FromTenthsOfMm(int tenths) const { return (tenths * Units() + 127) / 254; }
  std::size_t Left() const { return bytes_.size() - at_; }
  std::uint8_t At(std::size_t offset) const { return bytes_[at_ + offset]; }

  void Step() {
    if (MatchConfigurationCommand()) return;
    const std::uint8_t c = At(0);
    if (c == Esc) {
      Escape();
    } else if (c == CarriageReturn) {
      x_ = left_margin_;
      ++at_;
    } else if (c == LineFeed) {
      x_ = left_margin_;
      ++at_;
      Feed(line_spacing_);
    } else if (c == FormFeed) {
      ++at_;
      if (PageUsed()) EndPage();
      x_ = left_margin_;
      raster_active_ = false;
    } else if (c == HorizontalTab) {
      ++at_;
      HorizontalTabulation();
    } else if (c == VerticalTab) {
      ++at_;
      VerticalTabulation();
    } else if (c == ShiftIn || c == DeviceControl2) {
      condensed_ = c == ShiftIn;
      ++at_;
    } else if (IsSilentControl(c)) {
      ++at_;
    } else {
      Unknown(1);  // text: the pictures hold only the dots of bit images
    }
  }

  // The DH, DV and NR sequences of the configuration, tried before the commands they may
  // shadow.
  bool MatchConfigurationCommand() {
    if (!settings_.configuration) return false;
    const ConfigurationCommands& commands = *settings_.configuration;
    const auto matches = [&](const std::vector<std::uint8_t>& sequence) {
      return !sequence.empty() && sequence.size() <= Left() &&
             std::equal(sequence.begin(), sequence.end(), bytes_.begin() + at_);
    };
    if (matches(commands.dh)) {
      BitImage(commands.dh.size(), Density{commands.hp, DotLayout::PinColumns8});
    } else if (matches(commands.dv)) {
      line_spacing_ = 8 * Units() / commands.vp;
      at_ += commands.dv.size();
    } else if (matches(commands.nr)) {
      line_spacing_ = Units() / 6;
      at_ += commands.nr.size();
    } else {
      return false;
    }
    return true;
  }

  void Escape() {
    if (Left() < 2) {
      at_ = bytes_.size();
      return;
    }
    if (StartsPclCommand(bytes_, at_)) {
      PclCommand();
      return;
    }
    const std::uint8_t c = At(1);
    switch (c) {
      case 'K':
      case 'L':
      case 'Y':
      case 'Z':
        return BitImage(2, ShortBitImageDensity(c, reassigned_densities_));
      case '?':
        return ReassignBitImage();
      case '*': {
        if (Left() < 3) break;
        if (const std::optional<Density> density = BitImageDensity(At(2))) {
          return BitImage(3, *density);
        }
        return UnknownBitImage();
      }
      case 'A':
        return WithArgument([&](int n) { line_spacing_ = n * Units() / 72; });
      case '3':
        return WithArgument([&](int n) { line_spacing_ = n * Units() / 216; });
      case 'J':
        return WithArgument([&](int n) { Feed(n * Units() / 216); });
      case '0':
        line_spacing_ = Units() / 8;
        break;
      case '1':
        line_spacing_ = 7 * Units() / 72;
        break;
      case '2':
        line_spacing_ = Units() / 6;
        break;
      case 'C':
        return PageLength();
      case '$':
        return WithTwoArguments([&](int n) { MoveTo(left_margin_ + n * Units() / 60); });
      case '\\':
        return WithTwoArguments(
            [&](int n) { MoveTo(x_ + static_cast<std::int16_t>(n) * Units() / 120); });
      case '@':
        EscpReset();
        break;
      case 'E':
        PclReset();
        break;
      case 'P':
        characters_per_inch_ = 10;
        break;
      case 'M':
        characters_per_inch_ = 12;
        break;
      case 'g':
        characters_per_inch_ = 15;
        break;
      case ShiftIn:
        condensed_ = true;
        break;
      case 'l':
        return WithArgument([&](int n) { left_margin_ = MaxLeftMargin(n * CharacterWidth()); });
      case 'D':
        return SetTabStops();
      case 'B':
        return SetVerticalTabStops();
      case '%':
        if (const std::size_t end = JobHeaderEnd(bytes_, at_); end > at_) {
          at_ = end;
          return;
        }
        return Unknown(2);
      default:
        if (TakesNoArgument(c)) break;
        if (TakesOneArgument(c)) return WithArgument([](int) {});
        return Unknown(2);
    }
    at_ += 2;
  }

  // ESC @: the dot-matrix printer's settings as it starts; the page length stays.
  void EscpReset() {
    line_spacing_ = Units() / 6;
    left_margin_ = 0;
    x_ = 0;
    characters_per_inch_ = 10;
    condensed_ = false;
    reassigned_densities_ = DefaultShortBitImageModes;
    tab_stops_.clear();
    for (int column = DefaultTabColumns; tab_stops_.size() < MaxTabStops;
         column += DefaultTabColumns) {
      tab_stops_.push_back(column * CharacterWidth());
    }
    vertical_tab_stops_.clear();
  }

  // The width of a character at the pitch in force: it measures the tab stops and the left
  // margin, which keep their places when the pitch changes later.
  std::int64_t CharacterWidth() const {
    if (condensed_ && characters_per_inch_ == 10) return Units() * 7 / 120;
    if (condensed_ && characters_per_inch_ == 12) return Units() / 20;
    return Units() / characters_per_inch_;
  }

  std::int64_t MaxLeftMargin(std::int64_t margin) const {
    return std::min<std::int64_t>(margin, MaxPageInches * Units());
  }

  void SetTabStops() {
    const TabStopList read = ReadTabStops(bytes_, at_ + 2, MaxTabStops);
    at_ = read.end;
    tab_stops_.clear();
    for (int column : read.stops) tab_stops_.push_back(column * CharacterWidth());
  }

  void SetVerticalTabStops() {
    const TabStopList read = ReadTabStops(bytes_, at_ + 2, MaxVerticalTabStops);
    at_ = read.end;
    vertical_tab_stops_.clear();
    for (int line : read.stops) vertical_tab_stops_.push_back(line * line_spacing_);
  }

  // HT: to the first tab stop right of the head; none there, and the head stays.
  void HorizontalTabulation() {
    const auto stop = std::upper_bound(tab_stops_.begin(), tab_stops_.end(), x_ - left_margin_);
    if (stop != tab_stops_.end()) MoveTo(left_margin_ + *stop);
  }

  // VT: down to the first vertical tab stop below the head, with a carriage return; with no
  // stops set, a line feed; with none below, the next page.
  void VerticalTabulation() {
    x_ = left_margin_;
    if (vertical_tab_stops_.empty()) return Feed(line_spacing_);
    const auto stop =
        std::upper_bound(vertical_tab_stops_.begin(), vertical_tab_stops_.end(), y_ - page_top_);
    if (stop == vertical_tab_stops_.end()) {
      if (PageUsed()) EndPage();
    } else {
      Feed(page_top_ + *stop - y_);
    }
  }

  // ESC ? n m: ESC K, L, Y or Z (n) prints at the density ESC * m has from now on.
  void ReassignBitImage() {
    if (Left() < 4) {
      at_ = bytes_.size();
      return;
    }
    if (!ReassignShortBitImage(At(2), At(3), reassigned_densities_)) {
      return Unknown(4);
    }
    at_ += 4;
  }

  template <typename Apply>
  void WithArgument(Apply apply) {
    if (Left() < 3) {
      at_ = bytes_.size();
      return;
    }
    const int n = At(2);
    at_ += 3;
    apply(n);
  }

  template <typename Apply>
  void WithTwoArguments(Apply apply) {
    if (Left() < 4) {
      at_ = bytes_.size();
      return;
    }
    const int n = At(2) | (At(3) << 8);
    at_ += 4;
    apply(n);
  }

  void MoveTo(std::int64_t x) { x_ = std::clamp<std::int64_t>(x, 0, MaxPageInches * Units()); }

  // ESC C n: n lines of the current spacing; ESC C 0 n: n inches. The current line becomes the
  // top of the form, so what was printed above it is a page of its own.
  void PageLength() {
    if (Left() < 3) {
      at_ = bytes_.size();
      return;
    }
    std::int64_t length = At(2) * line_spacing_;
    std::size_t taken = 3;
    if (At(2) == 0) {
      if (Left() < 4) {
        at_ = bytes_.size();
        return;
      }
      length = At(3) * Units();
      taken = 4;
    }
    at_ += taken;
    if (length <= 0) return;
    if (PageUsed()) EndPage();
    page_length_ = std::min<std::int64_t>(length, MaxPageInches * Units());
  }

  // Bit image: `header` bytes of command, two count bytes, then the columns.
  void BitImage(std::size_t header, Density density) {
    if (Left() < header + 2) {
      at_ = bytes_.size();
      return;
    }
    if (density.layout == DotLayout::PinColumns8 && settings_.configuration) {
      density.dots_per_inch = settings_.configuration->hp;
    }
    const std::size_t column_bytes = density.layout == DotLayout::PinColumns24 ? 3 : 1;
    const std::size_t columns = At(header) | (At(header + 1) << 8);
    at_ += header + 2;
    const std::size_t available = std::min(columns, Left() / column_bytes);
    const int pin_pitch = density.layout == DotLayout::PinColumns24 ? TwentyFourPinPitch
                          : settings_.configuration                 ? settings_.configuration->vp
                                                                    : NinePinPitch;
    AddRun(density.layout, density.dots_per_inch, pin_pitch,
           bytes_.subspan(at_, available * column_bytes), columns);
    at_ += available * column_bytes;
  }

  // ESC * with a density no printer here knows: one byte per column is the best guess of how
  // much to pass over.
  void UnknownBitImage() {
    Unknown(3);
    if (Left() < 2) {
      at_ = bytes_.size();
      return;
    }
    const std::size_t columns = At(0) | (At(1) << 8);
    at_ = std::min(bytes_.size(), at_ + 2 + columns);
  }

  // Lays a run of dots at the head and moves the head past its `columns` columns.
  void AddRun(DotLayout layout, int dots_per_inch_x, int dots_per_inch_y,
              std::span<const std::uint8_t> data, std::size_t columns) {
    const std::int64_t pitch = Units() / dots_per_inch_x;
    const std::int64_t limit = MaxPageInches * Units();
    const std::size_t bytes_per_column = layout == DotLayout::PinColumns24 ? 3 : 1;
    const std::size_t dots_per_byte = layout == DotLayout::RasterRow ? 8 : 1;
    // Columns that would pass the widest page are dropped.
    const std::int64_t room = std::max<std::int64_t>(0, (limit - x_) / pitch);
    std::size_t kept_bytes = data.size();
    if (static_cast<std::int64_t>(columns) > room) {
      result_.skipped.cut = true;
      kept_bytes =
          std::min(kept_bytes, static_cast<std::size_t>(room) / dots_per_byte * bytes_per_column);
      columns = static_cast<std::size_t>(room);
    }
    data = data.first(kept_bytes);
    const std::int64_t end = x_ + static_cast<std::int64_t>(columns) * pitch;
    if (!settings_.sheet) {
      result_.paper.width = std::max(result_.paper.width, end);
    } else if (end > result_.paper.width &&
               InkFrom(layout, data, (result_.paper.width - x_) / pitch)) {
      result_.skipped.wider_than_sheet = true;
    }
    const bool inked = std::any_of(data.begin(), data.end(), [](std::uint8_t b) { return b; });
    if (inked) {
      page_bottom_ = std::max(page_bottom_, y_ + Pins(layout) * (Units() / dots_per_inch_y));
      page_marked_ = true;
      result_.paper.runs.push_back(DotRun{x_, y_, dots_per_inch_x, dots_per_inch_y, layout,
                                          std::vector<std::uint8_t>(data.begin(), data.end())});
    }
    if (layout != DotLayout::RasterRow) x_ = end;
  }

  void PclCommand() {
    const std::size_t start = at_;
    const char prefix = static_cast<char>(At(1));
    const char group = static_cast<char>(At(2));
    std::size_t next = at_ + 3;
    while (true) {
      const std::optional<PclParameter> parameter = ReadPclParameter(bytes_, next, prefix, group);
      if (!parameter) {
        at_ = start;
        Unknown(next - start);
        return;
      }
      at_ = parameter->end;
      ApplyPcl(*parameter, start);
      next = at_;
      if (parameter->last || at_ >= bytes_.size()) return;
    }
  }

  void ApplyPcl(const PclParameter& p, std::size_t start) {
    const auto is = [&](char prefix, char group, char parameter) {
      return p.prefix == prefix && p.group == group && p.parameter == parameter;
    };
    if (is('*', 't', 'R')) {
      if (p.value == 75 || p.value == 100 || p.value == 150 || p.value == 200 || p.value == 300 ||
          p.value == 600) {
        raster_resolution_ = static_cast<int>(p.value);
        return;
      }
    } else if (is('&', 'l', 'E')) {
      if (p.value >= 0 && p.value <= MaxPageInches * PclLinesPerInch) {
        top_margin_ = p.value * Units() / PclLinesPerInch;
        return;
      }
    } else if (is('&', 'l', 'A')) {
      if (const std::optional<pages::PaperSize> size = PclPageSize(static_cast<int>(p.value))) {
        stream_sheet_ = *size;
        return SetSheet();
      }
    } else if (is('&', 'l', 'O')) {
      if (p.value >= 0 && p.value <= 3) {
        landscape_ = p.value % 2 == 1;
        return SetSheet();
      }
    } else if (is('&', 'u', 'D')) {
      if (p.value >= 96 && p.value <= 7200) {
        pcl_units_per_inch_ = static_cast<int>(p.value);
        return;
      }
    } else if (is('*', 'p', 'X')) {
      return MoveCursorAcross(p, pcl_units_per_inch_);
    } else if (is('*', 'p', 'Y')) {
      return MoveCursorDown(p, pcl_units_per_inch_);
    } else if (is('&', 'a', 'H')) {
      return MoveCursorAcross(p, DecipointsPerInch);
    } else if (is('&', 'a', 'V')) {
      return MoveCursorDown(p, DecipointsPerInch);
    } else if (is('*', 'r', 'A')) {
      return StartRaster(p.value == 1 ? x_ : 0);
    } else if (is('*', 'r', 'B') || is('*', 'r', 'C')) {
      raster_active_ = false;
      // ESC*rC also forgets the compression.
      if (p.parameter == 'C') compression_ = RasterCompression::None;
      return;
    } else if (is('*', 'r', 'S')) {
      raster_width_ = std::max<std::int64_t>(0, p.value);
      return;
    } else if (is('*', 'r', 'T')) {
      raster_height_ = std::max<std::int64_t>(0, p.value);
      return;
    } else if (is('*', 'b', 'M')) {
      if (IsRasterCompression(p.value)) {
        compression_ = static_cast<RasterCompression>(p.value);
        return;
      }
    } else if (is('*', 'b', 'W')) {
      return RasterRow(TakeData(p.value));
    } else if (is('*', 'b', 'Y')) {
      if (!raster_active_) StartRaster(0);
      seed_row_.clear();
      // More rows than the longest page holds only cut pages, up to the last there can be.
      const std::int64_t rows = std::clamp<std::int64_t>(p.value, 0, MaxPageInches * 600);
      return Feed(rows * (Units() / raster_resolution_));
    } else if (is('*', 'r', 'U')) {
      // The planes of a row: one (written -1 or 1) is black on white; colour is not known here.
      if (p.value == 1 || p.value == -1) return;
    } else if (ChangesNothingDrawn(p.prefix, p.group, p.parameter)) {
      return;
    }
    UnknownSpan(start, at_);
    if (CarriesData(p.prefix, p.group, p.parameter)) TakeData(p.value);
  }

  std::span<const std::uint8_t> TakeData(std::int64_t count) {
    const auto wanted = static_cast<std::size_t>(std::max<std::int64_t>(0, count));
    const std::size_t n = std::min(wanted, Left());
    const std::span<const std::uint8_t> data = bytes_.subspan(at_, n);
    at_ += n;
    return data;
  }

  // ESC&l#A and ESC&l#O: the sheet the stream asks for, turned a quarter for landscape. The
  // page on the printer ends and the next is that long; the paper is as wide as the widest
  // sheet asked for. A sheet given to mikprint is the one loaded, whatever the stream asks,
  // unless it is only the paper taken when nobody chose one.
  void SetSheet() {
    if (page_marked_) EndPage();
    const bool stream_wins = settings_.stream_chooses_sheet && stream_sheet_;
    const std::optional<pages::PaperSize> loaded =
        settings_.sheet && !stream_wins ? settings_.sheet : stream_sheet_;
    if (!loaded) return;
    const int width = landscape_ ? loaded->length : loaded->width;
    const int length = landscape_ ? loaded->width : loaded->length;
    result_.paper.width = std::max(result_.paper.width, FromTenthsOfMm(width));
    page_length_ = FromTenthsOfMm(length);
    sheet_set_by_stream_ = true;
  }

  // A PCL position in paper units, on the nearest dot of the printer's grid (its 300-dot one,
  // or 600 for a finer raster).
  std::int64_t OnPrinterGrid(std::int64_t value, int units_per_inch) const {
    const std::int64_t dot = Units() / std::lcm(LaserGridDotsPerInch, raster_resolution_);
    const std::int64_t bound = MaxPageInches * units_per_inch;
    const std::int64_t units = std::clamp(value, -bound, bound) * Units() / units_per_inch;
    return (units >= 0 ? units + dot / 2 : units - dot / 2) / dot * dot;
  }

  void MoveCursorAcross(const PclParameter& p, int units_per_inch) {
    const std::int64_t distance = OnPrinterGrid(p.value, units_per_inch);
    MoveTo(p.sign ? x_ + distance : distance);
  }

  // Down the page, or up to its top at most; the cursor placed so starts the next raster.
  void MoveCursorDown(const PclParameter& p, int units_per_inch) {
    const std::int64_t distance = OnPrinterGrid(p.value, units_per_inch);
    const std::int64_t target = std::max(page_top_, p.sign ? y_ + distance : page_top_ + distance);
    cursor_placed_ = true;
    if (target >= y_) {
      Feed(target - y_);
    } else {
      y_ = target;
    }
  }

  // Raster graphics start at `left`, at the cursor where the stream placed it, else at the
  // top margin of a fresh page or where the last row ended.
  void StartRaster(std::int64_t left) {
    raster_active_ = true;
    raster_left_ = left;
    rows_in_raster_ = 0;
    seed_row_.clear();
    if (!cursor_placed_) y_ = std::max(y_, page_top_ + top_margin_);
    CheckPageEnd();
  }

  void RasterRow(std::span<const std::uint8_t> data) {
    if (!raster_active_) StartRaster(0);
    DecodeRasterRow(data, compression_, seed_row_);
    // Rows past the raster height set are dropped, dots past its width cut.
    if (raster_height_ > 0 && rows_in_raster_ >= raster_height_) return;
    ++rows_in_raster_;
    // The seed row as it stands, but for a width set that cuts it: a copy only then, as its last
    // byte may be cut inside.
    std::span<const std::uint8_t> row = seed_row_;
    std::size_t dots = row.size() * 8;
    std::vector<std::uint8_t> cut;
    if (raster_width_ > 0 && static_cast<std::size_t>(raster_width_) < dots) {
      dots = static_cast<std::size_t>(raster_width_);
      cut.assign(row.begin(), row.begin() + static_cast<std::ptrdiff_t>((dots + 7) / 8));
      if (dots % 8 != 0) cut.back() &= static_cast<std::uint8_t>(0xFF00 >> (dots % 8));
      row = cut;
    }
    const std::int64_t saved_x = x_;
    x_ = raster_left_;
    AddRun(DotLayout::RasterRow, raster_resolution_, raster_resolution_, row, dots);
    x_ = saved_x;
    page_has_raster_ = page_has_raster_ || page_marked_;
    Feed(Units() / raster_resolution_);
  }

  // ESC E: the LaserJet's reset prints what it holds and forgets its settings; on a dot-matrix
  // printer the same bytes only select bold type, so a page length ESC C set stays.
  void PclReset() {
    if (page_has_raster_) EndPage();
    raster_resolution_ = 75;
    top_margin_ = Units() / 2;
    raster_active_ = false;
    compression_ = RasterCompression::None;
    pcl_units_per_inch_ = DefaultPclUnitsPerInch;
    raster_width_ = 0;
    raster_height_ = 0;
    cursor_placed_ = false;
    // Back to the paper loaded, upright: on continuous paper, pages as long as their dots.
    if (sheet_set_by_stream_) {
      sheet_set_by_stream_ = false;
      stream_sheet_.reset();
      landscape_ = false;
      page_length_ = settings_.sheet ? FromTenthsOfMm(settings_.sheet->length) : 0;
    }
  }

  void Feed(std::int64_t distance) {
    y_ += distance;
    CheckPageEnd();
  }

  // The paper runs past the page's end onto the next page: a set page length, or on
  // continuous paper the longest page there can be.
  void CheckPageEnd() {
    const std::int64_t length = page_length_ > 0 ? page_length_ : MaxPageInches * Units();
    while (y_ >= page_top_ + length && !Stopped()) CutPage(page_top_ + length);
  }

  bool PageUsed() const { return page_marked_ || y_ > page_top_; }

  // Ends the page the head is on: a set length is kept; continuous paper is cut below what
  // was printed and where the head went.
  void EndPage() {
    CutPage(page_length_ > 0 ? page_top_ + page_length_ : std::max(y_, page_bottom_));
    y_ = page_top_;
  }

  void CutPage(std::int64_t bottom) {
    // The stream stopped at its last page: the end of the stream cuts no page past it.
    if (Stopped()) return;
    std::vector<PageSpan>& pages = result_.paper.pages;
    pages.push_back(PageSpan{page_top_, std::max<std::int64_t>(1, bottom - page_top_)});
    page_top_ = pages.back().top + pages.back().length;
    page_bottom_ = page_top_;
    page_marked_ = false;
    page_has_raster_ = false;
    cursor_placed_ = false;
    if (settings_.page_ended) {
      settings_.page_ended(result_.paper, pages.size() - 1);
      DropRunsAbove(page_top_);
    }
    if (pages.size() >= static_cast<std::size_t>(MaxPages)) {
      result_.skipped.too_many_pages = true;
      at_ = bytes_.size();
    }
  }

  void DropRunsAbove(std::int64_t top) {
    std::erase_if(result_.paper.runs, [&](const DotRun& run) {
      return run.y + Pins(run.layout) * (Units() / run.dots_per_inch_y) <= top;
    });
  }

  bool Stopped() const { return result_.skipped.too_many_pages; }

  void Unknown(std::size_t length) {
    length = std::min(length, Left());
    UnknownSpan(at_, at_ + length);
    at_ += length;
  }

  void UnknownSpan(std::size_t from, std::size_t to) {
    SkippedInput& skipped = result_.skipped;
    if (skipped.unknown_sequences++ == 0) {
      skipped.first_offset = from;
      skipped.first = Describe(bytes_.subspan(from, to - from));
    }
  }

  std::span<const std::uint8_t> bytes_;
  const InterpreterSettings& settings_;
  InterpretedStream result_;
  std::size_t at_ = 0;

  std::int64_t x_ = 0;
  std::int64_t y_ = 0;
  std::int64_t line_spacing_ = 0;
  std::int64_t page_length_ = 0;  // 0: continuous paper
  std::int64_t page_top_ = 0;
  std::int64_t page_bottom_ = 0;  // the lowest dot on the page
  bool page_marked_ = false;
  bool page_has_raster_ = false;

  // ESC/P: the left margin, the pitch that measures tab stops, the stops, the densities of
  // ESC K, L, Y and Z.
  std::int64_t left_margin_ = 0;
  int characters_per_inch_ = 10;
  bool condensed_ = false;
  std::vector<std::int64_t> tab_stops_;           // from the left margin, ascending
  std::vector<std::int64_t> vertical_tab_stops_;  // from the top of the page, ascending
  ShortBitImageModes reassigned_densities_ = DefaultShortBitImageModes;

  // PCL: the raster and its row before (the seed row of the delta encodings), the cursor, the
  // sheet the stream asked for.
  int raster_resolution_ = 75;
  std::int64_t top_margin_ = 0;
  bool raster_active_ = false;
  RasterCompression compression_ = RasterCompression::None;
  std::vector<std::uint8_t> seed_row_;
  std::int64_t raster_left_ = 0;
  std::int64_t raster_width_ = 0;   // dots; 0: as long as each row
  std::int64_t raster_height_ = 0;  // rows; 0: as many as sent
  std::int64_t rows_in_raster_ = 0;
  int pcl_units_per_inch_ = DefaultPclUnitsPerInch;
  bool cursor_placed_ = false;  // ESC*p#Y or ESC&a#V put the cursor on this page
  std::optional<pages::PaperSize> stream_sheet_;
  bool landscape_ = false;
  bool sheet_set_by_stream_ = false;  // the page length is the sheet's that ESC&l#A/O gave
};

}  // namespace

InterpretedStream InterpretPrinterStream(std::span<const std::uint8_t> bytes,
                                         const InterpreterSettings& settings) {
  return Interpreter(bytes, settings).Run();
}

}  // namespace tools::mikprint
