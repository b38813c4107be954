/*
 * Gives a module window its icon work area: the controls, the handler wiring, icon dragging on a
 * grid, label placement under each icon and scroll-bar upkeep, plus thin clipboard helpers.
 * BuildWorkspaceControls must run before RegisterWorkspaceHandlers and before any icon is made,
 * since MakeIcon copies the hidden template icon and label at index 0. Mouse handlers share the
 * click, grab and drag state fields: a press records the grab, a move with that same icon pressed
 * snaps and clamps its place and writes it to the item through MoveItem, and a release ends the
 * drag. Add and Paste use the last free-area click point.
 */
#include "modules/textdisplays/ScreenIconWorkspace.h"

#include <cmath>

#include "base/forms/Platform.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

void ReportUnpastable(const std::string& noun, const std::string& why) {
  // The noun and the reason are joined into one sentence, for example "...a screen that can be
  // pasted: it does not hold a whole screen block."
  platform().MsgBox("The clipboard does not hold a " + noun + " that can be pasted: " + why + ".",
                    MsgButtons::OK);
}

std::string WorkspaceClipboard(const std::string& tag) { return Get_Clipboard_Data(tag); }

void PutWorkspaceClipboard(const std::string& tag, const std::string& data) {
  Put_Clipboard_Data(tag, data);
}

IconWorkspace::IconWorkspace(Form& window, IconWorkspaceSettings settings)
    : window_(window), settings_(std::move(settings)) {}

IconWorkspace::~IconWorkspace() = default;

// Element 0 of IconObj and IconLbl is a hidden template; every shown icon and label is a later
// element made from it.
void IconWorkspace::BuildWorkspaceControls() {
  using K = ControlKind;
  Control& work = window_.Add(K::Custom, "WorkArea");
  work.Container = settings_.Container;
  work.Width = kWorkWidth;
  work.Height = kWorkHeight;
  Control& v = window_.Add(K::ScrollBar, "VScroll");
  v.Vertical = true;
  v.Visible = false;
  window_.Add(K::ScrollBar, "HScroll").Visible = false;

  Control& icon = window_.Add(K::Image, "IconObj", 0);
  icon.Container = "WorkArea";
  icon.Visible = false;
  icon.Width = settings_.IconWidth;
  icon.Height = settings_.IconHeight;
  icon.Picture = settings_.IconPicture;
  Control& label = window_.Add(K::Label, "IconLbl", 0);
  label.Container = "WorkArea";
  label.Visible = false;
  label.Caption = "Label1";
  label.FontName = "Arial";
  label.FontSize = 9.75;

  Control& iconMenu = window_.Add(K::MenuItem, "mnuIconRightClick");
  iconMenu.Caption = "Icon Right Click";
  iconMenu.Visible = false;
  for (auto [name, caption] : {std::pair{"mnuCopyScreen", "Copy"}, {"mnuDeleteIcon", "Delete"}}) {
    Control& m = window_.Add(K::MenuItem, name);
    m.Caption = caption;
    m.Container = "mnuIconRightClick";
  }
  Control& menu = window_.Add(K::MenuItem, "mnuRightClick");
  menu.Caption = "Right Click";
  menu.Visible = false;
  // The captions are std::string here because the add and paste captions come from the settings,
  // unlike the fixed ones of the icon menu.
  const std::pair<const char*, std::string> items[] = {
      {"mnuAddScreen", settings_.AddCaption}, {"mnuDash", "-"}, {"mnuPasteScreen", settings_.PasteCaption}};
  for (const auto& [name, caption] : items) {
    Control& m = window_.Add(K::MenuItem, name);
    m.Caption = caption;
    m.Container = "mnuRightClick";
  }
}

