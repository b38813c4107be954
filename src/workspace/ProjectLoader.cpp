#include "workspace/ProjectLoader.h"

#include <cmath>
#include <exception>
#include <limits>

#include "project/ModuleWindow.h"
#include "project/ProjectFiles.h"
#include "modules/master/frmObjQMX10.h"
#include "workspace/StandInModule.h"
#include "base/text/TextConv.h"
#include "base/text/clsFile.h"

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

LoadResult ProjectLoader::Open(Project& doc, const std::string& path) {
  const std::string name = ProjectFiles::ResolveCase(path);
  std::string text;
  if (!ProjectFiles::ReadWhole(name, text))
    return refuse(LoadStatus::Failed,
                  "The file " + path + " cannot be read.  Loading will be terminated.");
  LoadResult r = Load(text, false, doc.WindowCounter);
  if (r.Status != LoadStatus::Loaded) return r;
  doc.AdoptLoaded(*r.Doc);
  doc.DialogFileName = doc.ProjectFileName = doc.ProjectPath = doc.LastLoadName = path;
  doc.FirstLoadPending = 0;
  doc.TempFileName = ProjectFiles::RemoveExtension(path) + ".TXT";
  doc.ChangeSnapshot = doc.Build_Save_Text();
  return r;
}

bool ProjectLoader::FormatAccepted(const std::string& firstLine) {
  if (firstLine.size() < 17) return false;
  const std::string tail = firstLine.substr(firstLine.size() - 17);
  return tail == "Save Format v.3.0" || tail == "Save Format v.2.0";
}

LoadResult ProjectLoader::Load(const std::string& text, bool fromTemplate,
                               int16_t& windowCounter,
                               const std::function<void(double)>& progress) {
  clsFile file;
  // A file's splitting into lines reports through the reader's progress hooks.
  if (progress && !fromTemplate) file.showProgress = -1;
  file.SetFile(TextConv::ToCrLf(text));

  if (!fromTemplate) {
    clsLine& first = file.GetLine();
    if (!FormatAccepted(first.Line())) return refuse(LoadStatus::BadFormat, FormatMessage);
  }

  LoadResult result;
  result.Doc = std::make_unique<Project>();
  Project& doc = *result.Doc;
  ModuleCollection& modules = doc.colIcons;
  auto make = [&doc](ModuleKind kind) {
    std::shared_ptr<ModuleWindow> w = CreateModuleWindow(kind);
    doc.Attach(*w);
    return w;
  };

  // Lines before the first section go to the master, as they always have;
  // it ignores them.
  auto master = make(ModuleKind::Master);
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
        doc.Type = t == ".Project   = 7" ? ProjectType::Qmx707 : ProjectType::Qmx710;
        result.TypeLineRead = true;
        if (auto* standIn = dynamic_cast<StandInModule*>(current)) standIn->MarkProjectTypeLine();
        if (doc.Type == ProjectType::Qmx707)
          if (auto* m = dynamic_cast<frmObjQMX10*>(current)) m->clearnames();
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
          doc.Type = fromTemplate ? ProjectType::Qmx710 : ProjectType::Qmx10;
          window = master;
        } else {
          window = make(info->Kind);
        }
        std::string key = KeyForFile(*info, doc.Type);
        const bool counterKey = key.empty();
        if (counterKey) {
          if (windowCounter == std::numeric_limits<int16_t>::max())
            return refuse(LoadStatus::Failed,
                          "The file being loaded holds more modules than a project can take." +
                              kTerminated);
          key = "L" + std::to_string(windowCounter);
        }
        if (modules.Contains(key))
          return refuse(LoadStatus::Failed, "The file being loaded holds a second \"" + t +
                                                "\" section." + kTerminated);
        window->Init();
        if (auto* m = dynamic_cast<frmObjQMX10*>(window.get())) m->clearnames();
        if (info->Kind != ModuleKind::QMX80) window->MyTag = key;
        auto* sequence = dynamic_cast<LogicSequenceModule*>(window.get());
        if (sequence) sequence->SetIndex(windowCounter);
        modules.Add(window, key);
        if (counterKey) ++windowCounter;
        if (sequence) sequence->NewInit();
        if (info->Single) doc.SetSingleWindow(info->Kind, window);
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
  if (doc.SingleWindow(ModuleKind::Master) && !doc.SingleWindow(ModuleKind::Always)) {
    auto always = make(ModuleKind::Always);
    always->Init();
    always->MyTag = KindInfo(ModuleKind::Always).FixedKey;
    ModuleCollection ordered;
    for (const auto& entry : modules) {
      ordered.Add(entry.Window, entry.Key);
      if (entry.Window == master) ordered.Add(always, always->MyTag);
    }
    modules = std::move(ordered);
    doc.SetSingleWindow(ModuleKind::Always, always);
  }
  for (ModuleKind required : {ModuleKind::Master, ModuleKind::Always}) {
    if (!doc.SingleWindow(required))
      return refuse(LoadStatus::Failed, std::string("The file being loaded has no \"Begin ") +
                                            KindInfo(required).Section + "\" section." +
                                            kTerminated);
  }
  return result;
}

}  // namespace qmx
