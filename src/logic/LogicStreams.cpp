#include "logic/LogicStreams.h"

namespace qmx {

namespace {
LogicStreams* overrideStreams = nullptr;
}  // namespace

LogicStreams* LogicStreams::Current() { return overrideStreams; }

LogicStreams* LogicStreams::SetCurrent(LogicStreams* streams) {
  LogicStreams* previous = overrideStreams;
  overrideStreams = streams;
  return previous;
}

}  // namespace qmx