void IconWorkspace::RegisterWorkspaceHandlers() {
  Form& w = window_;
  // Without ScrollLayout no Form_Resize handler is registered and the bars are never laid out
  // here.
  if (settings_.ScrollLayout)
    w.On("Form_Resize", [this](EventArgs& e) {
      // Every window reports its inner size in pixels as it opens, is
      // resized or maximised (FormWindow::ReportSize); raised from code
      // without it, the form's size less its frame serves.
      int width = static_cast<int>(e.X), height = static_cast<int>(e.Y);
      // The fallback divides the twip size by 15 and takes off the frame: a form of 9600 by 7200
      // twips gives 632 by 450.
      if (width <= 0 || height <= 0) {
        width = window_.Width / 15 - 8;
        height = window_.Height / 15 - 30;
      }
      Resize(width, height);
    });
  // Both events are wired so the work area follows the bar while its thumb is dragged as well as
  // after a change.
  for (const char* h : {"VScroll_Change", "VScroll_Scroll"})
    w.On(h, [this](EventArgs&) { VScroll_Work_Area(window_); });
  for (const char* h : {"HScroll_Change", "HScroll_Scroll"})
    w.On(h, [this](EventArgs&) { HScroll_Work_Area(window_); });
  w.On("WorkArea_MouseUp", [this](EventArgs& e) {
    WorkArea_MouseUp(e.Button, static_cast<float>(e.X), static_cast<float>(e.Y));
  });
  w.On("IconObj_MouseDown", [this](EventArgs& e) {
    IconObj_MouseDown(static_cast<int16_t>(e.Index), e.Button, static_cast<float>(e.X),
                      static_cast<float>(e.Y));
  });
  w.On("IconObj_MouseMove", [this](EventArgs& e) {
    IconObj_MouseMove(static_cast<int16_t>(e.Index), e.Button, static_cast<float>(e.X),
                      static_cast<float>(e.Y));
  });
  w.On("IconObj_MouseUp", [this](EventArgs& e) {
    IconObj_MouseUp(static_cast<int16_t>(e.Index), e.Button, static_cast<float>(e.X),
                    static_cast<float>(e.Y));
  });
  w.On("IconObj_DblClick", [this](EventArgs& e) { Open_Item(static_cast<int16_t>(e.Index)); });
  // A caption change resizes and recentres the label, then lets the window renumber.
  w.On("IconLbl_Change", [this](EventArgs& e) {
    Place_Icon_Label(static_cast<int16_t>(e.Index));
    RunRenumber();
  });
  w.On("mnuAddScreen_Click", [this](EventArgs&) { mnuAddScreen_Click(); });
  w.On("mnuPasteScreen_Click", [this](EventArgs&) { mnuPasteScreen_Click(); });
  w.On("mnuCopyScreen_Click", [this](EventArgs&) { mnuCopyScreen_Click(); });
  w.On("mnuDeleteIcon_Click", [this](EventArgs&) { mnuDeleteIcon_Click(); });
}

void IconWorkspace::Changed() { window_.NotifyChanged(); }

void IconWorkspace::RemoveIcons() {
  // Indexes above 0 only: the templates must stay for MakeIcon and the next Load_Icons.
  for (int i : window_.ArrayIndexes("IconObj"))
    if (i > 0) window_.Remove("IconObj", i);
  for (int i : window_.ArrayIndexes("IconLbl"))
    if (i > 0) window_.Remove("IconLbl", i);
}

void IconWorkspace::MakeIcon(int16_t n, float top, float left, const std::string& caption) {
  const Control& tplIcon = window_.Ctl("IconObj", 0);
  const Control& tplLabel = window_.Ctl("IconLbl", 0);
  Control& icon = window_.Add(ControlKind::Image, "IconObj", n);
  icon.Container = tplIcon.Container;
  icon.Picture = tplIcon.Picture;
  icon.Width = tplIcon.Width;
  icon.Height = tplIcon.Height;
  // Item positions are floats; the control's are rounded to the nearest twip.
  icon.Top = static_cast<int>(std::lround(top));
  icon.Left = static_cast<int>(std::lround(left));
  Control& label = window_.Add(ControlKind::Label, "IconLbl", n);
  label.Container = tplLabel.Container;
  label.FontName = tplLabel.FontName;
  label.FontSize = tplLabel.FontSize;
  label.Caption = caption;
  // Runs last because it needs both the icon and the label to exist.
  Place_Icon_Label(n);
}

