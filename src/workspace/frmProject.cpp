/*
 * Runs the main project window. It builds the menus and a scrollable work area, and shows each
 * module window of the project as an icon image IconObj(i) with a label IconLbl(i) at the same
 * index. IconTag[i] holds the key under which colIcons keeps that icon's window. Double-click,
 * drag, delete, copy and the logic-group commands all find the window through it. The project's
 * own state lives in doc_, and the constructor binds the public reference members to doc_'s
 * fields. Load_Project_File reads a file or the built-in template through ProjectLoader, adopts
 * the result and rebuilds the icons. A project counts as changed when Build_Save_Text differs from
 * ChangeSnapshot.
 */
#include "workspace/frmProject.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "image/MemImage.h"
#include "image/MemImport.h"
#include "logic/LogicClipboard.h"
#include "logic/frmObjAlwaysBubble.h"
#include "logic/frmObjLogicSeq.h"
#include "modules/master/frmObjQMX10.h"
#include "workspace/AddMenu.h"
#include "workspace/IconDrag.h"
#include "workspace/ListingViews.h"
#include "workspace/MakeDriver.h"
#include "project/ProjectFiles.h"
#include "workspace/ProjectLoader.h"
#include "workspace/ProjectMakeHost.h"
#include "workspace/RecentFiles.h"
#include "base/forms/Platform.h"
#include "workspace/frmAbout.h"
#include "workspace/frmFind.h"
#include "workspace/frmPrint.h"
#include "workspace/frmProgress.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

namespace {

// Lines of the new-project text end in CR LF.
const std::string kCrLf = "\r\n";
const char* const kSaveFilter = "Text files (*.qmx)|*.qmx";
// Opening also offers all files; saving offers only .qmx.
const char* const kOpenFilter = "Text files (*.qmx)|*.qmx| All Files (*.*)|*.*";
const char* const kChangedQuestion =
    "The project has changed, would you like to save it before exiting?";

// Icon pictures are 40 x 40 pixels; labels are sized by the view, estimated
// here from their text so that they can be centred before a view exists.
constexpr int kIconSize = 600;
// Example: the label "Master" has 6 characters and is estimated at 630 twips wide.
constexpr int kLabelCharWidth = 105;
constexpr int kLabelHeight = 240;

// The place of an icon, in whole twips, from a module's stored place. A
// file may hold any single there; a place far beyond any screen stands at
// the edge of a range in which the icon's label can still be centred on it,
// and the stored place itself is kept and saved as it was.
int IconPlace(float twips) {
  // 2^30 is exact as a float and well within int range, so the clamped value always converts.
  constexpr float kEdge = 1 << 30;
  // NaN would pass std::clamp unchanged and has no int value, so it is mapped to 0 first. A stored
  // place of 1e12 becomes 1073741824.
  if (std::isnan(twips)) return 0;
  return static_cast<int>(std::clamp(twips, -kEdge, kEdge));
}

}  // namespace

frmProject::frmProject()
    : Form("frmProject"),
      ToolVersion(doc_.ToolVersion),
      Header(doc_.Header),
      BaseFile(doc_.BaseFile),
      TempFileName(doc_.TempFileName),
      TmpOldFileName(doc_.TmpOldFileName),
      colIcons(doc_.colIcons),
      WindowCounter(doc_.WindowCounter),
      DialogFileName(doc_.DialogFileName),
      ProjectPath(doc_.ProjectPath),
      ProjectFileName(doc_.ProjectFileName),
      LastLoadName(doc_.LastLoadName),
      FirstLoadPending(doc_.FirstLoadPending),
      ChangeSnapshot(doc_.ChangeSnapshot),
      SaveAsActive(doc_.SaveAsActive),
      HomeFolder(doc_.HomeFolder),
      ProgramFolder(doc_.ProgramFolder),
      LogicGroups(doc_.LogicGroups) {
  // The menus and the work area are built before the handlers that name their controls are
  // registered and the make is wired. The title starts as a new QMX710 project.
  BiosVersion = "v5.06";
  Width = 12000;
  Height = 9000;
  buildMenus();
  buildWorkArea();
  registerHandlers();
  wireMake();
  Caption = set_title_caption("QMX710", "");
}

frmProject::~frmProject() = default;

// ---- project-wide values ------------------------------------------------

std::shared_ptr<ModuleWindow> frmProject::SingleWindow(ModuleKind kind) {
  // Each such kind has one window for the whole project. It is created on the first request and
  // kept in doc_, so adding it again reuses the same window.
  std::shared_ptr<ModuleWindow> w = doc_.SingleWindow(kind);
  if (!w) {
    w = CreateModuleWindow(kind);
    doc_.SetSingleWindow(kind, w);
  }
  return w;
}

// ---- title and about ----------------------------------------------------

std::string frmProject::set_title_caption(const std::string& TypeWord,
                                          const std::string& FileName) const {
  // An empty FileName shows "[New Project]" in the brackets.
  return TypeWord + " Corvane 700 Programming Tool " + ToolVersion + " [" +
         (FileName.empty() ? std::string("New Project") : FileName) + "]";
}

// The About box is shown modal, and the result is always 0.
int frmProject::aboutqlm() {
  frmAbout about;
  about.SetVersions(ProjectType(), ToolVersion, BiosVersion);
  about.Show(true);
  return 0;
}

void frmProject::mnuAbout_Click() { aboutqlm(); }

// ---- form layout --------------------------------------------------------

Control& frmProject::addMenu(const std::string& name, const std::string& caption,
                             const std::string& parent, int index,
                             const std::string& shortcut) {
  Control& c = Add(ControlKind::MenuItem, name, index);
  c.Caption = caption;
  c.Container = parent;
  // A shortcut is recorded, under the item's name, only when one is given.
  if (!shortcut.empty()) Shortcuts[name] = shortcut;
  return c;
}

