/*
 * A stopwatch over the platform's millisecond clock: Start_Timer sets both stamps, and each
 * Get_Lap_Time reports the lap and total spans, then moves the lap stamp forward.
 */
#include "base/text/mTimer.h"

#include "base/forms/Platform.h"
#include "base/text/TextConv.h"

namespace qmx {

namespace {
double startTime = 0;
double lapTime = 0;
}  // namespace

void Start_Timer() {
  startTime = static_cast<double>(platform().Milliseconds());
  lapTime = startTime;
}

std::string Get_Lap_Time() {
  double now = static_cast<double>(platform().Milliseconds());
  std::string out = TextConv::DoubleToText(now - lapTime) + "\t" + TextConv::DoubleToText(now - startTime);
  lapTime = now;
  return out;
}

}  // namespace qmx
