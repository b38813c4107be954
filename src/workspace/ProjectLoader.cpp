#include "workspace/ProjectLoader.h"

#include <cmath>
#include <exception>
#include <limits>

#include "workspace/ModuleWindow.h"
#include "workspace/ProjectState.h"
#include "workspace/StandInModule.h"
#include "workspace/text/TextConv.h"
#include "workspace/text/clsFile.h"

namespace qmx {

const char* const ProjectLoader::FormatMessage =
    "The file being loaded is incompatible with the current save format.  Loading will be "
    "terminated.";
const char* const ProjectLoader::TypeMessage =
    "The file being loaded is incompatible with the current Programming Tool.  Loading will be "
    "terminated.";

namespace {

const std::string kTerminated = "  Loading will be terminated.";

LoadResult refuse(LoadStatus status, const std::string& message) {
  LoadResult r;
  r.Status = status;
  r.Message = message;
  return r;
}

}  // namespace

bool ProjectLoader::FormatAccepted(const std::string& firstLine) {
  if (firstLine.size() < 17) return false;
  const std::string tail = firstLine.substr(firstLine.size() - 17);
  return tail == "Save Format v.3.0" || tail == "Save Format v.2.0";
}

LoadResult ProjectLoader::Load(const std::string& text, bool fromTemplate,
                               int16_t& windowCounter,
                               const std::function<void(double)>& progress) {
  clsFile file;
  file.SetFile(TextConv::ToCrLf(text));

  if (!fromTemplate) {
    clsLine& first = file.GetLine();
    if (!FormatAccepted(first.Line())) return refuse(LoadStatus::BadFormat, FormatMessage);
  }

  LoadResult result;
  ProjectState& state = projectState();

  // Lines before the first section go to the master, as they always have;
  // it ignores them.
  auto master = CreateModuleWindow(ModuleKind::Master);
  master->Init();
  ModuleWindow* current = master.get();
  bool skip = false;

  const int lineCount = file.linecount();
  const double n = TextConv::RoundHalfEven(lineCount / 12.0);
  int sinceReport = 0;

  try {
    while (!file.Eof()) {
      if (progress && ++sinceReport > n) {
        progress(static_cast<double>(file.CurrentLine()) / (lineCount + 1) * 100.0);
        sinceReport = 0;
      }
      clsLine& line = file.GetLine();
      const std::string t = TextConv::Trim(line.Line());

      if (t == ".Project   = 7" || t == ".Project   = 101") {
        state.qmx = t == ".Project   = 7" ? 7 : 101;
        result.TypeLineRead = true;
        if (auto* standIn = dynamic_cast<StandInModule*>(current)) standIn->MarkProjectTypeLine();
        if (state.qmx == 7) current->clearnames();
        continue;
      }
      if (t == ".Project   = 5" || t == ".Project   = 5J" || t == ".Project   = 10" ||
          t == ".Project   = 100")
        return refuse(LoadStatus::BadType, TypeMessage);

      if (t == "Begin BubbleLogic" || t == "Begin Signature") {
        skip = true;
        continue;
      }

      if (const ModuleKindInfo* info = KindOfSectionLine(t)) {
        std::shared_ptr<ModuleWindow> window;
        if (info->Kind == ModuleKind::Master) {
          state.qmx = fromTemplate ? 101 : 0;
          window = master;
        } else {
          window = CreateModuleWindow(info->Kind);
        }
        std::string key = KeyForFile(*info, state.qmx);
        const bool counterKey = key.empty();
        if (counterKey) {
          if (windowCounter == std::numeric_limits<int16_t>::max())
            return refuse(LoadStatus::Failed,
                          "The file being loaded holds more modules than a project can take." +
                              kTerminated);
          key = "L" + std::to_string(windowCounter);
        }
        if (result.Modules.Contains(key))
          return refuse(LoadStatus::Failed, "The file being loaded holds a second \"" + t +
                                                "\" section." + kTerminated);
        window->Init();
        if (info->Kind == ModuleKind::Master) window->clearnames();
        if (info->Kind != ModuleKind::QMX80) window->MyTag = key;
        if (info->Kind == ModuleKind::LogicSeq) window->SetIndex(windowCounter);
        result.Modules.Add(window, key);
        if (counterKey) ++windowCounter;
        if (info->Kind == ModuleKind::LogicSeq) window->NewInit();
        if (info->Single) result.Singles[info->Kind] = window;
        current = window.get();
        skip = false;
        continue;
      }

      if (!skip) current->Data_Load(line);
    }
  } catch (const std::exception& e) {
    return refuse(LoadStatus::Failed, "The file being loaded could not be read at line " +
                                          std::to_string(file.CurrentLine()) + ": " + e.what() +
                                          "." + kTerminated);
  }

  // A file without an Always section gets the default Always window right
  // after the master, ahead of every logic sequence, so that its logic can
  // still be made (the Always window opens the make's source streams).
  if (result.Singles.count(ModuleKind::Master) && !result.Singles.count(ModuleKind::Always)) {
    auto always = CreateModuleWindow(ModuleKind::Always);
    always->Init();
    always->MyTag = KindInfo(ModuleKind::Always).FixedKey;
    ModuleCollection ordered;
    for (const auto& entry : result.Modules) {
      ordered.Add(entry.Window, entry.Key);
      if (entry.Window == master) ordered.Add(always, always->MyTag);
    }
    result.Modules = std::move(ordered);
    result.Singles[ModuleKind::Always] = always;
  }
  for (ModuleKind required : {ModuleKind::Master, ModuleKind::Always}) {
    if (!result.Singles.count(required))
      return refuse(LoadStatus::Failed, std::string("The file being loaded has no \"Begin ") +
                                            KindInfo(required).Section + "\" section." +
                                            kTerminated);
  }
  result.Type = static_cast<int16_t>(state.qmx);
  return result;
}

}  // namespace qmx
