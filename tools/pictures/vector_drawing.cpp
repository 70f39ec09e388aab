#include "tools/pictures/vector_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/pictures/decimal_text.h"

namespace tools::pictures {
namespace {

// A micrometre is well below anything a drawing shows or a printer places.
constexpr int MmPlaces = 3;

// The path's coordinates in whole hundredths of a millimetre (the path scaled by 0.01 into the
// drawing's millimetres), a twentieth of the finest printer pixel: each point is rounded on its
// own and the path's relative steps go between the rounded points, so the rounding never adds
// up along an outline.
constexpr double PathUnitsPerMm = 100;

struct PathPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// An SVG path's data: every outline from its start written absolutely, then in steps relative to
// the point before ("h" and "v" for lines along an axis), a command's letter written only when
// it changes, numbers parted by a space unless a minus sign parts them. Each outline's text
// stands on its own, so outlines can be written apart and their texts joined.
class SvgPathWriter {
 public:
  explicit SvgPathWriter(const DrawingScale& scale) : scale_(scale) {}

  void Add(const Outline& outline) {
    // The path is most of the file: written into room made for the whole outline at once.
    MakeRoom(2 * MaxNumber + 3 + outline.segments.size() * (6 * MaxNumber + 1));
    at_ = Rounded(outline.start);
    const PathPoint start = at_;
    Command('M');
    Number(at_.x);
    Number(at_.y);
    command_ = 0;  // after M, numbers without a letter would be lines
    const auto segments = outline.segments.size();
    for (std::size_t i = 0; i < segments; ++i) {
      const OutlineSegment& segment = outline.segments[i];
      const PathPoint end = Rounded(segment.end);
      if (segment.curve) {
        Command('c');
        Step(Rounded(segment.control1));
        Step(Rounded(segment.control2));
        Step(end);
      } else if (i + 1 == segments && end.x == start.x && end.y == start.y) {
        break;  // the closing line is what Z draws
      } else if (end.y == at_.y) {
        Command('h');
        Number(end.x - at_.x);
      } else if (end.x == at_.x) {
        Command('v');
        Number(end.y - at_.y);
      } else {
        Command('l');
        Step(end);
      }
      at_ = end;
    }
    text_[used_++] = 'z';
    text_[used_++] = '\n';
    command_ = 0;
  }

  // The path's text so far.
  std::string Text() && {
    text_.resize(used_);
    return std::move(text_);
  }

 private:
  static constexpr std::size_t MaxNumber = 21;  // a space or a sign, and 20 digits at most

  void MakeRoom(std::size_t bytes) {
    if (text_.size() - used_ < bytes) text_.resize(std::max(2 * text_.size(), used_ + bytes));
  }
  PathPoint Rounded(const Point& point) const {
    return {Nearest(point.x * scale_.pixel_width_mm * PathUnitsPerMm),
            Nearest(point.y * scale_.pixel_height_mm * PathUnitsPerMm)};
  }
  // The nearest whole unit, halves away from zero, without a call into the maths library for
  // each of the path's hundreds of thousands of numbers.
  static std::int64_t Nearest(double units) {
    return units < 0 ? -static_cast<std::int64_t>(0.5 - units)
                     : static_cast<std::int64_t>(units + 0.5);
  }
  void Command(char letter) {
    if (letter != command_) {
      text_[used_++] = letter;
      command_ = letter;
      first_number_ = true;
    }
  }
  void Step(const PathPoint& to) {
    Number(to.x - at_.x);
    Number(to.y - at_.y);
  }
  void Number(std::int64_t units) {
    std::uint64_t magnitude = units < 0 ? -static_cast<std::uint64_t>(units) : units;
    if (units < 0) {
      text_[used_++] = '-';
    } else if (!first_number_) {
      text_[used_++] = ' ';
    }
    first_number_ = false;
    std::size_t length = 1;
    for (std::uint64_t rest = magnitude; rest >= 10; rest /= 10) ++length;
    used_ += length;
    // The digits from the last up, straight into the text.
    for (std::size_t i = used_; i-- > used_ - length;) {
      text_[i] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    }
  }