void frmProject::buildMenus() {
  // File
  addMenu("mnuFile", "&File", "");
  addMenu("mnuFileNew", "&New", "mnuFile", -1, "Ctrl+N");
  addMenu("mnuFileOpen", "&Open", "mnuFile", -1, "Ctrl+O");
  addMenu("mnuFileRestore", "&Restore BAK File", "mnuFile");
  addMenu("mnuline0", "-", "mnuFile");
  addMenu("mnuFileSave", "&Save", "mnuFile", -1, "Ctrl+S");
  addMenu("mnuFileSaveAs", "Save &As", "mnuFile");
  addMenu("mnuline1", "-", "mnuFile");
  addMenu("mnuFileLoadMemFile", "&Load Mem File", "mnuFile");
  addMenu("mnuline2", "-", "mnuFile");
  addMenu("mnuPrint", "&Print", "mnuFile", -1, "Ctrl+P");
  addMenu("mnuline3", "-", "mnuFile");
  // The recent-file items form a control array indexed 0 to Count - 1. They stay hidden until
  // Update_Recent_Files gives them a file.
  for (int i = 0; i < RecentFiles::Count; ++i) {
    Control& q = addMenu("mnuQuickFile", RecentFiles::Caption(i, ""), "mnuFile", i);
    q.Visible = false;
  }
  addMenu("mnuline4", "-", "mnuFile");
  addMenu("mnuFileExit", "E&xit", "mnuFile");

  // Edit
  addMenu("mnuEdit", "&Edit", "");
  addMenu("mnuEditFind", "&Find", "mnuEdit", -1, "Ctrl+F");
  addMenu("mnuEditReplace", "&ReplaceAll", "mnuEdit", -1, "Ctrl+R");

  // Project type
  addMenu("project", "&Project", "");
  addMenu("qmx7", "&QMX707", "project");
  addMenu("qmx710", "&QMX710", "project");

  // Compile
  addMenu("mnuCompile", "&Compile", "");
  addMenu("mnuMakeCompile", "&Make", "mnuCompile", -1, "Ctrl+M");

  // Listings, hidden until the access word is typed on the work area.
  Control& view = addMenu("mnuView", "&View", "");
  // Password_Change (see wireMake) is how this menu is reached.
  view.Visible = false;
  addMenu("mnuViewHeader", "Header Listing", "mnuView");
  addMenu("mnuViewHiCode", "Code Listing", "mnuView");
  addMenu("mnuViewLoCode", "Assembly Listing", "mnuView");
  addMenu("mnuViewMemMap", "Memory Map", "mnuView");
  addMenu("mnuViewMemHex", "Memory Hex Listing", "mnuView");
  addMenu("mnuViewPgmHex", "Program Hex Listing", "mnuView");
  addMenu("mnuViewSaveFile", "Current .qmx File", "mnuView");

  // Help
  addMenu("mnuHelp", "&Help", "");
  addMenu("mnuAbout", "&About", "mnuHelp");

  // Work-area menu, shown as a pop-up on a right-button press.
  Control& rc = addMenu("mnuRightClick", "RightClick", "");
  rc.Visible = false;
  // The heading lines of the pop-up are disabled, so they cannot be chosen.
  addMenu("mnuAddApp", "----Application Features----", "mnuRightClick").Enabled = false;
  addMenu("mnuAddLogic", "Add Logic Sequence", "mnuRightClick");
  addMenu("mnuAddQMX66", "Add Virtual Display", "mnuRightClick");
  addMenu("mnuAddQMX99", "Add Application Simulator", "mnuRightClick");
  addMenu("mnuAddIO", "----IO Modules----", "mnuRightClick").Enabled = false;
  addMenu("mnuAddQMX10to10", "Add QMXMaster to QMXMaster", "mnuRightClick");
  addMenu("mnuAddQMX722", "Add QMX722", "mnuRightClick");
  addMenu("mnuAddQMX725", "Add QMX725", "mnuRightClick");
  addMenu("mnuAddQMX741", "Add QMX741", "mnuRightClick");
  addMenu("mnuAddQMX745", "Add QMX745", "mnuRightClick");
  addMenu("mnuAddQMX750", "Add QMX750", "mnuRightClick");
  addMenu("mnuAddCommunications", "----Communications----", "mnuRightClick").Enabled = false;
  addMenu("mnuAddJ1939", "Add J1939", "mnuRightClick");
  addMenu("mnuAddRS232", "Add RS232 Input", "mnuRightClick");
  addMenu("mnuAddDisplays", "----Displays----", "mnuRightClick").Enabled = false;
  addMenu("mnuAddQMX61", "Add QMX61 (CAN or RS232)", "mnuRightClick");
  addMenu("mnuAddQMX62", "Add QMX62", "mnuRightClick");
  addMenu("mnuDash", "-", "mnuRightClick").Visible = false;
  addMenu("mnuPasteLogicSequence", "Paste Logic Sequence", "mnuRightClick").Visible = false;

  // Icon menu, shown as a pop-up on a right-button press on an icon.
  Control& ic = addMenu("mnuIconRightClick", "IconRightClick", "");
  ic.Visible = false;
  addMenu("mnuCopyLogicSequence", "Copy", "mnuIconRightClick");
  addMenu("mnuDeleteIcon", "Delete", "mnuIconRightClick");
  addMenu("mnuGroupDash", "-", "mnuIconRightClick");
  addMenu("mnuGroupRemove", "Remove from Group", "mnuIconRightClick");
  // The items are indexed 1 to 9. The handler passes that index as the group number.
  for (int g = 1; g <= 9; ++g)
    addMenu("mnuGroupAdd", "Add To Group " + std::to_string(g), "mnuIconRightClick", g);
}

void frmProject::buildWorkArea() {
  Control& border = Add(ControlKind::PictureBox, "BorderPic");
  border.Width = Width;
  border.Height = Height;
  border.BackColor = 0xC0C0C0;
  Control& work = Add(ControlKind::PictureBox, "WorkArea");
  work.Container = "BorderPic";
  work.Width = 19215;
  work.Height = 15375;
  Add(ControlKind::ScrollBar, "VScroll");
  Add(ControlKind::ScrollBar, "HScroll");

  // The access-word box for the listings menu, out of sight.
  Control& password = Add(ControlKind::TextBox, "Password");
  password.Container = "WorkArea";
  password.Top = -1000;

  // The module pictures the icons take over.
  std::vector<std::string> pictures{"imgBubble", "imgQMX7", "imgQMX10"};
  // The picture of each module kind is added after the three fixed ones. The Has check below adds
  // each name once.
  for (int k = 0; k < kModuleKindCount; ++k)
    pictures.push_back(KindInfo(static_cast<ModuleKind>(k)).Picture);
  for (const auto& p : pictures) {
    if (Has(p)) continue;
    Control& img = Add(ControlKind::Image, p);
    img.Container = "WorkArea";
    img.Picture = p;
    img.Visible = false;
  }
  // Group pictures 1 to 9. joinGroup gives a grouped icon the picture of its group's number.
  for (int g = 1; g <= 9; ++g) {
    Control& img = Add(ControlKind::Image, "imgBubbleGroup", g);
    img.Container = "WorkArea";
    img.Picture = "imgBubbleGroup" + std::to_string(g);
    img.Visible = false;
  }

  // The template of the logic groups' connector lines.
  Control& line = Add(ControlKind::LineShape, "GroupLine", 0);
  line.Container = "WorkArea";
  line.BorderWidth = 4;
  line.Visible = false;

  // The design-time icons of the Always and master windows; the first load
  // hides them.
  const char* tags[2] = {"Always", "QMX10"};
  const char* captions[2] = {"Always", "Master"};
  const char* pics[2] = {"imgAlways", "imgQMX10"};
  // Icon 0 is Always at Left 1200 and icon 1 is the master at Left 120, the places the new-project
  // text gives them. hideAllIcons only hides them, so later icons take indexes above them.
  for (int i = 0; i < 2; ++i) {
    Control& icon = Add(ControlKind::Image, "IconObj", i);
    icon.Container = "WorkArea";
    icon.Picture = pics[i];
    icon.Width = icon.Height = kIconSize;
    icon.Left = i == 0 ? 1200 : 120;
    icon.Top = 120;
    IconTag[i] = tags[i];
    Control& label = Add(ControlKind::Label, "IconLbl", i);
    label.Container = "WorkArea";
    label.Caption = captions[i];
    label.FontName = "Arial";
    label.FontSize = 9.75;
    Centre_Icon_Label(label, icon);
  }
}

void frmProject::registerHandlers() {
  On("mnuFileNew_Click", [this](EventArgs&) { mnuFileNew_Click(); });
  On("mnuFileOpen_Click", [this](EventArgs&) { mnuFileOpen_Click(); });
  On("mnuFileRestore_Click", [this](EventArgs&) { mnuFileRestore_Click(); });
  On("mnuFileSave_Click", [this](EventArgs&) { mnuFileSave_Click(); });
  On("mnuFileSaveAs_Click", [this](EventArgs&) { mnuFileSaveAs_Click(); });
  On("mnuFileExit_Click", [this](EventArgs&) { mnuFileExit_Click(); });
  On("mnuFileLoadMemFile_Click", [this](EventArgs&) { mnuFileLoadMemFile_Click(); });
  On("mnuQuickFile_Click", [this](EventArgs& e) { mnuQuickFile_Click(e.Index); });
  On("mnuAddLogic_Click", [this](EventArgs&) { mnuAddLogic_Click(); });
  // The control name is captured by value, so each menu item's handler keeps its own name.
  for (const auto& item : AddMenu::Items()) {
    const std::string control = item.Control;
    On(control + "_Click", [this, control](EventArgs&) { Add_Menu_Item_Click(control); });
  }
  On("WorkArea_MouseDown", [this](EventArgs& e) {
    WorkArea_MouseDown(e.Button, e.Shift, static_cast<float>(e.X), static_cast<float>(e.Y));
  });
  On("WorkArea_GotFocus", [this](EventArgs&) { WorkArea_GotFocus(); });
  On("IconObj_MouseDown", [this](EventArgs& e) {
    IconObj_MouseDown(e.Index, e.Button, e.Shift, static_cast<float>(e.X), static_cast<float>(e.Y));
  });
  On("IconObj_MouseMove", [this](EventArgs& e) {
    IconObj_MouseMove(e.Index, e.Button, e.Shift, static_cast<float>(e.X), static_cast<float>(e.Y));
  });
  On("IconObj_MouseUp", [this](EventArgs& e) {
    IconObj_MouseUp(e.Index, e.Button, e.Shift, static_cast<float>(e.X), static_cast<float>(e.Y));
  });
  On("IconObj_Click", [this](EventArgs& e) { IconObj_Click(e.Index); });
  On("IconObj_DblClick", [this](EventArgs& e) { IconObj_DblClick(e.Index); });
  On("IconLbl_Change", [this](EventArgs& e) { IconLbl_Change(e.Index); });
  On("mnuDeleteIcon_Click", [this](EventArgs&) { mnuDeleteIcon_Click(); });
  // e.Index is the group number, 1 to 9, from the mnuGroupAdd array.
  On("mnuGroupAdd_Click", [this](EventArgs& e) { Add_Icon_To_Group(static_cast<int16_t>(e.Index)); });
  On("mnuGroupRemove_Click", [this](EventArgs&) { Remove_Icon_From_Group(); });
  On("Form_Resize", [this](EventArgs& e) {
    Form_Resize(static_cast<int>(e.X), static_cast<int>(e.Y));
  });
  On("VScroll_Change", [this](EventArgs&) { VScroll_Change(); });
  On("VScroll_Scroll", [this](EventArgs&) { VScroll_Change(); });
  On("HScroll_Change", [this](EventArgs&) { HScroll_Change(); });
  On("HScroll_Scroll", [this](EventArgs&) { HScroll_Change(); });
  On("mnuCopyLogicSequence_Click", [this](EventArgs&) { mnuCopyLogicSequence_Click(); });
  On("mnuPasteLogicSequence_Click", [this](EventArgs&) { mnuPasteLogicSequence_Click(); });
  // 7 and 101 are the type codes that masterPicture and updateTypeChecks also test.
  On("qmx7_Click", [this](EventArgs&) { Switch_Project_Type(7); });
  On("qmx710_Click", [this](EventArgs&) { Switch_Project_Type(101); });
  On("mnuMakeCompile_Click", [this](EventArgs&) { mnuMakeCompile_Click(); });
  On("mnuAbout_Click", [this](EventArgs&) { mnuAbout_Click(); });
  // Close_Check sets cancel to 1 when the project must stay open, and e.Cancel then stops the
  // unload.
  On("Form_Unload", [this](EventArgs& e) {
    int cancel = 0;
    Close_Check(cancel);
    e.Cancel = cancel != 0;
  });
}