void IconWorkspace::Place_Icon_Label(int16_t Index) {
  Control* label = window_.Find("IconLbl", Index);
  const Control* icon = window_.Find("IconObj", Index);
  if (!label || !icon) return;
  // The label sizes itself to its caption.
  Platform& p = platform();
  // Label size is the caption's measured size rounded up. Centring example: icon Left 1200, Width
  // 960 and label Width 600 give label Left 1200 + 480 - 300 = 1380.
  label->Width = static_cast<int>(
      std::ceil(p.TextWidthTwips(label->Caption, label->FontName, label->FontSize, false)));
  label->Height = static_cast<int>(std::ceil(p.TextHeightTwips(label->FontName, label->FontSize)));
  label->Left = icon->Left + icon->Width / 2 - label->Width / 2;
  label->Top = icon->Top + icon->Height + 30;
}

void IconWorkspace::Resize(int ScaleWidth, int ScaleHeight) {
  Set_Scroll_Bars(window_, ScaleWidth, ScaleHeight);
  // The bars' values stay within their new ranges.
  for (const char* bar : {"VScroll", "HScroll"}) {
    Control& b = window_.Ctl(bar);
    // A negative Max counts as 0, so a bar with no range ends at value 0.
    const double max = b.Max < 0 ? 0 : b.Max;
    if (b.Value() > max) b.SetValue(max);
    // A hidden bar is brought back to 0 before the work area follows the bars.
    if (!b.Visible && b.Value() != 0) b.SetValue(0);
  }
  VScroll_Work_Area(window_);
  HScroll_Work_Area(window_);
}

void IconWorkspace::WorkArea_MouseUp(int Button, float X, float Y) {
  // The point is stored on every release, any button, and becomes the place of the next added or
  // pasted item.
  ClickX = X;
  ClickY = Y;
  if (Button != 2) return;
  // The paste item and its separator appear only when the clipboard holds text for this
  // workspace's tag.
  const bool paste = !Get_Clipboard_Data(settings_.ClipboardTag).empty();
  window_.Ctl("mnuPasteScreen").Visible = paste;
  window_.Ctl("mnuDash").Visible = paste;
  platform().PopupMenu(window_, "mnuRightClick");
}

void IconWorkspace::IconObj_MouseDown(int16_t Index, int Button, float X, float Y) {
  (void)Button;
  // The grab is recorded for any button, so a right press starts a drag too until its release.
  DragIcon = Index;
  GrabX = X;
  GrabY = Y;
  Dragging = true;
}

void IconWorkspace::IconObj_MouseMove(int16_t Index, int Button, float X, float Y) {
  (void)Button;
  // Moves only the icon that was pressed, and only while the button is held.
  if (Index != DragIcon || !Dragging) return;
  Control* icon = window_.Find("IconObj", Index);
  if (!icon) return;
  // Positions snap down to the 120-twip grid: Top 1000 moved by Y 500 grabbed at 200 gives 1300,
  // which snaps to 1200; a small negative value snaps to -120 and is then clamped to 0.
  auto snap = [](double v) { return std::floor(v / kGrid) * kGrid; };
  double top = snap(icon->Top + Y - GrabY);
  double left = snap(icon->Left + X - GrabX);
  // The module's settings lie in the strip at the work area's top left.
  if (settings_.SettingsStripRule && left < kStripRight && top < kStripBottom) top = kStripBottom;
  if (top < 0) top = 0;
  // The clamps keep the whole icon inside the work area.
  if (top > kWorkHeight - icon->Height) top = kWorkHeight - icon->Height;
  if (left < 0) left = 0;
  if (left > kWorkWidth - icon->Width) left = kWorkWidth - icon->Width;
  icon->Top = static_cast<int>(top);
  icon->Left = static_cast<int>(left);
  Place_Icon_Label(Index);
  // Changed is raised even when MoveItem finds no item for the key.
  MoveItem(IconKey(Index), static_cast<float>(top), static_cast<float>(left));
  Changed();
}

void IconWorkspace::IconObj_MouseUp(int16_t Index, int Button, float X, float Y) {
  (void)X;
  (void)Y;
  // SelectedIcon is set only on a right release and tells Copy and Delete which icon's menu was
  // opened.
  DragIcon = -1;
  if (Button == 2) {
    SelectedIcon = Index;
    platform().PopupMenu(window_, "mnuIconRightClick");
  }
  Dragging = false;
}

}  // namespace qmx
