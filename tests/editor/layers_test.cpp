// The editor's folders form a stack: each folder's README names, on its "May include:" line,
// the folders below it that its files may include. These tests read those lines and every
// include of the editor's sources, and fail on an include that goes up or sideways. State has an
// owner the same way: the editor README's owner table names the folder of each member of
// `Editor`, and a use of a member (`editor.files`) below its owner is a fault. No other program
// includes the editor at all.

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

// Which folder owns each member of `Editor`.
using OwnerTable = std::map<std::string, std::string>;

// The rows "| `member` | `editor/folder` | ... |" of a README's owner table.
OwnerTable Owners(const std::string& readme) {
  static const std::regex Row(R"(^\| `([a-z_]+)` \| `editor/([a-z_]+)` \|)");
  OwnerTable owners;
  std::istringstream lines(readme);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_search(line, match, Row)) owners[match[1]] = match[2];
  }
  return owners;
}

// The members of `struct Editor` in editor.h with the namespace of their type ("ui" for
// `ui::PathsState paths;`, "" for a type outside every namespace); the machine, a reference to
// what lies beside the stack, is left out.
OwnerTable DeclaredMembers(const std::string& header) {
  static const std::regex Member(
      R"(^  (?:([a-z_]+)::)?[A-Za-z_][A-Za-z_0-9:<>]* ([a-z_]+)(?: = [^;]*|\{[^;]*\})?;)");
  OwnerTable members;
  const std::size_t begin = header.find("struct Editor {");
  const std::size_t end = header.find("\n};", begin);
  if (begin == std::string::npos || end == std::string::npos) return members;
  std::istringstream lines(header.substr(begin, end - begin));
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_search(line, match, Member)) members[match[2]] = match[1];
  }
  return members;
}

// "FILE:LINE: editor.MEMBER (owned by OWNER)" for every use in `source` of a member of `Editor`
// that `folder` may not reach: one owned by a folder above it or beside it. The editor is
// reached as `editor` or, in a class, `editor_`; `editor()` and `editor->` are how tests reach
// the editors they make.
std::vector<std::string> MembersUsedBelowTheirOwner(const std::string& folder,
                                                    const std::string& file,
                                                    const std::string& source,
                                                    const LayerTable& table,
                                                    const OwnerTable& owners) {
  static const std::regex Use(R"(\beditor_?(?:\(\))?\s*(?:\.|->)\s*([a-z_]+)\b)");
  const FolderSet& allowed = table.at(folder);
  std::vector<std::string> faults;
  std::istringstream lines(source);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    for (std::sregex_iterator it(line.begin(), line.end(), Use), end; it != end; ++it) {
      const auto owner = owners.find((*it)[1]);
      if (owner == owners.end() || owner->second == folder || allowed.contains(owner->second))
        continue;
      faults.push_back(file + ":" + std::to_string(number) + ": editor." + owner->first +
                       " (owned by editor/" + owner->second + ")");
    }
  }
  return faults;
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

// Every folder's "May include:" table; a folder without the line may include nothing (the test
// of the lines themselves reports it).
LayerTable FoldersTables() {
  LayerTable table;
  for (const std::string& folder : EditorFolders())
    table[folder] =
        AllowedFolders(ReadText(EditorDir / folder / "README.md")).value_or(FolderSet{});
  return table;
}

// The faults `check` finds in each source file of the folders in `table`, called with the
// file's folder, its path below editor/ and its text.
template <typename Check>
std::vector<std::string> FaultsInSources(const LayerTable& table, Check check) {
  std::vector<std::string> faults;
  for (const auto& [folder, allowed] : table) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(EditorDir / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      const std::string file = fs::relative(entry.path(), EditorDir).string();
      const std::vector<std::string> found = check(folder, file, ReadText(entry.path()));
      faults.insert(faults.end(), found.begin(), found.end());
    }
  }
  return faults;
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

