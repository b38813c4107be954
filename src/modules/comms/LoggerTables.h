// The data logger's fixed tables: what each memory choice means in K, in the
// image's 128 K units and on the info file's line, the alarm thresholds on
// the image's scale of 1024, the scale types with their list and info-file
// texts, and the texts the allocation dialog lists. The record, the dialog
// and the logger window all read them from here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qmx::LoggerTables {

// The logger's five allocations of up to ten variables each, sharing 5120 K.
inline constexpr int kAllocations = 5;
inline constexpr int kVariables = 10;
// Event and fault logs name at most this many variables.
inline constexpr int kEventVariables = 5;
inline constexpr int32_t kTotalMemoryK = 5120;
// The highest memory choice (5120 K) and alarm level (100 %).
inline constexpr int kMaxMemoryCode = 12;
inline constexpr int kMaxAlarmCode = 7;
inline constexpr int kScaleTypes = 12;

// The K of a memory choice: 0, 128, 256, 512, 1024 ... 5120; 0 for a code
// outside 0 to 12.
int32_t MemoryK(int code);
// The memory word of the image: the K in 128 K units; 0 outside 0 to 12.
int32_t MemoryWord(int code);
// The info file's memory line ("MemAmount= 512K"); false, and no line,
// for a code outside 0 to 12.
bool MemoryInfoLine(int code, std::string& line);
// The alarm threshold word on a scale of 1024 (100 % gives 1023); 0 for a
// code outside 0 to 7.
int32_t AlarmThreshold(int code);
// The info file's text after "ScalingFactor" and the variable number
// ("= 0 Volts to 5 Volts"); false for a code other than "0" to "11".
bool ScaleInfoText(const std::string& code, std::string& text);

// The dialog's lists: memory ("0k" ... "5120k"), alarm ("Alarm on 50%" ...)
// and the scale types of variable row `row` (row 0 names code 10 "0.01 (s)").
const std::vector<std::string>& MemoryItems();
const std::vector<std::string>& AlarmItems();
std::vector<std::string> ScaleItems(int row);

}  // namespace qmx::LoggerTables