// ---- icons --------------------------------------------------------------

int frmProject::NextIconIndex() const { return HighestIndex("IconObj") + 1; }

void frmProject::Centre_Icon_Label(Control& Label, Control& Icon) {
  // Example: an icon at Left 120, 600 twips wide, with a 630-twip label puts the label at Left 120
  // + 300 - 315 = 105 and Top 120 + 600 + 30 = 750.
  Label.Width = static_cast<int>(Label.Caption.size()) * kLabelCharWidth;
  Label.Height = kLabelHeight;
  Label.Left = Icon.Left + Icon.Width / 2 - Label.Width / 2;
  Label.Top = Icon.Top + Icon.Height + 30;
}

void frmProject::hideAllIcons() {
  // Icons and labels are hidden, not removed, so their indexes stay in use.
  for (int i : ArrayIndexes("IconObj")) {
    Ctl("IconObj", i).Visible = false;
    if (Control* l = Find("IconLbl", i)) l->Visible = false;
  }
}

std::string frmProject::masterPicture() const {
  if (ProjectType() == 7) return "imgQMX7";
  if (ProjectType() == 101) return "imgQMX710";
  return "imgQMX10";
}

// Only windows whose IconLoaded is false get an icon. Setting it to true stops a second icon on a
// later call.
void frmProject::makeIcons() {
  for (const auto& entry : colIcons) {
    ModuleWindow& w = *entry.Window;
    if (w.IconLoaded) continue;
    const int h = NextIconIndex();
    Control& icon = Add(ControlKind::Image, "IconObj", h);
    Control& label = Add(ControlKind::Label, "IconLbl", h);
    icon.Container = label.Container = "WorkArea";
    icon.Width = icon.Height = kIconSize;
    label.FontName = "Arial";
    label.FontSize = 9.75;
    w.IconLoaded = true;

    const ModuleKindInfo* info = &KindInfo(w.Kind);
    std::string picture = info->Picture;
    // A fixed caption in the kind's info wins over the window's name when it is not empty.
    std::string caption = *info->IconCaption ? info->IconCaption : w.MyName;
    if (info->Kind == ModuleKind::Master) {
      picture = masterPicture();
      // The master's icon also sets the title from the project type.
      if (ProjectType() == 101) Caption = set_title_caption("QMX710", DialogFileName);
      else if (ProjectType() == 7) Caption = set_title_caption("QMX707", DialogFileName);
    } else if (info->Kind == ModuleKind::QMX80) {
      // The QMX80's caption and MyTag become "J1939" in a 101 project and "QMX80" otherwise. That
      // MyTag is also the icon's tag below.
      caption = ProjectType() == 101 ? "J1939" : "QMX80";
      w.MyTag = caption;
    } else if (info->Kind == ModuleKind::QMX70) {
      w.Tag = "QMX70";
    }
    icon.Picture = Has(picture) ? Ctl(picture).Picture : picture;
    label.Caption = caption;
    // Only kinds whose info asks for it get their label as DescPointer.
    if (info->LoaderSetsDescPointer) w.DescPointer = &label;
    IconTag[h] = w.MyTag;
    // The stored place is clamped only for showing; MyTop and MyLeft stay as read.
    icon.Top = IconPlace(w.MyTop);
    icon.Left = IconPlace(w.MyLeft);
    Centre_Icon_Label(label, icon);
    icon.Visible = label.Visible = true;
    // A sequence saved in a group joins it again, in project order. Its
    // icon is new, so it is in no group yet; the connector lines are drawn
    // once all icons stand (the loader's next step).
    auto* sequence = dynamic_cast<LogicSequenceModule*>(&w);
    if (sequence && sequence->MyGroup() > 0) {
      // joinGroup acts on MenuIconIndex, so the new icon is made the menu icon first.
      MenuIconIndex = static_cast<int16_t>(h);
      joinGroup(sequence->MyGroup());
    }
  }
}

// ---- adding modules -----------------------------------------------------

void frmProject::Add_Module_Window(std::shared_ptr<ModuleWindow> Window,
                                   const std::string& Picture, const std::string& Name) {
  // A null window adds nothing.
  if (!Window) return;
  if (ProjectPath.empty()) ProjectPath = MyProject_defaultfile();
  const int h = NextIconIndex();
  Control& icon = Add(ControlKind::Image, "IconObj", h);
  Control& label = Add(ControlKind::Label, "IconLbl", h);
  icon.Container = label.Container = "WorkArea";
  icon.Width = icon.Height = kIconSize;
  label.FontName = "Arial";
  label.FontSize = 9.75;
  icon.Picture = Has(Picture) ? Ctl(Picture).Picture : Picture;
  label.Caption = Name;
  // The key is both the icon's tag and the colIcons key. With WindowCounter at 5 it is "L5", and
  // the increment at the end gives the next add "L6".
  const std::string key = "L" + std::to_string(WindowCounter);
  IconTag[h] = key;
  // New icons stand where the work area last had a mouse-down (see WorkArea_MouseDown).
  icon.Top = static_cast<int>(NewIconTop);
  icon.Left = static_cast<int>(NewIconLeft);
  Centre_Icon_Label(label, icon);
  icon.Visible = label.Visible = true;

  Window->DescPointer = &label;
  doc_.Attach(*Window);
  Window->Init();
  Window->MyName = Name;
  if (Name == "QMX62") Window->Tag = "QMX62";
  Window->MyTop = NewIconTop;
  Window->MyLeft = NewIconLeft;
  // Window is moved into the collection here and not used again.
  colIcons.Add(std::move(Window), key);
  ++WindowCounter;
}

void frmProject::mnuAddLogic_Click() {
  auto w = CreateModuleWindow(ModuleKind::LogicSeq);
  // The index, tag and name all use the same counter that Add_Module_Window uses for its key. With
  // the counter at 3 they are "L3", "Logic3" and key "L3".
  dynamic_cast<LogicSequenceModule&>(*w).SetIndex(WindowCounter);
  w->MyTag = "L" + std::to_string(WindowCounter);
  Add_Module_Window(w, "imgBubble", "Logic" + std::to_string(WindowCounter));
}

void frmProject::Prepare_Add_Menu() {
  // The last argument tells whether the logic clipboard holds any data.
  AddMenu::Prepare(*this, colIcons, ProjectType(), !Get_Clipboard_Data("LogicClipboard").empty());
}

void frmProject::Add_Menu_Item_Click(const std::string& Item) {
  const AddMenuItem* item = AddMenu::ItemFor(Item);
  // An item name the add menu does not know is ignored.
  if (!item) return;
  // The Virtual Display and the simulator are the project window's kept
  // objects; every other add makes a new window.
  const bool single = item->Kind == ModuleKind::QMX66 || item->Kind == ModuleKind::QMX99;
  auto window = single ? SingleWindow(item->Kind) : CreateModuleWindow(item->Kind);
  Add_Module_Window(window, item->Picture, AddMenu::NameFor(*item, ProjectType()));
}

// ---- the work area ------------------------------------------------------

