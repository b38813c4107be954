// The millisecond stopwatch of the make: a start time and the last lap.
#pragma once

#include <string>

namespace qmx {

// Start time and last lap become now.
void Start_Timer();
// Milliseconds since the last lap, a tab, milliseconds since the start; the
// last lap becomes now.
std::string Get_Lap_Time();

}  // namespace qmx
