// The project window: the tool's start-up form, the window over one project
// document (Project). It shows an icon for each module of the document on
// its work area and holds the file commands with their questions, the
// recent-file list and the menus of the main window. The document's state
// is reached through Doc(); the members named after it (colIcons, the file
// names, the logic groups) are views onto the document, not copies.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "image/LogicTable.h"
#include "project/ModuleWindow.h"
#include "project/Project.h"
#include "workspace/ModuleFactory.h"
#include "base/forms/Form.h"

namespace qmx {

class MakeDriver;
class ProjectMakeHost;
class ListingViews;
class frmFind;
class frmPrint;

class frmProject : public Form {
  // The document comes first: the members that view it are bound to it.
  Project doc_;

 public:
  frmProject();
  ~frmProject() override;

  // ---- versions ---------------------------------------------------------
  // "v" major "." minor revision: "v5.44".
  std::string& ToolVersion;
  // The controller firmware the tool goes with.
  std::string BiosVersion;

  // ---- the document -----------------------------------------------------
  Project& Doc() { return doc_; }
  const Project& Doc() const { return doc_; }
  // The project type: 101, 7 or 0.
  int16_t ProjectType() const { return StoredCode(doc_.Type); }

  // -1 while the project-type switch runs the loader in its type-change mode.
  int16_t projectchanged = 0;
  // 1 from a load of the built-in new project until the next file load.
  int16_t initializingnewprojectfile = 0;
  // Set to 0 by every project-type change.
  int16_t j1939 = 0;
  // The header text of the last make.
  std::string& Header;
  // The project file's path without extension, set by the make.
  std::string& BaseFile;
  // The project text last shown by the listings' "Current .qmx File" view.
  std::string SavFil;
  // Set by the data logger: the message editor does not read its file.
  int16_t NoOpen = 0;
  // The data logger's message-list file names (current and previous).
  std::string& TempFileName;
  std::string& TmpOldFileName;

  // ---- the project ------------------------------------------------------
  ModuleCollection& colIcons;
  // Numbers the "L" keys; only grows during a run.
  int16_t& WindowCounter;
  // The point of the last mouse-down on the work area (twips).
  float NewIconLeft = 0;
  float NewIconTop = 0;
  // The icon whose icon menu was opened last.
  int16_t MenuIconIndex = 0;
  // The key (Tag) of each icon of the IconObj array, by index.
  std::map<int, std::string> IconTag;

  // The kept window of a single-instance kind (master, Always, QMX60, QMX65,
  // QMX66, QMX99, QMX70, QMX80). A successful load replaces the kept
  // objects of the kinds the file holds, so reach them through here.
  std::shared_ptr<ModuleWindow> SingleWindow(ModuleKind kind);

  // ---- file-name state --------------------------------------------------
  // The file dialog's file name: the file the loader reads, the save writes
  // and the make names its output after.
  std::string& DialogFileName;
  // The name proposed in every Save box.
  std::string& ProjectPath;
  // The file the project was last loaded from or saved to; "" when new.
  std::string& ProjectFileName;
  // The dialog's file name at the last call of the loader.
  std::string& LastLoadName;
  // -1 until the first load.
  int16_t& FirstLoadPending;
  // The project text at the last load or save; the project has changed when
  // Build_Save_Text differs from it.
  std::string& ChangeSnapshot;
  // 1 while Save As runs.
  int16_t& SaveAsActive;
  // 0 normal pointer, 11 wait pointer.
  int MousePointer = 0;

  // The user's home folder, under which the default project folder lies
  // ("QLM Products/Corvane 700/Programs"), and the program's folder, which
  // holds the data logger's temporary message list. Set from $HOME.
  std::string& HomeFolder;
  std::string& ProgramFolder;
  // The default project folder, with its trailing separator.
  std::string DefaultProjectFolder() const { return doc_.DefaultProjectFolder(); }
  // The program folder's temporary message list.
  std::string TempMessageList() const { return doc_.TempMessageList(); }

  // ---- start-up and title -----------------------------------------------
  // Start-up: versions, type 101, the command-line file or the built-in new
  // project, the recent-file menu and the change snapshot.
  void Form_Load(const std::string& commandLine = "");
  // TypeWord " Corvane 700 Programming Tool " ToolVersion " [" FileName "]",
  // "New Project" standing for an empty FileName.
  std::string set_title_caption(const std::string& TypeWord, const std::string& FileName) const;

  // ---- adding modules ---------------------------------------------------
  // Makes an icon with Picture and caption Name at the last work-area click,
  // initialises Window and adds it to colIcons under "L" and the counter.
  void Add_Module_Window(std::shared_ptr<ModuleWindow> Window, const std::string& Picture,
                         const std::string& Name);
  void mnuAddLogic_Click();
  // Copies the logic sequence of the icon menu's icon to the clipboard.
  void mnuCopyLogicSequence_Click();
  // Adds a copy of the clipboard's logic sequence with the next "L" key and
  // its icon at the last work-area click.
  void mnuPasteLogicSequence_Click();

  // ---- icons and the work area --------------------------------------------
  void Centre_Icon_Label(Control& Label, Control& Icon);
  // The highest index of the IconObj array plus 1.
  int NextIconIndex() const;
  // True when icon Index shows the plain or a group's logic picture.
  bool Is_Logic_Icon(int16_t Index) const;

  // The last mouse-down on an icon, in the icon's own coordinates (twips),
  // and -1 from that mouse-down until a mouse-up on an icon.
  float DragOffsetX = 0;
  float DragOffsetY = 0;
  int16_t DragArmed = 0;