bool frmProject::Is_Logic_Icon(int16_t Index) const {
  if (!Has("IconObj", Index)) return false;
  const std::string& picture = Ctl("IconObj", Index).Picture;
  // A logic icon is known by its picture: the plain bubble or one of the group pictures that
  // joinGroup gives it.
  if (picture == "imgBubble") return true;
  for (int g = 1; g <= LogicGroupSet::MaxGroups; ++g)
    if (picture == "imgBubbleGroup" + std::to_string(g)) return true;
  return false;
}

void frmProject::WorkArea_MouseDown(int Button, int Shift, float X, float Y) {
  (void)Shift;
  // Every button press records the place for the next add or paste. Only the right button (2)
  // opens the menu.
  NewIconLeft = X;
  NewIconTop = Y;
  if (Button != 2) return;
  Prepare_Add_Menu();
  LastPopupMenu = "mnuRightClick";
  NotifyChanged();
  // LastPopupMenu is set even when no PopupMenu callback is installed.
  if (PopupMenu) PopupMenu("mnuRightClick");
}

void frmProject::WorkArea_GotFocus() { Ctl("Password").SetFocus(); }

void frmProject::IconObj_MouseDown(int Index, int Button, int Shift, float X, float Y) {
  (void)Shift;
  DragOffsetX = X;
  DragOffsetY = Y;
  // -1 arms a drag, and IconObj_MouseUp disarms it with 0. MouseMove moves the icon only with the
  // left button (1) down and the drag armed.
  DragArmed = -1;
  if (Button != 2) return;
  auto tag = IconTag.find(Index);
  const std::string t = tag == IconTag.end() ? "" : tag->second;
  // Icons tagged "QMX710" or "Always" get no icon menu.
  if (t == "QMX710" || t == "Always") return;
  MenuIconIndex = static_cast<int16_t>(Index);
  const bool logic = Is_Logic_Icon(MenuIconIndex);
  Ctl("mnuCopyLogicSequence").Visible = logic;
  Ctl("mnuDeleteIcon").Visible = true;
  Ctl("mnuGroupDash").Visible = logic;
  Control& remove = Ctl("mnuGroupRemove");
  remove.Visible = logic;
  // Group membership is matched by tag. Remove is enabled, and Add disabled for a group, only when
  // the icon is already in that group.
  remove.Enabled = false;
  for (int n = 1; n <= LogicGroupSet::MaxGroups; ++n) {
    Control& add = Ctl("mnuGroupAdd", n);
    add.Visible = logic;
    add.Enabled = true;
    if (!logic) continue;
    for (const auto& m : LogicGroups.Group(n))
      if (m.Tag == t) {
        add.Enabled = false;
        remove.Enabled = true;
      }
  }
  LastPopupMenu = "mnuIconRightClick";
  NotifyChanged();
  if (PopupMenu) PopupMenu("mnuIconRightClick");
}

void frmProject::IconObj_MouseUp(int Index, int Button, int Shift, float X, float Y) {
  (void)Index;
  (void)Button;
  (void)Shift;
  (void)X;
  (void)Y;
  DragArmed = 0;
}

void frmProject::IconObj_MouseMove(int Index, int Button, int Shift, float X, float Y) {
  (void)Shift;
  if (Button != 1 || DragArmed != -1) return;
  Control* icon = Find("IconObj", Index);
  if (!icon) return;
  // The work area's size as the frame reads it, in pixels, made twips.
  const Control& work = Ctl("WorkArea");
  // Integer division drops part pixels. A height of 15380 twips becomes 1025 * 15 = 15375.
  const float areaHeight = static_cast<float>(work.Height / 15) * 15;
  const float areaWidth = static_cast<float>(work.Width / 15) * 15;
  const float top = IconDrag::Place(static_cast<float>(icon->Top), Y, DragOffsetY, areaHeight,
                                    static_cast<float>(icon->Height));
  const float left = IconDrag::Place(static_cast<float>(icon->Left), X, DragOffsetX, areaWidth,
                                     static_cast<float>(icon->Width));
  icon->Top = static_cast<int>(top);
  icon->Left = static_cast<int>(left);
  if (Control* label = Find("IconLbl", Index)) Centre_Icon_Label(*label, *icon);
  auto tag = IconTag.find(Index);
  if (tag != IconTag.end())
    if (ModuleWindow* w = colIcons.Item(tag->second)) {
      w->MyTop = top;
      w->MyLeft = left;
    }
  // Group lines join icon centres, so they are redrawn after each move.
  Draw_Group_Lines();
}

void frmProject::IconObj_Click(int Index) {
  (void)Index;
  if (ProjectPath.empty()) ProjectPath = MyProject_defaultfile();
}

void frmProject::IconObj_DblClick(int Index) {
  auto tag = IconTag.find(Index);
  if (tag == IconTag.end()) return;
  ModuleWindow* w = colIcons.Item(tag->second);
  if (!w) return;
  // The window is unloaded before it is shown modeless.
  w->Unload(1);
  w->Show(false);
}

void frmProject::IconLbl_Change(int Index) {
  Control* label = Find("IconLbl", Index);
  Control* icon = Find("IconObj", Index);
  if (label && icon) Centre_Icon_Label(*label, *icon);
}

void frmProject::mnuDeleteIcon_Click() {
  const int i = MenuIconIndex;
  auto tag = IconTag.find(i);
  if (tag == IconTag.end()) return;
  const std::string key = tag->second;
  // The icon leaves its group while its tag is still in IconTag, which Remove_Icon_From_Group
  // needs to find it.
  Remove_Icon_From_Group();
  Control* label = Find("IconLbl", i);
  if (ModuleWindow* w = colIcons.Item(key)) {
    w->Unload(1);
    // A kept window outlives its label.
    if (label && w->DescPointer == label) w->DescPointer = nullptr;
    colIcons.Remove(key);
  }
  if (Has("IconObj", i)) Remove("IconObj", i);
  if (label) Remove("IconLbl", i);
  // The tag goes last. An icon index is not reused, because NextIconIndex counts from the highest
  // index still present.
  IconTag.erase(i);
}

void frmProject::Form_Resize(int ScaleWidth, int ScaleHeight) {
  Set_Scroll_Bars(*this, ScaleWidth, ScaleHeight);
  // The bars' values stay within their new ranges.
  for (const char* bar : {"VScroll", "HScroll"}) {
    Control& b = Ctl(bar);
    // A negative Max counts as 0. If Max shrinks to 300 while the value is 800, the value becomes
    // 300.
    const double max = b.Max < 0 ? 0 : b.Max;
    if (b.Value() > max) b.SetValue(max);
  }
  VScroll_Work_Area(*this);
  HScroll_Work_Area(*this);
}

void frmProject::VScroll_Change() { VScroll_Work_Area(*this); }

void frmProject::HScroll_Change() { HScroll_Work_Area(*this); }

// ---- logic groups -------------------------------------------------------

const std::vector<LogicGroupSet::Member>& frmProject::get_group(int32_t Index) const {
  return LogicGroups.Group(Index);
}

void frmProject::Add_Icon_To_Group(int16_t Group) {
  // Leaving the current group first keeps an icon in at most one group.
  Remove_Icon_From_Group();
  joinGroup(Group);
  Draw_Group_Lines();
}

void frmProject::joinGroup(int16_t Group) {
  const int i = MenuIconIndex;
  auto tag = IconTag.find(i);
  // An invalid group number, an unknown tag or a missing icon leaves everything unchanged.
  if (Group >= 1 && Group <= LogicGroupSet::MaxGroups && tag != IconTag.end() &&
      Has("IconObj", i)) {
    LogicGroups.Append(Group, tag->second, i);
    // Each grouped icon has its own connector line at the same index. One left from an earlier
    // join is reused.
    if (!Has("GroupLine", i)) {
      const Control& tpl = Ctl("GroupLine", 0);
      Control& line = Add(ControlKind::LineShape, "GroupLine", i);
      line.Container = tpl.Container;
      line.BorderWidth = tpl.BorderWidth;
      line.Visible = false;
    }
    Ctl("IconObj", i).Picture = Ctl("imgBubbleGroup", Group).Picture;
    if (auto* w = dynamic_cast<LogicSequenceModule*>(colIcons.Item(tag->second)))
      w->SetMyGroup(Group);
  }
}

