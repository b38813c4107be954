// The allocation dialog, driven as the user drives it: the memory total, the
// log type rules, the time stamp, the scan rate and the commit.
#include <gtest/gtest.h>

#include "LoggerTestSupport.h"
#include "modules/comms/frmQMX_LogInput.h"

namespace qmx::test {
namespace {

class LoggerDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logger.Init();
    logger.MyName = "Log";
    logger.Show();
  }
  frmQMX_LogInput& Open(int n) {
    logger.LogIn_Click(n);
    fake.Messages.clear();
    return logger.LogInputDialog();
  }
  // A user's change of a numeric box, as the view commits it (the box's
  // leaving is raised apart, where a test leaves it).
  static void UserSets(frmQMX_LogInput& d, const char* box, double value) {
    d.Ctl(box).SetValue(value);
  }
  std::vector<std::string> Rows(frmQMX_LogInput& d, const char* what) {
    std::vector<std::string> out;
    for (int i = 0; i < 10; ++i) {
      const Control& c = d.Ctl(what, i);
      out.push_back(!c.Visible ? "hidden" : c.Enabled ? "on" : "off");
    }
    return out;
  }

  FakePlatform fake;
  frmObjQMX70 logger;
};

const std::string kMemoryMessage =
    "Total memory allocation can not exceed 5120 K.\r\n"
    "The total memory that is available for allocation is 4992 K.";

TEST_F(LoggerDialogTest, OpensOnTheAllocationWithItsCaption) {
  frmQMX_LogInput& d = Open(3);
  EXPECT_TRUE(d.Visible);
  EXPECT_EQ(d.Caption, "QMX 70 \"Log\" : Log Input 4");
  EXPECT_EQ(d.Index, 3);
  EXPECT_EQ(d.ClassPointer, &logger.LogIn(3));
  EXPECT_EQ(d.Ctl("optTrend").Value(), 1);
  EXPECT_EQ(d.Ctl("LblVars").Caption, "Variables: ");
  EXPECT_EQ(d.Ctl("lblVar1", 9).Caption, "Variable 10 Name:");
  EXPECT_EQ(d.Ctl("cmbMemAmount").Text(), "0k");
  EXPECT_EQ(d.Ctl("cmbScaleFactor", 0).List(10), "0.01 (s)");
  EXPECT_EQ(d.Ctl("cmbScaleFactor", 1).List(10), "0.01");
  EXPECT_EQ(d.Ctl("txtScanRate").Value(), 0.5);
  EXPECT_TRUE(fake.Messages.empty());
}

TEST_F(LoggerDialogTest, MemoryTotalStaysWithin5120K) {
  frmQMX_LogInput& d = Open(0);
  d.Ctl("cmbMemAmount").SetListIndex(12);  // 5120k with the others at 0k
  EXPECT_TRUE(fake.Messages.empty());
  d.Raise("cmdAccept_Click");
  EXPECT_EQ(logger.LogIn(0).MemAmount, 12);
  EXPECT_EQ(logger.Ctl("FreeMem").Text(), "0");

  logger.LogIn(0).MemAmount = 0;
  logger.LogIn(4).MemAmount = 1;  // 128k elsewhere
  frmQMX_LogInput& again = Open(0);
  again.Ctl("cmbMemAmount").SetListIndex(12);
  ASSERT_EQ(fake.MessageTexts(), std::vector<std::string>{kMemoryMessage});
  EXPECT_EQ(fake.Messages[0].Title, "QMX 70 Memory Amount");
  EXPECT_EQ(fake.Messages[0].Icon, MsgIcon::Exclamation);
  EXPECT_EQ(again.Ctl("cmbMemAmount").ListIndex(), 0);
  EXPECT_EQ(again.TempClassPointer->MemAmount, 0);
  EXPECT_EQ(fake.Messages.size(), 1u);  // the reset does not check again
}

