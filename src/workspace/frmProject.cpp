#include "workspace/frmProject.h"

#include "workspace/ProjectState.h"

namespace qmx {

namespace {
constexpr int kMajor = 5;
constexpr int kMinor = 4;
constexpr int kRevision = 4;
}  // namespace

frmProject::frmProject() : Form("frmProject") {
  ToolVersion = "v" + std::to_string(kMajor) + "." + std::to_string(kMinor) +
                std::to_string(kRevision);
  BiosVersion = "v5.06";
  buildMenus();
  Caption = set_title_caption("QMX710", "");
}

frmProject::~frmProject() = default;

int16_t frmProject::ProjectType() { return static_cast<int16_t>(projectState().qmx); }
void frmProject::SetProjectType(int16_t type) { projectState().qmx = type; }
int16_t frmProject::MType() { return static_cast<int16_t>(projectState().MType); }
void frmProject::SetMType(int16_t value) { projectState().MType = value; }
int16_t frmProject::j1939inproject() { return static_cast<int16_t>(projectState().j1939inproject); }
void frmProject::Setj1939inproject(int16_t value) { projectState().j1939inproject = value; }
int16_t frmProject::qmx10callnumber() {
  return static_cast<int16_t>(projectState().qmx10callnumber);
}
void frmProject::Setqmx10callnumber(int16_t value) { projectState().qmx10callnumber = value; }
int16_t frmProject::DisplayType() { return static_cast<int16_t>(projectState().DisplayType); }
void frmProject::SetDisplayType(int16_t value) { projectState().DisplayType = value; }

std::string frmProject::set_title_caption(const std::string& TypeWord,
                                          const std::string& FileName) const {
  return TypeWord + " Corvane 700 Programming Tool " + ToolVersion + " [" +
         (FileName.empty() ? std::string("New Project") : FileName) + "]";
}

std::string frmProject::AboutModelCaption(int16_t type) {
  if (type == 7) return "QMX 707";
  if (type == 101) return "QMX 710";
  return "QMX 10";
}

int frmProject::aboutqlm() {
  if (ShowAbout) ShowAbout(AboutModelCaption(ProjectType()), ToolVersion, BiosVersion);
  return 0;
}

void frmProject::mnuAbout_Click() { aboutqlm(); }

Control& frmProject::addMenu(const std::string& name, const std::string& caption,
                             const std::string& parent, int index,
                             const std::string& shortcut) {
  Control& c = Add(ControlKind::MenuItem, name, index);
  c.Caption = caption;
  c.Container = parent;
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
  for (int i = 0; i < 4; ++i) {
    Control& q = addMenu("mnuQuickFile", "&" + std::to_string(i + 1) + " ", "mnuFile", i);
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
  Control& h1 = addMenu("mnuAddApp", "----Application Features----", "mnuRightClick");
  h1.Enabled = false;
  addMenu("mnuAddLogic", "Add Logic Sequence", "mnuRightClick");
  addMenu("mnuAddQMX66", "Add Virtual Display", "mnuRightClick");
  addMenu("mnuAddQMX99", "Add Application Simulator", "mnuRightClick");
  Control& h2 = addMenu("mnuAddIO", "----IO Modules----", "mnuRightClick");
  h2.Enabled = false;
  addMenu("mnuAddQMX10to10", "Add QMXMaster to QMXMaster", "mnuRightClick");
  addMenu("mnuAddQMX722", "Add QMX722", "mnuRightClick");
  addMenu("mnuAddQMX725", "Add QMX725", "mnuRightClick");
  addMenu("mnuAddQMX741", "Add QMX741", "mnuRightClick");
  addMenu("mnuAddQMX745", "Add QMX745", "mnuRightClick");
  addMenu("mnuAddQMX750", "Add QMX750", "mnuRightClick");
  Control& h3 = addMenu("mnuAddCommunications", "----Communications----", "mnuRightClick");
  h3.Enabled = false;
  addMenu("mnuAddJ1939", "Add J1939", "mnuRightClick");
  addMenu("mnuAddRS232", "Add RS232 Input", "mnuRightClick");
  Control& h4 = addMenu("mnuAddDisplays", "----Displays----", "mnuRightClick");
  h4.Enabled = false;
  addMenu("mnuAddQMX61", "Add QMX61 (CAN or RS232)", "mnuRightClick");
  addMenu("mnuAddQMX62", "Add QMX62", "mnuRightClick");
  Control& dash = addMenu("mnuDash", "-", "mnuRightClick");
  dash.Visible = false;
  Control& paste = addMenu("mnuPasteLogicSequence", "Paste Logic Sequence", "mnuRightClick");
  paste.Visible = false;

  // Icon menu, shown as a pop-up on a right-button press on an icon.
  Control& ic = addMenu("mnuIconRightClick", "IconRightClick", "");
  ic.Visible = false;
  addMenu("mnuCopyLogicSequence", "Copy", "mnuIconRightClick");
  addMenu("mnuDeleteIcon", "Delete", "mnuIconRightClick");
  addMenu("mnuGroupDash", "-", "mnuIconRightClick");
  addMenu("mnuGroupRemove", "Remove from Group", "mnuIconRightClick");
  for (int g = 1; g <= 9; ++g)
    addMenu("mnuGroupAdd", "Add To Group " + std::to_string(g), "mnuIconRightClick", g);

  On("mnuAbout_Click", [this](EventArgs&) { mnuAbout_Click(); });
}

}  // namespace qmx
