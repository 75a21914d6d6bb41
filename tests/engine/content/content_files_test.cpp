#include "engine/content/content_files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "support/folders.h"

namespace engine {
namespace {

using testing_support::TempFolder;
using Tree = std::map<std::string, std::string>;

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

// A zip archive whose files are stored as they are, with names marked as UTF-8 (flag bit 11), written by hand so
// that the test needs no archiver.
std::string MakeZip(const Tree& tree) {
  std::string archive;
  std::string directory;
  const auto put = [](std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  for (const auto& [name, bytes] : tree) {
    const auto offset = static_cast<std::uint32_t>(archive.size());
    const auto size = static_cast<std::uint32_t>(bytes.size());
    // The fields that the local header and the directory entry share.
    std::string common;
    put(common, 20, 2);      // needs version 2.0
    put(common, 0x0800, 2);  // the name is UTF-8
    put(common, 0, 2);       // stored
    put(common, 0, 2);       // at midnight
    put(common, 0x21, 2);    // on 1 January 1980
    put(common, Crc32(bytes), 4);
    put(common, size, 4);
    put(common, size, 4);
    put(common, static_cast<std::uint32_t>(name.size()), 2);
    put(archive, 0x04034B50, 4);
    archive += common;
    put(archive, 0, 2);  // no extra field
    archive += name + bytes;

    put(directory, 0x02014B50, 4);
    put(directory, 20, 2);  // made by version 2.0
    directory += common;
    for (int field = 0; field < 4; ++field) put(directory, 0, 2);  // extra, comment, disk, internal attributes
    put(directory, 0, 4);                                          // external attributes
    put(directory, offset, 4);
    directory += name;
  }
  const auto count = static_cast<std::uint32_t>(tree.size());
  const auto directoryAt = static_cast<std::uint32_t>(archive.size());
  archive += directory;
  put(archive, 0x06054B50, 4);
  put(archive, 0, 4);  // this disk and the directory's disk
  put(archive, count, 2);
  put(archive, count, 2);
  put(archive, static_cast<std::uint32_t>(directory.size()), 4);
  put(archive, directoryAt, 4);
  put(archive, 0, 2);  // no comment
  return archive;
}

// Lays the tree out as a folder or as an archive below the temporary folder and returns what to mount.
std::filesystem::path Lay(const TempFolder& temp, std::string_view name, const Tree& tree, bool asZip) {
  if (asZip) {
    temp.Write(std::string(name) + ".zip", MakeZip(tree));
    return temp.Path() / (std::string(name) + ".zip");
  }
  for (const auto& [path, bytes] : tree) temp.Write(std::string(name) + "/" + path, bytes);
  return temp.Path() / name;
}

class ContentFilesFrom : public testing::TestWithParam<bool> {};

TEST_P(ContentFilesFrom, AFolderOrAnArchiveAlike) {
  const Tree tree = {{"text/ru/меню.json", R"({"Меню": "Новая игра"})"},
                     {"art/mill.svg", "<svg/>"},
                     {"art/winter/ice.svg", "<svg id='ice'/>"},
                     {"empty", ""}};
  TempFolder temp;
  ContentFiles files;
  files.Mount(Lay(temp, "content", tree, GetParam()));

  for (const auto& [path, bytes] : tree) {
    EXPECT_TRUE(files.Exists(path)) << path;
    EXPECT_EQ(files.Read(path), bytes) << path;
  }
  EXPECT_TRUE(files.Exists("text/ru"));
  EXPECT_FALSE(files.Exists("text/RU/меню.json"));
  EXPECT_FALSE(files.Exists("text/ru/МЕНЮ.json"));
  EXPECT_THROW(files.Read("text/ru/missing.json"), Error);
  EXPECT_EQ(files.List("art"), (std::vector<std::string>{"art/mill.svg", "art/winter/ice.svg"}));
  EXPECT_EQ(files.List("text/ru/меню.json"), std::vector<std::string>{"text/ru/меню.json"});
  EXPECT_EQ(files.List("").size(), tree.size());

  const auto stream = files.Open("art/winter/ice.svg");
  EXPECT_EQ(stream->Size(), 15u);
  ASSERT_TRUE(stream->Seek(5));
  std::array<std::byte, 64> buffer{};
  ASSERT_EQ(stream->Read(buffer), 10u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data()), 10), "id='ice'/>");
  EXPECT_EQ(stream->Read(buffer), 0u);
}

INSTANTIATE_TEST_SUITE_P(Both, ContentFilesFrom, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& kind) { return kind.param ? "Zip" : "Folder"; });

TEST(ContentFiles, ALaterMountLiesOverAnEarlierOne) {
  TempFolder temp;
  ContentFiles files;
  files.Mount(Lay(temp, "base", {{"text/en/menu.json", "base menu"}, {"text/en/story.json", "base story"}}, false));
  files.Mount(Lay(temp, "patch", {{"text/en/menu.json", "patched menu"}, {"text/ru/menu.json", "new"}}, true));
  files.Mount(Lay(temp, "fix", {{"text/ru/menu.json", "fixed"}}, false));
  EXPECT_EQ(files.Revision(), 3);

  EXPECT_EQ(files.Read("text/en/menu.json"), "patched menu");
  EXPECT_EQ(files.Read("text/en/story.json"), "base story");
  EXPECT_EQ(files.Read("text/ru/menu.json"), "fixed");
  EXPECT_EQ(files.List("text"),
            (std::vector<std::string>{"text/en/menu.json", "text/en/story.json", "text/ru/menu.json"}));

  EXPECT_THROW(files.Mount(temp.Path() / "missing"), Error);
  EXPECT_EQ(files.Revision(), 3);
}

TEST(ContentFiles, PathsCannotLeadOutOfTheTree) {
  TempFolder temp;
  temp.Write("secret.txt", "outside");
  temp.Write("tree/inside.txt", "inside");
  std::filesystem::create_symlink("../secret.txt", temp.Path() / "tree/link.txt");
  std::filesystem::create_directory_symlink("..", temp.Path() / "tree/up");
  ContentFiles files;
  files.Mount(temp.Path() / "tree");
  ASSERT_EQ(files.Read("inside.txt"), "inside");

  for (const std::string_view path : {"../secret.txt", "./../secret.txt", "inside.txt/../../secret.txt",
                                      "..\\secret.txt", "..", "link.txt", "up/secret.txt", "up/tree/inside.txt"}) {
    EXPECT_FALSE(files.Exists(path)) << path;
    EXPECT_THROW(files.Read(path), Error) << path;
    EXPECT_EQ(files.List(path), std::vector<std::string>{}) << path;
  }
  EXPECT_EQ(files.List(""), std::vector<std::string>{"inside.txt"});
}

}  // namespace
}  // namespace engine