void frmProject::Remove_Icon_From_Group() {
  const int i = MenuIconIndex;
  auto tag = IconTag.find(i);
  // The icon's picture, group and line are reset only when Remove actually took the tag out of a
  // group. The lines are redrawn in every case.
  if (tag != IconTag.end() && !LogicGroups.Remove(tag->second).empty()) {
    if (Control* icon = Find("IconObj", i)) icon->Picture = Ctl("imgBubble").Picture;
    if (auto* w = dynamic_cast<LogicSequenceModule*>(colIcons.Item(tag->second)))
      w->SetMyGroup(0);
    if (Has("GroupLine", i)) Remove("GroupLine", i);
  }
  Draw_Group_Lines();
}

void frmProject::Draw_Group_Lines() {
  for (int n = 1; n <= LogicGroupSet::MaxGroups; ++n) {
    const Control* previous = nullptr;
    for (const auto& m : LogicGroups.Group(n)) {
      Control* line = Find("GroupLine", m.Icon);
      const Control* icon = Find("IconObj", m.Icon);
      if (line && icon && previous) {
        line->X1 = previous->Left + previous->Width / 2;
        line->Y1 = previous->Top + previous->Height / 2;
        line->X2 = icon->Left + icon->Width / 2;
        line->Y2 = icon->Top + icon->Height / 2;
        line->Visible = true;
      } else if (line) {
        line->Visible = false;
      }
      // A member whose icon is missing is skipped, and the line goes on from the last icon found.
      if (icon) previous = icon;
    }
  }
}

void frmProject::Reset_Groups() {
  std::vector<int> lines;
  for (int n = 1; n <= LogicGroupSet::MaxGroups; ++n)
    for (const auto& m : LogicGroups.Group(n))
      if (m.Icon != 0) lines.push_back(m.Icon);
  Remove("GroupLine", lines);
  LogicGroups.Reset();
}

LogicGroupsInfo frmProject::Logic_Groups_Info() const {
  LogicGroupsInfo info;
  for (const auto& entry : colIcons) {
    const ModuleWindow& w = *entry.Window;
    auto* sequence = dynamic_cast<const LogicSequenceModule*>(&w);
    if (sequence == nullptr) continue;
    int32_t icon = -1;
    // The icon index comes from the label the window points at. Otherwise the tags are searched,
    // and the last matching icon that still exists wins. It is -1 when there is none.
    if (w.DescPointer) {
      icon = w.DescPointer->Index();
    } else {
      for (const auto& [i, t] : IconTag)
        if (t == entry.Key && Has("IconObj", i)) icon = i;
    }
    info.Sequences.push_back(LogicSequenceInfo{sequence->MyGroup(), icon});
  }
  // There is one list for each group from 1 to MaxGroups, even when a list is empty.
  for (int n = 1; n <= LogicGroupSet::MaxGroups; ++n) {
    std::vector<int32_t> members;
    for (const auto& m : LogicGroups.Group(n)) members.push_back(m.Icon);
    info.Groups.push_back(std::move(members));
  }
  return info;
}

// ---- logic copy and paste -------------------------------------------------

void frmProject::mnuCopyLogicSequence_Click() {
  const auto tag = IconTag.find(MenuIconIndex);
  if (tag == IconTag.end()) return;
  // Only a window that is an frmObjLogicSeq is copied. Other kinds do nothing.
  if (auto* w = dynamic_cast<frmObjLogicSeq*>(colIcons.Item(tag->second))) LogicClipboard::Copy(*w);
}

void frmProject::mnuPasteLogicSequence_Click() {
  std::string error;
  // The pasted window takes the next counter value and the place of the last mouse-down. A null
  // result adds nothing.
  std::shared_ptr<frmObjLogicSeq> w =
      LogicClipboard::Paste(WindowCounter, NewIconTop, NewIconLeft, error);
  if (!w) return;
  const int h = NextIconIndex();
  Control& icon = Add(ControlKind::Image, "IconObj", h);
  Control& label = Add(ControlKind::Label, "IconLbl", h);
  icon.Container = label.Container = "WorkArea";
  icon.Width = icon.Height = kIconSize;
  label.FontName = "Arial";
  label.FontSize = 9.75;
  icon.Picture = Has("imgBubble") ? Ctl("imgBubble").Picture : "imgBubble";
  label.Caption = w->MyName;
  IconTag[h] = w->MyTag;
  icon.Top = IconPlace(w->MyTop);
  icon.Left = IconPlace(w->MyLeft);
  Centre_Icon_Label(label, icon);
  icon.Visible = label.Visible = true;
  w->DescPointer = &label;
  // IconLoaded stops makeIcons from giving this window a second icon.
  w->IconLoaded = true;
  doc_.Attach(*w);
  // The key and the group are read before w is moved into colIcons.
  const std::string key = w->MyTag;
  const int16_t group = w->MyGroup();
  colIcons.Add(std::move(w), key);
  // A copied group member joins the end of the same group.
  if (group > 0) {
    // Add_Icon_To_Group acts on MenuIconIndex, so the pasted icon is made the menu icon first.
    MenuIconIndex = static_cast<int16_t>(h);
    Add_Icon_To_Group(group);
  }
}

// ---- project type -------------------------------------------------------

void frmProject::updateTypeChecks() {
  Ctl("qmx7").Checked = ProjectType() == 7;
  Ctl("qmx710").Checked = ProjectType() == 101;
}

void frmProject::Switch_Project_Type(int16_t Type) {
  if (ProjectPath.empty()) ProjectPath = MyProject_defaultfile();
  const int16_t before = ProjectType();
  // A code with no known type leaves the type unchanged.
  if (std::optional<qmx::ProjectType> type = ProjectTypeFromCode(Type)) doc_.Type = *type;
  // A project switched to 707 gives the master's third output group the
  // fixed high-side state of a 707 now, and not when its window or dialog
  // is first looked at; the way back gives back what that replaced. The
  // loader takes a file's type line itself and never comes here, so a file
  // keeps its groups as read.
  // Every window with channel dialogs hears of the switch, so that an open
  // dialog's close saves what a closed one's later opening and close would.
  if (Type != before)
    if (std::optional<qmx::ProjectType> was = ProjectTypeFromCode(before))
      for (const auto& entry : colIcons)
        if (auto* follower = dynamic_cast<TypeSwitchFollower*>(entry.Window.get())) follower->TypeSwitched(*was);
  j1939 = 0;
  updateTypeChecks();
  // A nonzero projectchanged sends Load_Project_File down its type-change path: only the master's
  // icon and the title are updated and nothing is read. The flag is cleared straight after.
  projectchanged = -1;
  std::string mode = "New";
  Load_Project_File(mode);
  projectchanged = 0;
  Show(false);
}

// ---- start-up -----------------------------------------------------------

void frmProject::Form_Load(const std::string& commandLine) {
  doc_.Type = qmx::ProjectType::Qmx710;
  Ctl("Password").Top = -1000;
  colIcons.Clear();
  projectchanged = 0;
  FirstLoadPending = -1;
  LastLoadName = DialogFileName;
  std::string mode = "New";
  std::string name;
  // Quotes are dropped, so a quoted path with blanks works.
  for (char c : commandLine)
    if (c != '"') name += c;
  if (!name.empty()) {
    std::filesystem::path p(ProjectFiles::Native(name));
    std::error_code ec;
    // A relative name is taken from the current folder. If that folder cannot be read, the error
    // is ignored.
    if (p.is_relative()) p = std::filesystem::current_path(ec) / p;
    DialogFileName = p.lexically_normal().string();
    mode = "All";
  }
  Load_Project_File(mode);
  // If the file did not load, colIcons is still empty from the Clear above, so a new project is
  // loaded instead.
  if (colIcons.Empty()) {
    // The command-line file could not be loaded: start with a new project.
    mode = "New";
    Load_Project_File(mode);
  }
  Update_Recent_Files();
  // Taking the snapshot here means an untouched project never asks to be saved.
  ChangeSnapshot = Build_Save_Text();
}

// ---- the new-project text -----------------------------------------------