  const DrawingScale& scale_;
  std::string text_;
  std::size_t used_ = 0;
  PathPoint at_;
  char command_ = 0;
  bool first_number_ = true;
};

// The straight pieces that follow a cubic curve within `tolerance`: Wang's bound on how far
// a curve cut into n equal steps of its parameter strays from its chords.
int PiecesFor(const Point& from, const OutlineSegment& curve, double tolerance) {
  const auto second_difference = [](const Point& a, const Point& b, const Point& c) {
    return std::hypot(a.x - 2 * b.x + c.x, a.y - 2 * b.y + c.y);
  };
  const double bend = std::max(second_difference(from, curve.control1, curve.control2),
                               second_difference(curve.control1, curve.control2, curve.end));
  return std::clamp(static_cast<int>(std::ceil(std::sqrt(0.75 * bend / tolerance))), 1, 256);
}

Point OnCurve(const Point& p0, const OutlineSegment& curve, double t) {
  const double u = 1 - t;
  const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * p0.x + b * curve.control1.x + c * curve.control2.x + d * curve.end.x,
          a * p0.y + b * curve.control1.y + c * curve.control2.y + d * curve.end.y};
}

// The outline as the corners of a polygon, its start not repeated at the end.
std::vector<Point> Polygon(const Outline& outline, double tolerance) {
  std::vector<Point> corners;
  Point at = outline.start;
  for (const OutlineSegment& segment : outline.segments) {
    corners.push_back(at);
    if (segment.curve) {
      const int pieces = PiecesFor(at, segment, tolerance);
      for (int i = 1; i < pieces; ++i) corners.push_back(OnCurve(at, segment, double(i) / pieces));
    }
    at = segment.end;
  }
  return corners;
}

void AppendGroup(std::string& text, int code, std::string_view value) {
  text += std::to_string(code);
  text += '\n';
  text += value;
  text += '\n';
}

void AppendGroup(std::string& text, int code, double value) {
  text += std::to_string(code);
  text += '\n';
  AppendDecimal(text, value, MmPlaces);
  text += '\n';
}

}  // namespace

std::string SvgDrawing(std::span<const Outline> outlines, const DrawingScale& scale) {
  std::string width, height;
  AppendDecimal(width, scale.WidthMm(), MmPlaces);
  AppendDecimal(height, scale.HeightMm(), MmPlaces);
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
      width + "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " + width + " " + height + "\">\n";
  if (!outlines.empty()) {
    text += "<path transform=\"scale(0.01)\" fill=\"#000000\" fill-rule=\"nonzero\" d=\"";
    SvgPathWriter path(scale);
    for (const Outline& outline : outlines) path.Add(outline);
    text += std::move(path).Text();
    text += "\"/>\n";
  }
  text += "</svg>\n";
  return text;
}

std::string DxfDrawing(std::span<const Outline> outlines, const DrawingScale& scale,
                       double tolerance_px) {
  std::string text;
  AppendGroup(text, 0, "SECTION");
  AppendGroup(text, 2, "HEADER");
  AppendGroup(text, 9, "$ACADVER");
  AppendGroup(text, 1, "AC1009");
  AppendGroup(text, 9, "$INSUNITS");
  AppendGroup(text, 70, "4");  // millimetres
  AppendGroup(text, 9, "$EXTMIN");
  AppendGroup(text, 10, 0.0);
  AppendGroup(text, 20, 0.0);
  AppendGroup(text, 9, "$EXTMAX");
  AppendGroup(text, 10, scale.WidthMm());
  AppendGroup(text, 20, scale.HeightMm());
  AppendGroup(text, 0, "ENDSEC");
  AppendGroup(text, 0, "SECTION");
  AppendGroup(text, 2, "ENTITIES");
  for (const Outline& outline : outlines) {
    AppendGroup(text, 0, "POLYLINE");
    AppendGroup(text, 8, "0");
    AppendGroup(text, 66, "1");  // vertices follow
    AppendGroup(text, 10, 0.0);
    AppendGroup(text, 20, 0.0);
    AppendGroup(text, 30, 0.0);
    AppendGroup(text, 70, "1");  // closed
    for (const Point& corner : Polygon(outline, tolerance_px)) {
      AppendGroup(text, 0, "VERTEX");
      AppendGroup(text, 8, "0");
      // DXF counts y upwards from the drawing's bottom edge.
      AppendGroup(text, 10, corner.x * scale.pixel_width_mm);
      AppendGroup(text, 20, scale.HeightMm() - corner.y * scale.pixel_height_mm);
      AppendGroup(text, 30, 0.0);
    }
    AppendGroup(text, 0, "SEQEND");
    AppendGroup(text, 8, "0");
  }
  AppendGroup(text, 0, "ENDSEC");
  AppendGroup(text, 0, "EOF");
  return text;
}

}  // namespace tools::pictures
