// The project document: what a .QMX file holds and what the make needs,
// with no window. It owns the module windows in insertion order (colIcons,
// the order of saving, making, printing and finding), the kept window of
// every single-instance kind, the logic groups, the project type, the file
// names with their rules, the listings switch and the results of the last
// make, which the next save writes.
//
// Load, save and make work on a Project; the project window (frmProject)
// shows one and adds the prompts, menus and icons.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/ProjectType.h"
#include "image/LogicTable.h"
#include "project/LogicGroupSet.h"
#include "project/ModuleCollection.h"
#include "project/ModuleKind.h"
#include "project/ProjectFiles.h"

namespace qmx {

class ModuleWindow;

// The results of the last make, saved in the master's and the Always
// window's sections and read back when a project is loaded. Sums are kept
// wide so that no image can overflow them.
struct MakeRecord {
  int64_t pgmchecksum = 0;
  int64_t memchecksum = 0;
  std::string compiletimestamp = "none";
};

// The names a save of a project file writes, from the name it was given.
// A new project file is named in upper case; a file that exists (under the
// name given, or under the upper-case name in other letter case) keeps its
// name as it stands on disk, so no second file differing only in letter
// case is made. The side files take the project file's name.
struct SaveNames {
  std::string Base;     // folder and file part as given, without ".QMX"
  std::string Project;  // the project file: folder, file part, ".QMX"
  std::string Backup;   // the project file's name with ".BAK"
  std::string List;     // the data logger's message list, ".TXT"
  std::string Info;     // the data logger's info file, ".inf"
};

// What a save came to: written, declined at the overwrite question, or
// failed with the error to show.
struct SaveResult {
  bool Declined = false;
  FileError Error;
  bool Ok() const { return !Declined && !Error; }
};

class Project {
 public:
  Project();
  ~Project();
  Project(const Project&) = delete;
  Project& operator=(const Project&) = delete;

  // ---- modules ------------------------------------------------------------
  ModuleCollection colIcons;
  // Numbers the "L" keys; only grows during a run.
  int16_t WindowCounter = 0;
  // The kept window of a single-instance kind (master, Always, QMX60, QMX65,
  // QMX66, QMX99, QMX70, QMX80), or nullptr. A load replaces the kept
  // objects of the kinds the file holds.
  std::shared_ptr<ModuleWindow> SingleWindow(ModuleKind kind) const;
  void SetSingleWindow(ModuleKind kind, std::shared_ptr<ModuleWindow> window);
  // The master window, or nullptr before the first load.
  ModuleWindow* Master() const;
  // Makes window a module of this project: it answers for its project
  // through this document from now on.
  void Attach(ModuleWindow& window);
  // Replaces the modules, singles, type and last make with those of a
  // document the loader filled, and attaches every window to this one.
  void AdoptLoaded(Project& loaded);

  // ---- logic groups ---------------------------------------------------------
  LogicGroupSet LogicGroups;
  // The logic sequences and their groups as the allocator reads them: the
  // sequences in project order with their group numbers.
  LogicGroupsInfo LogicGroupsForMake() const;

  // ---- project-wide values ------------------------------------------------
  // The tool's version text, "v" major "." minor revision ("v5.44"); the
  // memory image starts with it as a number.
  std::string ToolVersion;
  ProjectType Type = ProjectType::Qmx710;
  // Kind of graphical display in the project.
  int16_t DisplayType = 0;
  // The make writes the listings (.ASM, .SRC, .HDR, .MAP, .OBJ) too.
  bool ListingsOn = false;
  // The results of the last make.
  MakeRecord LastMake;
  // The header text of the last make.
  std::string Header;

  // ---- file names ---------------------------------------------------------
  // The file dialog's file name: the file the loader reads, the save writes
  // and the make names its output after.
  std::string DialogFileName;
  // The name proposed in every Save box.
  std::string ProjectPath;
  // The file the project was last loaded from or saved to; "" when new.
  std::string ProjectFileName;
  // The dialog's file name at the last call of the loader.
  std::string LastLoadName;
  // -1 until the first load.
  int16_t FirstLoadPending = -1;
  // The project text at the last load or save; the project has changed when
  // Build_Save_Text differs from it.
  std::string ChangeSnapshot;
  // 1 while Save As runs.
  int16_t SaveAsActive = 0;
  // The project file's path without its extension, set by the make; the
  // program and memory images and the listings are named after it.
  std::string BaseFile;
  // The data logger's message-list file names (current and previous).
  std::string TempFileName;
  std::string TmpOldFileName;
  // The user's home folder, under which the default project folder lies
  // ("QLM Products/Corvane 700/Programs"), and the program's folder, which
  // holds the data logger's temporary message list. Set from $HOME.
  std::string HomeFolder;
  std::string ProgramFolder;
  // The default project folder, with its trailing separator.
  std::string DefaultProjectFolder() const;
  // The program folder's temporary message list.
  std::string TempMessageList() const;
  // The names a save to fileName writes: the folder part as given, the file
  // part in upper case with ".QMX" (a typed ".qmx" in any case is not
  // doubled), unless a project file of that name exists in other letter
  // case, whose name is kept (see SaveNames). What exists is asked of files.
  static SaveNames NamesFor(const std::string& fileName, FileOps& files = FileOps::Real());
  // The base name of the make's outputs for the project file fileName: the
  // name NamesFor gives the project file, without its ".QMX".
  static std::string OutputBase(const std::string& fileName, FileOps& files = FileOps::Real());