TEST_F(LoggerDialogTest, AnOverAllocatedFileIsCaughtOnOpening) {
  for (int n = 0; n < 5; ++n) logger.LogIn(n).MemAmount = 6;  // 5 x 2048k
  logger.LogIn_Click(1);
  frmQMX_LogInput& d = logger.LogInputDialog();
  ASSERT_EQ(fake.Messages.size(), 1u);  // once, not once per fill
  EXPECT_EQ(fake.Messages[0].Text,
            "Total memory allocation can not exceed 5120 K.\r\n"
            "The total memory that is available for allocation is -3072 K.");
  d.Raise("cmdCancel_Click");
  EXPECT_EQ(logger.LogIn(1).MemAmount, 6);  // Cancel keeps the old amount
  logger.LogIn_Click(1);
  logger.LogInputDialog().Raise("cmdAccept_Click");
  EXPECT_EQ(logger.LogIn(1).MemAmount, 0);  // OK commits the 0k
}

TEST_F(LoggerDialogTest, LogTypeFitsTheRows) {
  clsQMXLogIn& r = logger.LogIn(0);
  r.VarNum = 8;
  for (int i = 0; i < 8; ++i) r.Var1[i] = "V" + std::to_string(i + 1);
  frmQMX_LogInput& d = Open(0);
  EXPECT_EQ(Rows(d, "txtVar1"),
            (std::vector<std::string>{"on", "on", "on", "on", "on", "on", "on", "on", "off", "off"}));
  d.Ctl("optEvent").SetValue(1);
  EXPECT_EQ(d.Ctl("txtVarNum").Value(), 5);
  EXPECT_EQ(d.Ctl("LblVars").Caption, "Events: ");
  EXPECT_EQ(d.Ctl("lblVar1", 4).Caption, "Event 5 Name:");
  EXPECT_EQ(Rows(d, "txtVar1"), (std::vector<std::string>{"on", "on", "on", "on", "on", "hidden",
                                                           "hidden", "hidden", "hidden", "hidden"}));
  EXPECT_FALSE(d.Ctl("cmbScaleFactor", 0).Visible);
  EXPECT_FALSE(d.Ctl("lblScaleFactor").Visible);
  EXPECT_FALSE(d.Ctl("chkTimeStmp").Enabled);
  EXPECT_FALSE(d.Ctl("txtScanRate").Enabled);
  d.Ctl("optFault").SetValue(1);
  EXPECT_EQ(d.Ctl("lblVar1", 0).Caption, "Fault 1 Name:");
  // Back to trend with the count still 5: rows 6 to 8 show their names,
  // disabled.
  d.Ctl("optTrend").SetValue(1);
  EXPECT_EQ(Rows(d, "txtVar1"),
            (std::vector<std::string>{"on", "on", "on", "on", "on", "off", "off", "off", "off", "off"}));
  EXPECT_EQ(d.Ctl("txtVar1", 7).Text(), "V8");
  EXPECT_EQ(d.Ctl("lblVar1", 0).Caption, "Variable 1 Name:");
  d.Raise("cmdAccept_Click");
  EXPECT_EQ(r.VarNum, 5);
  EXPECT_EQ(r.Var1[7], "V8");
  EXPECT_TRUE(r.Trend());
  EXPECT_FALSE(r.Fault);
}

TEST_F(LoggerDialogTest, RowNamesAndCounts) {
  clsQMXLogIn& r = logger.LogIn(2);
  r.VarNum = 2;
  r.Var1[3] = "Old";
  frmQMX_LogInput& d = Open(2);
  d.Ctl("txtVar1", 1).SetText("Flow");
  EXPECT_EQ(d.TempClassPointer->Var1[1], "Flow");
  // A disabled row takes nothing typed into it from code.
  d.Ctl("txtVar1", 3).SetText("New");
  EXPECT_EQ(d.TempClassPointer->Var1[3], "Old");
  UserSets(d, "txtVarNum", 1);  // lowering the count disables row 2
  EXPECT_FALSE(d.Ctl("txtVar1", 1).Enabled);
  UserSets(d, "txtVarNum", 12);  // above the limit: set back to 10
  EXPECT_EQ(d.Ctl("txtVarNum").Value(), 10);
  UserSets(d, "txtVarNum", 1);
  // A row in use without a scale type commits "-1".
  d.Ctl("cmbScaleFactor", 0).SetListIndex(-1);
  d.Raise("cmdAccept_Click");
  EXPECT_EQ(r.VarNum, 1);
  EXPECT_EQ(r.Var1[1], "Flow");
  EXPECT_EQ(r.Var1[3], "Old");
  EXPECT_EQ(r.ScaleFactor[0], "-1");
  EXPECT_EQ(r.ScaleFactor[1], "0");
}

