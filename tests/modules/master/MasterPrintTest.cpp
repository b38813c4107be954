// The master's data sheet and pinout sheets, as drawing calls.
#include "MasterTestSupport.h"

#include <algorithm>

#include "modules/master/frmPrintQMX10.h"
#include "modules/master/frmPrintQMX7.h"
#include "modules/master/frmPrintQMX710.h"
#include "base/forms/RecordingPrinter.h"

namespace qmx::test {
namespace {

using MasterPrint = MasterTest;

// The body of a channel sheet: its lines after the heading and the blank
// line, each printed on its own.
std::string BodyOf(const RecordingPrinter& p) {
  // This skips texts 0 to 2, which are the empty line, the heading and the single blank. It joins
  // the rest with CRLF.
  std::string body;
  for (std::size_t i = 3; i < p.Texts.size(); ++i) body += p.Texts[i] + "\r\n";
  return body;
}

// Only exact matches of the whole text are counted.
int Count(const std::vector<std::string>& texts, const std::string& t) {
  return static_cast<int>(std::count(texts.begin(), texts.end(), t));
}

TEST_F(MasterPrint, PrintAndDiagramNames) {
  auto m = NewMaster();
  EXPECT_EQ(m->PrintName(), "QMX710: ProgramName_v000, Data");
  EXPECT_EQ(m->DiagramName(), "QMX710: ProgramName_v000, Diagram");
  m->Doc().Type = ProjectType::Qmx707;
  EXPECT_EQ(m->PrintName(), "QMX707: ProgramName_v000, Data");
  m->Doc().Type = ProjectType::Qmx10;
  EXPECT_EQ(m->DiagramName(), "QMX10: ProgramName_v000, Diagram");
}

TEST_F(MasterPrint, ChannelSheetOfA710Master) {
  auto m = NewMaster();
  // Only Dig_1, Dig_2 and output group 1 keep names. The expected body shows that unnamed inputs
  // and groups are left out, and so is the analog and universal part when all its inputs are
  // unnamed.
  for (int i = 2; i < 8; ++i) m->DigIn(i).MyName = "";
  for (int i = 0; i < 3; ++i) m->AnaIn(i).MyName = m->UniIn(i).MyName = "";
  m->OutGroup(1).MyName = "";
  m->OutGroup(2).MyName = "";
  m->DigIn(1).Debounce = 20;
  m->DigIn(1).InputPol = 1;
  clsQMXDigIn& dig = m->DigIn(1);
  dig.Toggle = 1;
  dig.Owner = OwnerKind::MixedIO;  // left bound to another owner
  RecordingPrinter p;
  m->Print_Channel_Sheet(p);
  EXPECT_EQ(dig.Owner, OwnerKind::Master);  // printed as the master's
  // Names are padded to 16 characters and debounce to 7. A polarity of 1 prints as Low and a
  // toggle of 1 as Yes.
  const std::string body =
      "Digital Inputs:\tDeBounce\tPolarity\t\tToggle\r\n"
      "1: Dig_1           \t0      \tHigh\t\t\tNo \r\n"
      "2: Dig_2           \t20     \tLow \t\t\tYes\r\n"
      "\r\nOutput Groups: \r\n" +
      m->OutGroup(0).Data_Print();
  ASSERT_GE(p.Texts.size(), 4u);
  EXPECT_EQ(p.Texts[0], "");
  EXPECT_EQ(p.Texts[1], "Program Name: ProgramName_v000          QMX710:");
  EXPECT_EQ(p.Texts[2], " ");
  EXPECT_EQ(Bars(BodyOf(p)), Bars(body));
  // Call 1 sets a 12-point font for the heading and call 3 a 10-point font for the body. The page
  // is scaled to 850 by 1100.
  EXPECT_NE(p.Calls[1].find("Courier New 12"), std::string::npos);
  EXPECT_NE(p.Calls[3].find("Courier New 10"), std::string::npos);
  EXPECT_DOUBLE_EQ(p.ScaleWidth(), 850);
  EXPECT_DOUBLE_EQ(p.ScaleHeight(), 1100);
  EXPECT_TRUE(p.Ended);
}

TEST_F(MasterPrint, ChannelSheetListsByType) {
  auto m = NewMaster();
  m->OutGroup(1).MyName = "";
  // Output group 2 has no name but is still listed, because of its input selection 3.
  m->OutGroup(1).InputSelection = 3;  // high-side only: listed without a name
  m->UniIn(0).MyName = "";
  m->UniIn(1).MyName = "";
  m->UniIn(2).MyName = "";
  for (int type : {7, 101}) {
    m->Doc().Type = ProjectTypeFromCode(type).value();
    RecordingPrinter p;
    m->Print_Channel_Sheet(p);
    const std::string body = BodyOf(p);
    // A 707 heads the sheet as QMX700. It omits Dig_4 and output group 3, but still lists Ana_3.
    EXPECT_EQ(p.Texts[1], std::string("Program Name: ProgramName_v000          ") +
                              (type == 7 ? "QMX700:" : "QMX710:"));
    EXPECT_EQ(body.find("4: Dig_4") != std::string::npos, type != 7);
    EXPECT_NE(body.find("3: Dig_3"), std::string::npos);
    EXPECT_EQ(body.find("Universal Inputs: "), std::string::npos);
    EXPECT_NE(body.find("\r\nAnalog Inputs: \r\n1: Ana_1"), std::string::npos);
    EXPECT_NE(body.find("\r\n3: Ana_3"), std::string::npos);
    EXPECT_NE(body.find(m->OutGroup(1).Data_Print()), std::string::npos);
    EXPECT_EQ(body.find(m->OutGroup(2).Data_Print()) != std::string::npos, type != 7);
  }
}

// Only named functions are printed. The second named one, Five, takes graph slot 1. Its graph,
// drawn alone on a printer with the same scale, matches a call found in the sheet.
TEST_F(MasterPrint, TransferSheetFillsSlotsOfNamedFunctionsOnly) {
  auto m = NewMaster();
  for (int i = 0; i < 8; ++i) m->IOFx(i).MyName = "";
  m->IOFx(1).MyName = "Two";
  m->IOFx(4).MyName = "Five";
  RecordingPrinter p;
  m->Print_Transfer_Sheet(p);
  EXPECT_EQ(p.Texts[1], "Program Name: ProgramName_v000          QMX710: Input/Output Functions:");
  // Each function prints its number and name; the graphs take slots 0 and 1
  // (the record's own graph drawing, compared with a direct call).
  EXPECT_EQ(Count(p.Texts, "2: Two"), 1);
  EXPECT_EQ(Count(p.Texts, "5: Five"), 1);
  RecordingPrinter slots;
  slots.SetScaleHeight(1100);
  slots.SetScaleWidth(850);
  m->IOFx(4).PrintDrawGraph(slots, 1);
  std::string calls;
  for (const auto& c : p.Calls) calls += c + "\n";
  EXPECT_NE(calls.find(slots.Calls[0]), std::string::npos);
  EXPECT_TRUE(p.Ended);

  // With no named function only the heading is printed.
  m->IOFx(1).MyName = m->IOFx(4).MyName = "";
  RecordingPrinter empty;
  m->Print_Transfer_Sheet(empty);
  // With no function named, only the three heading texts remain.
  EXPECT_EQ(empty.Texts, (std::vector<std::string>{
                             "", "Program Name: ProgramName_v000          QMX710: Input/Output Functions:",
                             " "}));
}

// One printer choice serves two jobs. Each job matches a direct print of its sheet.
TEST_F(MasterPrint, DataPrintUsesTwoPrintJobs) {
  auto m = NewMaster();
  m->ProgramName = "Pump";
  for (int i = 1; i < 8; ++i) m->DigIn(i).MyName = "";
  for (int i = 0; i < 3; ++i) m->AnaIn(i).MyName = m->UniIn(i).MyName = "";
  for (int i = 0; i < 8; ++i) m->IOFx(i).MyName = "";
  m->IOFx(2).MyName = "Curve";
  m->Data_Print();
  // One printer choice for both documents.
  EXPECT_EQ(fake.PrinterRequests, std::vector<std::string>{"run: QMX710: Pump, Data"});
  const auto& jobs = fake.PrintJobs();
  ASSERT_EQ(jobs.size(), 2u);
  // The channel sheet, then the transfer functions, each ended.
  RecordingPrinter channels;
  m->Print_Channel_Sheet(channels);
  RecordingPrinter functions;
  m->Print_Transfer_Sheet(functions);
  EXPECT_EQ(jobs[0]->Texts, channels.Texts);
  EXPECT_EQ(jobs[0]->Texts[1], "Program Name: Pump          QMX710:");
  EXPECT_EQ(jobs[0]->Texts[3], "Digital Inputs:\tDeBounce\tPolarity\t\tToggle");
  EXPECT_EQ(jobs[0]->Texts[4].substr(0, 8), "1: Dig_1");
  EXPECT_EQ(jobs[1]->Calls, functions.Calls);
  EXPECT_EQ(jobs[1]->Texts[1], "Program Name: Pump          QMX710: Input/Output Functions:");
  EXPECT_EQ(Count(jobs[1]->Texts, "3: Curve"), 1);
  EXPECT_TRUE(jobs[0]->Ended);
  EXPECT_TRUE(jobs[1]->Ended);

  // The printer choice cancelled: nothing is printed.
  fake.PrinterAnswers.push_back(false);
  m->Data_Print();
  EXPECT_EQ(fake.PrintRuns, 1);
  EXPECT_EQ(fake.PrintJobs().size(), 2u);
}

TEST_F(MasterPrint, PinoutSheetsByType) {
  struct Case {
    int type;
    const char* title;
    const char* note;
    std::vector<const char*> present;
    std::vector<const char*> absent;
  };
  // Each case gives a type code, its title and note, texts that must appear and texts that must
  // not.
  const Case cases[] = {
      {101, "QMX710 Connector Pinouts", "front of the QMX710",
       {"CAN 1H", "+5V Ref", "Dig_8", "Ana_3", "Uni_3", "HS6", "18 PIN Metri-Pak (P2)"},
       {"UPR1"}},
      {0, "QMX10 Connector Pinouts", "front of the QMX10",
       {"Universal Pot Ref 1", "LSC", "Dig_8", "HS5"}, {"CAN 1H"}},
      {7, "QMX707 Connector Pinouts", "front of the QMX707",
       {"SIG CM", "Ref Out", "Dig_3", "Ana_2", "Uni_3", "HS6", "PWM_2"},
       {"Dig_4", "Ana_3", "PWM_3", "18 PIN Metri-Pak (P2)"}},
  };
  for (const auto& c : cases) {
    auto m = NewMaster();
    m->ProgramName = "Pump";
    m->Doc().Type = ProjectTypeFromCode(c.type).value();
    RecordingPrinter p;
    m->Print_Pinout_Sheet(p);
    EXPECT_EQ(Count(p.Texts, c.title), 1) << c.type;
    EXPECT_EQ(Count(p.Texts, c.note), 1) << c.type;
    EXPECT_EQ(Count(p.Texts, "Pump"), 1) << c.type;
    for (const char* t : c.present) EXPECT_GE(Count(p.Texts, t), 1) << c.type << " " << t;
    for (const char* t : c.absent) EXPECT_EQ(Count(p.Texts, t), 0) << c.type << " " << t;
    // Output group names stand twice on the 18-pin connector.
    if (c.type != 7) {
      EXPECT_EQ(Count(p.Texts, "PWM_3"), 2) << c.type;
    }
    EXPECT_TRUE(p.Ended);
    EXPECT_EQ(p.FontName, "Arial");
  }
}

TEST_F(MasterPrint, EmptyNameLeavesTheCellEmpty) {
  auto m = NewMaster();
  m->DigIn(0).MyName = "";
  frmPrintQMX710 sheet;
  sheet.Fill(*m);
  // An empty name leaves the cell empty. The other labels keep their default names.
  EXPECT_EQ(sheet.Ctl("lblDig", 0).Caption, "");
  EXPECT_EQ(sheet.Ctl("lblDig", 1).Caption, "Dig_2");
  EXPECT_EQ(sheet.Ctl("lblLowSideB", 2).Caption, "PWM_3");
  EXPECT_EQ(sheet.Width, 9975);
  frmPrintQMX7 small;
  small.Fill(*m);
  EXPECT_EQ(small.Ctl("lblHS4").Caption, "HS4");
  EXPECT_EQ(small.Width, 10080);
  // After Fill, the QMX7 sheet is 10080 wide and not visible.
  EXPECT_FALSE(small.Visible);
}

}  // namespace
}  // namespace qmx::test
