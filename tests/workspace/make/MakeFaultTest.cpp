// A make whose writing fails at one step: every step of both saves and of
// the outputs (each temporary file written, each replaced file set aside,
// each rename) fails in turn. Each time the project file, its backup, both
// images and the listings stay exactly as they were before the make, no
// temporary or set-aside file is left, and the project counts as it did
// before. A make that succeeds leaves the backup holding the project file
// as it was before the make.
#include <gtest/gtest.h>

#include <map>

#include "FaultyFiles.h"
#include "MakeTestSupport.h"
#include "project/MakeObserver.h"
#include "project/ProjectFiles.h"
#include "workspace/ProjectLoader.h"

namespace qmx::test {
namespace {

class MakeFault : public FolderTest {
 protected:
  std::map<std::string, std::string> Files() const { return FolderTest::Files(dir); }
  void Restore(const std::map<std::string, std::string>& files) const {
    for (const auto& f : std::filesystem::directory_iterator(dir)) std::filesystem::remove(f.path());
    for (const auto& [name, bytes] : files) WriteBytes(dir / name, bytes);
  }
  // Opens P.QMX and makes it with the file steps given; deferred: as the
  // headless make does, the first save writing the project file only when
  // the make stops after it.
  MakeResult Make(Project& doc, FileOps* files, bool deferred = false, bool listings = true) const {
    const LoadResult r = ProjectLoader::Open(doc, (dir / "P.QMX").string());
    EXPECT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
    doc.ListingsOn = listings;
    MakeObserver quiet;
    MakeDriver maker(doc, quiet);
    maker.Now = [] { return StampTime(); };
    maker.Files = files;
    maker.DeferFirstSave = deferred;
    return maker.Run();
  }
  // A project and the files an earlier make left, changed since so that
  // the next make replaces every one of them.
  std::map<std::string, std::string> MadeAndChanged() const {
    WriteBytes(dir / "P.QMX", Fixture("sections.qmx"));
    {
      Project doc;
      EXPECT_TRUE(Make(doc, nullptr).Ok());
    }
    std::string changed = ReadFile(dir / "P.QMX");
    for (const auto& [from, to] : {std::pair<std::string, std::string>{".Line  = Limit = 10", ".Line  = Limit = 12"},
                                   {".MaxVolts      = 4.5", ".MaxVolts      = 4"}}) {
      EXPECT_NE(changed.find(from), std::string::npos);
      changed.replace(changed.find(from), from.size(), to);
    }
    WriteBytes(dir / "P.QMX", changed);
    return Files();
  }
  // Makes the project of the files before again with a fault at each of
  // the steps in turn: each make fails with the fault's error (a failed
  // save at the first saveSteps steps, a failed make after), every file is
  // as it was, nothing else is in the folder, and the project counts as it
  // did: unchanged since its file, with that file's make results.
  void FaultAtEachStep(const std::vector<std::string>& steps,
                       const std::map<std::string, std::string>& before, bool deferred,
                       std::size_t saveSteps) const {
    Restore(before);
    MakeRecord last;
    {
      Project doc;
      ASSERT_EQ(ProjectLoader::Open(doc, (dir / "P.QMX").string()).Status, LoadStatus::Loaded);
      last = doc.LastMake;
      ASSERT_NE(last.pgmchecksum, 0);
    }
    for (std::size_t i = 1; i <= steps.size(); ++i) {
      SCOPED_TRACE("fault at step " + std::to_string(i) + ", " + steps[i - 1]);
      Restore(before);
      FaultyFiles faulty;
      faulty.FailAt = static_cast<int>(i);
      Project doc;
      const MakeResult r = Make(doc, &faulty, deferred);
      EXPECT_TRUE(faulty.Failed);
      EXPECT_NE(r.Message.find("Error # 61  Disk full"), std::string::npos) << r.Message;
      EXPECT_EQ(r.Status, i <= saveSteps ? MakeStatus::SaveFailed : MakeStatus::Failed);
      EXPECT_EQ(Files(), before);
      EXPECT_FALSE(doc.Changed());
      EXPECT_EQ(doc.LastMake.pgmchecksum, last.pgmchecksum);
      EXPECT_EQ(doc.LastMake.memchecksum, last.memchecksum);
      EXPECT_EQ(doc.LastMake.compiletimestamp, last.compiletimestamp);
    }
  }
};

TEST_F(MakeFault, AFaultAtAnyWritingStepLeavesEveryFileAsItWas) {
  const auto before = MadeAndChanged();
  for (const char* name : {"P.QMX", "P.BAK", "P.PGM", "P.MEM", "P.ASM", "P.SRC", "P.HDR", "P.MAP", "P.OBJ"})
    ASSERT_EQ(before.count(name), 1u) << name;

  // The steps of a make that succeeds.
  FaultyFiles counted;
  {
    Project doc;
    ASSERT_TRUE(Make(doc, &counted).Ok());
  }
  const std::vector<std::string> steps = counted.Steps;
  // The first save: the backup and the project file; then the nine outputs,
  // the project file with the new checksums last; each written, set aside
  // and renamed.
  const std::vector<std::string> expected = {
      "write P.BAK", "write P.QMX", "keep P.BAK", "rename P.BAK", "keep P.QMX", "rename P.QMX",
      "write P.PGM", "write P.MEM", "write P.ASM", "write P.SRC", "write P.HDR", "write P.MAP",
      "write P.OBJ", "write P.QMX", "keep P.PGM", "rename P.PGM", "keep P.MEM", "rename P.MEM",
      "keep P.ASM",  "rename P.ASM", "keep P.SRC", "rename P.SRC", "keep P.HDR", "rename P.HDR",
      "keep P.MAP",  "rename P.MAP", "keep P.OBJ", "rename P.OBJ", "keep P.QMX", "rename P.QMX"};
  ASSERT_EQ(steps, expected);
  // The user's files are on disk before they replace the old ones; the
  // images and listings, which the next make writes again, are not flushed.
  EXPECT_EQ(counted.Synced, (std::vector<std::string>{"P.BAK", "P.QMX", "P.QMX"}));
  const auto after = Files();
  EXPECT_NE(after.at("P.MEM"), before.at("P.MEM"));
  EXPECT_NE(after.at("P.PGM"), before.at("P.PGM"));

  // The first save's six steps fail as a save; every later one fails the make.
  FaultAtEachStep(steps, before, false, 6);
}

TEST_F(MakeFault, ADeferredFirstSaveWritesTheProjectFileOnceAndLeavesTheSameFiles) {
  const auto before = MadeAndChanged();
  // The files an ordinary make leaves.
  {
    Project doc;
    ASSERT_TRUE(Make(doc, nullptr).Ok());
  }
  const auto ordinary = Files();
  Restore(before);

  FaultyFiles counted;
  {
    Project doc;
    ASSERT_TRUE(Make(doc, &counted, true).Ok());
    EXPECT_FALSE(doc.Changed());
  }
  // The backup is written and flushed first; the project file is written
  // once, with the outputs; the backup goes in place first.
  const std::vector<std::string> expected = {
      "write P.BAK", "flush P.BAK", "write P.PGM", "write P.MEM", "write P.ASM", "write P.SRC",
      "write P.HDR", "write P.MAP", "write P.OBJ", "write P.QMX", "keep P.BAK",  "rename P.BAK",
      "keep P.PGM",  "rename P.PGM", "keep P.MEM", "rename P.MEM", "keep P.ASM", "rename P.ASM",
      "keep P.SRC",  "rename P.SRC", "keep P.HDR", "rename P.HDR", "keep P.MAP", "rename P.MAP",
      "keep P.OBJ",  "rename P.OBJ", "keep P.QMX", "rename P.QMX"};
  const std::vector<std::string> steps = counted.Steps;
  ASSERT_EQ(steps, expected);
  EXPECT_EQ(counted.Synced, (std::vector<std::string>{"P.BAK", "P.QMX"}));
  EXPECT_EQ(Files(), ordinary);

  // A fault at any step leaves every file as it was; only the first step
  // (the backup's writing) fails as a save.
  FaultAtEachStep(steps, before, true, 1);
}

TEST_F(MakeFault, AMakeThatStopsAfterADeferredFirstSaveLeavesThatSave) {
  // A compile error: the first save stands, the backup holding the file as
  // it was, exactly as an ordinary make leaves them.
  auto before = MadeAndChanged();
  std::string broken = before.at("P.QMX");
  const std::string from = ".Line  = Limit = 12";
  broken.replace(broken.find(from), from.size(), ".Line  = Nowhere = 12");
  before["P.QMX"] = broken;
  Restore(before);
  {
    Project doc;
    const MakeResult r = Make(doc, nullptr);
    ASSERT_EQ(r.Status, MakeStatus::CompileError) << r.Message;
  }
  const auto ordinary = Files();
  EXPECT_EQ(ordinary.at("P.BAK"), ProjectFiles::NonEmptyLines(broken));
  EXPECT_NE(ordinary.at("P.QMX"), broken);  // saved anew
  Restore(before);
  {
    FaultyFiles counted;
    Project doc;
    const MakeResult r = Make(doc, &counted, true);
    EXPECT_EQ(r.Status, MakeStatus::CompileError) << r.Message;
    EXPECT_EQ(r.Message, "Undefined Variable");
    EXPECT_EQ(counted.Synced, (std::vector<std::string>{"P.BAK", "P.QMX"}));
    EXPECT_EQ(Files(), ordinary);
  }
  // Without listings the make's next file step is that late save: it
  // waits for the backup's flush, however slow the disk.
  Restore(before);
  {
    FaultyFiles slow;
    slow.FlushDelay = std::chrono::milliseconds(100);
    Project doc;
    EXPECT_EQ(Make(doc, &slow, true, false).Status, MakeStatus::CompileError);
    EXPECT_EQ(slow.Steps, (std::vector<std::string>{"write P.BAK", "flush P.BAK", "write P.QMX",
                                                     "keep P.BAK", "rename P.BAK", "keep P.QMX",
                                                     "rename P.QMX"}));
  }
  // When that late save cannot be written, the make says so, and the
  // project file and its backup are as they were before the make (the
  // listings of the failed compile are written before it).
  for (const char* step : {"write P.QMX", "keep P.QMX", "rename P.QMX"}) {
    SCOPED_TRACE(step);
    Restore(before);
    FaultyFiles faulty;
    faulty.FailStep = step;
    Project doc;
    const MakeResult r = Make(doc, &faulty, true);
    EXPECT_TRUE(faulty.Failed);
    EXPECT_EQ(r.Status, MakeStatus::SaveFailed);
    EXPECT_EQ(r.Message, "The project could not be saved: Error # 61  Disk full");
    const auto after = Files();
    EXPECT_EQ(after.size(), before.size());  // nothing left aside
    for (const char* name : {"P.QMX", "P.BAK", "P.PGM", "P.MEM"}) EXPECT_EQ(after.at(name), before.at(name)) << name;
    // The project counts as it did before the make: as its file.
    EXPECT_FALSE(doc.Changed());
  }
}

TEST_F(MakeFault, AFailedMakeGivesBackTheChangeSnapshotOfAProjectChangedSinceItsSave) {
  // The project differs from its last save (its snapshot is another text):
  // a make that fails in the first save, while writing the outputs, in the
  // second save or at its last rename leaves that snapshot exactly, so the
  // project still counts as changed.
  // An earlier make left every file, so a make has all 30 steps above.
  WriteBytes(dir / "P.QMX", Fixture("sections.qmx"));
  {
    Project doc;
    ASSERT_TRUE(Make(doc, nullptr).Ok());
  }
  const std::string snapshot = "Save Format v.3.0\r\n\r\nthe project at its last save\r\n";
  for (int step : {1, 5, 6, 7, 14, 29, 30}) {
    SCOPED_TRACE("fault at step " + std::to_string(step));
    Project doc;
    ASSERT_EQ(ProjectLoader::Open(doc, (dir / "P.QMX").string()).Status, LoadStatus::Loaded);
    doc.ListingsOn = true;
    doc.ChangeSnapshot = snapshot;
    FaultyFiles faulty;
    faulty.FailAt = step;
    MakeObserver quiet;
    MakeDriver maker(doc, quiet);
    maker.Now = [] { return StampTime(); };
    maker.Files = &faulty;
    EXPECT_FALSE(maker.Run().Ok());
    EXPECT_TRUE(faulty.Failed);
    EXPECT_EQ(doc.ChangeSnapshot, snapshot);
    EXPECT_TRUE(doc.Changed());
  }
}

TEST_F(MakeFault, TheBackupOfAMakeHoldsTheFileAsItWasBeforeTheMake) {
  const std::string before = Fixture("sections.qmx");
  WriteBytes(dir / "P.QMX", before);
  WriteBytes(dir / "P.BAK", "an older backup\r\n");
  Project doc;
  ASSERT_TRUE(Make(doc, nullptr).Ok());
  // The backup's lines are the file's before the make (a backup keeps no
  // empty lines), not the make's own first save.
  EXPECT_EQ(ReadFile(dir / "P.BAK"), ProjectFiles::NonEmptyLines(before));
  const std::string saved = ReadFile(dir / "P.QMX");
  EXPECT_NE(saved.find("   .CompileDate = 03/7/2024 9:05:07\r\n"), std::string::npos);
  EXPECT_EQ(saved.find(".PgmChecksum = 0\r\n"), std::string::npos);
  EXPECT_FALSE(doc.Changed());
  // A second make backs up the first make's file.
  const std::string made = ReadFile(dir / "P.QMX");
  Project again;
  ASSERT_TRUE(Make(again, nullptr).Ok());
  EXPECT_EQ(ReadFile(dir / "P.BAK"), ProjectFiles::NonEmptyLines(made));
}

}  // namespace
}  // namespace qmx::test
