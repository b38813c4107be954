// A make whose file steps are kept in memory reads its include files there
// too: the same project makes the same images from an include file in
// memory as from the same file on disk, and a file on disk is none of the
// memory's.
#include <gtest/gtest.h>

#include <map>

#include "../SectionProjects.h"
#include "MakeTestSupport.h"

namespace qmx::test {
namespace {

// The new project with Always code that includes the file named.
std::string ProjectIncluding(const std::string& name = "inc/extra.txt") {
  const std::string& t = frmProject::NewProjectTemplate();
  return t.substr(0, t.find("Begin Always")) +
         "Begin Always\r\n   .Top  = 120\r\n   .Left = 1200\r\n   Begin Always Code\r\n"
         "      .Line  = #INCLUDE \"" + name + "\"\r\n      .Line  = Speed = 5\r\n"
         "   End Always Code\r\nEnd Always\r\n";
}

const std::string kInclude = "DIM Speed AS UINT\r\n";

// Writes the project and the files (names relative to the project's
// folder) to the folder, opens the project from there and makes it.
::testing::AssertionResult MadeOnDisk(const std::filesystem::path& folder, const std::string& text,
                                      const std::map<std::string, std::string>& files) {
  std::filesystem::create_directories(folder);
  WriteBytes(folder / "P.QMX", text);
  for (const auto& [name, bytes] : files) {
    std::filesystem::create_directories((folder / name).parent_path());
    WriteBytes(folder / name, bytes);
  }
  Project onDisk;
  const LoadResult loaded = ProjectLoader::Open(onDisk, (folder / "P.QMX").string());
  if (loaded.Status != LoadStatus::Loaded) return ::testing::AssertionFailure() << loaded.Message;
  MakeObserver quiet;
  MakeDriver maker(onDisk, quiet);
  maker.Now = MadeAt;
  const MakeResult made = maker.Run();
  if (!made.Ok()) return ::testing::AssertionFailure() << made.Message;
  return ::testing::AssertionSuccess();
}

const std::string kNoDisk = "/nonexistent-qmx-folder/";

// Makes the project in memory, in a folder on no disk holding the files
// given, and expects the images the make on disk left in the folder.
void ExpectMemoryMakesWhatDiskMade(const std::string& text, const std::map<std::string, std::string>& files,
                                   const std::filesystem::path& disk, MemoryFiles& memory) {
  for (const auto& [name, bytes] : files) memory.Files[kNoDisk + name] = bytes;
  LoadResult loaded = LoadText(text);
  ASSERT_EQ(loaded.Status, LoadStatus::Loaded) << loaded.Message;
  const MakeResult made = MakeInMemory(loaded, kNoDisk + "P.QMX", memory);
  ASSERT_TRUE(made.Ok()) << made.Message;
  EXPECT_EQ(memory.Files[kNoDisk + "P.PGM"], ReadFile(disk / "P.PGM"));
  EXPECT_EQ(memory.Files[kNoDisk + "P.MEM"], ReadFile(disk / "P.MEM"));
}

TEST_F(FolderTest, AMakeInMemoryReadsItsIncludeFilesThroughItsFileLayer) {
  const std::string text = ProjectIncluding();
  // On disk, the include file beside the project.
  ASSERT_TRUE(MadeOnDisk(dir / "disk", text, {{"inc/extra.txt", kInclude}}));

  // In memory, in a folder on no disk, the include file's name in other
  // letter case.
  MemoryFiles memory;
  ASSERT_NO_FATAL_FAILURE(ExpectMemoryMakesWhatDiskMade(text, {{"inc/EXTRA.TXT", kInclude}}, dir / "disk", memory));

  // In memory beside the disk's include file, which the memory lacks.
  MemoryFiles without;
  LoadResult again = LoadText(text);
  const MakeResult refused = MakeInMemory(again, (dir / "disk" / "P.QMX").string(), without);
  EXPECT_EQ(refused.Status, MakeStatus::CompileError);
  EXPECT_FALSE(without.Files.count((dir / "disk" / "P.PGM").string()));
}

// A folder holding two files whose names differ only in letter case, and
// an include naming neither exactly: the make on disk and the make in
// memory read the same one of them, the first in byte order ("A.INC"), and
// make the same images.
TEST_F(FolderTest, AnIncludeNamingTwoFilesLetterCaseAsideReadsTheSameOneOnDiskAndInMemory) {
  const std::string text = ProjectIncluding("A.Inc");
  const std::map<std::string, std::string> files = {{"a.inc", "DIM Speed AS UINT\r\nDIM Other AS UINT\r\n"},
                                                    {"A.INC", kInclude}};
  ASSERT_TRUE(MadeOnDisk(dir / "disk", text, files));

  MemoryFiles memory;
  ASSERT_NO_FATAL_FAILURE(ExpectMemoryMakesWhatDiskMade(text, files, dir / "disk", memory));

  // The file read is A.INC: the same project including it by its exact name
  // makes the same image.
  MemoryFiles exact;
  exact.Files[kNoDisk + "A.INC"] = kInclude;
  LoadResult again = LoadText(ProjectIncluding("A.INC"));
  ASSERT_TRUE(MakeInMemory(again, kNoDisk + "P.QMX", exact).Ok());
  EXPECT_EQ(exact.Files[kNoDisk + "P.MEM"], memory.Files[kNoDisk + "P.MEM"]);
}

}  // namespace
}  // namespace qmx::test
