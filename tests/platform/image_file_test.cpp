/*
 * Checks that one-bit pictures survive being written to PNG and PBM files and read back, and that
 * bad names, targets and data are refused. Pictures are spelled as rows of '#' for ink and '.' for
 * paper: PictureOf makes a bitmap from them and Rows turns a bitmap back, so a failure prints
 * readable text. The file tests work in a temporary folder, whose entries show whether a write
 * left anything extra. The decoding tests need no files and pass bytes built by hand or by libpng.
 * An empty error text means success throughout.
 */
#include "platform/image_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fixtures/temp_folder.h"
#include "tests/fixtures/text_picture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A fresh directory per test, removed afterwards.
class ImageFileTest : public ::testing::Test {
 protected:
  // The order of a directory listing is not specified, so tests compare the names only where one
  // entry is expected and otherwise use the count. Folders are listed as well as files.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  test_fixtures::TempFolder temp_folder_{"image_file_test"};
  // Members are initialised in the order they are declared, so this must stay below the folder it
  // takes its path from.
  const fs::path directory_ = temp_folder_.root();
};

using test_fixtures::PictureOf;

std::vector<std::string> Rows(const MonoBitmap& picture) {
  std::vector<std::string> rows(picture.height, std::string(picture.width, '.'));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.Get(x, y)) {
        rows[y][x] = '#';
      }
    }
  }
  return rows;
}

// A literal passed here ends at its first zero byte, so test data given this way can't contain
// one.
std::vector<std::uint8_t> Bytes(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Binary mode keeps the bytes as they are, and a file that can't be opened reads as an empty
// string.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The width of 13 is not a multiple of 8, so each packed row ends in a partly used byte.
const std::vector<std::string> Sample = {
    "#..........#.", ".#.......##..", "..#####......", ".............", "############.",
};

// Only the last ending counts, so "panel.png.txt" has no kind, and "png" without a dot is a plain
// name.
TEST(ImageFileKindTest, TheEndingChoosesTheKindInAnyCase) {
  const struct {
    const char* name;
    std::optional<ImageFileKind> kind;
  } cases[] = {
      {"screen.png", ImageFileKind::Png}, {"DUMP.PNG", ImageFileKind::Png},
      {"a/b.Pbm", ImageFileKind::Pbm},    {"panel.pbm", ImageFileKind::Pbm},
      {"panel.pgm", std::nullopt},        {"png", std::nullopt},
      {"panel.png.txt", std::nullopt},    {"panel", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ImageFileKindOf(c.name), c.kind) << c.name;
  }
}

TEST_F(ImageFileTest, PngAndPbmRoundTripAndLeaveNoTemporaryFiles) {
  for (const char* name : {"sample.png", "sample.PBM"}) {
    const fs::path path = directory_ / name;
    ASSERT_EQ(WriteImageFile(path, PictureOf(Sample), IfExists::Refuse), "");
    const ImageReadResult read = ReadImageFile(path);
    ASSERT_EQ(read.error, "") << name;
    EXPECT_EQ(Rows(read.picture), Sample) << name;
  }
  // Two pictures were written, so a temporary file left beside them would raise the count.
  EXPECT_EQ(Entries().size(), 2u);
}

TEST_F(ImageFileTest, PbmIsBinaryP4WithInkAsOneBits) {
  const fs::path path = directory_ / "sample.pbm";
  ASSERT_EQ(WriteImageFile(path, PictureOf(Sample), IfExists::Refuse), "");
  // Each row takes two bytes, leftmost pixel in the top bit, with the last three bits zero. In the
  // first row the ink at column 0 gives 0x80, and the ink at column 11, the fourth pixel of the
  // second byte, gives 0x10.
  const char expected[] =
      "P4\n13 5\n"
      "\x80\x10"   // #..........#.
      "\x40\x60"   // .#.......##..
      "\x3E\x00"   // ..#####......
      "\x00\x00"   // .............
      "\xFF\xF0";  // ############.
  // The header "P4", newline, "13 5", newline is 8 bytes; the 1 taken off is the literal's closing
  // zero.
  static_assert(sizeof expected - 1 == 8 + 5 * 2);
  // The length is passed because the raster contains zero bytes, at which a plain C string would
  // end.
  EXPECT_EQ(FileText(path), std::string(expected, sizeof expected - 1));
}

TEST_F(ImageFileTest, PngIsOneBitGreyWithInkBlackOnWhite) {
  const fs::path path = directory_ / "sample.png";
  ASSERT_EQ(WriteImageFile(path, PictureOf(Sample), IfExists::Refuse), "");
  const std::string bytes = FileText(path);
  // An 8-byte signature, the chunk's length and type, and the width and height, 4 bytes each, come
  // to 24, which puts the bit depth at offset 24 and the colour type at 25.
  ASSERT_GT(bytes.size(), 26u);
  EXPECT_EQ(bytes[24], 1);  // IHDR bit depth
  EXPECT_EQ(bytes[25], 0);  // IHDR colour type: greyscale

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
  // Set after the header is read, this asks libpng for 8-bit grey, so the one-bit samples 0 and 1
  // arrive as 0 and 255.
  image.format = PNG_FORMAT_GRAY;
  std::vector<std::uint8_t> grey(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, grey.data(), 0, nullptr));
  EXPECT_EQ(grey[0], 0);    // ink: black
  EXPECT_EQ(grey[1], 255);  // paper: white
}

