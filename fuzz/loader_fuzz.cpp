// Feeds arbitrary bytes to the project file loader as a project file, then
// writes the loaded project's sections back, as a save would.
#include <cstddef>
#include <cstdint>
#include <string>

#include "project/ModuleWindow.h"
#include "workspace/ProjectLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  int16_t counter = 0;
  const bool fromTemplate = size > 0 && (data[0] & 1);
  qmx::LoadResult r = qmx::ProjectLoader::Load(text, fromTemplate, counter);
  if (r.Status == qmx::LoadStatus::Loaded) {
    std::string saved;
    for (const auto& e : r.Doc->colIcons) saved += e.Window->Data_Save();
    if (saved.empty()) __builtin_trap();
  } else if (r.Message.empty()) {
    __builtin_trap();  // every refusal says why
  }
  return 0;
}
