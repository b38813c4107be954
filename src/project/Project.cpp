#include "project/Project.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "base/text/TextConv.h"
#include "project/ModuleWindow.h"

namespace qmx {

namespace {

const std::string kCrLf = "\r\n";

constexpr int kMajor = 5;
constexpr int kMinor = 4;
constexpr int kRevision = 4;

}  // namespace

Project::Project() {
  ToolVersion = "v" + std::to_string(kMajor) + "." + std::to_string(kMinor) +
                std::to_string(kRevision);
  // The user's own home folder: the temporary message list of a new project
  // lies under it, never in a folder that other users share.
  const char* home = std::getenv("HOME");
  if (!(home && *home))
    if (const passwd* user = getpwuid(getuid())) home = user->pw_dir;
  HomeFolder = home && *home ? home : ".";
  ProgramFolder = HomeFolder + "/QLM Products/Corvane 700";
}

Project::~Project() {
  // Windows that outlive the project (held elsewhere) answer for a project
  // of their own from now on rather than for a freed one.
  for (const auto& entry : colIcons)
    if (&entry.Window->Doc() == this) entry.Window->SetDoc(nullptr);
  for (const auto& [kind, window] : singles_)
    if (window && &window->Doc() == this) window->SetDoc(nullptr);
}

// ---- modules ----------------------------------------------------------------

std::shared_ptr<ModuleWindow> Project::SingleWindow(ModuleKind kind) const {
  auto it = singles_.find(kind);
  return it == singles_.end() ? nullptr : it->second;
}

void Project::SetSingleWindow(ModuleKind kind, std::shared_ptr<ModuleWindow> window) {
  if (window) Attach(*window);
  singles_[kind] = std::move(window);
}

ModuleWindow* Project::Master() const {
  for (const auto& entry : colIcons)
    if (entry.Window->Kind == ModuleKind::Master) return entry.Window.get();
  return SingleWindow(ModuleKind::Master).get();
}

void Project::Attach(ModuleWindow& window) { window.SetDoc(this); }

void Project::AdoptLoaded(Project& loaded) {
  for (auto& [kind, window] : singles_) window->IconLoaded = false;
  colIcons = std::move(loaded.colIcons);
  loaded.colIcons.Clear();
  for (auto& [kind, window] : loaded.singles_) singles_[kind] = window;
  loaded.singles_.clear();
  for (const auto& entry : colIcons) Attach(*entry.Window);
  for (auto& [kind, window] : singles_) Attach(*window);
  Type = loaded.Type;
  LastMake = loaded.LastMake;
  DisplayType = loaded.DisplayType;
  KeptBeforeSections = std::move(loaded.KeptBeforeSections);
  KeptAfter = std::move(loaded.KeptAfter);
  loaded.KeptBeforeSections.clear();
  loaded.KeptAfter.clear();
}

// ---- logic groups ---------------------------------------------------------

LogicGroupsInfo Project::LogicGroupsForMake() const {
  // The groups in project order, as a loaded project rebuilds them from its
  // sequences' group numbers.
  LogicGroupsInfo info;
  info.Groups.resize(9);
  int32_t i = 0;
  for (const auto& entry : colIcons) {
    auto* seq = dynamic_cast<const LogicSequenceModule*>(entry.Window.get());
    if (seq == nullptr) continue;
    const int32_t group = seq->MyGroup();
    info.Sequences.push_back({group, i});
    if (group >= 1 && group <= 9) info.Groups[group - 1].push_back(i);
    ++i;
  }
  return info;
}

// ---- file names ---------------------------------------------------------------

std::string Project::DefaultProjectFolder() const {
  return HomeFolder + "/QLM Products/Corvane 700/Programs/";
}

std::string Project::TempMessageList() const { return ProgramFolder + "/tempfile.txt"; }

SaveNames Project::NamesFor(const std::string& fileName, FileOps& files) {
  const std::string folder = ProjectFiles::FolderPart(fileName);
  std::string file = ProjectFiles::FilePart(fileName);
  const bool typedQmx = file.size() > 4 && TextConv::UCase(file.substr(file.size() - 4)) == ".QMX";
  if (typedQmx) file.erase(file.size() - 4);
  SaveNames n;
  n.Base = folder + file;
  // A project file that exists keeps its name as it stands on disk: the name
  // given, or the one file whose name differs from the upper-case name only
  // in letter case. Only a new file takes the upper-case name.
  if (typedQmx && files.FileExists(ProjectFiles::Native(fileName)))
    n.Project = fileName;
  else
    n.Project = files.ResolveCase(folder + TextConv::UCase(file) + ".QMX");
  // The side files stand beside it under its name, again keeping the name of
  // one that exists.
  const std::string base = n.Project.substr(0, n.Project.size() - 4);
  n.Backup = files.ResolveCase(base + ".BAK");
  n.List = files.ResolveCase(base + ".TXT");
  n.Info = files.ResolveCase(base + ".inf");
  return n;
}

std::string Project::OutputBase(const std::string& fileName, FileOps& files) {
  const std::string project = NamesFor(fileName, files).Project;
  return project.substr(0, project.size() - 4);
}

// ---- text ---------------------------------------------------------------------

namespace {

// Appends text to out, with CR LF after it unless it ends with one.
void appendEnsured(std::string& out, const std::string& text) {
  out += text;
  if (text.size() < 2 || text.compare(text.size() - 2, 2, kCrLf) != 0) out += kCrLf;
}

}  // namespace

std::string Project::Build_Save_Text() const { return buildSaveText(nullptr); }

std::string Project::buildSaveText(std::vector<SectionSpan>* spans) const {
  // The sections first, so that the text is built in one buffer of its size.
  std::vector<std::string> sections;
  sections.reserve(colIcons.Count());
  std::size_t size = 64 + KeptBeforeSections.size();
  for (const auto& entry : colIcons) {
    sections.push_back(entry.Window->Data_Save());
    size += sections.back().size() + 2 * kCrLf.size();
  }
  for (const KeptText& kept : KeptAfter) size += kept.Text.size() + 2 * kCrLf.size();

  std::string t;
  t.reserve(size);
  t += "Save Format v.3.0" + kCrLf + kCrLf;
  if (!KeptBeforeSections.empty()) {
    appendEnsured(t, KeptBeforeSections);
    t += kCrLf;
  }
  if (spans) spans->clear();
  // The kept texts grouped once by the window they follow, each group in
  // the order read, so that every window finds its own at once.
  std::unordered_map<const ModuleWindow*, std::vector<std::size_t>> keptAfter;
  for (std::size_t i = 0; i < KeptAfter.size(); ++i)
    if (const std::shared_ptr<ModuleWindow> after = KeptAfter[i].After.lock()) keptAfter[after.get()].push_back(i);
  std::vector<bool> written(KeptAfter.size(), false);
  std::size_t k = 0;
  for (const auto& entry : colIcons) {
    const std::size_t begin = t.size();
    appendEnsured(t, sections[k]);
    std::string().swap(sections[k++]);
    if (spans) spans->push_back({entry.Window, begin, t.size()});
    t += kCrLf;
    const auto kept = keptAfter.find(entry.Window.get());
    if (kept == keptAfter.end()) continue;
    for (const std::size_t i : kept->second) {
      appendEnsured(t, KeptAfter[i].Text);
      t += kCrLf;
      written[i] = true;
    }
    keptAfter.erase(kept);
  }
  // The texts of windows no longer in the project, after the last section.
  for (std::size_t i = 0; i < KeptAfter.size(); ++i)
    if (!written[i]) {
      appendEnsured(t, KeptAfter[i].Text);
      t += kCrLf;
    }
  return t;
}

std::string Project::textAfterMake() {
  // The first save's text stands in ChangeSnapshot, its sections where the
  // spans say, as long as the same windows stand in the same order.
  const std::string& first = ChangeSnapshot;
  bool same = firstSaveSize_ == first.size() && firstSaveData_ == first.data() &&
              firstSaveSections_.size() == colIcons.Count();
  std::size_t i = 0;
  for (auto it = colIcons.begin(); same && it != colIcons.end(); ++it, ++i)
    same = firstSaveSections_[i].Window.lock() == it->Window &&
           firstSaveSections_[i].End <= first.size();
  if (!same) return buildSaveText(&firstSaveSections_);

  std::string t;
  t.reserve(first.size() + 256);
  std::size_t done = 0;
  std::vector<SectionSpan> spans;
  spans.reserve(firstSaveSections_.size());
  for (const SectionSpan& span : firstSaveSections_) {
    t.append(first, done, span.Begin - done);  // the text between the sections, as it was
    const std::size_t begin = t.size();
    const std::string_view saved = std::string_view(first).substr(span.Begin, span.End - span.Begin);
    appendEnsured(t, span.Window.lock()->Data_Save_After_Make(saved));
    spans.push_back({span.Window, begin, t.size()});
    done = span.End;
  }
  t.append(first, done, std::string::npos);
  firstSaveSections_ = std::move(spans);
  return t;
}

std::string Project::Build_Log_Info_Text() const {
  for (const auto& entry : colIcons) {
    if (entry.Window->Kind != ModuleKind::QMX70) continue;
    auto* logger = dynamic_cast<LoggerInfoSource*>(entry.Window.get());
    return (logger ? logger->QMX70Info() : std::string()) + kCrLf;
  }
  return "";
}

// ---- saving ---------------------------------------------------------------------

SaveResult Project::SaveProjectFiles(
    const std::function<bool()>& confirmOverwrite,
    const std::function<bool(const std::string& file)>& confirmListReplace) {
  SaveNames names;
  bool exists = false;
  if (SaveResult r = takeSaveNames(names, exists); !r.Ok()) return r;
  if (names.Project != ProjectFileName && exists && confirmOverwrite && !confirmOverwrite())
    return SaveResult{true, {}};

  FileTransaction tx(FileLayer());
  std::string text;
  SaveResult r = stageFiles(names, exists, StageOptions{}, tx, text);
  if (!r.Ok()) return r;
  if (FileError e = tx.Commit()) return SaveResult{false, e};
  if (KeepReplaced) KeepReplaced->Adopt(tx);
  else tx.Finish();
  SaveCommitted(std::move(text));
  // The data logger's message list follows the project to its name once the
  // project's own files are in place.
  if (ModuleWindow* logger = loggerWindow())
    if (FileError e = carryMessageList(*logger, names.List, confirmListReplace))
      return SaveResult{false, e};
  return {};
}

SaveResult Project::takeSaveNames(SaveNames& names, bool& exists) {
  TmpOldFileName = ProjectPath;
  if (DialogFileName.empty()) return SaveResult{false, FileError{52, "Bad file name or number"}};
  names = NamesFor(DialogFileName, FileLayer());
  ProjectPath = names.Base;
  DialogFileName = names.Project;
  exists = FileLayer().FileExists(ProjectFiles::Native(names.Project));
  return {};
}

SaveResult Project::BeginDeferredSave(FileTransaction& tx) {
  SaveNames names;
  bool exists = false;
  if (SaveResult r = takeSaveNames(names, exists); !r.Ok()) return r;
  if (exists)
    if (FileError e = stageBackup(names, tx, FileTransaction::Durability::SyncedMeanwhile))
      return SaveResult{false, e};
  SaveCommitted(buildSaveText(&firstSaveSections_));
  return {};
}

SaveResult Project::StageDeferredSave(FileTransaction& tx) {
  const SaveNames names = NamesFor(DialogFileName, FileLayer());
  if (FileError e = tx.Stage(names.Project, ChangeSnapshot + kCrLf)) return SaveResult{false, e};
  return {};
}

SaveResult Project::StageSave(FileTransaction& tx, std::string& text, bool reuseFirstSave) {
  if (DialogFileName.empty()) return SaveResult{false, FileError{52, "Bad file name or number"}};
  const SaveNames names = NamesFor(DialogFileName, FileLayer());
  StageOptions options;
  options.Backup = false;
  options.ReuseLastSave = reuseFirstSave;
  return stageFiles(names, false, options, tx, text);
}

void Project::SaveCommitted(std::string text) {
  ProjectFileName = NamesFor(DialogFileName, FileLayer()).Project;
  ChangeSnapshot = std::move(text);
  firstSaveSize_ = ChangeSnapshot.size();
  firstSaveData_ = ChangeSnapshot.data();
}

ModuleWindow* Project::loggerWindow() const {
  for (const auto& entry : colIcons)
    if (entry.Window->Kind == ModuleKind::QMX70) return entry.Window.get();
  return nullptr;
}

SaveResult Project::stageFiles(const SaveNames& names, bool exists, const StageOptions& options,
                               FileTransaction& tx, std::string& text) {
  auto failed = [](FileError e) { return SaveResult{false, std::move(e)}; };
  if (options.Backup && exists)
    if (FileError e = stageBackup(names, tx, FileTransaction::Durability::Synced)) return failed(e);

  // The file is the text and a final CR LF, written from the one buffer.
  text = options.ReuseLastSave ? textAfterMake() : buildSaveText(&firstSaveSections_);
  firstSaveSize_ = static_cast<std::size_t>(-1);  // valid again once committed
  text += kCrLf;
  const FileError e = tx.Stage(names.Project, text);
  text.resize(text.size() - kCrLf.size());
  if (e) return failed(e);
  if (loggerWindow() == nullptr) return {};
  if (FileError e = tx.Stage(names.Info, Build_Log_Info_Text() + kCrLf)) return failed(e);
  return {};
}

FileError Project::stageBackup(const SaveNames& names, FileTransaction& tx,
                               FileTransaction::Durability durability) const {
  std::string old;
  if (!FileLayer().ReadWhole(ProjectFiles::Native(names.Project), old)) return ProjectFiles::ErrorFrom(EACCES);
  // The backup holds the lines the loader reads: the file's old
  // end-of-file mark is no line of it.
  TextConv::DropEndOfFileMark(old);
  return tx.Stage(names.Backup, ProjectFiles::NonEmptyLines(old), durability);
}

FileError Project::carryMessageList(ModuleWindow& logger, const std::string& list,
                                    const std::function<bool(const std::string&)>& confirmListReplace) {
  // The list is where the load or the last save put it (the per-user
  // temporary list while the project has no file), whatever dots the
  // project's name holds; it moves to the new name with everything it holds.
  const std::string oldList = TempFileName.empty() ? TempMessageList() : TempFileName;
  TmpOldFileName = oldList;
  const auto* source = dynamic_cast<const LoggerInfoSource*>(&logger);
  const bool editorOpen = source != nullptr && source->MessageEditorShown();
  FileOps& files = FileLayer();
  const std::string oldFile = ProjectFiles::Native(files.ResolveCase(oldList));
  const std::string target = ProjectFiles::Native(files.ResolveCase(list));
  const bool same = files.SameFile(oldFile, target);
  const bool oldExists = files.FileExists(oldFile);
  const bool targetExists = files.FileExists(target);

  // A file of the new name that is not the project's list is replaced only
  // when the user agrees; otherwise the list stays where it was.
  const bool haveList = editorOpen || oldExists;
  if (!same && targetExists && haveList && !(confirmListReplace && confirmListReplace(target))) {
    if (logger.Visible || editorOpen) logger.Unload(1);
    return {};
  }

  TempFileName = list;
  // Closing the logger's window has an open message editor write its list,
  // now under the new name.
  if (logger.Visible || editorOpen) logger.Unload(1);
  if (editorOpen || same) return {};
  if (oldExists) {
    std::string content;
    if (!files.ReadWhole(oldFile, content)) return ProjectFiles::ErrorFrom(EACCES);
    return ProjectFiles::WriteWhole(target, ProjectFiles::NonEmptyLines(content), files);
  }
  // A new list is started only where there is none.
  if (!targetExists) return ProjectFiles::WriteWhole(target, "1, Default" + kCrLf, files);
  return {};
}

}  // namespace qmx
