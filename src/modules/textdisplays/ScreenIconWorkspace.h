// The screen icon workspace: an ordered, keyed collection of items (display
// screens, graphical screens, J1939 messages) shown as icons with their
// names beneath on a 19200 x 14400 twip work area of a module window. The
// text displays, the QMX61 and QMX62 displays, the graphical display and the
// J1939 window all use it; it lies with the text displays, the lowest of
// those layers.
//
// Its Qt view is ui/IconWorkAreaWidget: IconWorkAreaWidget::Register(form
// name) makes it the "WorkArea" of a window drawn by the generic form
// renderer, with the window's settings-strip controls on it.
//
// Use
//   The window holds a ScreenIconWorkspace<Item> (as a second base beside
//   ModuleWindow, or as a member), constructed with the window itself and
//   the window's IconWorkspaceSettings. In its constructor the window calls
//   BuildWorkspaceControls() (after adding "BorderPic" when its work area
//   lies in a frame) and RegisterWorkspaceHandlers(); its Form_Load calls
//   Load_Icons(), its Form_Unload Unload_Editors() and RemoveIcons().
//
//   Item must have: float Top, Left; std::string MyName; void UnloadForm()
//   (closes the item's open editor); std::string Data_Save() const (the
//   item's project-file block, also what the clipboard carries); void
//   Data_Load(clsLine&) (one line of such a block; may throw
//   std::runtime_error on a value it cannot hold). An int16_t IconIndex, when
//   the item has one, is kept equal to its icon's index.
//
// Controls it adds to the window (names as the views find them)
//   "WorkArea" (Custom, in settings.Container), "VScroll", "HScroll",
//   "IconObj"(0) and "IconLbl"(0) (hidden templates; element n is icon n and
//   its caption), the pop-up menus "mnuRightClick" (mnuAddScreen, mnuDash,
//   mnuPasteScreen) and "mnuIconRightClick" (mnuCopyScreen, mnuDeleteIcon).
//
// Operations (each also registered as the window's handler of that name)
//   Load_Icons                  icons 1..k in collection order, keys "Key1"..
//   mnuAddScreen_Click          new item centred on the last click point
//   mnuPasteScreen_Click        the clipboard's record at the click point
//   mnuCopyScreen_Click         closes the item's editor, puts it on the clipboard
//   mnuDeleteIcon_Click         closes the editor, drops item, icon and label
//   IconObj_MouseDown/Move/Up   drag on the 120-twip grid; right release: icon menu
//   Place_Icon_Label            centres label n 30 twips under icon n
//   Open_Item                   the item's editor (the OpenEditor hook)
//   OpenItemEditor              the same for an item, showing the window first
//   WorkArea_MouseUp            remembers the click point; right: work-area menu
//   Resize                      lays out the scroll bars (settings.ScrollLayout)
//   Unload_Editors              UnloadForm of every item
//
// Hooks (std::function members the window sets)
//   NewItem      makes an empty item (default: std::make_unique<Item>())
//   OpenEditor   opens or brings forward the item's editor, given the label
//   EditorsClosed  runs after Copy, Delete and Unload_Editors closed editors
//   MayAdd       item limit: false refuses Add and Paste (it shows its message)
//   Renumber     runs after every add, paste, delete and label placement
//
// The collection (in project order: saving, making, printing)
//   ItemCount, ItemAt(i), ItemKey(i) ("" until the item has an icon),
//   ItemByKey(key), Owns(item), IconOf(item) (-1: no icon), ClearItems.
//   Items read from the project file join with AppendUnkeyed(); they get
//   their key and icon at the next Load_Icons.
//
// The workspace shows no message of its own but one: a clipboard record
// that cannot be read (a value its Data_Load refuses, no whole block) is
// reported and nothing of it is pasted.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/forms/Form.h"
#include "base/text/SectionValue.h"
#include "base/text/clsFile.h"
#include "base/text/clsLine.h"