  // ---- text kept as read ----------------------------------------------------
  // Text the loader found outside every section it reads (the sections of
  // module kinds of another version of the tool), kept line for line and
  // written back where it stood: before the first section, or after the
  // section of the window it followed. Text whose window was deleted is
  // written after the last section.
  struct KeptText {
    std::weak_ptr<ModuleWindow> After;
    std::string Text;  // CR LF lines
  };
  std::string KeptBeforeSections;
  std::vector<KeptText> KeptAfter;

  // ---- text ---------------------------------------------------------------
  // The project file text: "Save Format v.3.0", an empty line, and every
  // module's section followed by an empty line, with the kept text in its
  // places.
  std::string Build_Save_Text() const;
  // The data logger's .inf text, "" without a data logger.
  std::string Build_Log_Info_Text() const;
  // True when the project text differs from the last load or save.
  bool Changed() const { return Build_Save_Text() != ChangeSnapshot; }

  // ---- saving -------------------------------------------------------------
  // Writes the project to DialogFileName's save names: the earlier file
  // first to its .BAK, then the project file, then the data logger's side
  // files. Takes ProjectPath and DialogFileName to the new names first;
  // ProjectFileName and ChangeSnapshot change only once the project file is
  // written. confirmOverwrite, when given, is asked before an existing file
  // other than the project's own is replaced; false declines the save. The
  // project file, its .BAK and the info file are written all or none: a
  // failed step leaves every file as it was. The logger's message list then
  // follows the project to its name.
  // confirmListReplace is asked before the data logger's message list
  // replaces a file of the list's new name that is not the project's list;
  // without it, or when it answers false, that file stays and the list
  // stays where it was.
  SaveResult SaveProjectFiles(
      const std::function<bool()>& confirmOverwrite = {},
      const std::function<bool(const std::string& file)>& confirmListReplace = {});

  // The file steps saves take (the real file system when null): every
  // read, test and write of a save, the data logger's message list
  // included, goes through them.
  FileOps* Files = nullptr;
  FileOps& FileLayer() const { return Files ? *Files : FileOps::Real(); }
  // While set, a save keeps the files it replaced aside in this
  // transaction instead of deleting them, so that whoever set it (the make)
  // can put them back.
  FileTransaction* KeepReplaced = nullptr;

  // The make's second save: stages the project file to DialogFileName's
  // name (and the data logger's info file) in tx without a backup, so that
  // the .BAK keeps the file as it was before the make. text receives the
  // project text; after tx is committed, SaveCommitted(text) records it.
  // With reuseFirstSave, which the make asks for only when nothing but the
  // make ran since its first save (no window could be edited), the text is
  // the first save's with each window's section as Data_Save_After_Make
  // gives it; the text is built afresh when the first save's text is not
  // at hand (the windows changed, or ChangeSnapshot is another text).
  SaveResult StageSave(FileTransaction& tx, std::string& text, bool reuseFirstSave = false);
  void SaveCommitted(std::string text);

  // The make's first save when the project file itself is written only if
  // the make stops after the save (see MakeDriver::DeferFirstSave): takes
  // the names as SaveProjectFiles does, stages the earlier file's .BAK in tx
  // (flushed while the make goes on), builds the project text and records
  // it as saved (SaveCommitted). StageDeferredSave then stages that text as
  // the project file in tx. Not for a project with a data logger, whose
  // side files go with every save.
  bool DeferredSaveAllowed() const { return loggerWindow() == nullptr; }
  SaveResult BeginDeferredSave(FileTransaction& tx);
  SaveResult StageDeferredSave(FileTransaction& tx);

 private:
  struct StageOptions {
    bool Backup = true;          // the earlier file to the .BAK
    bool ReuseLastSave = false;  // the text from the last save's (see StageSave)
  };
  // Where a window's section stands in a project text.
  struct SectionSpan {
    std::weak_ptr<ModuleWindow> Window;
    std::size_t Begin = 0;
    std::size_t End = 0;
  };
  // The project text; spans, when given, receive where each window's
  // section stands in it.
  std::string buildSaveText(std::vector<SectionSpan>* spans) const;
  // The text of the make's second save from the first's (see StageSave).
  std::string textAfterMake();
  // The sections of the text last saved, and its size and place, which the
  // text in ChangeSnapshot must have for them to apply (size npos while a
  // save is under way).
  std::vector<SectionSpan> firstSaveSections_;
  std::size_t firstSaveSize_ = static_cast<std::size_t>(-1);
  const char* firstSaveData_ = nullptr;
  // The first steps of every save: DialogFileName's save names, which
  // ProjectPath and DialogFileName take; exists tells whether the project
  // file is there already.
  SaveResult takeSaveNames(SaveNames& names, bool& exists);
  FileError stageBackup(const SaveNames& names, FileTransaction& tx,
                        FileTransaction::Durability durability) const;
  SaveResult stageFiles(const SaveNames& names, bool exists, const StageOptions& options,
                        FileTransaction& tx, std::string& text);
  ModuleWindow* loggerWindow() const;
  // Moves the data logger's message list to the project's list name.
  FileError carryMessageList(ModuleWindow& logger, const std::string& list,
                             const std::function<bool(const std::string&)>& confirmListReplace);

  std::map<ModuleKind, std::shared_ptr<ModuleWindow>> singles_;
};

}  // namespace qmx
