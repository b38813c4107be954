/*
 * Lookup tables for the logger's memory sizes, alarm thresholds and scale types, each indexed by
 * its code. The list texts fill the dialog's lists and the info texts build the info file's lines,
 * so one code is the same row in both. A code out of range gives 0 or false rather than failing.
 */
#include "modules/comms/LoggerTables.h"

namespace qmx::LoggerTables {

namespace {

// One memory size per code, with Word equal to K divided by 128. For example, code 5 holds 1536 K,
// which is 12 words.
struct MemoryChoice {
  int32_t K;
  int32_t Word;       // 128 K units
  const char* Info;   // the value on the info file's line
  const char* Item;   // the dialog's list text
};

// The info file's lines for codes 0 and 8 carry no "K".
const MemoryChoice kMemory[kMaxMemoryCode + 1] = {
    {0, 0, "0", "0k"},             {128, 1, "128K", "128k"},
    {256, 2, "256K", "256k"},      {512, 4, "512K", "512k"},
    {1024, 8, "1024K", "1024k"},   {1536, 12, "1536K", "1536k"},
    {2048, 16, "2048K", "2048k"},  {2560, 20, "2560K", "2560k"},
    {3072, 24, "3072", "3072k"},   {3584, 28, "3584K", "3584k"},
    {4096, 32, "4096K", "4096k"},  {4608, 36, "4608K", "4608k"},
    {5120, 40, "5120K", "5120k"},
};

struct AlarmChoice {
  int32_t Threshold;
  const char* Item;
};

// Each threshold is its percentage of 1024, rounded, with 100% held at 1023. For example, 70%
// gives 716.8, stored as 717.
const AlarmChoice kAlarm[kMaxAlarmCode + 1] = {
    {512, "Alarm on 50%"}, {614, "Alarm on 60%"}, {717, "Alarm on 70%"},
    {819, "Alarm on 80%"}, {922, "Alarm on 90%"}, {973, "Alarm on 95%"},
    {1004, "Alarm on 98%"}, {1023, "Alarm on 100%"},
};

struct ScaleType {
  const char* Item;  // the dialog's list text
  const char* Info;  // the info file's text after the variable number
};

const ScaleType kScale[kScaleTypes] = {
    {"None", "= None"},
    {"1 : 1", "= 1 : 1"},
    {"-1 Volt to 1 Volt", "= -1 Volts to 1 Volt"},
    {"0 Volts to 5 Volts", "= 0 Volts to 5 Volts"},
    {"0 Volts to 10 Volts", "= 0 Volts to 10 Volts"},
    {"4 mAmps to 20 mAmps", "= 4 mAmps to 20 mAmps"},
    {"Supply V", "= Supply V"},
    {"True / False", "= True / False"},
    {"On / Off", "= On / Off"},
    {"0.1", "= 0.1"},
    {"0.01", "= 0.01"},
    {"0.001", "= 0.001"},
};

bool memoryCode(int code) { return code >= 0 && code <= kMaxMemoryCode; }

}  // namespace

int32_t MemoryK(int code) { return memoryCode(code) ? kMemory[code].K : 0; }

int32_t MemoryWord(int code) { return memoryCode(code) ? kMemory[code].Word : 0; }

bool MemoryInfoLine(int code, std::string& line) {
  if (!memoryCode(code)) return false;
  line = std::string("MemAmount= ") + kMemory[code].Info;
  return true;
}

int32_t AlarmThreshold(int code) {
  return code >= 0 && code <= kMaxAlarmCode ? kAlarm[code].Threshold : 0;
}

// The code is matched as decimal text against each index, so "3" finds row 3. A code such as "03"
// or " 3" finds no row, returns false and leaves text unchanged.
bool ScaleInfoText(const std::string& code, std::string& text) {
  for (int i = 0; i < kScaleTypes; ++i)
    if (code == std::to_string(i)) {
      text = kScale[i].Info;
      return true;
    }
  return false;
}

const std::vector<std::string>& MemoryItems() {
  // The list is built once, on the first call, and kept. Its order is the code order, so a list
  // index is the code.
  static const std::vector<std::string> items = [] {
    std::vector<std::string> v;
    for (const auto& m : kMemory) v.emplace_back(m.Item);
    return v;
  }();
  return items;
}

const std::vector<std::string>& AlarmItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> v;
    for (const auto& a : kAlarm) v.emplace_back(a.Item);
    return v;
  }();
  return items;
}

// A fresh vector is returned on each call, so the change made for row 0 never reaches the list of
// any other row.
std::vector<std::string> ScaleItems(int row) {
  std::vector<std::string> v;
  for (const auto& s : kScale) v.emplace_back(s.Item);
  // The first row names code 10 with its unit.
  if (row == 0) v[10] = "0.01 (s)";
  return v;
}

}  // namespace qmx::LoggerTables