namespace qmx {

// What differs between the windows that use the workspace.
struct IconWorkspaceSettings {
  std::string AddCaption = "Add Screen";
  std::string PasteCaption = "Paste Screen";
  std::string ItemWord = "Screen";      // a new item's name: the word and the icon index
  std::string ItemNoun = "screen";      // names an item in the paste message
  std::string BlockName = "Screen";     // a pasted block runs from "Begin <BlockName>" to "End <..>"
  std::string ClipboardTag = "QMX60Clipboard";
  std::string IconPicture = "imgScreen60";  // the icons' picture name
  int IconWidth = 960;                  // the template icon's size, twips
  int IconHeight = 675;
  std::string Container;                // the work area's container ("BorderPic" or "")
  bool SettingsStripRule = true;        // a dragged icon left of 8640 stays below 900
  bool ScrollLayout = true;             // Form_Resize lays out the scroll bars
  bool RaiseNegativeLeftOnAdd = true;   // Add raises a negative left to 0 (Paste always does)
  bool RaiseNegativeTopOnLoad = false;  // Load_Icons raises a stored negative top to 0
};

// The part of the workspace that knows no item type: the controls, the
// mouse and menu state, dragging, label placement and scrolling.
class IconWorkspace {
 public:
  static constexpr int kWorkWidth = 19200;
  static constexpr int kWorkHeight = 14400;
  static constexpr int kGrid = 120;
  // The settings strip: an icon left of StripRight keeps its top at StripBottom or below.
  static constexpr int kStripRight = 8640;
  static constexpr int kStripBottom = 900;

  IconWorkspace(Form& window, IconWorkspaceSettings settings);
  virtual ~IconWorkspace();
  IconWorkspace(const IconWorkspace&) = delete;
  IconWorkspace& operator=(const IconWorkspace&) = delete;

  const IconWorkspaceSettings& WorkspaceSettings() const { return settings_; }

  // ---- state ------------------------------------------------------------------
  int16_t NextIconIndex = 1;      // the index the next icon takes
  float ClickX = 0, ClickY = 0;   // the last button release on the free work area, twips
  int16_t SelectedIcon = 0;       // the icon whose menu was opened last
  int16_t DragIcon = -1;          // the icon under a pressed button
  bool Dragging = false;
  float GrabX = 0, GrabY = 0;     // where the dragged icon was grabbed, twips inside it

  // ---- hooks ------------------------------------------------------------------
  std::function<void()> EditorsClosed;
  std::function<bool()> MayAdd;
  std::function<void()> Renumber;

  // ---- set-up -------------------------------------------------------------------
  void BuildWorkspaceControls();
  void RegisterWorkspaceHandlers();

  // ---- operations ---------------------------------------------------------------
  virtual void Load_Icons() = 0;
  virtual void mnuAddScreen_Click() = 0;
  virtual void mnuPasteScreen_Click() = 0;
  virtual void mnuCopyScreen_Click() = 0;
  virtual void mnuDeleteIcon_Click() = 0;
  virtual void Open_Item(int16_t Index) = 0;
  virtual void Unload_Editors() = 0;

  void WorkArea_MouseUp(int Button, float X, float Y);
  void IconObj_MouseDown(int16_t Index, int Button, float X, float Y);
  void IconObj_MouseMove(int16_t Index, int Button, float X, float Y);
  void IconObj_MouseUp(int16_t Index, int Button, float X, float Y);
  void Place_Icon_Label(int16_t Index);
  // The window's inner size in pixels changed: the bars follow, their
  // values stay in range and the work area follows them.
  void Resize(int ScaleWidth, int ScaleHeight);
  // Drops every icon and label but the templates.
  void RemoveIcons();

  static std::string IconKey(int16_t index) { return "Key" + std::to_string(index); }

 protected:
  // Makes icon and label n at top, left with the caption.
  void MakeIcon(int16_t n, float top, float left, const std::string& caption);
  // Writes the dragged icon's place into its item; false when no item has the key.
  virtual bool MoveItem(const std::string& key, float top, float left) = 0;
  void Changed();
  void RunRenumber() {
    if (Renumber) Renumber();
  }
  void RunEditorsClosed() {
    if (EditorsClosed) EditorsClosed();
  }