// A memory code or a scale type that only a hand-edited file gives has no
// item in its list: the list shows none. The memory code stays unless the
// user picks an item; a row in use commits its list's selection, "-1" for
// none, while a row not in use keeps its code.
TEST_F(LoggerDialogTest, CodesTheListsDoNotHoldShowNoItem) {
  clsQMXLogIn& r = logger.LogIn(0);
  r.SetTrend(true);
  r.VarNum = 1;
  r.MemAmount = 13;
  r.ScaleFactor[0] = "12";
  r.ScaleFactor[5] = "12 ";
  frmQMX_LogInput& d = Open(0);
  EXPECT_EQ(d.Ctl("cmbMemAmount").ListIndex(), -1);
  EXPECT_EQ(d.Ctl("cmbScaleFactor", 0).ListIndex(), -1);
  EXPECT_EQ(d.Ctl("cmbScaleFactor", 5).ListIndex(), -1);
  EXPECT_TRUE(fake.Messages.empty());
  d.Raise("cmdAccept_Click");
  EXPECT_EQ(r.MemAmount, 13);
  EXPECT_EQ(r.ScaleFactor[0], "-1");
  EXPECT_EQ(r.ScaleFactor[5], "12 ");

  frmQMX_LogInput& again = Open(0);
  again.Ctl("cmbMemAmount").SetListIndex(2);
  again.Raise("cmdAccept_Click");
  EXPECT_EQ(r.MemAmount, 2);
}

TEST_F(LoggerDialogTest, EventFromAFileWithEightVariablesOpensWithFive) {
  clsQMXLogIn& r = logger.LogIn(1);
  r.SetTrend(false);
  r.LEvent = true;
  r.VarNum = 8;
  frmQMX_LogInput& d = Open(1);
  EXPECT_EQ(d.Ctl("txtVarNum").Value(), 5);
  d.Raise("cmdAccept_Click");
  EXPECT_EQ(r.VarNum, 5);
}

TEST_F(LoggerDialogTest, TimeStampFollowsDataProtectionForTrendLogs) {
  clsQMXLogIn& r = logger.LogIn(0);
  frmQMX_LogInput& d = Open(0);
  EXPECT_EQ(d.Ctl("chkTimeStmp").Value(), 1);  // no data protection: always stamped
  EXPECT_FALSE(d.Ctl("chkTimeStmp").Enabled);
  d.Ctl("chkDataProt").SetValue(1);
  EXPECT_TRUE(d.Ctl("chkTimeStmp").Enabled);
  d.Ctl("chkTimeStmp").SetValue(0);
  d.Raise("cmdAccept_Click");
  EXPECT_EQ(r.DataProt, 1);
  EXPECT_EQ(r.TimeStmp, 0);

  frmQMX_LogInput& again = Open(0);
  again.Ctl("chkDataProt").SetValue(0);
  again.Raise("cmdAccept_Click");
  EXPECT_EQ(r.TimeStmp, 1);

  // An event log commits the box as it stands, disabled.
  r.SetTrend(false);
  r.LEvent = true;
  r.TimeStmp = 0;
  frmQMX_LogInput& event = Open(0);
  EXPECT_FALSE(event.Ctl("chkTimeStmp").Enabled);
  event.Raise("cmdAccept_Click");
  EXPECT_EQ(r.TimeStmp, 0);
}

TEST_F(LoggerDialogTest, AlarmLevel) {
  clsQMXLogIn& r = logger.LogIn(0);
  frmQMX_LogInput& d = Open(0);
  EXPECT_FALSE(d.Ctl("cmbAlPercent").Enabled);
  d.Ctl("chkAlarmOn").SetValue(1);
  EXPECT_TRUE(d.Ctl("cmbAlPercent").Enabled);
  d.Ctl("cmbAlPercent").SetListIndex(5);
  EXPECT_EQ(d.Ctl("cmbAlPercent").Text(), "Alarm on 95%");
  d.Raise("cmdAccept_Click");
  EXPECT_EQ(r.Alarm, 1);
  EXPECT_EQ(r.AlPercent, 5);
}

