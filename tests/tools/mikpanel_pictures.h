#pragma once

#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "formats/panel_file.h"
#include "formats/panel_picture.h"
#include "platform/image_file.h"
#include "tests/fixtures/temp_folder.h"

// What the tests of mikpanel's pictures share: a folder to run it in, PNGs made with libpng,
// and the measures of ink they check. A target that includes this defines MIKPANEL.
namespace mikpanel_testing {

namespace fs = std::filesystem;
using formats::PanelFormat;

// What mikpanel makes of the files in a temporary folder of its own, run there with only the
// system on PATH, so that only the built-in printer configuration is found.
class MikpanelPicturesTest : public ::testing::Test {
 protected:
  fs::path Path(const std::string& name) const { return dir_ / name; }

  // Runs a command line in the folder, standard error into `err_` and standard output into
  // .out; its exit status.
  int Run(const std::string& command) {
    const std::string line = "cd '" + dir_.string() + "' && (PATH=/usr/bin:/bin " + command +
                             ") 2>'" + Path(".err").string() + "' >'" + Path(".out").string() + "'";
    const int status = std::system(line.c_str());
    std::ifstream in(Path(".err"));
    err_ = std::string(std::istreambuf_iterator<char>(in), {});
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  int Mikpanel(const std::string& arguments) {
    return Run(std::string("'") + MIKPANEL + "' " + arguments);
  }

  std::vector<std::uint8_t> Bytes(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  std::string Text(const std::string& name) const {
    const std::vector<std::uint8_t> bytes = Bytes(name);
    return std::string(bytes.begin(), bytes.end());
  }
  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream(Path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  // The panel file's picture, its format's width x 768.
  platform::MonoBitmap PanelPicture(const std::string& name) const {
    formats::PanelMemory panel;
    const formats::PanelReadResult read = formats::DecodePanelFile(Bytes(name), panel.Blocks());
    EXPECT_EQ(read.end, formats::PanelReadEnd::AllRows) << name;
    return formats::PanelToBitmap(panel.Blocks(), formats::GeometryOf(*read.format).width_px);
  }

  platform::MonoBitmap ImageFile(const std::string& name) const {
    platform::ImageReadResult read = platform::ReadImageFile(Path(name));
    EXPECT_EQ(read.error, "") << name;
    return std::move(read.picture);
  }

  void WritePanel(const std::string& name, const platform::MonoBitmap& picture, PanelFormat format,
                  formats::PanelHeader header = formats::BlankPanelHeader()) const {
    formats::PanelMemory panel;
    formats::BitmapToPanel(picture, formats::GeometryOf(format).width_px, panel.Blocks());
    Write(name, formats::EncodePanelFile(panel.Blocks(), format, header));
  }

  test_fixtures::TempFolder temp_folder_{"mikpanel_pictures"};
  const fs::path dir_ = temp_folder_.root();
  std::string err_;
};

// A PNG written with libpng's simplified writer from 8-bit RGBA pixels, in `format`.
inline std::vector<std::uint8_t> PngOf(int width, int height, const std::vector<std::uint8_t>& rgba,
                                       png_uint_32 format) {
  // The simplified writer takes the pixels in the format it writes: convert from RGBA.
  const bool linear = (format & PNG_FORMAT_FLAG_LINEAR) != 0;
  const int channels = PNG_IMAGE_SAMPLE_CHANNELS(format);
  std::vector<std::uint16_t> wide;
  std::vector<std::uint8_t> narrow;
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    const std::uint8_t grey = static_cast<std::uint8_t>((rgba[i] + rgba[i + 1] + rgba[i + 2]) / 3);
    // Without alpha, what shows over white paper.
    const auto over_white = [&](std::uint8_t value) {
      return static_cast<std::uint8_t>((value * rgba[i + 3] + 255 * (255 - rgba[i + 3])) / 255);
    };
    std::vector<std::uint8_t> sample;
    if (channels == 1) sample = {over_white(grey)};
    if (channels == 2) sample = {grey, rgba[i + 3]};
    if (channels == 3)
      sample = {over_white(rgba[i]), over_white(rgba[i + 1]), over_white(rgba[i + 2])};
    if (channels == 4) sample = {rgba[i], rgba[i + 1], rgba[i + 2]};
    if (channels == 4) sample.push_back(rgba[i + 3]);
    for (const std::uint8_t value : sample) {
      // Linear 16-bit samples: sRGB levels taken back to light, as the writer expects.
      const double light = std::pow(value / 255.0, 2.2);
      wide.push_back(static_cast<std::uint16_t>(std::lround(light * 65535)));
      narrow.push_back(value);
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  png_alloc_size_t size = 0;
  const void* pixels = linear ? static_cast<const void*>(wide.data()) : narrow.data();
  EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr));
  std::vector<std::uint8_t> bytes(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, nullptr));
  bytes.resize(size);
  return bytes;
}

// RGBA pixels of a picture filled by `level(x, y)` (grey), opaque.
template <typename Level>
inline std::vector<std::uint8_t> GreyPixels(int width, int height, Level level) {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t grey = level(x, y);
      rgba.insert(rgba.end(), {grey, grey, grey, 255});
    }
  }
  return rgba;
}

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

