// The editor's folders form a stack: each folder's README names, on its "May include:" line,
// the folders below it that its files may include. These tests read those lines and every
// include of the editor's sources, and fail on an include that goes up or sideways. No other
// program includes the editor at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace editor {
namespace {

namespace fs = std::filesystem;

using FolderSet = std::set<std::string>;
using LayerTable = std::map<std::string, FolderSet>;

// The folders a README's "May include:" line names as `editor/NAME`; nullopt without the line.
std::optional<FolderSet> AllowedFolders(const std::string& readme) {
  static const std::regex Line(R"(^May include:(.*)$)");
  static const std::regex Folder(R"(`editor/([a-z_]+)`)");
  std::istringstream lines(readme);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (!std::regex_match(line, match, Line)) continue;
    FolderSet folders;
    const std::string names = match[1];
    for (std::sregex_iterator it(names.begin(), names.end(), Folder), end; it != end; ++it)
      folders.insert((*it)[1]);
    return folders;
  }
  return std::nullopt;
}

// The editor folder a quoted include names: "editor/ui/x.h" and the short "ui/x.h" both name
// ui; nullopt for the editor's own top-level headers and for includes outside the editor.
std::optional<std::string> IncludedFolder(const std::string& line, const FolderSet& folders) {
  static const std::regex Include(R"(^\s*#\s*include\s*"(?:editor/)?([a-z_]+)/[^"]*")");
  std::smatch match;
  if (!std::regex_search(line, match, Include)) return std::nullopt;
  if (!folders.contains(match[1])) return std::nullopt;
  return match[1];
}

// "FILE: #include ..." for every include of `source` that its folder may not make.
std::vector<std::string> UpwardIncludes(const std::string& folder, const std::string& file,
                                        const std::string& source, const LayerTable& table) {
  FolderSet folders;
  for (const auto& [name, allowed] : table) folders.insert(name);
  const FolderSet& allowed = table.at(folder);
  std::vector<std::string> faults;
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    const std::optional<std::string> included = IncludedFolder(line, folders);
    if (included && *included != folder && !allowed.contains(*included))
      faults.push_back(file + ": " + line);
  }
  return faults;
}

// A folder that can reach itself through the table, or nullopt when the table is a stack.
std::optional<std::string> FolderInACircle(const LayerTable& table) {
  for (const auto& [start, allowed] : table) {
    FolderSet seen;
    std::vector<std::string> pending(allowed.begin(), allowed.end());
    while (!pending.empty()) {
      const std::string folder = pending.back();
      pending.pop_back();
      if (folder == start) return start;
      if (!seen.insert(folder).second || !table.contains(folder)) continue;
      pending.insert(pending.end(), table.at(folder).begin(), table.at(folder).end());
    }
  }
  return std::nullopt;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const fs::path EditorDir = fs::path(MIK_SOURCE_DIR) / "editor";

std::vector<std::string> EditorFolders() {
  std::vector<std::string> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(EditorDir))
    // An empty folder (left behind by a move) is no part of the stack.
    if (entry.is_directory() && !fs::is_empty(entry.path()))
      folders.push_back(entry.path().filename().string());
  std::sort(folders.begin(), folders.end());
  return folders;
}

TEST(LayerRules, TheMayIncludeLineNamesFolders) {
  EXPECT_EQ(AllowedFolders("# x\n\nMay include: `editor/ui`, `editor/surface`\n"),
            (FolderSet{"ui", "surface"}));
  EXPECT_EQ(AllowedFolders("May include: no other editor folder\n"), FolderSet{});
  EXPECT_EQ(AllowedFolders("# x\nmay include `editor/ui`\n"), std::nullopt);
}

