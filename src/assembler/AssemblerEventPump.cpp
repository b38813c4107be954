/*
 * The first yield waits 30 ms from construction, since last_ starts at the clock; a DoEvents hook,
 * when set, replaces the platform's own.
 */
#include "assembler/AssemblerEventPump.h"

#include "base/forms/Platform.h"

namespace qmx {

namespace {
constexpr int64_t kYieldIntervalMs = 30;
}

AssemblerEventPump::AssemblerEventPump(const AssemblerHooks& hooks)
    : hooks_(hooks), last_(platform().Milliseconds()) {}

void AssemblerEventPump::Pump() {
  int64_t now = platform().Milliseconds();
  if (now - last_ < kYieldIntervalMs) return;
  last_ = now;
  if (hooks_.DoEvents)
    hooks_.DoEvents();
  else
    platform().DoEvents();
}

}  // namespace qmx
