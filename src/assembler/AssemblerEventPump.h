// Lets pending user-interface events run at most every 30 ms however often
// Pump is called, so a long program is not slowed by repainting after every
// line while the window stays responsive.
#pragma once

#include <cstdint>

#include "assembler/AssemblerHooks.h"

namespace qmx {

class AssemblerEventPump {
 public:
  explicit AssemblerEventPump(const AssemblerHooks& hooks);
  void Pump();

 private:
  const AssemblerHooks& hooks_;
  int64_t last_;
};

}  // namespace qmx
