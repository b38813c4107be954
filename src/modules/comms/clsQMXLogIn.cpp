#include "modules/comms/clsQMXLogIn.h"

#include <cstdint>

#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsFile.h"
#include "base/text/clsLine.h"

namespace qmx {

namespace {

// The sample interval is written in seconds and kept in tenths of a second.
int16_t readScan(const std::string& key, const std::string& value) {
  const double seconds = SectionValue::Number(key, value);
  int16_t tenths = 0;
  if (!TextConv::TryRoundToInt16(seconds * 10.0, tenths))
    throw SectionValue::Refusal(key, value, "a sample interval from -3276.8 to 3276.7 seconds");
  return tenths;
}

std::string flagText(bool flag) { return flag ? "True" : "False"; }

// The block's field lines in the order written: the literal up to and with
// "= ", the key a reader compares, and how the value is written and read.
// These values are read trimmed of their blanks and tabs; the variable
// names and scale types that follow them are read as written.
struct FieldLine {
  const char* Literal;
  const char* Key;
  std::string (*Save)(const clsQMXLogIn&);
  void (*Load)(clsQMXLogIn&, const std::string& key, const std::string& value);
};

using R = clsQMXLogIn;
const FieldLine kFields[] = {
    // The name as the allocation window's name box shows it.
    {"      .Name     = ", ".Name", [](const R& r) { return r.MyName; },
     [](R& r, const std::string&, const std::string& v) { r.MyName = SectionValue::CutName(v, clsQMXLogIn::kNameLength); }},
    {"      .Description = ", ".Description", [](const R& r) { return r.Description; },
     [](R& r, const std::string&, const std::string& v) { r.Description = v; }},
    {"      .LEvent  = ", ".LEvent", [](const R& r) { return flagText(r.LEvent); },
     [](R& r, const std::string& k, const std::string& v) { r.LEvent = SectionValue::Truth(k, v); }},
    {"      .Trend  = ", ".Trend", [](const R& r) { return flagText(r.Trend()); },
     [](R& r, const std::string& k, const std::string& v) { r.SetTrend(SectionValue::Truth(k, v)); }},
    {"      .Fault  = ", ".Fault", [](const R& r) { return flagText(r.Fault); },
     [](R& r, const std::string& k, const std::string& v) { r.Fault = SectionValue::Truth(k, v); }},
    {"      .MemAmount = ", ".MemAmount", [](const R& r) { return TextConv::IntToText(r.MemAmount); },
     // A code the memory table does not hold (only a hand-edited file
     // gives one) is kept: the info file then has no memory line for the
     // allocation, and the image the word 0.
     [](R& r, const std::string& k, const std::string& v) { r.MemAmount = SectionValue::Int16(k, v); }},
    {"      .DataProtect= ", ".DataProtect", [](const R& r) { return TextConv::IntToText(r.DataProt); },
     [](R& r, const std::string& k, const std::string& v) { r.DataProt = SectionValue::Int16(k, v); }},
    {"      .TimeStmp= ", ".TimeStmp", [](const R& r) { return TextConv::IntToText(r.TimeStmp); },
     [](R& r, const std::string& k, const std::string& v) { r.TimeStmp = SectionValue::Int16(k, v); }},
    {"      .Alarm     = ", ".Alarm", [](const R& r) { return TextConv::IntToText(r.Alarm); },
     [](R& r, const std::string& k, const std::string& v) { r.Alarm = SectionValue::Int16(k, v); }},
    {"      .Percent   = ", ".Percent", [](const R& r) { return TextConv::IntToText(r.AlPercent); },
     [](R& r, const std::string& k, const std::string& v) { r.AlPercent = SectionValue::Int16(k, v); }},
    {"      .Scan = ", ".Scan", [](const R& r) { return R::ScanText(r.Scan); },
     [](R& r, const std::string& k, const std::string& v) { r.Scan = readScan(k, v); }},
    {"      .NumVariable  = ", ".NumVariable", [](const R& r) { return TextConv::IntToText(r.VarNum); },
     [](R& r, const std::string& k, const std::string& v) {
       // The record holds ten variables; a larger count would name
       // variables that do not exist.
       r.VarNum = static_cast<int16_t>(SectionValue::Whole(k, v, 0, LoggerTables::kVariables));
     }},
};

const std::string kVariableKey = ".VariableName";
const std::string kScaleKey = ".ScalingFactor";

// The variable number of a ".VariableName3" or ".ScalingFactor3" key, or -1.
int variableOf(const std::string& key, const std::string& prefix) {
  if (key.size() != prefix.size() + 1 || key.compare(0, prefix.size(), prefix) != 0) return -1;
  const char digit = key.back();
  return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

}  // namespace

clsQMXLogIn::clsQMXLogIn() { ScaleFactor.fill("0"); }

int clsQMXLogIn::VariableLimit() const {
  return mTrend ? LoggerTables::kVariables : LoggerTables::kEventVariables;
}

std::string clsQMXLogIn::ScanText(int16_t scan) { return TextConv::DoubleToText(scan / 10.0); }

std::string clsQMXLogIn::Data_Save() const {
  clsFile f;
  f.AddLine("   Begin Login");
  f.AddLine("      .Index    = " + TextConv::IntToText(Index));
  for (const FieldLine& field : kFields) f.AddLine(field.Literal + field.Save(*this));
  // A trend log writes all ten variables, the others five, whatever the
  // count in use.
  for (int i = 0; i < VariableLimit(); ++i) {
    const std::string n = std::to_string(i);
    f.AddLine("      .VariableName" + n + "   = " + Var1[i]);
    f.AddLine("      .ScalingFactor" + n + "   = " + ScaleFactor[i]);
  }
  return f.File();
}

void clsQMXLogIn::Data_Load(const clsLine& Line) {
  const std::string& key = Line.LeftStr();
  for (const FieldLine& field : kFields) {
    if (key != field.Key) continue;
    field.Load(*this, key, Line.RightStr());
    return;
  }
  // The variable names and scale types are the text after "= " as it
  // stands, blanks at its end included, so that a block this record wrote
  // reads back unchanged; a variable name as its name box shows it. A scale
  // type the info file does not know (only a hand-edited file gives one) is
  // kept: that variable gets no scaling line there.
  if (int i = variableOf(key, kVariableKey); i >= 0) {
    Var1[i] = SectionValue::BoxNameAsWritten(Line, clsQMXLogIn::kNameLength);
  } else if (int j = variableOf(key, kScaleKey); j >= 0) {
    ScaleFactor[j] = Line.RightLine();
  }
}

std::string clsQMXLogIn::QMX70Info() const {
  clsFile f;
  f.AddLine("Name= " + MyName);
  f.AddLine("Description= " + Description);
  f.AddLine(mTrend ? "LogType= Trend" : LEvent ? "LogType= Event" : "LogType= Fault");
  if (std::string memory; LoggerTables::MemoryInfoLine(MemAmount, memory)) f.AddLine(memory);
  f.AddLine(DataProt == 1 ? "DataProtect= ON" : "DataProtect= OFF");
  f.AddLine(TimeStmp == 1 ? "TimeStmp= ON" : "TimeStmp= OFF");
  f.AddLine("SampleRate= " + ScanText(Scan));
  f.AddLine("NumVariable= " + TextConv::IntToText(VarNum));
  for (int i = 0; i < VarNum && i < LoggerTables::kVariables; ++i) {
    const std::string n = std::to_string(i);
    f.AddLine("VariableName" + n + "= " + Var1[i]);
    if (std::string scale; mTrend && LoggerTables::ScaleInfoText(ScaleFactor[i], scale))
      f.AddLine("ScalingFactor" + n + scale);
  }
  return f.File();
}

}  // namespace qmx
