/*
 * Parses section lines for the comms windows. Each reader takes the line's right side, and a value
 * that does not parse or falls outside its range throws the error LoggerControls::BadValue builds
 * from the line's key, its value and a phrase for what was expected.
 */
#include "modules/comms/CommsModuleCommon.h"

#include <stdexcept>

#include "base/text/TextConv.h"
#include "base/text/clsLine.h"
#include "modules/comms/LoggerControls.h"
#include "project/ModuleWindow.h"

namespace qmx::CommsModule {

int32_t ReadWhole(const clsLine& Line, int32_t min, int32_t max) {
  int32_t v = 0;
  // Both bounds are inclusive: ReadWhole(line, 0, 50) accepts 0 and 50 and throws on 51.
  if (!TextConv::TryTextToInt32(Line.RightStr(), v) || v < min || v > max)
    throw LoggerControls::BadValue(Line.LeftStr(), Line.RightStr(),
                                   "a whole number from " + std::to_string(min) + " to " +
                                       std::to_string(max));
  return v;
}

float ReadSingle(const clsLine& Line) {
  float v = 0;
  if (!TextConv::TryTextToSingle(Line.RightStr(), v))
    throw LoggerControls::BadValue(Line.LeftStr(), Line.RightStr(), "a number");
  return v;
}

bool ReadNameAndPlace(ModuleWindow& w, const clsLine& Line) {
  const std::string& key = Line.LeftStr();
  // The name is taken as written, with no parse and no check, so only the two places can throw.
  if (key == ".MyName")
    w.MyName = Line.RightStr();
  else if (key == ".MyTop")
    w.MyTop = ReadSingle(Line);
  else if (key == ".MyLeft")
    w.MyLeft = ReadSingle(Line);
  else
    return false;
  return true;
}

}  // namespace qmx::CommsModule
