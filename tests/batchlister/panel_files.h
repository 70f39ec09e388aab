#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "formats/panel_header.h"
#include "tests/fixtures/temp_folder.h"

namespace batchlister::test {

// A directory of panel files for one test, removed afterwards. Each file holds a header only:
// the lister reads nothing past it.
class PanelDirectory {
 public:
  const std::filesystem::path& path() const { return path_; }
  // The host path of a file in the directory.
  std::string Name(std::string_view file) const { return (path_ / file).string(); }
  // The DOS name of a file in the directory, as the lister is given it, with the directory as
  // drive D:.
  static std::string DosName(std::string_view file) { return "D:\\" + std::string(file); }

  // Writes `file` with a header naming `next` (blank for the end of the chain), the
  // configuration and the magnifications; `bytes` cuts the file short.
  void WritePanel(std::string_view file, std::string_view next, std::string_view configuration,
                  std::string_view mx = "1 ", std::string_view my = "1 ",
                  std::size_t bytes = formats::PanelHeaderBytes) const {
    namespace field = formats::header_field;
    formats::PanelHeader header = formats::BlankPanelHeader();
    auto put = [&header](std::size_t offset, std::string_view text, std::size_t width) {
      std::copy_n(text.begin(), std::min(text.size(), width), header.begin() + offset);
    };
    put(field::NextPanel, next, field::NameBytes);
    put(field::Configuration, configuration, field::NameBytes);
    put(field::Mx, mx, field::MagnificationBytes);
    put(field::My, my, field::MagnificationBytes);
    std::ofstream out(path_ / file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(header.data()),
              static_cast<std::streamsize>(std::min(bytes, header.size())));
  }

  // A chain P001.PNL -> P002 -> ... -> P<count>, the last one ending it; panel i uses the
  // configuration "CFG<i>" and MX i % 20 + 1.
  void WriteChain(int count) const {
    for (int i = 1; i <= count; ++i) {
      const std::string next = i < count ? PanelStem(i + 1) : "";
      const std::string mx = std::to_string(i % 20 + 1);
      WritePanel(PanelStem(i) + ".PNL", next, "CFG" + std::to_string(i), mx, "2 ");
    }
  }
  static std::string PanelStem(int i) {
    std::string digits = std::to_string(i);
    return "P" + std::string(3 - digits.size(), '0') + digits;
  }

 private:
  test_fixtures::TempFolder folder_{"batchlister"};
  const std::filesystem::path path_ = folder_.root();
};

}  // namespace batchlister::test
