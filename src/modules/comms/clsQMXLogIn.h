// One memory allocation of the data logger: what it records (events, faults
// or trend samples of up to ten variables), how much of the logger's memory
// it takes, and its options (data protection, time stamp, alarm level,
// sample interval). It writes and reads its own block inside the logger's
// section of the project file and writes its part of the logger's info
// file; the logger window builds its words of the memory image.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "modules/comms/LoggerTables.h"

namespace qmx {

class clsLine;

class clsQMXLogIn {
 public:
  // The longest allocation name and variable name kept: the allocation
  // dialog's name boxes take no more, and a longer stored name is read cut
  // to it.
  static constexpr int kNameLength = 16;

  std::string MyName;
  std::string Description;
  // The log type: the dialog keeps exactly one of the three true.
  bool LEvent = false;
  bool Fault = false;
  bool mTrend = false;
  bool Trend() const { return mTrend; }
  void SetTrend(bool value) { mTrend = value; }
  // Memory choice 0-12 (0k to 5120k, see LoggerTables).
  int16_t MemAmount = 0;
  // Check-box states: 1 is on.
  int16_t DataProt = 0;
  int16_t TimeStmp = 0;
  int16_t Alarm = 0;
  // Alarm level 0-7: 50, 60, 70, 80, 90, 95, 98, 100 %.
  int16_t AlPercent = 0;
  // Sample interval in tenths of a second.
  int16_t Scan = 5;
  // Variables in use: up to 10 for a trend log, up to 5 otherwise. Names and
  // scale types past the count are kept.
  int16_t VarNum = 0;
  std::array<std::string, LoggerTables::kVariables> Var1;
  // Scale type code of each variable as decimal text, "0" to "11"; "-1"
  // when none is chosen.
  std::array<std::string, LoggerTables::kVariables> ScaleFactor;
  // The allocation's number 0-4 in its logger; written, never read back.
  int16_t Index = 0;

  clsQMXLogIn();

  // The allocation's block: "   Begin Login" and its field lines, with no
  // closing line; every line ends with CR LF.
  std::string Data_Save() const;
  // Applies one line of the block by its key; other lines change nothing.
  // Throws std::runtime_error naming the key for a value that cannot be
  // read or a variable count outside 0 to 10.
  void Data_Load(const clsLine& Line);
  // The allocation's lines of the info file, each ending with CR LF.
  std::string QMX70Info() const;

  // The log type's upper limit on the variable count: 10 for a trend log,
  // 5 otherwise.
  int VariableLimit() const;

  // The sample interval as written: Scan / 10 in the shortest decimal form
  // ("0.5", "1.2", "108", "0").
  static std::string ScanText(int16_t scan);
};

}  // namespace qmx