TEST(LayerRules, IncludesUpOrSidewaysAreFaults) {
  const LayerTable table = {{"surface", {}}, {"ui", {"surface"}}, {"program", {"ui", "surface"}}};
  const std::string source =
      "#include \"editor/ui/key_reader.h\"\n"      // its own folder
      "#include \"editor/surface/pixels.h\"\n"     // below
      "#include \"editor/editor.h\"\n"             // the editor's top-level header
      "#include \"platform/machine.h\"\n"          // outside the editor
      "#include \"editor/program/menu_tree.h\"\n"  // above
      "#  include \"program/startup.h\"\n";        // above, written short
  const std::vector<std::string> faults = UpwardIncludes("ui", "ui/x.cpp", source, table);
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[0], "ui/x.cpp: #include \"editor/program/menu_tree.h\"");
  EXPECT_EQ(faults[1], "ui/x.cpp: #  include \"program/startup.h\"");
  EXPECT_TRUE(UpwardIncludes("program", "program/x.cpp", source, table).empty());
}

TEST(LayerRules, ACircleInTheTableIsFound) {
  EXPECT_EQ(FolderInACircle({{"a", {"b"}}, {"b", {"c"}}, {"c", {}}}), std::nullopt);
  EXPECT_EQ(FolderInACircle({{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}}), "a");
}

// Every folder says what it may include, names only real folders, and the whole forms a stack.
TEST(EditorLayers, EveryFolderHasItsLineAndTheTableIsAStack) {
  const std::vector<std::string> folders = EditorFolders();
  ASSERT_FALSE(folders.empty());
  LayerTable table;
  for (const std::string& folder : folders) {
    const std::optional<FolderSet> allowed =
        AllowedFolders(ReadText(EditorDir / folder / "README.md"));
    ASSERT_TRUE(allowed) << "editor/" << folder << "/README.md has no \"May include:\" line";
    for (const std::string& name : *allowed)
      EXPECT_TRUE(std::binary_search(folders.begin(), folders.end(), name))
          << "editor/" << folder << "/README.md names editor/" << name << ", which is no folder";
    table[folder] = *allowed;
  }
  EXPECT_EQ(FolderInACircle(table), std::nullopt) << "the folders' tables form a circle";
}

TEST(EditorLayers, NoIncludeGoesAgainstItsFoldersTable) {
  LayerTable table;
  for (const std::string& folder : EditorFolders())
    table[folder] =
        AllowedFolders(ReadText(EditorDir / folder / "README.md")).value_or(FolderSet{});
  std::vector<std::string> faults;
  for (const auto& [folder, allowed] : table) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(EditorDir / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      const std::string file = fs::relative(entry.path(), EditorDir).string();
      const std::vector<std::string> found =
          UpwardIncludes(folder, file, ReadText(entry.path()), table);
      faults.insert(faults.end(), found.begin(), found.end());
    }
  }
  std::string list;
  for (const std::string& fault : faults) list += "\n  editor/" + fault;
  EXPECT_TRUE(faults.empty()) << "includes against the folders' README tables:" << list;
}

// The other programs share the editor's file formats through formats/, never the editor itself:
// no source outside editor/ (tests and benchmarks aside, which exercise it) includes its headers.
TEST(EditorLayers, NoOtherProgramIncludesAnEditorHeader) {
  static const std::regex EditorInclude(R"(^\s*#\s*include\s*"editor/)");
  const fs::path root(MIK_SOURCE_DIR);
  const FolderSet exercising = {"editor", "tests", "bench"};
  std::vector<std::string> faults;
  for (const fs::directory_entry& folder : fs::directory_iterator(root)) {
    const std::string name = folder.path().filename().string();
    if (!folder.is_directory() || exercising.contains(name) || name.starts_with(".") ||
        name.starts_with("build"))
      continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path())) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      std::istringstream lines(ReadText(entry.path()));
      for (std::string line; std::getline(lines, line);)
        if (std::regex_search(line, EditorInclude))
          faults.push_back(fs::relative(entry.path(), root).string() + ": " + line);
    }
  }
  std::string list;
  for (const std::string& fault : faults) list += "\n  " + fault;
  EXPECT_TRUE(faults.empty()) << "editor headers included outside the editor:" << list;
}

}  // namespace
}  // namespace editor
