/*
 * Tests the make progress window (frmProgress): its usage lines, its percent caption and icon, and
 * how it lays out error and long reason texts inside one fixed window size. The ProgramImage tests
 * cover the end of a make: MakeOutputs names a program file, and Progress(100) sums its bytes as
 * little-endian 16-bit words into pgmchecksum. For Qmx710 and Qmx10 that sum is then written into
 * the blanks of the file's preamble; a Qmx707 file is left as written. The LoadProgress hooks let
 * the project reader drive the same window.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "FakePlatform.h"
#include "workspace/frmProgress.h"
#include "base/text/LoadProgress.h"

using namespace qmx;

namespace {

// Binary mode on both helpers keeps CR/LF bytes exactly as the checksum and the preamble
// comparisons count them.
std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeAll(const std::filesystem::path& p, const std::string& data) {
  std::ofstream out(p, std::ios::binary);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

// A project folder with the program file a make reported.
class ProgramImage : public ::testing::Test {
 protected:
  // The folder name joins the run's random seed and the test name, so tests and repeated runs each
  // get their own folder.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("qmx_progress_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    // base_ has no extension: the window adds ".PGM", as the missing-file message naming PUMP.PGM
    // shows.
    base_ = (dir_ / "PUMP").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path pgm() const { return dir_ / "PUMP.PGM"; }

  test::FakePlatform fake_;
  std::filesystem::path dir_;
  // The program file a make names and the project type it made it for.
  std::string base_;
  ProjectType type_ = ProjectType::Qmx710;
};

// The 13-byte preamble: two '&', ten blanks that receive the checksum digits, then a NUL.
const std::string kPreamble = std::string("&&") + std::string(10, ' ') + std::string(1, '\0');
const std::string kCode = "\x1E\x26";

}  // namespace

TEST(Progress, UsageLinesRoundDown) {
  test::FakePlatform fake;
  frmProgress w;
  struct Case {
    int64_t bytes;
    bool memory;
    std::string text;
  } cases[] = {
      {8192, true, "Memory Used: 50%"},     {16384, true, "Memory Used: 100%"},
      {20000, true, "Memory Used: 122%"},   {16383, true, "Memory Used: 99%"},
      {65535, false, "Program Used: 100%"}, {100, false, "Program Used: 0%"},
      {655, false, "Program Used: 0%"},     {656, false, "Program Used: 1%"},
  };
  // The percent is cut down, not rounded: memory is measured against 16384 bytes and program
  // against 65535, so 656*100/65535 = 1.0001 gives 1% and 655 gives 0.9995, so 0%.
  for (const auto& c : cases) {
    if (c.memory) {
      w.MemLbl.Visible = false;
      w.MemLen(c.bytes);
      EXPECT_EQ(w.MemLbl.Caption, c.text);
      EXPECT_TRUE(w.MemLbl.Visible);
    } else {
      w.PgmLbl.Visible = false;
      w.PgmLen(c.bytes);
      EXPECT_EQ(w.PgmLbl.Caption, c.text);
      EXPECT_TRUE(w.PgmLbl.Visible);
    }
  }
}

TEST(Progress, PercentTextIconAndLayoutDuringAMake) {
  test::FakePlatform fake;
  frmProgress w;
  w.Progress(57.9);
  EXPECT_EQ(w.Percent.Caption, "57%");
  EXPECT_EQ(w.IconIndex(), 8);
  EXPECT_EQ(w.Icon, "progress8");
  EXPECT_EQ(w.ProgressBar1.Value(), 57.9);
  EXPECT_TRUE(w.ProgressBar1.Visible);
  EXPECT_FALSE(w.Command1.Visible);
  EXPECT_FALSE(w.MemLbl.Visible);
  EXPECT_FALSE(w.PgmLbl.Visible);
  EXPECT_TRUE(w.Visible);
  // The reason label sits 240 twips to the right of the percent label's right edge.
  EXPECT_EQ(w.Reason.Left, w.Percent.Left + w.Percent.Width + 240);
  EXPECT_GE(fake.DoEventsCalls, 1);

  w.Progress(0);
  EXPECT_EQ(w.Percent.Caption, "0%");
  EXPECT_EQ(w.IconIndex(), 0);
  w.Progress(99.99);
  EXPECT_EQ(w.Percent.Caption, "99%");
  EXPECT_EQ(w.IconIndex(), 14);
}

TEST(Progress, ErrorTextShowsHintAndOkAndMovesReason) {
  test::FakePlatform fake;
  frmProgress w;
  w.Progress(12);
  int before = w.Reason.Left;
  // The wider caption shows that Text recomputes the reason's position from the percent label's
  // current width.
  w.Percent.Caption = "100%";  // a caller setting the label directly
  w.Text("Syntax Error");
  EXPECT_EQ(w.Reason.Caption, "Syntax Error");
  EXPECT_TRUE(w.Label1.Visible);
  EXPECT_TRUE(w.Command1.Visible);
  EXPECT_GT(w.Reason.Left, before);
  EXPECT_EQ(w.Reason.Left, w.Percent.Left + w.Percent.Width + 240);

  // An empty text hides the hint but keeps OK, so the window can still be closed.
  w.Text("");
  EXPECT_FALSE(w.Label1.Visible);
  EXPECT_TRUE(w.Command1.Visible);

  w.Text("Undefined Variable");
  EventArgs e;
  // Clicking OK hides both the window and the hint.
  w.RaiseFor("Command1", -1, "Click", e);
  EXPECT_FALSE(w.Visible);
  EXPECT_FALSE(w.Label1.Visible);
}

TEST(Progress, ALongReasonWrapsLeftOfOkAndTheWindowGrows) {
  test::FakePlatform fake;
  frmProgress w;
  w.Progress(0);
  const int usual = w.Height;
  w.Text(std::string(60, 'x') + " " + std::string(60, 'y') + " " + std::string(60, 'z'));
  EXPECT_TRUE(w.Reason.WordWrap);
  EXPECT_EQ(w.Reason.Left + w.Reason.Width, w.Command1.Left - 120);
  // The lines below move down by the lines added, and the window grows by
  // as much, to the whole pixel.
  const int added = w.Label1.Top - 480;
  // Label1 normally sits at 480, ProgressBar1 at 720 and MemLbl at 960; each moves down by the
  // same amount. The height grows by at least that amount but by less than one more 15-twip pixel.
  EXPECT_GT(added, 0);
  EXPECT_EQ(w.ProgressBar1.Top - 720, added);
  EXPECT_EQ(w.MemLbl.Top - 960, added);
  EXPECT_GE(w.Height - usual, added);
  EXPECT_LT(w.Height - usual, added + 15);
  EXPECT_GE(w.Label1.Top, w.Reason.Top + w.Reason.Height);
  w.Text("Syntax Error");
  EXPECT_EQ(w.Height, usual);
  EXPECT_EQ(w.Label1.Top, 480);
}

// The window holds every line it shows at some stage of a make (inside its
// frame and title bar, with a margin), shown at that stage or not, so that
// its size is the same at every stage.
TEST(Progress, OneSizeHoldsEveryLineAtEveryStageOfAMake) {
  test::FakePlatform fake;
  frmProgress w;
  struct Stage {
    const char* name;
    std::function<void()> run;
  };
  const Stage stages[] = {
      {"saving", [&w] { w.MakeStarted(); }},
      {"compiling", [&w] { w.MakeStage("Compiling Project", true); w.Progress(57.9); }},
      {"failed", [&w] { w.MakeFailed("Syntax Error", true); }},
      {"complete", [&w] { w.MakeCompleted(65535, 20000); }},
      {"loading", [&w] { LoadProgress::Begin(); LoadProgress::Report(40); }},
  };
  // The hooks are installed after the stages are built, so the "loading" stage reaches this window
  // through LoadProgress.
  frmProgress::InstallLoadProgressHooks(w);
  const int width = w.Width, height = w.Height;
  for (const Stage& stage : stages) {
    SCOPED_TRACE(stage.name);
    stage.run();
    EXPECT_EQ(w.Width, width);
    EXPECT_EQ(w.Height, height);
    for (const Control* c : {&w.Percent, &w.Reason, &w.Label1, &w.ProgressBar1, &w.PgmLbl, &w.MemLbl, &w.Command1}) {
      // ScaleWidth and ScaleHeight are in pixels; times 15 they give twips, and each control must
      // end at least 120 twips inside them.
      EXPECT_LE(c->Left + c->Width + 120, w.ScaleWidth() * 15) << c->Name();
      EXPECT_LE(c->Top + c->Height + 120, w.ScaleHeight() * 15) << c->Name();
    }
  }
  EXPECT_GE(width, 5640);
  EXPECT_GE(height, 1470);
  // The hooks act on w, which is destroyed when the test ends, so they are cleared before any
  // later test calls them.
  LoadProgress::Begin = nullptr;
  LoadProgress::Report = nullptr;
}

TEST_F(ProgramImage, CompleteWritesChecksumIntoThePreamble) {
  type_ = ProjectType::Qmx710;
  // 13 preamble bytes plus 2 code bytes make 15 bytes.
  writeAll(pgm(), kPreamble + kCode);
  frmProgress w;
  w.MakeOutputs(base_, type_);
  bool closed = false;
  w.CloseProgramFile = [&] { closed = true; };
  w.Progress(100);
  EXPECT_TRUE(closed);
  // "&" once, "&" x 256, the ten blanks alternately once and x 256, the NUL
  // once, then 0x1E x 256 and 0x26 once.
  const int64_t expected = 0x26 + 0x26 * 256 + 5 * 0x20 + 5 * 0x20 * 256 + 0 + 0x1E * 256 + 0x26;
  // Even-index bytes are taken as low bytes and odd-index bytes as high bytes, so the NUL at index
  // 12 adds 0, 0x1E at index 13 adds 7680, and 0x26 at index 14 adds 38.
  EXPECT_EQ(expected, 58604);
  EXPECT_EQ(w.pgmchecksum, expected);
  // The sum is taken over the blanks before the digits are written. "58604" fills five of the ten
  // blanks, the NUL and code bytes follow unchanged, and a CR LF is appended.
  EXPECT_EQ(readAll(pgm()), std::string("&&58604     ") + std::string(1, '\0') + kCode + "\r\n");
  EXPECT_EQ(w.Percent.Caption, "Compilation Complete");
  EXPECT_EQ(w.Reason.Caption, "");
  EXPECT_EQ(w.IconIndex(), 14);
  EXPECT_FALSE(w.ProgressBar1.Visible);
  EXPECT_FALSE(w.Label1.Visible);
  EXPECT_TRUE(w.Command1.Visible);
  EXPECT_TRUE(w.MemLbl.Visible);
  // 15*100/65535 is below 1, so the label reads 0%.
  EXPECT_EQ(w.PgmLbl.Caption, "Program Used: 0%");  // 15 bytes counted
  EXPECT_FALSE(std::filesystem::exists(pgm().string() + ".tmp"));
}

TEST_F(ProgramImage, Type707KeepsTheFileAsWritten) {
  type_ = ProjectType::Qmx707;
  writeAll(pgm(), kCode);
  frmProgress w;
  w.MakeOutputs(base_, type_);
  w.Progress(100);
  // With the same word order, 0x1E is the low byte and 0x26 the high byte: 30 + 38*256 = 9758.
  EXPECT_EQ(w.pgmchecksum, 9758);
  EXPECT_EQ(readAll(pgm()), kCode);
}

TEST_F(ProgramImage, OddLengthAndEmptyBaseFile) {
  type_ = ProjectType::Qmx10;
  writeAll(pgm(), kPreamble + "\x01\x02\x03");
  frmProgress w;
  w.MakeOutputs(base_, type_);
  w.Progress(100);
  // Preamble sum 50886 with the NUL; 0x01 high, 0x02 low, 0x03 high.
  EXPECT_EQ(w.pgmchecksum, 50886 + 0x01 * 256 + 0x02 + 0x03 * 256);
  // 50886 + 256 + 2 + 768 = 51912, written over the first five blanks.
  EXPECT_EQ(readAll(pgm()).substr(0, 12), "&&51912     ");

  // With no base file, Progress(100) resets the sum to 0 rather than keeping the stale 5.
  w.BaseFile = "";
  w.pgmchecksum = 5;
  w.Progress(100);
  EXPECT_EQ(w.pgmchecksum, 0);
}

TEST_F(ProgramImage, LargeImageSumsWithoutOverflow) {
  // 200 000 bytes of 0xFF: 100 000 words of 0xFFFF exceed a 32-bit sum.
  type_ = ProjectType::Qmx707;
  writeAll(pgm(), std::string(200000, '\xFF'));
  frmProgress w;
  w.MakeOutputs(base_, type_);
  w.Progress(100);
  // The sum is 6,553,500,000, which needs the 64-bit field. 200000*100/65535 = 305.18 reads as
  // 305%.
  EXPECT_EQ(w.pgmchecksum, int64_t{100000} * 0xFFFF);
  EXPECT_EQ(w.PgmLbl.Caption, "Program Used: 305%");
}

TEST_F(ProgramImage, MissingProgramFileIsReported) {
  frmProgress w;
  w.MakeOutputs(base_, type_);
  w.Progress(100);
  EXPECT_EQ(w.pgmchecksum, 0);
  // fake_ records the single message shown, and it names the file that could not be read.
  ASSERT_EQ(fake_.Messages.size(), 1u);
  EXPECT_NE(fake_.Messages[0].Text.find("PUMP.PGM"), std::string::npos);
}

TEST(Progress, ProjectFileReaderReportsThroughTheHooks) {
  test::FakePlatform fake;
  frmProgress w;
  frmProgress::InstallLoadProgressHooks(w);
  w.Command1.Visible = true;
  w.Percent.Visible = false;
  LoadProgress::Begin();
  EXPECT_TRUE(w.Visible);
  EXPECT_TRUE(w.Percent.Visible);
  EXPECT_TRUE(w.ProgressBar1.Visible);
  EXPECT_FALSE(w.Command1.Visible);
  EXPECT_EQ(w.Percent.Caption, "0%");
  EXPECT_EQ(w.Reason.Caption, "   Loading Project File");
  LoadProgress::Report(42.4);
  EXPECT_EQ(w.Percent.Caption, "42%");
  // 100 would end a make and finish a program file: a reader never sends it.
  LoadProgress::Report(100);
  EXPECT_EQ(w.Percent.Caption, "42%");
  LoadProgress::Begin = nullptr;
  LoadProgress::Report = nullptr;
}