const std::string& frmProject::NewProjectTemplate() {
  // The text is built once and reused by every later New.
  static const std::string text = [] {
    std::string t;
    auto line = [&t](const std::string& s) { t += s + kCrLf; };
    // The key is padded to the block's width. With width 10, ".Name" becomes ".Name" plus 5
    // blanks, giving "        .Name     = Dig_1".
    auto field = [&](const std::string& key, std::size_t width, const std::string& value) {
      std::string k = key;
      if (k.size() < width) k.append(width - k.size(), ' ');
      line("        " + k + "= " + value);
    };
    line("Save Format v.3.0");
    line("");
    line("Begin QMX-710");
    line("");
    line("   .MyName    = ProgramName_v000");
    line("   .MyTop     = 120");
    line("   .MyLeft    = 120");
    line("   .AppPass   = ");
    line("   .BiosPass  = ");
    line("   .SendPass  = ");
    line("   .ProcessTime = 100");
    line("   .Project   = 101");
    bool first = true;
    auto begin = [&](const std::string& kind) {
      // Blocks are separated by a blank line, with none before the first.
      if (!first) line("");
      first = false;
      line("    Begin " + kind);
    };
    for (int i = 0; i < 8; ++i) {
      begin("Digital Input");
      const std::size_t w = 10;
      field(".Index", w, std::to_string(i));
      field(".Name", w, "Dig_" + std::to_string(i + 1));
      field(".Toggle", w, "0");
      field(".Debounce", w, "0");
      field(".InputPol", w, "0");
      line("    End Digital Input");
    }
    for (int i = 0; i < 3; ++i) {
      begin("Analog Input");
      const std::size_t w = 15;
      const std::string n = std::to_string(i + 1);
      field(".Index", w, std::to_string(i));
      field(".Name", w, "Ana_" + n);
      field(".MinVolts", w, "0");
      field(".MaxVolts", w, "5");
      field(".MinLimitVolts", w, "0");
      field(".MaxLimitVolts", w, "5");
      field(".InvertOutput", w, "0");
      field(".CenterEnabled", w, "0");
      field(".LowerName", w, "Ana_" + n + "L");
      field(".UpperName", w, "Ana_" + n + "R");
      field(".CenterVolts", w, "2.5");
      field(".DeadBand", w, "5");
      field(".RampsEnabled", w, "0");
      field(".LowerRampDown", w, "0");
      field(".LowerRampUp", w, "0");
      field(".UpperRampDown", w, "0");
      field(".UpperRampUp", w, "0");
      field(".MinRefVolts", w, "0");
      field(".MaxRefVolts", w, "5");
      field(".Gain", w, "1");
      field(".Offset", w, "0");
      field(".Units", w, "");
      line("    End Analog Input");
    }
    for (int i = 0; i < 3; ++i) {
      begin("Universal Input");
      const std::size_t w = 15;
      const std::string n = std::to_string(i + 1);
      field(".Index", w, std::to_string(i));
      field(".Name", w, "Uni_" + n);
      field(".Min", w, "0");
      field(".Max", w, "5");
      field(".MinLimit", w, "0");
      field(".MaxLimit", w, "5");
      field(".InvertOutput", w, "0");
      field(".InputSel", w, "0");
      field(".VoltageRange", w, "0");
      field(".PulsesPerRev", w, "60");
      field(".PulseTimeOut", w, "3");
      field(".CenterEnabled", w, "0");
      field(".LowerName", w, "LowerUni_" + n);
      field(".UpperName", w, "UpperUni_" + n);
      field(".CenterVolts", w, "2.5");
      field(".DeadBand", w, "5");
      field(".RampsEnabled", w, "0");
      field(".LowerRampDown", w, "0");
      field(".LowerRampUp", w, "0");
      field(".UpperRampDown", w, "0");
      field(".UpperRampUp", w, "0");
      field(".MinRefVolts", w, "0");
      field(".MaxRefVolts", w, "5");
      field(".Gain", w, "1");
      field(".Offset", w, "0");
      field(".Units", w, "");
      line("    End Universal Input");
    }
    const char* outA[3] = {"HS1", "HS3", "HS5"};
    const char* outB[3] = {"HS2", "HS4", "HS6"};
    for (int i = 0; i < 3; ++i) {
      begin("Output Group");
      const std::size_t w = 14;
      field(".Index", w, std::to_string(i));
      field(".Name", w, "PWM_" + std::to_string(i + 1));
      field(".OutAName", w, outA[i]);
      field(".OutBName", w, outB[i]);
      field(".CoilRange", w, "0");
      field(".CurGain", w, "0.002441");
      field(".MinACur", w, "0");
      field(".MaxACur", w, "0.5");
      field(".MinBCur", w, "0");
      field(".MaxBCur", w, "0.5");
      field(".InputSel", w, "0");
      field(".DitherEn", w, "0");
      field(".DitherAmp", w, "0");
      field(".DitherHz", w, "100");
      field(".DitherFF", w, "0");
      field(".CurrentP", w, "10");
      field(".CurrentI", w, "10");
      field(".ProcessSel", w, "0");
      field(".ProcessP", w, "20");
      field(".ProcessI", w, "20");
      field(".ProcessITime", w, "10");
      field(".RampADown", w, "0");
      field(".RampAUp", w, "0");
      field(".RampBDown", w, "0");
      field(".RampBUp", w, "0");
      line("    End Output Group");
    }
    const int xs[6] = {20, 30, 40, 50, 60, 80};
    const int ys[8] = {0, 20, 30, 40, 50, 60, 80, 100};
    for (int i = 0; i < 8; ++i) {
      begin("Input Output Function");
      const std::size_t w = 7;
      field(".Index", w, std::to_string(i));
      field(".Name", w, "Fx_" + std::to_string(i + 1));
      // The points are named X1 to X6 and Y0 to Y7.
      for (int j = 0; j < 6; ++j) field(".X" + std::to_string(j + 1), w, std::to_string(xs[j]));
      for (int j = 0; j < 8; ++j) field(".Y" + std::to_string(j), w, std::to_string(ys[j]));
      line("    End Input Output Function");
    }
    line("End QMX-710");
    line("");
    line("Begin Always");
    line("   .Top  = 120");
    line("   .Left = 1200");
    line("   Begin Always Code");
    line("   Begin Always Code");
    line("End Always");
    return t;
  }();
  return text;
}

// ---- loading ------------------------------------------------------------

void frmProject::loadFailed(const std::string& message) {
  // The progress window is hidden before the message, so the message is not behind it.
  frmProgress::Instance().Hide();
  platform().MsgBox(message, MsgButtons::OK);
}