TEST_F(LoggerDialogTest, ScanRate) {
  clsQMXLogIn& r = logger.LogIn(0);
  // An allocation without a name keeps its own rate.
  r.Scan = 20;
  frmQMX_LogInput& d = Open(0);
  EXPECT_EQ(d.Ctl("txtScanRate").Value(), 2.0);
  d.Raise("cmdAccept_Click");
  EXPECT_EQ(r.Scan, 20);

  struct Case {
    double seconds;
    int16_t scan;
    bool warned;
  } cases[] = {{0.25, 2, true}, {0.75, 8, false}, {0.5, 5, false}, {0.1, 1, true}};
  for (const auto& c : cases) {
    frmQMX_LogInput& dlg = Open(0);
    fake.Answers.push_back(MsgResult::Cancel);  // either answer keeps the value
    // The rate is checked when the user leaves the box for another control
    // of the dialog, not as it is committed.
    UserSets(dlg, "txtScanRate", c.seconds);
    EXPECT_TRUE(fake.Messages.empty()) << c.seconds;
    dlg.Raise("txtScanRate_LostFocus");
    ASSERT_EQ(fake.Messages.size(), c.warned ? 1u : 0u) << c.seconds;
    if (c.warned) {
      EXPECT_EQ(fake.Messages[0].Text,
                "QMX-70 may not be able to scan correctly at rates lower than 0.500s");
      EXPECT_EQ(fake.Messages[0].Title, "QMX 70 Scan Rate");
      EXPECT_EQ(fake.Messages[0].Buttons, MsgButtons::OKCancel);
    }
    fake.Answers.clear();
    dlg.Raise("cmdAccept_Click");
    EXPECT_EQ(r.Scan, c.scan) << c.seconds;
  }
  // A rate below 0.5 s the user did not change warns no more when its box
  // is passed through, and a rate the close commits is not checked.
  frmQMX_LogInput& dlg = Open(0);
  dlg.Raise("txtScanRate_LostFocus");
  UserSets(dlg, "txtScanRate", 0.3);
  dlg.Unload(0);
  EXPECT_TRUE(fake.Messages.empty());
  EXPECT_EQ(r.Scan, 3);
}

TEST_F(LoggerDialogTest, CloseBoxCommitsCancelDiscards) {
  clsQMXLogIn& r = logger.LogIn(4);
  frmQMX_LogInput& d = Open(4);
  d.Ctl("txtNameLog").SetText("Temps");
  d.Ctl("txtDescription").SetText("Engine temperatures");
  d.Ctl("cmbMemAmount").SetListIndex(3);
  EXPECT_EQ(r.MyName, "");  // only the working copy changes before the commit
  EXPECT_EQ(logger.Ctl("LogIn", 4).Caption, "5: ");
  d.Unload(0);  // the close box
  EXPECT_FALSE(d.Visible);
  EXPECT_EQ(r.MyName, "Temps");
  EXPECT_EQ(r.Description, "Engine temperatures");
  EXPECT_EQ(r.MemAmount, 3);
  EXPECT_EQ(logger.Ctl("LogIn", 4).Caption, "5: Temps");
  EXPECT_EQ(logger.Ctl("AllocatedMem", 4).Text(), "512");

  frmQMX_LogInput& again = Open(4);
  EXPECT_EQ(again.Ctl("txtNameLog").Text(), "Temps");
  again.Ctl("txtNameLog").SetText("Other");
  again.Ctl("optFault").SetValue(1);
  again.Raise("cmdCancel_Click");
  EXPECT_FALSE(again.Visible);
  EXPECT_EQ(r.MyName, "Temps");
  EXPECT_TRUE(r.Trend());

  // Opening another allocation while one is shown commits the shown one.
  frmQMX_LogInput& first = Open(0);
  first.Ctl("txtNameLog").SetText("Zero");
  logger.LogIn_Click(1);
  EXPECT_EQ(logger.LogIn(0).MyName, "Zero");
  EXPECT_EQ(logger.LogInputDialog().ClassPointer, &logger.LogIn(1));
}

}  // namespace
}  // namespace qmx::test