TEST_F(ImageFileTest, AnExistingFileIsReplacedOnlyWhenAsked) {
  const fs::path path = directory_ / "dump.pbm";
  std::ofstream(path) << "keep me";
  // Both the error and the untouched text matter: a refusal that had already emptied the file
  // would pass the first check alone.
  EXPECT_NE(WriteImageFile(path, PictureOf(Sample), IfExists::Refuse), "");
  EXPECT_EQ(FileText(path), "keep me");
  EXPECT_EQ(WriteImageFile(path, PictureOf(Sample), IfExists::Replace), "");
  EXPECT_EQ(Rows(ReadImageFile(path).picture), Sample);
  EXPECT_EQ(Entries(), std::vector<std::string>{"dump.pbm"});
}

TEST_F(ImageFileTest, FailedWritesSayWhyAndLeaveNothingBehind) {
  // The four writes fail for different reasons: an unknown ending, a folder that does not exist, a
  // picture with no width, and a target that is itself a folder, which even Replace must not
  // remove.
  EXPECT_NE(WriteImageFile(directory_ / "dump.gif", PictureOf(Sample), IfExists::Refuse), "");
  EXPECT_NE(WriteImageFile(directory_ / "none" / "dump.png", PictureOf(Sample), IfExists::Refuse),
            "");
  EXPECT_NE(WriteImageFile(directory_ / "empty.png", MonoBitmap::Blank(0, 4), IfExists::Refuse),
            "");
  fs::create_directory(directory_ / "taken.png");
  EXPECT_NE(WriteImageFile(directory_ / "taken.png", PictureOf(Sample), IfExists::Replace), "");
  EXPECT_EQ(Entries(), std::vector<std::string>{"taken.png"});
  EXPECT_NE(ReadImageFile(directory_ / "missing.png").error, "");
}

TEST(DecodeImageTest, PlainPbmAllowsCommentsAndLooseWhitespace) {
  // Comments may stand between the header's numbers or after one on the same line, and the pixels
  // may be spaced or run together.
  const ImageReadResult read =
      DecodeImage(Bytes("P1\n# made by hand\n4 # width\n2\n"
                        "1 0 0 1\n"
                        "0110\n"));
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(Rows(read.picture), (std::vector<std::string>{"#..#", ".##."}));
}

// Encodes 8-bit pixels with libpng's own writer, in any of its formats.
std::vector<std::uint8_t> MakePng(std::uint32_t format, int width,
                                  const std::vector<std::uint8_t>& pixels,
                                  const std::vector<std::uint8_t>& colour_map = {}) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.format = format;
  const std::size_t channels = PNG_IMAGE_PIXEL_CHANNELS(format);
  // The height follows from the data: 16 bytes of RGBA at width 4 are 16 / 4 / 4 = 1 row. A
  // palette picture has one index byte per pixel.
  image.height = static_cast<png_uint_32>(pixels.size() / channels / width);
  image.colormap_entries = static_cast<png_uint_32>(colour_map.size() / 3);
  png_alloc_size_t size = 0;
  // The first call only works out the size; the second writes into a buffer of that size and sets
  // it to the bytes used.
  EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0,
                                              colour_map.empty() ? nullptr : colour_map.data()));
  std::vector<std::uint8_t> bytes(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0,
                                        colour_map.empty() ? nullptr : colour_map.data()));
  bytes.resize(size);
  return bytes;
}

