// The data logger's allocation record: its block in the logger's section,
// read back, and its lines of the .inf file.
#include <gtest/gtest.h>

#include <stdexcept>

#include "LoggerTestSupport.h"
#include "modules/comms/clsQMXLogIn.h"

namespace qmx::test {
namespace {

clsQMXLogIn Oil() {
  clsQMXLogIn r;
  r.MyName = "Oil";
  r.Description = "Oil temps";
  r.SetTrend(true);
  r.MemAmount = 4;
  r.TimeStmp = 1;
  r.Scan = 5;
  r.VarNum = 2;
  r.Var1[0] = "OilTemp";
  r.Var1[1] = "OilPress";
  r.ScaleFactor[0] = "3";
  r.ScaleFactor[1] = "5";
  return r;
}

TEST(LoggerRecord, NewRecordWritesItsDefaults) {
  EXPECT_EQ(clsQMXLogIn().Data_Save(), LoggerFixture("record_new.txt"));
}

TEST(LoggerRecord, TrendBlockHasTenPairsAndReadsBackWhole) {
  // The first block of the pump logger's section, as written.
  const std::string section = LoggerFixture("pump_section.txt");
  const std::size_t from = section.find("   Begin Login");
  const std::string first = section.substr(from, section.find("   Begin Login", from + 1) - from);

  clsQMXLogIn r = Oil();
  r.Alarm = 1;
  r.AlPercent = 3;
  r.Var1[2] = "Spare";  // past the count: kept and written
  EXPECT_EQ(r.Data_Save(), first);

  clsQMXLogIn back;
  clsFile f;
  f.SetFile(first);
  for (int i = 0; i < f.linecount(); ++i) back.Data_Load(f.Line(i));
  EXPECT_EQ(back.Data_Save(), first);
  EXPECT_EQ(back.Var1[2], "Spare");
  EXPECT_TRUE(back.Trend());
  EXPECT_EQ(back.Index, 0);  // ".Index" is the logger's to read
}

TEST(LoggerRecord, EventAndFaultBlocksHaveFivePairsWhateverTheCount) {
  clsQMXLogIn r;
  r.LEvent = true;
  r.VarNum = 8;
  r.Var1[7] = "Eighth";
  const std::string text = r.Data_Save();
  EXPECT_NE(text.find("      .VariableName4   = \r\n      .ScalingFactor4   = 0\r\n"), std::string::npos);
  EXPECT_EQ(text.find(".VariableName5"), std::string::npos);
  EXPECT_NE(text.find("      .NumVariable  = 8\r\n"), std::string::npos);
}

TEST(LoggerRecord, ScanIsTenthsOfASecond) {
  struct Case {
    const char* line;
    int16_t scan;
  } reads[] = {{"      .Scan = 0.25", 2}, {"      .Scan = 0.75", 8}, {"      .Scan = 0.5", 5},
               {"      .Scan = 108", 1080}, {"      .Scan = 1.2", 12}};
  for (const auto& c : reads) {
    clsQMXLogIn r;
    r.Data_Load(Parsed(c.line));
    EXPECT_EQ(r.Scan, c.scan) << c.line;
  }
  EXPECT_EQ(clsQMXLogIn::ScanText(5), "0.5");
  EXPECT_EQ(clsQMXLogIn::ScanText(12), "1.2");
  EXPECT_EQ(clsQMXLogIn::ScanText(0), "0");
  EXPECT_EQ(clsQMXLogIn::ScanText(1080), "108");
}

// The allocation's own values are read trimmed; its variable names and
// scale types are the text after "= " as it stands.
TEST(LoggerRecord, VariableNamesAndScaleTypesAreReadAsWritten) {
  clsQMXLogIn r;
  r.Data_Load(Parsed("      .Name     =   Oil  "));
  r.Data_Load(Parsed("      .Description =  Oil temps "));
  r.Data_Load(Parsed("      .VariableName3   =  Temp\t"));
  r.Data_Load(Parsed("      .ScalingFactor3   = 11\t"));
  r.Data_Load(Parsed("      .ScalingFactor4   =  -1 "));
  r.Data_Load(Parsed("      .LEvent  = 1\t"));
  r.Data_Load(Parsed("      .Fault  = 0 "));
  r.Data_Load(Parsed("      .Scan = 1.2\t"));
  r.Data_Load(Parsed("      .name     = Lower"));  // keys compare with case
  r.Data_Load(Parsed("   Begin Login"));
  r.Data_Load(Parsed("      .Index    = 3"));
  EXPECT_EQ(r.MyName, "Oil");
  EXPECT_EQ(r.Description, "Oil temps");
  EXPECT_EQ(r.Var1[3], " Temp\t");
  EXPECT_EQ(r.ScaleFactor[3], "11\t");
  EXPECT_EQ(r.ScaleFactor[4], " -1 ");
  EXPECT_EQ(r.Scan, 12);
  EXPECT_TRUE(r.LEvent);
  EXPECT_FALSE(r.Fault);
  EXPECT_EQ(r.Index, 0);
}

TEST(LoggerRecord, UnreadableValuesAreReportedWithTheirKey) {
  const char* bad[] = {"      .MemAmount = lots", "      .LEvent  = maybe", "      .Scan = fast",
                       "      .NumVariable  = 11", "      .NumVariable  = -1",
                       "      .Percent   = 99999"};
  for (const char* line : bad) {
    clsQMXLogIn r;
    EXPECT_THROW(r.Data_Load(Parsed(line)), std::runtime_error) << line;
  }
  clsQMXLogIn r;
  try {
    r.Data_Load(Parsed("      .NumVariable  = 12"));
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "\".NumVariable\" needs a whole number from 0 to 10, not \"12\"");
  }
  EXPECT_EQ(r.VarNum, 0);
}

TEST(LoggerRecord, InfoTextOfATrendAllocation) {
  EXPECT_EQ(Oil().QMX70Info(), LoggerFixture("info_oil.txt"));
}

TEST(LoggerRecord, InfoTextEdgeCases) {
  // Log type: all flags off reads as a fault log; trend wins over event.
  clsQMXLogIn none;
  EXPECT_NE(none.QMX70Info().find("LogType= Fault\r\n"), std::string::npos);
  clsQMXLogIn both;
  both.LEvent = true;
  both.SetTrend(true);
  EXPECT_NE(both.QMX70Info().find("LogType= Trend\r\n"), std::string::npos);

  // Memory lines: codes 0 and 8 carry no "K", a code past 12 gives none.
  struct Mem {
    int16_t code;
    const char* line;
  } mems[] = {{0, "MemAmount= 0\r\n"}, {3, "MemAmount= 512K\r\n"}, {8, "MemAmount= 3072\r\n"},
              {12, "MemAmount= 5120K\r\n"}};
  for (const auto& m : mems) {
    clsQMXLogIn r;
    r.MemAmount = m.code;
    EXPECT_NE(r.QMX70Info().find(m.line), std::string::npos) << m.code;
  }
  clsQMXLogIn past;
  past.MemAmount = 13;
  EXPECT_EQ(past.QMX70Info().find("MemAmount"), std::string::npos);

  // A trend variable without a scale type has no scaling line; an event
  // log lists names only; names past the count stay out.
  clsQMXLogIn trend = Oil();
  trend.ScaleFactor[1] = "-1";
  trend.Var1[2] = "Hidden";
  EXPECT_EQ(trend.QMX70Info().substr(trend.QMX70Info().find("VariableName0")),
            Lines({"VariableName0= OilTemp", "ScalingFactor0= 0 Volts to 5 Volts",
                   "VariableName1= OilPress"}));
  clsQMXLogIn event = Oil();
  event.SetTrend(false);
  event.LEvent = true;
  EXPECT_EQ(event.QMX70Info().substr(event.QMX70Info().find("LogType")),
            Lines({"LogType= Event", "MemAmount= 1024K", "DataProtect= OFF", "TimeStmp= ON",
                   "SampleRate= 0.5", "NumVariable= 2", "VariableName0= OilTemp",
                   "VariableName1= OilPress"}));
  // No variables: the text ends with the count.
  clsQMXLogIn empty;
  const std::string text = empty.QMX70Info();
  EXPECT_EQ(text.substr(text.size() - 16), "NumVariable= 0\r\n");
}

}  // namespace
}  // namespace qmx::test
