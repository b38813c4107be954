/*
 * Hands out the streams in use: an override set by SetCurrent, which returns the previous one for
 * restoring, or else one CompilerLogicStreams built on first use.
 */
#include "logic/LogicStreams.h"

#include "compiler/SourceStreams.h"
#include "logic/CompilerLogicStreams.h"

namespace qmx {

namespace {
LogicStreams* overrideStreams = nullptr;
}  // namespace

LogicStreams* LogicStreams::Current() {
  if (overrideStreams != nullptr) return overrideStreams;
  static CompilerLogicStreams makeStreams(sourceStreams());
  return &makeStreams;
}

LogicStreams* LogicStreams::SetCurrent(LogicStreams* streams) {
  LogicStreams* previous = overrideStreams;
  overrideStreams = streams;
  return previous;
}

}  // namespace qmx
