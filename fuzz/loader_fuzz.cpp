// Feeds arbitrary bytes to the project file loader as a project file (the
// first byte's lowest bit picks the built-in template's mode), then saves
// the loaded project as the tool would and checks that the saved text loads
// again and saves to the same text. A refusal must say why, with no control
// character in it but the CR LF pairs that break its lines.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "base/text/TextConv.h"
#include "workspace/ProjectLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qmx::fuzz::InstallBudget();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qmx::fuzz::QuietPlatform();
  const qmx::fuzz::UnitBudget budget("loader", size);
  const std::string text(reinterpret_cast<const char*>(data), size);
  int16_t counter = 0;
  const bool fromTemplate = size > 0 && (data[0] & 1);
  qmx::LoadResult r = qmx::ProjectLoader::Load(text, fromTemplate, counter);
  if (r.Status != qmx::LoadStatus::Loaded) {
    if (r.Message.empty()) __builtin_trap();  // every refusal says why
    for (std::size_t i = 0; i < r.Message.size(); ++i) {
      if (r.Message[i] == '\r' && i + 1 < r.Message.size() && r.Message[i + 1] == '\n') ++i;
      else if (qmx::TextConv::IsControl(r.Message[i])) __builtin_trap();
    }
    return 0;
  }
  qmx::fuzz::CheckSavedTextReopens(r.Doc->Build_Save_Text() + "\r\n");
  return 0;
}