inline Box InkBox(const platform::MonoBitmap& picture) {
  Box box;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (!picture.Get(x, y)) continue;
      box.left = std::min(box.left, x), box.right = std::max(box.right, x);
      box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

inline double InkShare(const platform::MonoBitmap& picture, int width, int height) {
  int ink = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) ink += picture.Get(x, y);
  }
  return static_cast<double>(ink) / (width * height);
}

// Pixels of `a` (moved by dx, dy) with no pixel of `b` within one pixel around them.
inline int StrayPixels(const platform::MonoBitmap& a, const platform::MonoBitmap& b, int dx = 0,
                       int dy = 0) {
  int stray = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (!a.Get(x, y)) continue;
      bool near = false;
      for (int ny = y + dy - 1; ny <= y + dy + 1 && !near; ++ny) {
        for (int nx = x + dx - 1; nx <= x + dx + 1 && !near; ++nx) {
          near = nx >= 0 && ny >= 0 && nx < b.width && ny < b.height && b.Get(nx, ny);
        }
      }
      stray += !near;
    }
  }
  return stray;
}

// A drawing's kinds of ink: a frame, thin lines across, down and slanted, a circle of one
// pixel's weight, a filled disc with a hole, lone dots and a block of text-like specks.
inline platform::MonoBitmap DrawingPicture(int width, int height) {
  platform::MonoBitmap picture = platform::MonoBitmap::Blank(width, height);
  for (int x = 0; x < width; ++x) picture.Set(x, 0, true), picture.Set(x, height - 1, true);
  for (int y = 0; y < height; ++y) picture.Set(0, y, true), picture.Set(width - 1, y, true);
  for (int x = 20; x < 400; ++x) picture.Set(x, 40, true), picture.Set(x, 20 + x / 3, true);
  for (int y = 60; y < 300; ++y) picture.Set(420, y, true);
  for (int t = 0; t < 2000; ++t) {
    const double a = t * 2 * M_PI / 2000;
    picture.Set(600 + static_cast<int>(std::lround(120 * std::cos(a))),
                300 + static_cast<int>(std::lround(120 * std::sin(a))), true);
  }
  for (int y = 450; y < 650; ++y) {
    for (int x = 100; x < 300; ++x) {
      const double r = std::hypot(x - 200, y - 550);
      if (r < 100 && r > 30) picture.Set(x, y, true);
    }
  }
  for (int i = 0; i < 20; ++i) picture.Set(700 + 7 * i, 600 + (i % 3) * 5, true);
  for (int y = 500; y < 540; ++y) {
    for (int x = 400; x < 600; ++x) {
      if ((x * 7 + y * 13) % 5 == 0 && (x / 6 + y / 9) % 2) picture.Set(x, y, true);
    }
  }
  return picture;
}

}  // namespace mikpanel_testing
