// Reads arbitrary bytes as a memory image file into the master of the
// built-in new project (File, Load Mem File), then saves the project: what
// an import gives the master must load again and save to the same text. The
// seeds include images whose names hold the words of the file's own lines
// (".Name     = In", "End Digital Input", ".Project   = 7", ".Line3  = 3/"),
// which the saved project must hold as values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "image/MemImport.h"
#include "modules/master/frmObjQMX10.h"
#include "workspace/frmProject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qmx::fuzz::QuietPlatform();
  const std::string image(reinterpret_cast<const char*>(data), size);
  int16_t counter = 0;
  qmx::LoadResult r = qmx::ProjectLoader::Load(qmx::frmProject::NewProjectTemplate(), true, counter);
  if (r.Status != qmx::LoadStatus::Loaded) __builtin_trap();
  auto* master = dynamic_cast<qmx::frmObjQMX10*>(r.Doc->Master());
  if (master == nullptr) __builtin_trap();
  const std::string before = r.Doc->Build_Save_Text();
  const bool applied = qmx::Load_Mem_Image(image, *master);
  const std::string after = r.Doc->Build_Save_Text();
  if (!applied && after != before) __builtin_trap();  // a refused image changes nothing
  qmx::fuzz::CheckSavedTextReopens(after + "\r\n");
  return 0;
}
