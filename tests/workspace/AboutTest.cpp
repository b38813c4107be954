/*
 * Tests the about window: the model caption picked by project type, its fixed captions and size,
 * the versions SetVersions writes, and that a modal show closed through its OK button leaves it
 * hidden.
 */
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "workspace/frmAbout.h"

using namespace qmx;

TEST(About, ModelCaptionFollowsProjectType) {
  EXPECT_EQ(frmAbout::ModelCaption(7), "QMX 707");
  EXPECT_EQ(frmAbout::ModelCaption(101), "QMX 710");
  // Types 0 and 5, unlike 7 and 101, both get the "QMX 10" caption.
  EXPECT_EQ(frmAbout::ModelCaption(0), "QMX 10");
  EXPECT_EQ(frmAbout::ModelCaption(5), "QMX 10");
}

TEST(About, ShowsVersionsAndClosesWithOk) {
  test::FakePlatform fake;
  frmAbout about;
  EXPECT_EQ(about.Label2.Caption, "Corvane Programming Tool");
  EXPECT_EQ(about.Label7.Caption, "for Bios");
  EXPECT_EQ(about.Width, 10155);
  EXPECT_EQ(about.Height, 3300);
  EXPECT_FALSE(about.ControlBox);
  EXPECT_FALSE(about.ShowInTaskbar);
  about.SetVersions(101, "v5.44", "v5.06");
  EXPECT_EQ(about.Label1.Caption, "QMX 710");
  EXPECT_EQ(about.ToolVer.Caption, "v5.44");
  EXPECT_EQ(about.BiosVer.Caption, "v5.06");
  // The fake runs this while the modal show waits, clicking OK as a user would.
  fake.OnModal = [](Form& f) {
    EventArgs e;
    f.RaiseFor("OK", -1, "Click", e);
  };
  about.Show(true);
  EXPECT_FALSE(about.Visible);
  EXPECT_EQ(fake.Shown, std::vector<std::string>{"frmAbout (modal)"});
}