TEST(DecodeImageTest, PngPixelsDarkerThanHalfGreyAreInkInEveryColourType) {
  const struct {
    const char* name;
    std::vector<std::uint8_t> png;
  } cases[] = {
      {"grey", MakePng(PNG_FORMAT_GRAY, 4, {0, 127, 128, 255})},
      {"rgb", MakePng(PNG_FORMAT_RGB, 4, {0, 0, 0, 100, 100, 100, 160, 160, 160, 255, 255, 255})},
      // A dark pixel that is fully transparent shows the white paper below it.
      {"grey and alpha", MakePng(PNG_FORMAT_GA, 4, {0, 255, 100, 255, 0, 0, 200, 255})},
      {"rgba", MakePng(PNG_FORMAT_RGBA, 4,
                       {10, 10, 10, 255, 0, 0, 0, 255, 0, 0, 0, 0, 255, 255, 255, 255})},
      {"palette",
       MakePng(PNG_FORMAT_RGB_COLORMAP, 4, {1, 0, 1, 2}, {255, 255, 255, 0, 0, 0, 90, 90, 90})},
  };
  // These rows stand in the order of the cases above. The grey values 127 and 128 sit on either
  // side of the limit; the palette indexes 1, 0, 1, 2 mean black, white, black and dark grey,
  // hence "#.##".
  const std::vector<std::string> expected[] = {
      {"##.."}, {"##.."}, {"##.."}, {"##.."}, {"#.##"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const ImageReadResult read = DecodeImage(cases[i].png);
    ASSERT_EQ(read.error, "") << cases[i].name;
    EXPECT_EQ(Rows(read.picture), expected[i]) << cases[i].name;
  }
}

TEST(DecodeImageTest, DamagedInputIsRefusedWithAMessage) {
  std::vector<std::uint8_t> png =
      MakePng(PNG_FORMAT_GRAY, 64, std::vector<std::uint8_t>(64 * 64, 7));
  std::vector<std::uint8_t> cut_png(png.begin(), png.begin() + png.size() / 2);
  // One bit is flipped halfway through while the length stays the same, so the data no longer
  // agrees with its stored checksums.
  std::vector<std::uint8_t> bad_crc = png;
  bad_crc[bad_crc.size() / 2] ^= 0x40;

  // "P4 cut short" has 9 pixels a row, so 2 bytes, and 2 rows need 4 bytes where 3 are given. The
  // huge size comes with no raster at all, and the overflowing width does not fit in 64 bits.
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"not a picture", Bytes("GIF89a")},
      {"P4 without size", Bytes("P4\n")},
      {"P4 cut short", Bytes("P4\n9 2\n\xFF\xFF\xFF")},
      {"P4 without raster", Bytes("P4 8 1")},
      {"P4 zero width", Bytes("P4\n0 5\n")},
      {"P4 huge", Bytes("P4\n30000 30000\n")},
      {"P4 overflowing size", Bytes("P4\n99999999999999999999 1\n")},
      {"P1 bad pixel", Bytes("P1 2 2 0 1 2 0")},
      {"P1 cut short", Bytes("P1 2 2 0 1 1")},
      {"PNG cut short", cut_png},
      {"PNG bad checksum", bad_crc},
      {"PNG signature only", std::vector<std::uint8_t>(png.begin(), png.begin() + 8)},
  };
  for (const auto& c : cases) {
    const ImageReadResult read = DecodeImage(c.bytes);
    EXPECT_NE(read.error, "") << c.name;
    // A refused input must also leave the picture empty, so that no half-decoded rows reach a
    // caller.
    EXPECT_EQ(read.picture.width, 0) << c.name;
  }
}

}  // namespace
}  // namespace platform