TEST(OwnerRules, TheOwnerTableNamesAFolderForEachMember) {
  const std::string readme =
      "| member | owner | holds |\n|---|---|---|\n"
      "| `paths` | `editor/ui` | the home directory |\n"
      "| `files` | `editor/files` | the panel header |\n"
      "| `text` | editor/text | written without backticks: no row |\n";
  EXPECT_EQ(Owners(readme), (OwnerTable{{"paths", "ui"}, {"files", "files"}}));
}

TEST(OwnerRules, TheEditorsMembersAreReadWithTheirTypesNamespace) {
  const std::string header =
      "struct Other {\n  ui::Hidden hidden;\n};\n"
      "struct Editor {\n"
      "  explicit Editor(platform::Machine& machine_in) : machine(machine_in) {}\n"
      "  platform::Machine& machine;\n"
      "  // a comment\n"
      "  ui::PathsState paths;\n"
      "  files::FilesState files;\n"
      "  int colour = 0;\n"
      "};\n";
  EXPECT_EQ(DeclaredMembers(header),
            (OwnerTable{{"paths", "ui"}, {"files", "files"}, {"colour", ""}}));
}

TEST(OwnerRules, AMemberUsedBelowItsOwnerIsAFault) {
  const LayerTable table = {{"surface", {}}, {"ui", {"surface"}}, {"files", {"ui", "surface"}}};
  const OwnerTable owners = {{"surface", "surface"}, {"paths", "ui"}, {"files", "files"}};
  const std::string source =
      "  editor.surface.cursor.shape = 1;\n"                // below: allowed
      "  const std::string& route = editor.paths.route;\n"  // its own folder
      "  editor_.files.panel_header[0] = 0;\n"              // above, from a class
      "  editor().files.drawing_modified = true;\n"         // above, as a test reaches it
      "  editor->files.route; editor.machine.files();\n"    // above; the machine is no member
      "  my_editor.files = {};  // another object\n";
  const std::vector<std::string> faults =
      MembersUsedBelowTheirOwner("ui", "ui/x.cpp", source, table, owners);
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_EQ(faults[0], "ui/x.cpp:3: editor.files (owned by editor/files)");
  EXPECT_EQ(faults[1], "ui/x.cpp:4: editor.files (owned by editor/files)");
  EXPECT_EQ(faults[2], "ui/x.cpp:5: editor.files (owned by editor/files)");
  EXPECT_TRUE(MembersUsedBelowTheirOwner("files", "files/x.cpp", source, table, owners).empty());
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
  const LayerTable table = FoldersTables();
  const std::vector<std::string> faults = FaultsInSources(
      table, [&](const std::string& folder, const std::string& file, const std::string& text) {
        return UpwardIncludes(folder, file, text, table);
      });
  std::string list;
  for (const std::string& fault : faults) list += "\n  editor/" + fault;
  EXPECT_TRUE(faults.empty()) << "includes against the folders' README tables:" << list;
}

// The owner table lists every member of `Editor` and nothing else, each owned by the folder its
// type is declared in.
TEST(EditorOwners, TheTableMatchesTheEditorObject) {
  const OwnerTable owners = Owners(ReadText(EditorDir / "README.md"));
  ASSERT_FALSE(owners.empty()) << "editor/README.md has no owner table";
  EXPECT_EQ(owners, DeclaredMembers(ReadText(EditorDir / "editor.h")))
      << "editor/README.md's owner table and the members of Editor in editor/editor.h differ";
  const std::vector<std::string> folders = EditorFolders();
  for (const auto& [member, owner] : owners)
    EXPECT_TRUE(std::binary_search(folders.begin(), folders.end(), owner))
        << member << " is owned by editor/" << owner << ", which is no folder";
}

TEST(EditorOwners, NoMemberIsUsedBelowItsOwner) {
  const OwnerTable owners = Owners(ReadText(EditorDir / "README.md"));
  const LayerTable table = FoldersTables();
  const std::vector<std::string> faults = FaultsInSources(
      table, [&](const std::string& folder, const std::string& file, const std::string& text) {
        return MembersUsedBelowTheirOwner(folder, file, text, table, owners);
      });
  std::string list;
  for (const std::string& fault : faults) list += "\n  editor/" + fault;
  EXPECT_TRUE(faults.empty()) << "members of Editor used below their owners:" << list;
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