  Form& window_;
  IconWorkspaceSettings settings_;
};


// Reports a clipboard record that cannot be pasted (an OK message box).
void ReportUnpastable(const std::string& noun, const std::string& why);
// The clipboard text of the tag ("" when it holds another record).
std::string WorkspaceClipboard(const std::string& tag);
void PutWorkspaceClipboard(const std::string& tag, const std::string& data);

template <class Item>
class ScreenIconWorkspace : public IconWorkspace {
 public:
  struct Entry {
    std::string Key;  // "Key<n>"; "" for an item read from the file and not shown yet
    std::unique_ptr<Item> Record;
  };

  ScreenIconWorkspace(Form& window, IconWorkspaceSettings settings)
      : IconWorkspace(window, std::move(settings)) {}

  // ---- hooks ------------------------------------------------------------------
  std::function<std::unique_ptr<Item>()> NewItem;
  // Opens the item's editor, or brings its open editor forward; label is the
  // caption label of the item's icon.
  std::function<void(Item&, Control& label)> OpenEditor;

  // ---- the collection -----------------------------------------------------------
  int ItemCount() const { return static_cast<int>(items_.size()); }
  Item& ItemAt(int i) { return *items_.at(static_cast<std::size_t>(i)).Record; }
  const Item& ItemAt(int i) const { return *items_.at(static_cast<std::size_t>(i)).Record; }
  const std::string& ItemKey(int i) const { return items_.at(static_cast<std::size_t>(i)).Key; }
  Item* ItemByKey(const std::string& key) {
    if (key.empty()) return nullptr;
    for (auto& e : items_)
      if (e.Key == key) return e.Record.get();
    return nullptr;
  }
  // Appends an item without key or icon (read from the project file).
  Item& AppendUnkeyed(std::unique_ptr<Item> item) {
    items_.push_back({"", std::move(item)});
    return *items_.back().Record;
  }
  // Appends a new empty item without key or icon.
  Item& AppendUnkeyed() { return AppendUnkeyed(makeItem()); }
  // Drops every item (their editors closed first).
  void ClearItems() {
    for (auto& e : items_) e.Record->UnloadForm();
    RunEditorsClosed();
    items_.clear();
  }
  bool Owns(const Item& item) const {
    for (const auto& e : items_)
      if (e.Record.get() == &item) return true;
    return false;
  }
  // The icon showing item, -1 when it has none.
  int16_t IconOf(const Item& item) const {
    for (const auto& e : items_) {
      if (e.Record.get() != &item || e.Key.empty()) continue;
      const int16_t n = static_cast<int16_t>(std::stoi(e.Key.substr(3)));
      return window_.Has("IconObj", n) ? n : -1;
    }
    return -1;
  }

  // ---- operations ---------------------------------------------------------------
  void Load_Icons() override {
    NextIconIndex = 1;
    RemoveIcons();
    for (auto& e : items_) {
      if (settings_.RaiseNegativeTopOnLoad && e.Record->Top < 0) e.Record->Top = 0;
      fileIcon(e);
    }
    Changed();
  }

  void mnuAddScreen_Click() override {
    if (MayAdd && !MayAdd()) return;
    const Control& tpl = window_.Ctl("IconObj", 0);
    auto item = makeItem();
    item->Top = ClickY - tpl.Height / 2.0f;
    item->Left = ClickX - tpl.Width / 2.0f;
    if (item->Top < 0) item->Top = 0;
    if (settings_.RaiseNegativeLeftOnAdd && item->Left < 0) item->Left = 0;
    item->MyName = settings_.ItemWord + std::to_string(NextIconIndex);
    items_.push_back({"", std::move(item)});
    fileIcon(items_.back());
    RunRenumber();
    Changed();
  }