// Returns -1 only when the save question is cancelled or its save fails. Every other case returns
// 0, including a failed read. Mode is passed by reference, and a "New" load changes it to "All".
int frmProject::Load_Project_File(std::string& Mode) {
  std::string P0 = ProjectPath;
  const std::string R = DialogFileName;
  // What a refused or failed load gives back: the open project keeps its
  // names, so Save and the make still write to its file (the dialog's name
  // equals the project's file name whenever no command is under way).
  std::string oldLastLoadName = LastLoadName;
  std::string oldProjectFileName = ProjectFileName;
  std::string oldCaption = Caption;
  const int16_t oldInitializing = initializingnewprojectfile;

  // Outside a type change, the path starts from the name of the last load.
  if (projectchanged == 0) ProjectPath = LastLoadName;
  LastLoadName = DialogFileName;
  const std::string D = MyProject_defaultfile();

  // Puts back the names saved above; DialogFileName gets the old project file name.
  auto restoreNames = [&] {
    ProjectPath = P0;
    DialogFileName = oldProjectFileName;
    LastLoadName = oldLastLoadName;
    ProjectFileName = oldProjectFileName;
    Caption = oldCaption;
    initializingnewprojectfile = oldInitializing;
  };

  // Ask to save a project that changed since it was last loaded or saved.
  if (Mode != "New" && FirstLoadPending == 0 && projectchanged == 0 &&
      Build_Save_Text() != ChangeSnapshot) {
    MsgResult answer =
        platform().MsgBox("Would you like to save your Project?", MsgButtons::YesNoCancel,
                          "Save Project?");
    if (answer == MsgResult::Cancel) {
      restoreNames();
      return -1;
    }
    if (answer == MsgResult::Yes) {
      DialogFileName = P0.empty() ? D : P0;
      FileDialogRequest req;
      req.Filter = kSaveFilter;
      req.FileName = DialogFileName;
      std::string chosen;
      if (!platform().SaveFileDialog(req, chosen)) {
        restoreNames();
        return -1;
      }
      DialogFileName = chosen;
      // Save_Project_File returns -1 on success. Anything else stops the load.
      if (Save_Project_File() != -1) {
        restoreNames();
        return -1;
      }
      // The save succeeded: its names stand if this load does not.
      P0 = ProjectPath;
      oldProjectFileName = ProjectFileName;
      oldLastLoadName = LastLoadName;
      oldCaption = Caption;
      DialogFileName = R;
    } else {
      DialogFileName = R;
    }
  }
  // From here on, later loads may ask to save.
  FirstLoadPending = 0;

  frmProgress& progress = frmProgress::Instance();
  if (Mode != "New") {
    progress.Hide();
    progress.Visible = false;
    progress.Percent.Visible = true;
    progress.ProgressBar1.Visible = true;
    progress.Progress(0);
    progress.Reason.Caption = "   Loading Project File";
    progress.Reason.Visible = true;
    progress.Label1.Visible = false;
    progress.Command1.Visible = false;
    progress.MemLbl.Visible = false;
    progress.PgmLbl.Visible = false;
    progress.Show(false);
  }

  // Type-change mode: only the master's icon and the title follow the type.
  if (projectchanged != 0) {
    for (int i : ArrayIndexes("IconObj")) {
      Control* label = Find("IconLbl", i);
      if (!label || label->Caption != "Master") continue;
      Ctl("IconObj", i).Picture = Ctl(masterPicture()).Picture;
      // The word follows the same type codes as masterPicture.
      const char* word = ProjectType() == 7 ? "QMX707" : ProjectType() == 101 ? "QMX710" : "QMX10";
      Caption = set_title_caption(word, DialogFileName);
    }
    return 0;
  }

  std::string text;
  const bool fromTemplate = Mode == "New";
  std::string fileName;
  if (fromTemplate) {
    DialogFileName.clear();
    ProjectFileName.clear();
    Caption = set_title_caption("QMX710", "");
    text = NewProjectTemplate();
    initializingnewprojectfile = 1;
    Mode = "All";
  } else {
    initializingnewprojectfile = 0;
    progress.Hide();
    // With no file name nothing is loaded, and the names are put back.
    if (DialogFileName.empty()) {
      restoreNames();
      return 0;
    }
    // The name is resolved to the file as it stands on disk before reading.
    fileName = ProjectFiles::ResolveCase(DialogFileName);
    if (!ProjectLoader::ReadProjectFile(fileName, text)) {
      const std::string message =
          "The file " + DialogFileName + " cannot be read.  Loading will be terminated.";
      restoreNames();
      loadFailed(message);
      return 0;
    }
    // The project is known by its file's name as it stands on disk, so that
    // a save writes that same file.
    DialogFileName = fileName;
    Caption = set_title_caption("QMX10", DialogFileName);
  }

  // A file's text is split into lines first, shown as "Loading Project
  // File" through the reader's progress hooks; then its sections are read,
  // shown as "Initializing Project". The built-in project is only read.
  if (fromTemplate) {
    progress.Progress(0);
    progress.Visible = true;
    progress.Percent.Visible = true;
    progress.ProgressBar1.Visible = true;
    progress.Reason.Caption = "   Initializing Project";
    progress.Command1.Visible = false;
    progress.Show(false);
  }
  // The hooks are installed before Load, so the reader's line split reports to this window.
  frmProgress::InstallLoadProgressHooks(progress);
  LoadResult result =
      ProjectLoader::Load(std::move(text), fromTemplate, WindowCounter, [&progress](double p) {
        progress.Reason.Caption = "   Initializing Project";
        progress.Progress(p);
      });
  // Nothing is reset before this point, so a failed load leaves the open project as it was.
  if (result.Status != LoadStatus::Loaded) {
    restoreNames();
    loadFailed(result.Message);
    return 0;
  }

  // The whole file was read: the new project replaces the old one.
  if (!fromTemplate) {
    ProjectFileName = DialogFileName;
    ProjectPath = DialogFileName;
  }
  j1939 = 0;
  Reset_Groups();
  for (const auto& entry : colIcons) {
    // Old windows lose their icon flag, and any that are showing are unloaded, before the loaded
    // document replaces them.
    entry.Window->IconLoaded = false;
    if (entry.Window->Visible) entry.Window->Unload(1);
  }
  doc_.AdoptLoaded(*result.Doc);
  if (result.TypeLineRead) {
    updateTypeChecks();
    if (ProjectPath.empty()) ProjectPath = MyProject_defaultfile();
  }
  // The old icons are only hidden. makeIcons adds the new ones at higher indexes.
  hideAllIcons();

  progress.Reason.Caption = "   Project Initialized";
  progress.Percent.Caption = "100%";
  progress.ProgressBar1.SetValue(100);
  progress.Show(false);
  makeIcons();
  progress.Hide();
  Draw_Group_Lines();

  if (!DialogFileName.empty()) {
    // The .TXT name follows the project file's name without its extension. A new project gets the
    // temporary message-list name for both fields.
    TempFileName = ProjectFiles::RemoveExtension(DialogFileName) + ".TXT";
  } else {
    TempFileName = TempMessageList();
    TmpOldFileName = TempMessageList();
  }
  // The snapshot is taken after the load, so the loaded project starts unchanged.
  ChangeSnapshot = Build_Save_Text();
  if (auto* always = dynamic_cast<frmObjAlwaysBubble*>(colIcons.Item("Always")))
    always->init_queue();
  // What the loaded project leaves out of the file, told once the project
  // is shown.
  if (!result.Notice.empty()) platform().MsgBox(result.Notice, MsgButtons::OK);
  return 0;
}

// ---- saving -------------------------------------------------------------

int frmProject::Test_If_File_Exists(const std::string& FileName) {
  // -1 means the file exists and 0 that it does not, the same -1/0 convention the callers test.
  return ProjectFiles::FileExists(FileName) ? -1 : 0;
}

int frmProject::Save_Project_File() {
  // Pointer 11 shows the tool busy during the save, and 0 restores it.
  MousePointer = 11;
  // A box still being typed into in any window is left first: the save
  // writes what leaving it gives (a name without its end blanks).
  Form::LeaveFocusedBoxes();
  // The first callback confirms an overwrite and goes on unless Cancel is pressed. The second
  // replaces a foreign message-list file only on Yes.
  const SaveResult saved = doc_.SaveProjectFiles(
      [] {
        return platform().MsgBox("Are you sure you want to overwrite this file?",
                                 MsgButtons::OKCancel, "Warning") != MsgResult::Cancel;
      },
      [](const std::string& file) {
        return platform().MsgBox("The file " + file +
                                     " already exists and is not this project's message list."
                                     "\r\nReplace it with the data logger's message list?",
                                 MsgButtons::YesNo, "Message List",
                                 MsgIcon::Question) == MsgResult::Yes;
      });
  MousePointer = 0;
  // A save the user declined shows no error and returns 0.
  if (saved.Declined) return 0;
  // The title names the project file once it is written.
  if (!ProjectFileName.empty() && ProjectFileName == DialogFileName)
    Caption = set_title_caption("QMX", ProjectFileName);
  if (saved.Error) {
    platform().MsgBox("Error # " + std::to_string(saved.Error.Number) + "  " +
                          saved.Error.Description,
                      MsgButtons::OK, "Error");
    return 0;
  }
  // The recent-file list changes only after a successful save, and only then is -1 returned.
  Update_Recent_Files();
  return -1;
}

// ---- folders ------------------------------------------------------------

int frmProject::Test_If_Dir_Exists(const std::string& Folder) {
  return ProjectFiles::FolderExists(Folder) ? -1 : 0;
}

void frmProject::Create_Folder_Path(const std::string& Path) {
  if (Path.empty() || ProjectFiles::FolderExists(Path)) return;
  ProjectFiles::CreateFolders(Path);
}

std::string frmProject::MyProject_defaultfile() {
  const std::string folder = DefaultProjectFolder();
  // A missing default folder is created before the default name is given.
  if (Test_If_Dir_Exists(folder) != -1) Create_Folder_Path(folder);
  return folder + "myproject";
}

// ---- file commands ------------------------------------------------------

bool frmProject::saveBox() {
  FileDialogRequest req;
  req.Filter = kSaveFilter;
  // The box starts at the project's path, or at the default name when there is none.
  req.FileName = ProjectPath.empty() ? MyProject_defaultfile() : ProjectPath;
  std::string chosen;
  if (!platform().SaveFileDialog(req, chosen)) return false;
  DialogFileName = chosen;
  return true;
}

void frmProject::mnuFileNew_Click() {
  // The save question is asked only when the project has changed. Cancel, a cancelled save box or
  // a failed save leaves the project open.
  if (Build_Save_Text() != ChangeSnapshot) {
    MsgResult a = platform().MsgBox(kChangedQuestion, MsgButtons::YesNoCancel, "Save File?");
    if (a == MsgResult::Cancel) return;
    if (a == MsgResult::Yes) {
      const std::string before = DialogFileName;
      if (!saveBox()) {
        DialogFileName = before;
        return;
      }
      if (Save_Project_File() != -1) {
        DialogFileName = ProjectFileName;
        return;
      }
    }
  }
  std::string mode = "New";
  Load_Project_File(mode);
  // A new project has no path and is of type QMX710.
  ProjectPath.clear();
  doc_.Type = qmx::ProjectType::Qmx710;
}