  // Mouse and focus events of the work area and its icons (Button 1 left,
  // 2 right; X and Y in twips in the receiving control's coordinates).
  void WorkArea_MouseDown(int Button, int Shift, float X, float Y);
  void WorkArea_GotFocus();
  void IconObj_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void IconObj_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void IconObj_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void IconObj_Click(int Index);
  void IconObj_DblClick(int Index);
  void IconLbl_Change(int Index);
  // Removes the module of icon MenuIconIndex, its icon and label, at once.
  void mnuDeleteIcon_Click();
  // Lays out the frame and the scroll bars for a client area of that many
  // pixels; the bars move the work area.
  void Form_Resize(int ScaleWidth, int ScaleHeight);
  void VScroll_Change();
  void HScroll_Change();
  // Pops up a hidden top-level menu ("mnuRightClick", "mnuIconRightClick")
  // at the pointer and returns when it closed (set by the view; the default
  // only records the request).
  std::function<void(const std::string& menu)> PopupMenu;
  std::string LastPopupMenu;

  // ---- work-area menu ---------------------------------------------------
  // Enables the add items for the project as it stands.
  void Prepare_Add_Menu();
  // The click of an add item other than "Add Logic Sequence".
  void Add_Menu_Item_Click(const std::string& Item);

  // ---- logic groups -----------------------------------------------------
  LogicGroupSet& LogicGroups;
  static int32_t Get_MAX_GROUPS() { return LogicGroupSet::MaxGroups; }
  // Group Index's members in joining order; std::out_of_range outside 1 to 9.
  const std::vector<LogicGroupSet::Member>& get_group(int32_t Index) const;
  // Moves icon MenuIconIndex into group Group (leaving its old group first).
  void Add_Icon_To_Group(int16_t Group);
  // Takes icon MenuIconIndex out of its group.
  void Remove_Icon_From_Group();
  // Draws the connector lines of every group's chain.
  void Draw_Group_Lines();
  // Empties all groups and unloads their lines.
  void Reset_Groups();
  // The logic sequences and groups as the allocator reads them.
  LogicGroupsInfo Logic_Groups_Info() const;

  // ---- project type -----------------------------------------------------
  void Switch_Project_Type(int16_t Type);

  // ---- loading and saving -----------------------------------------------
  // The built-in new project.
  static const std::string& NewProjectTemplate();
  // Loads the built-in project ("New") or the file DialogFileName names
  // ("All"); -1 when given up at the save prompt. A file that cannot be read
  // or is refused leaves the open project, its names and title as they were
  // and tells the user why.
  int Load_Project_File(std::string& Mode);
  // The project file text of the current project.
  std::string Build_Save_Text() const { return doc_.Build_Save_Text(); }
  // The data logger's .inf text, "" without a data logger.
  std::string Build_Log_Info_Text() const { return doc_.Build_Log_Info_Text(); }
  // Writes the project to DialogFileName: -1 when written, 0 when the user
  // declined to overwrite, the name was empty or the write failed.
  int Save_Project_File();
  static int Test_If_File_Exists(const std::string& FileName);
  int Test_If_Dir_Exists(const std::string& Folder);
  void Create_Folder_Path(const std::string& Path);
  std::string MyProject_defaultfile();

  // ---- file commands ----------------------------------------------------
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuFileRestore_Click();
  void mnuFileSave_Click();
  void mnuFileSaveAs_Click();
  void mnuFileExit_Click();
  // Reads a memory image file (.IMF or .MEM) back into the master's channel
  // settings.
  void mnuFileLoadMemFile_Click();
  void mnuQuickFile_Click(int Index);
  void Update_Recent_Files();
  // The project window's unload: asks to save a changed project; Cancel 1
  // keeps the window open.
  void Close_Check(int& Cancel);
  // Ends the tool (set by the application; the default only records it).
  std::function<void()> EndTool;
  bool ToolEnded = false;

  // ---- make -------------------------------------------------------------
  // The make's entry point (Make > Compile).
  void mnuMakeCompile_Click();
  // The make itself (set by the make driver).
  std::function<void()> Make;
  // The make driver behind Make, the listings menu, and the find and print
  // dialogs (created with the window, the dialogs on first use).
  std::unique_ptr<MakeDriver> Maker;
  std::unique_ptr<ProjectMakeHost> makeHost_;
  std::unique_ptr<ListingViews> Listings;
  frmFind& FindWindow();
  frmPrint& PrintWindow();
  // Replace All is refused while a make runs.
  void SetFindReplaceAllowed(bool allowed);

  // ---- about ------------------------------------------------------------
  int aboutqlm();
  void mnuAbout_Click();

  // Keyboard shortcuts of menu items, by control name ("mnuFileNew" ->
  // "Ctrl+N"), for the view to bind.
  std::map<std::string, std::string> Shortcuts;

 private:
  void buildMenus();
  void buildWorkArea();
  void registerHandlers();
  Control& addMenu(const std::string& name, const std::string& caption,
                   const std::string& parent, int index = -1,
                   const std::string& shortcut = "");
  bool saveBox();
  void makeIcons();
  // Joins icon MenuIconIndex, which is in no group, to the end of a group
  // (1 to 9; nothing for another number) without drawing the lines.
  void joinGroup(int16_t Group);
  void hideAllIcons();
  std::string masterPicture() const;
  void updateTypeChecks();
  void loadFailed(const std::string& message);

  void wireMake();

  std::unique_ptr<frmFind> find_;
  std::unique_ptr<frmPrint> print_;
  bool replaceAllowed_ = true;
  bool ending_ = false;
};

}  // namespace qmx