  void mnuPasteScreen_Click() override {
    const std::string text = WorkspaceClipboard(settings_.ClipboardTag);
    if (text.empty()) return;
    if (MayAdd && !MayAdd()) return;
    auto item = makeItem();
    clsFile lines;
    lines.SetFile(text);
    const std::string begin = "Begin " + settings_.BlockName, end = "End " + settings_.BlockName;
    bool begun = false, ended = false;
    try {
      while (!lines.Eof()) {
        clsLine& line = lines.GetLine();
        if (line.LeftStr() == begin) begun = true;
        if (line.LeftStr() == end) ended = true;
        item->Data_Load(line);
        // What a project file cannot hold is refused here, not at its
        // next opening.
        if (std::string refused = SectionValue::UnreadControl(line); !refused.empty())
          throw std::runtime_error("line " + std::to_string(lines.CurrentLine()) + " of it: " + refused);
      }
      if (!begun || !ended)
        throw std::runtime_error("it does not hold a whole " + settings_.ItemNoun + " block");
    } catch (const std::exception& ex) {
      // Nothing of a record that cannot be read is pasted.
      ReportUnpastable(settings_.ItemNoun, ex.what());
      return;
    }
    item->Top = ClickY < 0 ? 0 : ClickY;
    item->Left = ClickX < 0 ? 0 : ClickX;
    items_.push_back({"", std::move(item)});
    fileIcon(items_.back());
    RunRenumber();
    Changed();
  }

  void mnuCopyScreen_Click() override {
    Item* item = ItemByKey(IconKey(SelectedIcon));
    if (!item) return;
    item->UnloadForm();
    RunEditorsClosed();
    PutWorkspaceClipboard(settings_.ClipboardTag, item->Data_Save());
  }

  void mnuDeleteIcon_Click() override {
    const std::string key = IconKey(SelectedIcon);
    for (auto it = items_.begin(); it != items_.end(); ++it) {
      if (it->Key != key) continue;
      it->Record->UnloadForm();
      RunEditorsClosed();
      items_.erase(it);
      window_.Remove("IconObj", SelectedIcon);
      window_.Remove("IconLbl", SelectedIcon);
      RunRenumber();
      Changed();
      return;
    }
  }

  void Open_Item(int16_t Index) override {
    if (Index <= 0 || !window_.Has("IconObj", Index)) return;
    Item* item = ItemByKey(IconKey(Index));
    if (!item || !OpenEditor) return;
    OpenEditor(*item, window_.Ctl("IconLbl", Index));
  }

  // Opens item's editor as a double click on its icon does, showing the
  // window first; a window whose icons do not show the item yet (read from
  // the file since the last load) is loaded afresh. False when the item is
  // not one of this window's.
  bool OpenItemEditor(Item& item) {
    if (!Owns(item)) return false;
    window_.Show(false);
    int16_t n = IconOf(item);
    if (n < 0) {
      window_.Unload(1);
      window_.Show(false);
      n = IconOf(item);
    }
    if (n < 0) return false;
    Open_Item(n);
    return true;
  }

  void Unload_Editors() override {
    for (auto& e : items_) e.Record->UnloadForm();
    RunEditorsClosed();
  }

 protected:
  bool MoveItem(const std::string& key, float top, float left) override {
    Item* item = ItemByKey(key);
    if (!item) return false;
    item->Top = top;
    item->Left = left;
    return true;
  }

 private:
  std::unique_ptr<Item> makeItem() const {
    if (NewItem) return NewItem();
    if constexpr (std::is_default_constructible_v<Item>) return std::make_unique<Item>();
    throw std::logic_error("the workspace has no NewItem hook");
  }
  // Makes the entry's icon with the next index and keys the entry.
  void fileIcon(Entry& e) {
    const int16_t n = NextIconIndex;
    Item& r = *e.Record;
    if constexpr (requires { r.IconIndex; }) r.IconIndex = n;
    MakeIcon(n, r.Top, r.Left, r.MyName);
    e.Key = IconKey(n);
    ++NextIconIndex;
  }

  std::vector<Entry> items_;
};

}  // namespace qmx