void frmProject::mnuFileOpen_Click() {
  const std::string before = DialogFileName;
  FileDialogRequest req;
  req.Filter = kOpenFilter;
  req.FileName = "";
  std::string chosen;
  // A cancelled box leaves the dialog name as it was.
  if (!platform().OpenFileDialog(req, chosen)) {
    DialogFileName = before;
    MousePointer = 0;
    return;
  }
  // The file chosen keeps its name as it stands on disk.
  DialogFileName = chosen;
  // An empty choice counts as a cancel.
  if (!chosen.empty()) {
    MousePointer = 11;
    std::string mode = "All";
    Load_Project_File(mode);
    Update_Recent_Files();
  } else {
    DialogFileName = before;
  }
  MousePointer = 0;
}

void frmProject::mnuFileRestore_Click() {
  if (ProjectFileName.empty()) return;
  const std::string F = ProjectFileName;
  // The last three characters are replaced by BAK, so "proj.qmx" gives "proj.BAK". A name shorter
  // than three characters gives "BAK".
  const std::string B =
      ProjectFiles::ResolveCase(F.size() >= 3 ? F.substr(0, F.size() - 3) + "BAK" : "BAK");
  // A missing backup file does nothing, and no message is shown.
  if (Test_If_File_Exists(B) == 0) return;
  DialogFileName = B;
  std::string mode = "All";
  Load_Project_File(mode);
  Update_Recent_Files();
  // If the backup loaded, the project file's name is put back in place of the backup's.
  if (ProjectFileName == DialogFileName) {
    // Save and the make write the project file, never the backup.
    ProjectFileName = F;
    DialogFileName = F;
  }
}

void frmProject::mnuFileSave_Click() {
  // A project with a file saves to it without a box. A project without one asks for a name.
  if (!ProjectFileName.empty()) {
    DialogFileName = ProjectFileName;
    Save_Project_File();
  } else if (saveBox()) {
    Save_Project_File();
  }
  MousePointer = 0;
}

void frmProject::mnuFileSaveAs_Click() {
  // SaveAsActive is 1 only for the length of this command.
  SaveAsActive = 1;
  const std::string before = DialogFileName;
  if (saveBox()) Save_Project_File();
  else DialogFileName = before;
  MousePointer = 0;
  SaveAsActive = 0;
}

void frmProject::mnuFileExit_Click() {
  frmProgress::Instance().Hide();
  MousePointer = 11;
  int cancel = 0;
  Close_Check(cancel);
  // Only a cancelled exit restores the pointer; otherwise the tool is ending.
  if (cancel) MousePointer = 0;
}

void frmProject::Close_Check(int& Cancel) {
  // Once ending has begun, further calls, such as the one from Form_Unload, return at once without
  // asking again.
  if (ending_) return;
  MousePointer = 11;
  // Whether anything changed is asked of what leaving a box still being
  // typed into gives.
  Form::LeaveFocusedBoxes();
  bool end = false;
  if (Build_Save_Text() == ChangeSnapshot) {
    end = true;
  } else {
    MsgResult a = platform().MsgBox(kChangedQuestion, MsgButtons::YesNoCancel, "Save File?");
    if (a == MsgResult::No) {
      end = true;
    } else if (a == MsgResult::Yes) {
      const std::string before = DialogFileName;
      // A cancelled save box keeps the tool open, and so does a failed save.
      if (!saveBox()) DialogFileName = before;
      else end = Save_Project_File() == -1;
    }
  }
  if (!end) {
    Cancel = 1;
    MousePointer = 0;
    return;
  }
  // The data logger's open message editor writes its list before the tool
  // ends; when it cannot, it has said why and the tool stays open.
  for (const auto& entry : colIcons) {
    auto* logger = dynamic_cast<LoggerInfoSource*>(entry.Window.get());
    if (logger == nullptr || !logger->MessageEditorShown()) continue;
    entry.Window->Unload(1);
    // A message editor that is still shown after the unload could not write its list, so the exit
    // is cancelled.
    if (logger->MessageEditorShown()) {
      Cancel = 1;
      MousePointer = 0;
      return;
    }
  }
  // ending_ is set before EndTool runs, so calls made while the tool ends pass straight through.
  ending_ = true;
  ToolEnded = true;
  if (EndTool) EndTool();
}

void frmProject::mnuFileLoadMemFile_Click() {
  // The box opens in the project's folder, where the make writes its image.
  if (auto* master = dynamic_cast<MemImageTarget*>(doc_.Master()))
    Load_Mem_File(*master, ProjectFiles::FolderPart(ProjectFileName));
}

void frmProject::mnuQuickFile_Click(int Index) {
  const std::string name = RecentFiles::Entry(Index);
  // The name is resolved to the file on disk before the existence test.
  if (Test_If_File_Exists(ProjectFiles::ResolveCase(name)) == -1) {
    MousePointer = 11;
    const std::string before = DialogFileName;
    DialogFileName = name;
    std::string mode = "All";
    // Load_Project_File returns -1 only when its save question was cancelled or failed, and then
    // the old dialog name comes back.
    if (Load_Project_File(mode) != -1) Update_Recent_Files();
    else DialogFileName = before;
    MousePointer = 0;
  } else {
    // The answer to this box is not used.
    platform().MsgBox("Project file " + name + " does not exist.", MsgButtons::OKCancel);
  }
}

void frmProject::Update_Recent_Files() {
  // The loaded or saved file goes to the top of the list before the menu is refilled.
  if (!DialogFileName.empty()) RecentFiles::Add(DialogFileName);
  const auto entries = RecentFiles::Entries();
  for (int i = 0; i < RecentFiles::Count; ++i) {
    Control& item = Ctl("mnuQuickFile", i);
    item.Caption = RecentFiles::Caption(i, entries[i]);
    item.Visible = !entries[i].empty();
  }
  // The separator above Exit shows only when there is at least one recent file.
  Ctl("mnuline4").Visible = !entries[0].empty();
}

// ---- make ---------------------------------------------------------------

void frmProject::wireMake() {
  makeHost_ = std::make_unique<ProjectMakeHost>(*this);
  // The make reports to the one progress window, and after it writes its files the listings are
  // refreshed.
  Maker = std::make_unique<MakeDriver>(doc_, frmProgress::Instance(), makeHost_.get());
  Listings = std::make_unique<ListingViews>(*this);
  Make = [this] { Maker->Run(); };
  Maker->AfterWrite = [this] { Listings->Refresh(); };
  On("Password_Change", [this](EventArgs&) { Listings->Password_Change(); });
  On("mnuViewHeader_Click", [this](EventArgs&) { Listings->mnuViewHeader_Click(); });
  On("mnuViewHiCode_Click", [this](EventArgs&) { Listings->mnuViewHiCode_Click(); });
  On("mnuViewLoCode_Click", [this](EventArgs&) { Listings->mnuViewLoCode_Click(); });
  On("mnuViewMemMap_Click", [this](EventArgs&) { Listings->mnuViewMemMap_Click(); });
  On("mnuViewMemHex_Click", [this](EventArgs&) { Listings->mnuViewMemHex_Click(); });
  On("mnuViewPgmHex_Click", [this](EventArgs&) { Listings->mnuViewPgmHex_Click(); });
  On("mnuViewSaveFile_Click", [this](EventArgs&) { Listings->mnuViewSaveFile_Click(); });
  // The Find and Print windows are created on first use from the menu.
  On("mnuEditFind_Click", [this](EventArgs&) { FindWindow().FindMode(); });
  On("mnuEditReplace_Click", [this](EventArgs&) { FindWindow().ReplaceMode(); });
  On("mnuPrint_Click", [this](EventArgs&) { PrintWindow().ShowDialog(); });
}

frmFind& frmProject::FindWindow() {
  if (!find_) {
    find_ = std::make_unique<frmFind>(colIcons);
    // A Find window created during a make gets the replace setting that is current then.
    find_->SetReplaceAllowed(replaceAllowed_);
  }
  return *find_;
}

frmPrint& frmProject::PrintWindow() {
  if (!print_) print_ = std::make_unique<frmPrint>(colIcons);
  return *print_;
}

void frmProject::SetFindReplaceAllowed(bool allowed) {
  replaceAllowed_ = allowed;
  // The setting is kept for a Find window made later and passed to one that already exists.
  if (find_) find_->SetReplaceAllowed(allowed);
}

void frmProject::mnuMakeCompile_Click() {
  // The make reads what leaving a box still being typed into gives.
  Form::LeaveFocusedBoxes();
  if (Make) Make();
}

}  // namespace qmx
