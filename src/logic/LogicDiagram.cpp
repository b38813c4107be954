/*
 * Runs the work area of one logic sequence window. It makes or reuses the window's controls and
 * pop-up menu and keeps a drawn shape for each bubble and transition record, keyed by the record's
 * address. It turns mouse, key and menu events into changes on the clsBubbleLogicSeq records.
 * Selection is split between the window (SelBubble, BubbleSelected, TranSelected) and this class
 * (SelTran, GrabbedEnd). Bubble and transition editors are owned in maps keyed by record key.
 * Form_Load rebuilds every shape from the records, and each visible change ends with a call to the
 * Changed hook.
 */
#include "logic/LogicDiagram.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "base/forms/ControlHelpers.h"
#include "logic/LogicGeometry.h"
#include "logic/LogicLoadError.h"
#include "base/text/SectionValue.h"
#include "logic/clsBubbleLogicSeq.h"
#include "logic/frmBubble.h"
#include "logic/frmBubbleTransition.h"
#include "logic/frmObjLogicSeq.h"
#include "base/controls/clsCodeBoxQueue.h"
#include "base/forms/Platform.h"
#include "base/text/TextConv.h"
#include "base/text/clsFile.h"
#include "base/text/clsLine.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

using LogicGeometry::Round;

namespace {

// Clipboard tags for single elements, kept apart from the whole-sequence tag so each paste menu
// only sees its own kind.
const char* const kBubbleTag = "BubbleClipboard";
const char* const kTranTag = "TransitionClipboard";

// The lines of a copied bubble or transition that a paste leaves out: its
// key, place and sides are the new record's own.
bool bubblePasteSkips(const std::string& key) {
  // The new bubble keeps the key, place and start-point state that Add_Bubble gave it.
  return key == ".Left" || key == ".Top" || key == ".Key" || key == ".Start";
}
bool transitionPasteSkips(const std::string& key) {
  // The new transition keeps the key, the ends and the bound sides chosen by the two clicks of
  // target mode.
  return key == ".Key" || key == ".X1" || key == ".X2" || key == ".Y1" || key == ".Y2" || key == ".IsASideSet" ||
         key == ".IsBSideSet" || key == ".ASide" || key == ".BSide";
}

// Why a copied record (noun: "bubble", "transition") cannot be pasted: the
// first line a paste would take that holds what no project file holds (a
// control character its reader does not take as part of a text), as the
// user is told; "" when it can be. A line the record's reader cannot read
// ends the paste there, as it ends the paste itself.
template <class Record>
std::string unpastable(const std::string& record, bool (*skips)(const std::string&), const char* noun) {
  // The check loads into a throw-away record, so the record that is really pasted is never
  // half-changed by it.
  Record scratch;
  clsFile f;
  f.SetFile(record);
  for (int i = 0; i < f.linecount(); ++i) {
    clsLine line = f.Line(i);
    if (skips(line.LeftStr())) continue;
    try {
      scratch.Data_Load(line);
    } catch (const std::exception&) {
      return "";
    }
    if (const std::string refused = SectionValue::UnreadControl(line); !refused.empty())
      return std::string("The clipboard does not hold a ") + noun + " that can be pasted: line " +
             std::to_string(i + 1) + " of it: " + refused + ".";
  }
  return "";
}

// Eight choices; the list index is stored as CurrentBubbleStringType, and Form_Load only accepts 0
// to 7.
const char* const kStringTypes[] = {
    "\"Caption: Description\"", "\"Caption:Description\"", "\"Caption, Description\"",
    "\"Caption,Description\"",  "\"Caption Description\"", "\"CaptionDescription\"",
    "\"Caption\"",              "\"Description\""};

// A label sized to its caption: the widest line, one line height a line (a
// final CR LF adds an empty line).
void sizeLabel(LogicDiagram::Label& label, const std::string& font, double points, bool bold) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // Splits on CR LF. For example "A\r\nB" gives two lines, and "A\r\n" also gives two, the second
  // one empty.
  for (;;) {
    const std::size_t p = label.Caption.find("\r\n", from);
    lines.push_back(label.Caption.substr(from, p == std::string::npos ? std::string::npos : p - from));
    if (p == std::string::npos) break;
    from = p + 2;
  }
  double width = 0;
  for (const std::string& line : lines)
    width = std::max(width, platform().TextWidthTwips(line, font, points, bold));
  // Measured twips are divided by 15 to get the diagram's units, and the height is one text height
  // for each line.
  label.Width = Round(width / 15.0);
  label.Height = Round(platform().TextHeightTwips(font, points) * static_cast<double>(lines.size()) / 15.0);
}

// Bubble names use the large font, while descriptions and transition labels use the small bold
// one.
void sizeNameLabel(LogicDiagram::Label& l) { sizeLabel(l, "MS Sans Serif", 18, false); }
void sizeSmallLabel(LogicDiagram::Label& l) { sizeLabel(l, "MS Sans Serif", 8.25, true); }

}  // namespace

// Each control is reused when the window already has it and is added otherwise, so building a
// diagram twice on one window does not duplicate controls.
LogicDiagram::LogicDiagram(frmObjLogicSeq& window)
    : txtName(window.Has("txtName") ? window.Ctl("txtName") : window.Add(ControlKind::NameBox, "txtName")),
      chkCurrentBubbleEnable(window.Has("chkCurrentBubbleEnable")
                                 ? window.Ctl("chkCurrentBubbleEnable")
                                 : window.Add(ControlKind::CheckBox, "chkCurrentBubbleEnable")),
      cmbCurrentBubbleStringType(window.Has("cmbCurrentBubbleStringType")
                                     ? window.Ctl("cmbCurrentBubbleStringType")
                                     : window.Add(ControlKind::ComboBox, "cmbCurrentBubbleStringType")),
      cwCurrentBubbleStringLength(window.Has("cwCurrentBubbleStringLength")
                                      ? window.Ctl("cwCurrentBubbleStringLength")
                                      : window.Add(ControlKind::NumEdit, "cwCurrentBubbleStringLength")),
      window_(window) {
  window_.Caption = "Logic Sequence";
  window_.Width = 9285;
  window_.Height = 6270;
  txtName.MaxLength = clsBubbleLogicSeq::kNameLength;
  txtName.Left = 840, txtName.Top = 120, txtName.Width = 2175, txtName.Height = 285;
  chkCurrentBubbleEnable.Caption = "Enable \".CurrentBubble\"";
  chkCurrentBubbleEnable.Left = 120, chkCurrentBubbleEnable.Top = 480;
  chkCurrentBubbleEnable.Width = 2895, chkCurrentBubbleEnable.Height = 345;
  cwCurrentBubbleStringLength.Left = 120, cwCurrentBubbleStringLength.Top = 840;
  cwCurrentBubbleStringLength.Width = 540, cwCurrentBubbleStringLength.Height = 375;
  // The string length runs 0 to 50; it and the type list stay hidden until .CurrentBubble is
  // enabled.
  cwCurrentBubbleStringLength.Min = 0;
  cwCurrentBubbleStringLength.Max = 50;
  cwCurrentBubbleStringLength.Visible = false;
  cmbCurrentBubbleStringType.Left = 720, cmbCurrentBubbleStringType.Top = 840;
  cmbCurrentBubbleStringType.Width = 2295, cmbCurrentBubbleStringType.Height = 360;
  cmbCurrentBubbleStringType.Visible = false;
  // The list is filled only when empty, so a reused combo box is not filled twice.
  if (cmbCurrentBubbleStringType.ListCount() == 0)
    for (const char* item : kStringTypes) cmbCurrentBubbleStringType.AddItem(item);

  // The pop-up menu of the work area; only ever shown as a pop-up.
  const struct {
    const char* name;
    const char* caption;
  } items[] = {{"mnuTempVisible", "Temp Visible"},   {"mnuAddBubble", "Add Bubble"},
               {"mnuAddTransition", "Add Transition"}, {"mnuLine3", "-"},
               {"mnuPasteBubble", "Paste Bubble"},   {"mnuPasteTransition", "Paste Transition"},
               {"mnuCopyBubble", "Copy Bubble"},     {"mnuCopyTransition", "Copy Transition"},
               {"mnuLine1", "-"},                    {"mnuSetStartPoint", "Set Start Point"},
               {"mnuLine2", "-"},                    {"mnuDeleteBubble", "Delete Bubble"},
               {"mnuDeleteTransition", "Delete Transition"}};
  // The menu is built once per window; every item starts hidden and ComposePopup shows the ones
  // that apply.
  if (!window_.Has("mnuRightClick")) {
    Control& menu = window_.Add(ControlKind::MenuItem, "mnuRightClick");
    menu.Caption = "RightClick";
    menu.Visible = false;
    for (const auto& item : items) {
      Control& c = window_.Add(ControlKind::MenuItem, item.name);
      c.Caption = item.caption;
      c.Container = "mnuRightClick";
      c.Visible = false;
    }
  }
  // Handlers are bound by event name to this diagram's methods.
  window_.On("mnuAddBubble_Click", [this](EventArgs&) { mnuAddBubble_Click(); });
  window_.On("mnuAddTransition_Click", [this](EventArgs&) { mnuAddTransition_Click(); });
  window_.On("mnuPasteBubble_Click", [this](EventArgs&) { mnuPasteBubble_Click(); });
  window_.On("mnuPasteTransition_Click", [this](EventArgs&) { mnuPasteTransition_Click(); });
  window_.On("mnuCopyBubble_Click", [this](EventArgs&) { mnuCopyBubble_Click(); });
  window_.On("mnuCopyTransition_Click", [this](EventArgs&) { mnuCopyTransition_Click(); });
  window_.On("mnuSetStartPoint_Click", [this](EventArgs&) { mnuSetStartPoint_Click(); });
  window_.On("mnuDeleteBubble_Click", [this](EventArgs&) { mnuDeleteBubble_Click(); });
  window_.On("mnuDeleteTransition_Click", [this](EventArgs&) { mnuDeleteTransition_Click(); });
  window_.On("Form_Load", [this](EventArgs&) { Form_Load(); });
  window_.On("Form_Unload", [this](EventArgs&) { Form_Unload(); });

  window_.On("txtName_Change", [this](EventArgs&) {
    const std::string text = txtName.Text();
    // The icon's label raises its change event, so the project window
    // places and shows it at once.
    if (window_.DescPointer != nullptr) window_.DescPointer->SetCaption(text);
    window_.MyName = text;
    // The record may not exist yet, so its name is set only when present.
    if (window_.ClassPointer) window_.ClassPointer->MyName = text;
    window_.Caption = text;
  });
  window_.On("txtName_GotFocus", [this](EventArgs&) {
    txtName.SelStart = 0;
    txtName.SelLength = static_cast<int>(txtName.Text().size());
  });
  window_.On("txtName_Validate", [this](EventArgs&) { txtName_Validate(); });
  TrimWhenLeftElsewhere(window_, "txtName");
  window_.On("chkCurrentBubbleEnable_Click", [this](EventArgs&) {
    // A check value of 1 shows both options and writes 1 to the record; any other value hides them
    // and writes 0.
    const bool on = chkCurrentBubbleEnable.Value() == 1;
    cmbCurrentBubbleStringType.Visible = on;
    cwCurrentBubbleStringLength.Visible = on;
    Seq().CurrentBubbleEnable = on ? 1 : 0;
  });
  window_.On("cmbCurrentBubbleStringType_Click", [this](EventArgs&) {
    const int i = cmbCurrentBubbleStringType.ListIndex();
    // No selection gives -1, which leaves the record unchanged.
    if (i < 0) return;
    cmbCurrentBubbleStringType.ToolTipText = TextConv::IntToText(i);
    Seq().CurrentBubbleStringType = static_cast<int16_t>(i);
  });
  window_.On("cwCurrentBubbleStringLength_ValueChanged", [this](EventArgs& e) {
    // The control's value is rounded and stored as a 16-bit count.
    Seq().CurrentBubbleStringLength = static_cast<int16_t>(Round(e.Value));
  });

  // The default pop-up shows mnuRightClick over the window; MouseDown calls it after ComposePopup.
  ShowPopup = [this] { platform().PopupMenu(window_, "mnuRightClick"); };
}

LogicDiagram::~LogicDiagram() {
  // The Destroyed hook runs before anything is torn down.
  if (Destroyed) Destroyed();
  // Editors refer to the records and to this diagram: they go first.
  for (auto& [k, e] : bubbleEditors_)
    if (e && e->Visible) e->Hide();
  for (auto& [k, e] : tranEditors_)
    if (e && e->Visible) e->Hide();
  // The editor maps are destroyed after this body runs, so the records' back-pointers are cleared
  // here to stop them naming editors that are about to go.
  if (window_.ClassPointer) {
    for (const auto& [k, b] : window_.ClassPointer->BubbleList) b->BubForm = nullptr;
    for (const auto& [k, t] : window_.ClassPointer->TranList) t->TranForm = nullptr;
  }
}

// Requires the window to have a record; callers check ClassPointer where it may be missing.
clsBubbleLogicSeq& LogicDiagram::Seq() { return *window_.ClassPointer; }

clsBubble* LogicDiagram::SelBubble() const { return window_.SelBubble; }
bool LogicDiagram::BubbleSelected() const { return window_.BubbleSelected; }
bool LogicDiagram::TranSelected() const { return window_.TranSelected; }

void LogicDiagram::changed() {
  if (Changed) Changed();
}

// Map indexing creates a default shape the first time a record is asked for; ShapeOf only looks
// and gives nullptr for an unknown record.
LogicDiagram::BubbleShape& LogicDiagram::shape(const clsBubble& b) { return bubbleShapes_[&b]; }
LogicDiagram::TransitionShape& LogicDiagram::shape(const clsBubbleTransition& t) {
  return tranShapes_[&t];
}

const LogicDiagram::BubbleShape* LogicDiagram::ShapeOf(const clsBubble* b) const {
  auto it = bubbleShapes_.find(b);
  return it == bubbleShapes_.end() ? nullptr : &it->second;
}
const LogicDiagram::TransitionShape* LogicDiagram::ShapeOf(const clsBubbleTransition* t) const {
  auto it = tranShapes_.find(t);
  return it == tranShapes_.end() ? nullptr : &it->second;
}

// Compares addresses, not just keys, so a deleted bubble, or another record that happens to share
// its key, counts as outside the sequence.
bool LogicDiagram::inSequence(const clsBubble* b) const {
  if (b == nullptr || !window_.ClassPointer) return false;
  const auto found = window_.ClassPointer->BubbleList.Item(b->Key);
  return found.get() == b;
}

clsBubble* LogicDiagram::bubbleByKey(const std::string& key) const {
  return window_.ClassPointer->BubbleList.Item(key).get();
}

// ---- labels and drawing ---------------------------------------------------

void LogicDiagram::placeDesc(const clsBubble& b) {
  // Both labels are re-measured before placing, because their captions may have changed.
  BubbleShape& s = shape(b);
  sizeSmallLabel(s.Desc);
  // The description is centred over the circle, 4 units above its top. For example, a label 40
  // wide over a bubble at Left 100 gets Left 100 - 20 + kCircle/2.
  s.Desc.Left = Round(s.Left - s.Desc.Width / 2.0 + kCircle / 2.0);
  s.Desc.Top = s.Top - s.Desc.Height - 4;
}

void LogicDiagram::placeName(clsBubble& b) {
  BubbleShape& s = shape(b);
  sizeNameLabel(s.Name);
  // The name is centred inside the circle both ways.
  s.Name.Left = Round(kCircle / 2.0 + s.Left - s.Name.Width / 2.0);
  s.Name.Top = Round(kCircle / 2.0 + s.Top - s.Name.Height / 2.0);
  // Transition labels show the caption of the bubble at each end, so they are rebuilt with it.
  for (const auto& [k, t] : b.TranList) Update_TranLabel(*t);
}

void LogicDiagram::placeTranLabel(const clsBubbleTransition& t) {
  TransitionShape& s = shape(t);
  sizeSmallLabel(s.Text);
  // The label is centred on the midpoint of the line.
  const int mx = Round((s.Line.X2 + s.Line.X1) / 2.0);
  const int my = Round((s.Line.Y2 + s.Line.Y1) / 2.0);
  s.Text.Left = Round(mx - s.Text.Width / 2.0);
  s.Text.Top = Round(my - s.Text.Height / 2.0);
}

void LogicDiagram::Update_BubbleLabel(clsBubble& b) {
  // The description shows only when ShowDesc is 1, and the start bubble always gets the "(S) "
  // mark, even with no description.
  std::string text = b.ShowDesc == 1 ? b.BubbleDesc : std::string();
  if (b.StartPoint) text = "(S) " + text;
  shape(b).Desc.Caption = text;
  placeDesc(b);
  changed();
}

void LogicDiagram::SetBubbleCaption(clsBubble& b, const std::string& caption) {
  b.SetBubbleCaption(caption);
  shape(b).Name.Caption = caption;
  placeName(b);
  changed();
}

void LogicDiagram::Update_TranLabel(clsBubbleTransition& t) {
  // An open editor is refreshed first, since its shown sides may have changed.
  if (frmBubbleTransition* editor = TransitionEditor(t)) editor->RefreshSides();
  // The label is the description, then "caption: condition" for each bound side with a shown,
  // non-empty condition, joined by CR LF.
  std::string text;
  if (t.ShowDesc == 1) text = t.TranDesc;
  if (t.ShowACond == 1 && !t.TranACond.empty() && t.IsASideSet && t.ASide()) {
    const std::string part = t.ASide()->BubbleCaption() + ": " + t.TranACond;
    text = text.empty() ? part : text + "\r\n" + part;
  }
  if (t.ShowBCond == 1 && !t.TranBCond.empty()) {
    if (t.IsBSideSet && t.BSide()) {
      const std::string part = t.BSide()->BubbleCaption() + ": " + t.TranBCond;
      // Example: no description and a B condition "x" on bubble "3" gives "3: x\r\n", a two-line
      // label.
      text = text.empty() ? part + "\r\n" : text + "\r\n" + part;
    }
  } else {
    // When the B condition is hidden or empty, a CR LF is added; the label is sized by counting
    // lines.
    text += "\r\n";
  }
  shape(t).Text.Caption = text;
  placeTranLabel(t);
  changed();
}

void LogicDiagram::Draw_Transition(clsBubbleTransition& t) {
  TransitionShape& s = shape(t);
  // A free end keeps its stored point with radius 0. A bound end starts at its bubble's centre,
  // using kRadius, and is then placed using that radius.
  int32_t rA = 0, xA, yA, rB = 0, xB, yB;
  if (t.IsASideSet && t.ASide()) {
    const BubbleShape& a = shape(*t.ASide());
    rA = kRadius;
    xA = Round(a.Left + rA);
    yA = Round(a.Top + rA);
  } else {
    xA = Round(s.Line.X1);
    yA = Round(s.Line.Y1);
  }
  if (t.IsBSideSet && t.BSide()) {
    const BubbleShape& b = shape(*t.BSide());
    rB = kRadius;
    xB = Round(b.Left + rB);
    yB = Round(b.Top + rB);
  } else {
    xB = Round(s.Line.X2);
    yB = Round(s.Line.Y2);
  }
  // The new ends are found from the two centres, each end's radius and the distance d between the
  // centres.
  int32_t d = LogicGeometry::Get_Distance(yA, yB, xA, xB);
  s.Line.X2 = static_cast<float>(LogicGeometry::Get_Point_On_Line(xB, xA, rB, d));
  s.Line.Y2 = static_cast<float>(LogicGeometry::Get_Point_On_Line(yB, yA, rB, d));
  s.Line.X1 = static_cast<float>(LogicGeometry::Get_Point_On_Line(xA, xB, rA, d));
  s.Line.Y1 = static_cast<float>(LogicGeometry::Get_Point_On_Line(yA, yB, rA, d));
  // The two arrowhead strokes at each end start at that end of the line.
  s.LeftA.X1 = s.RightA.X1 = s.Line.X1;
  s.LeftA.Y1 = s.RightA.Y1 = s.Line.Y1;
  s.LeftB.X1 = s.RightB.X1 = s.Line.X2;
  s.LeftB.Y1 = s.RightB.Y1 = s.Line.Y2;
  // The line's angle is turned from degrees to radians. Each arrowhead stroke reaches 13 units
  // along the line and 5 units across it on one side.
  const double e = LogicGeometry::Get_Line_Angle(xB, xA, yB, yA) * LogicGeometry::Pi / 180.0;
  const double c = std::cos(e), sn = std::sin(e);
  const float X1 = s.Line.X1, Y1 = s.Line.Y1, X2 = s.Line.X2, Y2 = s.Line.Y2;
  s.LeftB.X2 = static_cast<float>(X2 + 13 * c + 5 * sn);
  s.LeftB.Y2 = static_cast<float>(Y2 + 5 * c - 13 * sn);
  s.RightB.X2 = static_cast<float>(X2 + 13 * c - 5 * sn);
  s.RightB.Y2 = static_cast<float>(Y2 - 5 * c - 13 * sn);
  s.LeftA.X2 = static_cast<float>(X1 - 13 * c + 5 * sn);
  s.LeftA.Y2 = static_cast<float>(Y1 + 5 * c + 13 * sn);
  s.RightA.X2 = static_cast<float>(X1 - 13 * c - 5 * sn);
  s.RightA.Y2 = static_cast<float>(Y1 - 5 * c + 13 * sn);
  // The label follows the line's new midpoint.
  placeTranLabel(t);
  // The record keeps the drawn ends, so a save and reload draw the line in the same place.
  t.X1 = s.Line.X1;
  t.X2 = s.Line.X2;
  t.Y1 = s.Line.Y1;
  t.Y2 = s.Line.Y2;
  // An arrowhead shows only at an end that is bound and has a condition.
  s.LeftA.Visible = s.RightA.Visible = t.IsASideSet && !t.TranACond.empty();
  s.LeftB.Visible = s.RightB.Visible = t.IsBSideSet && !t.TranBCond.empty();
  Update_TranLabel(t);
}

void LogicDiagram::colourTransition(const clsBubbleTransition& t) {
  // Red marks a transition with at least one free end.
  shape(t).Color = t.IsASideSet && t.IsBSideSet ? kBlack : kRed;
}

void LogicDiagram::markSelection() {
  // Whatever set the selection (a load, a compile error, a find hit), the
  // picture shows it as a click on the element shows it, and shows nothing
  // else selected.
  for (const auto& [k, b] : Seq().BubbleList)
    shape(*b).Fill = window_.BubbleSelected && window_.SelBubble == b.get() ? kSelection : kWhite;
  for (const auto& [k, t] : Seq().TranList) {
    colourTransition(*t);
    if (window_.TranSelected && SelTran == t.get()) shape(*t).Color = kSelection;
  }
  changed();
}

// ---- loading and closing ----------------------------------------------------

void LogicDiagram::Form_Load() {
  // A sequence added from the menu has its name and place in the window's
  // fields only so far.
  window_.SyncToRecord();
  clsBubbleLogicSeq& seq = Seq();
  // Shapes are keyed by record address, so all of them are rebuilt from the records.
  bubbleShapes_.clear();
  tranShapes_.clear();
  txtName.SetText(seq.MyName);
  window_.Caption = txtName.Text();
  cwCurrentBubbleStringLength.SetValue(seq.CurrentBubbleStringLength);
  {
    EventArgs e;
    e.Value = seq.CurrentBubbleStringLength;
    window_.Raise("cwCurrentBubbleStringLength_ValueChanged", e);
  }
  const int type = seq.CurrentBubbleStringType;
  // A stored type outside 0 to 7 shows no selection instead of failing.
  cmbCurrentBubbleStringType.SetListIndex(type >= 0 && type < 8 ? type : -1);
  chkCurrentBubbleEnable.SetValue(seq.CurrentBubbleEnable != 0 ? 1 : 0);
  // Raising the click shows or hides the string options to match the loaded state.
  window_.Raise("chkCurrentBubbleEnable_Click");

  for (const auto& [k, b] : seq.BubbleList) {
    // Each bubble's transition list is emptied here and refilled below from the transitions, so it
    // lists only those bound to it.
    b->TranList.Clear();
    BubbleShape& s = shape(*b);
    s.Left = Round(b->Left());
    s.Top = Round(b->Top());
    s.Visible = true;
    s.Name.Caption = b->BubbleCaption();
    placeName(*b);
    s.Name.Visible = true;
    Update_BubbleLabel(*b);
    s.Desc.Visible = true;
  }
  for (const auto& [k, t] : seq.TranList) {
    TransitionShape& s = shape(*t);
    s.Line.X1 = t->X1;
    s.Line.X2 = t->X2;
    s.Line.Y1 = t->Y1;
    s.Line.Y2 = t->Y2;
    s.Line.Visible = true;
    s.Text.Visible = true;
    // A side whose bubble is no longer in the sequence stays free.
    if (t->IsASideSet && !inSequence(t->ASide())) t->IsASideSet = false;
    if (t->IsBSideSet && !inSequence(t->BSide())) t->IsBSideSet = false;
    // Drawing comes after freeing stale sides, so a freed end stays at its stored point.
    Draw_Transition(*t);
    if (t->IsASideSet) t->ASide()->TranList.Add(t->Key, t.get());
    if (t->IsBSideSet) t->BSide()->TranList.Add(t->Key, t.get());
  }
  markSelection();
  window_.setthewindow();
  // Loaded lets Form_Unload tell a shown window from one that was never loaded.
  Loaded = true;
  changed();
}

void LogicDiagram::Form_Unload() {
  // A window that was never loaded has no place or size of its own yet.
  if (!Loaded) return;
  Loaded = false;
  if (!window_.ClassPointer) return;
  // Bubble and transition editors are closed before getthewindow reads the window's place and
  // size.
  for (const auto& [k, b] : Seq().BubbleList) b->UnloadForm();
  for (const auto& [k, t] : Seq().TranList) t->UnloadForm();
  window_.getthewindow();
}

// ---- selection tests --------------------------------------------------------

bool LogicDiagram::Hit_Bubble(float x, float y) {
  if (window_.BubbleSelected && window_.SelBubble) {
    // Only a bubble still in the sequence is reset, so no shape is made for a deleted record.
    if (inSequence(window_.SelBubble)) shape(*window_.SelBubble).Fill = kWhite;
  }
  window_.BubbleSelected = false;
  window_.SelBubble = nullptr;
  const int32_t xi = Round(x), yi = Round(y);
  for (const auto& [k, b] : Seq().BubbleList) {
    const BubbleShape& s = shape(*b);
    const int32_t cx = Round(s.Left + kRadius), cy = Round(s.Top + kRadius);
    // A click strictly inside the radius of a bubble's centre hits it, and the first bubble in
    // list order wins.
    if (LogicGeometry::Get_Distance(xi, cx, yi, cy) < kRadius) {
      window_.SelBubble = b.get();
      window_.BubbleSelected = true;
      // The click point and the bubble's place at the click let MouseMove move it by the mouse's
      // offset.
      b->Clicked_X = x;
      b->Clicked_Y = y;
      b->Clicked_Top = s.Top;
      b->Clicked_Left = s.Left;
      shape(*b).Fill = kSelection;
      return true;
    }
  }
  return false;
}

void LogicDiagram::Hit_Transition(float x, float y) {
  // The old selection goes back to black or red.
  if (window_.TranSelected && SelTran) colourTransition(*SelTran);
  window_.TranSelected = false;
  // A bubble hit wins: no transition is tested, and SelTran is left as it was.
  if (window_.BubbleSelected) return;
  SelTran = nullptr;
  endDragged_ = false;
  for (const auto& [k, t] : Seq().TranList) {
    const TransitionShape& s = shape(*t);
    bool hit = false;
    // All five strokes are tested, so a click on an arrowhead selects the transition too.
    for (const Stroke* line : {&s.Line, &s.LeftA, &s.LeftB, &s.RightA, &s.RightB})
      if (LogicGeometry::Hit_Line(line->X1, line->Y1, line->X2, line->Y2, x, y) == 1) hit = true;
    if (!hit) continue;
    SelTran = t.get();
    window_.TranSelected = true;
    shape(*t).Color = kSelection;
    // A click within 7 units of an end grabs that end (1 or 2). Anywhere else on the line gives 3,
    // which MouseMove does not drag.
    if (std::fabs(s.Line.X1 - x) < 7 && std::fabs(s.Line.Y1 - y) < 7)
      GrabbedEnd = 1;
    else if (std::fabs(s.Line.X2 - x) < 7 && std::fabs(s.Line.Y2 - y) < 7)
      GrabbedEnd = 2;
    else
      GrabbedEnd = 3;
    return;
  }
}

// ---- mouse and keys ---------------------------------------------------------

void LogicDiagram::MouseDown(int button, int shift, float x, float y) {
  (void)shift;
  MouseIsDown = true;
  MouseDown_X = x;
  MouseDown_Y = y;
  // The order matters: Hit_Transition skips its test when Hit_Bubble has just selected a bubble.
  Hit_Bubble(x, y);
  Hit_Transition(x, y);
  changed();
  if (button == 2) {
    ComposePopup();
    if (ShowPopup) ShowPopup();
    return;
  }
  // In target mode, a click on a bubble ends the transition begun at FromBubble. A click on empty
  // space leaves target mode on.
  if (window_.BubbleSelected && TargetMode) {
    ToBubble = window_.SelBubble;
    // Clicking the starting bubble again creates nothing but still ends target mode.
    if (inSequence(FromBubble) && inSequence(ToBubble) && ToBubble->Key != FromBubble->Key) {
      Add_Transition();
      if (NewTran) {
        // For Paste Transition, the clipboard's conditions and options are loaded into the new
        // transition before it is drawn.
        if (pasteOnComplete_ && !Get_Clipboard_Data(kTranTag).empty()) Paste_Transition_Data();
        Draw_Transition(*NewTran);
      }
    }
    endTargetMode();
    changed();
  }
}

void LogicDiagram::endTargetMode() {
  TargetMode = false;
  pasteOnComplete_ = false;
}

void LogicDiagram::MouseMove(int button, int shift, float x, float y) {
  (void)shift;
  // Only the left button drags, and only after a press inside this window.
  if (button != 1 || !MouseIsDown) return;
  if (window_.BubbleSelected && window_.SelBubble) {
    clsBubble& b = *window_.SelBubble;
    int top = Round(y + b.Clicked_Top - b.Clicked_Y);
    int left = Round(x + b.Clicked_Left - b.Clicked_X);
    // The bubble is kept inside the work area; for example a top of -5 becomes 1.
    top = std::clamp(top, 1, kWorkHeight - 52);
    left = std::clamp(left, 1, kWorkWidth - 51);
    BubbleShape& s = shape(b);
    s.Left = left;
    s.Top = top;
    placeDesc(b);
    placeName(b);
    // Bound transitions are redrawn so their ends follow the bubble.
    for (const auto& [k, t] : b.TranList) Draw_Transition(*t);
    b.SetTop(static_cast<float>(top));
    b.SetLeft(static_cast<float>(left));
    changed();
  } else if (window_.TranSelected && SelTran && (GrabbedEnd == 1 || GrabbedEnd == 2)) {
    clsBubbleTransition& t = *SelTran;
    // The end comes off its bubble when it is dragged, not when it is
    // pressed.
    if (!endDragged_) {
      endDragged_ = true;
      // Only the grabbed end is freed and removed from its bubble's list; the other end stays
      // bound.
      if (GrabbedEnd == 1 && t.IsASideSet) {
        if (t.ASide()) t.ASide()->TranList.Remove(t.Key);
        t.IsASideSet = false;
      } else if (GrabbedEnd == 2 && t.IsBSideSet) {
        if (t.BSide()) t.BSide()->TranList.Remove(t.Key);
        t.IsBSideSet = false;
      }
    }
    TransitionShape& s = shape(t);
    // The free end follows the mouse; Draw_Transition then uses it because that side is no longer
    // set.
    if (GrabbedEnd == 1) {
      s.Line.X1 = x;
      s.Line.Y1 = y;
    } else {
      s.Line.X2 = x;
      s.Line.Y2 = y;
    }
    Draw_Transition(t);
    s.Color = kSelection;
    changed();
  }
}

void LogicDiagram::MouseUp(int button, int shift, float x, float y) {
  (void)button;
  (void)shift;
  MouseIsDown = false;
  // Only an end drag is finished here; a bubble drag needs nothing more than MouseIsDown being
  // cleared.
  if (!window_.TranSelected || !SelTran || (GrabbedEnd != 1 && GrabbedEnd != 2)) return;
  clsBubbleTransition& t = *SelTran;
  if (!endDragged_) {
    // A click near an end selects the transition as a click on its line.
    GrabbedEnd = 3;
    return;
  }
  // A drop on a bubble binds the end, except when the other end is already on that bubble. A drop
  // elsewhere leaves the end free where it was dropped.
  if (Hit_Bubble(x, y)) {
    clsBubble* b = window_.SelBubble;
    if (GrabbedEnd == 1) {
      if (!t.IsBSideSet || !t.BSide() || t.BSide()->Key != b->Key) {
        t.SetASide(b);
        b->TranList.Add(t.Key, &t);
        Draw_Transition(t);
      }
    } else {
      if (!t.IsASideSet || !t.ASide() || t.ASide()->Key != b->Key) {
        t.SetBSide(b);
        b->TranList.Add(t.Key, &t);
        Draw_Transition(t);
      }
    }
  }
  Update_TranLabel(t);
  colourTransition(t);
  // The transition is deselected after a drop and goes back to black or red.
  window_.TranSelected = false;
  endDragged_ = false;
  changed();
}

void LogicDiagram::DblClick() {
  if (window_.BubbleSelected && window_.SelBubble) {
    clsBubble& b = *window_.SelBubble;
    // An open editor is brought forward instead of a second one being made.
    if (b.BubForm != nullptr) {
      b.BubForm->Show(false);
      return;
    }
    openBubbleEditor(b);
  }
  if (window_.TranSelected && SelTran) {
    clsBubbleTransition& t = *SelTran;
    if (t.TranForm != nullptr) {
      t.TranForm->Show(false);
      return;
    }
    openTransitionEditor(t);
  }
}

void LogicDiagram::openBubbleEditor(clsBubble& b) {
  // A new editor replaces any earlier one kept for the same key.
  auto& slot = bubbleEditors_[b.Key];
  slot = std::make_unique<frmBubble>(*this, b);
  // The back-pointer is set before Form_Load, so the editor and the label code find it while
  // loading.
  b.BubForm = slot.get();
  slot->Form_Load();
  slot->Show(false);
  slot->Form_Activate();
}

void LogicDiagram::openTransitionEditor(clsBubbleTransition& t) {
  auto& slot = tranEditors_[t.Key];
  slot = std::make_unique<frmBubbleTransition>(*this, t);
  t.TranForm = slot.get();
  slot->Form_Load();
  slot->Show(false);
}

frmBubble* LogicDiagram::BubbleEditor(const clsBubble& b) const {
  // The cast relies on BubForm being set only by openBubbleEditor, which stores a frmBubble.
  return b.BubForm != nullptr ? static_cast<frmBubble*>(b.BubForm) : nullptr;
}

frmBubbleTransition* LogicDiagram::TransitionEditor(const clsBubbleTransition& t) const {
  return t.TranForm != nullptr ? static_cast<frmBubbleTransition*>(t.TranForm) : nullptr;
}

// A queue slot is made empty on first use, keyed by bubble key, and Delete_Bubble drops it.
std::shared_ptr<clsCodeBoxQueue>& LogicDiagram::EntryQueue(const clsBubble& b) {
  return entryQueues_[b.Key];
}
std::shared_ptr<clsCodeBoxQueue>& LogicDiagram::RepeatQueue(const clsBubble& b) {
  return repeatQueues_[b.Key];
}

// Editors that are open reload their boxes from the records; a diagram with no record does
// nothing.
void LogicDiagram::RefreshEditors() {
  if (!window_.ClassPointer) return;
  for (const auto& [k, b] : Seq().BubbleList)
    if (frmBubble* e = BubbleEditor(*b)) e->RefreshFromRecord();
  for (const auto& [k, t] : Seq().TranList)
    if (frmBubbleTransition* e = TransitionEditor(*t)) e->RefreshFromRecord();
}

void LogicDiagram::KeyDown(int keyCode, int shift) {
  (void)shift;
  // Key code 46 deletes the selected bubble (never the start bubble) or the selected transition.
  // Key code 27 leaves target mode.
  if (keyCode == 46) {
    if (window_.BubbleSelected && window_.SelBubble && !window_.SelBubble->StartPoint) Delete_Bubble();
    if (window_.TranSelected && SelTran) Delete_Transition();
    changed();
  } else if (keyCode == 27) {
    endTargetMode();
    changed();
  }
}

// ---- element operations ------------------------------------------------------

void LogicDiagram::Add_Bubble(float left, float top) {
  clsBubbleLogicSeq& seq = Seq();
  // Keys are "Key" plus the counter. Example: with the counter at 3 and Key3 taken, the key is
  // Key4, the counter ends at 5 and the caption is "5". A bubble's number is always one more than
  // its key number.
  const std::string k = "Key" + TextConv::IntToText(seq.LastBubbleMade);
  // A damaged file may hold a counter below a key in use: skip the taken keys.
  std::string key = k;
  while (seq.BubbleList.Contains(key)) {
    ++seq.LastBubbleMade;
    key = "Key" + TextConv::IntToText(seq.LastBubbleMade);
  }
  auto b = std::make_shared<clsBubble>();
  ++seq.LastBubbleMade;
  seq.BubbleList.Add(key, b);
  NewBubble = b.get();
  // Only the bubble keyed Key0 becomes the start point by itself.
  b->StartPoint = key == "Key0";
  b->SetTop(top);
  b->SetLeft(left);
  BubbleShape& s = shape(*b);
  s.Left = Round(left);
  s.Top = Round(top);
  s.Visible = true;
  b->BubbleEntryCode.clear();
  b->BubbleAlwaysCode.clear();
  b->Key = key;
  SetBubbleCaption(*b, TextConv::IntToText(seq.LastBubbleMade));
  b->ShowDesc = 1;
  b->BubbleDesc.clear();
  s.Name.Visible = true;
  s.Desc.Visible = true;
  Update_BubbleLabel(*b);
}

void LogicDiagram::Add_Transition() {
  NewTran = nullptr;
  if (!inSequence(FromBubble) || !inSequence(ToBubble)) return;
  // Here SelBubble is the clicked target, so a transition from a bubble to itself is refused.
  if (window_.SelBubble && window_.SelBubble->Key == FromBubble->Key) return;
  clsBubbleLogicSeq& seq = Seq();
  std::string key = "Key" + TextConv::IntToText(seq.LastTranMade);
  while (seq.TranList.Contains(key)) {
    ++seq.LastTranMade;
    key = "Key" + TextConv::IntToText(seq.LastTranMade);
  }
  // The counter moves past the key just used.
  ++seq.LastTranMade;
  auto t = std::make_shared<clsBubbleTransition>();
  seq.TranList.Add(key, t);
  NewTran = t.get();
  t->Key = key;
  t->SetASide(FromBubble);
  t->SetBSide(ToBubble);
  FromBubble->TranList.Add(key, t.get());
  ToBubble->TranList.Add(key, t.get());
  t->TranACond.clear();
  t->TranBCond.clear();
  t->TranDesc.clear();
  TransitionShape& s = shape(*t);
  s.Line.Visible = true;
  // A new transition shows both conditions but not its description, and it is drawn black since
  // both sides are bound.
  t->ShowDesc = 0;
  t->ShowACond = 1;
  t->ShowBCond = 1;
  Draw_Transition(*t);
  s.Text.Visible = true;
  colourTransition(*t);
}

void LogicDiagram::Delete_Bubble() {
  clsBubble* b = window_.SelBubble;
  if (b == nullptr || !inSequence(b)) return;
  // The extra owner keeps the bubble alive until this method ends, even after it leaves the list.
  const std::shared_ptr<clsBubble> keep = Seq().BubbleList.Item(b->Key);
  std::vector<clsBubbleTransition*> attached;
  // The attached transitions stay in the sequence with this end freed.
  for (const auto& [k, t] : b->TranList) attached.push_back(t);
  for (clsBubbleTransition* t : attached) {
    if (t->IsASideSet && t->ASide() && t->ASide()->Key == b->Key) t->IsASideSet = false;
    if (t->IsBSideSet && t->BSide() && t->BSide()->Key == b->Key) t->IsBSideSet = false;
    // Drawing with the side unset keeps the freed end at its last drawn point, in red.
    shape(*t).Color = kRed;
    Draw_Transition(*t);
    // The released end must never point at a bubble that is gone.
    if (!t->IsASideSet && t->ASide() == b) t->SetASide(nullptr), t->IsASideSet = false;
    if (!t->IsBSideSet && t->BSide() == b) t->SetBSide(nullptr), t->IsBSideSet = false;
  }
  b->UnloadForm();
  b->TranList.Clear();
  // A transition being drawn from this bubble ends with it.
  if (FromBubble == b) {
    FromBubble = nullptr;
    endTargetMode();
  }
  if (ToBubble == b) ToBubble = nullptr;
  if (NewBubble == b) NewBubble = nullptr;
  // Every per-bubble entry goes with it (shape, editor, queues), keyed both by address and by key.
  bubbleShapes_.erase(b);
  bubbleEditors_.erase(b->Key);
  entryQueues_.erase(b->Key);
  repeatQueues_.erase(b->Key);
  Seq().BubbleList.Remove(b->Key);
  window_.SelBubble = nullptr;
  window_.BubbleSelected = false;
  changed();
}

void LogicDiagram::Delete_Transition() {
  clsBubbleTransition* t = SelTran;
  if (t == nullptr) return;
  const std::shared_ptr<clsBubbleTransition> keep = Seq().TranList.Item(t->Key);
  // Only the record the sequence still holds under that key is deleted.
  if (keep.get() != t) return;
  // Each bound end is removed from its bubble's list before the record is dropped.
  if (t->IsASideSet && t->ASide()) t->ASide()->TranList.Remove(t->Key);
  t->IsASideSet = false;
  if (t->IsBSideSet && t->BSide()) t->BSide()->TranList.Remove(t->Key);
  t->IsBSideSet = false;
  t->UnloadForm();
  tranShapes_.erase(t);
  tranEditors_.erase(t->Key);
  if (NewTran == t) NewTran = nullptr;
  Seq().TranList.Remove(t->Key);
  SelTran = nullptr;
  window_.TranSelected = false;
  changed();
}

// ---- pop-up menu --------------------------------------------------------------

void LogicDiagram::setMenu(const std::string& name, bool visible) { window_.Ctl(name).Visible = visible; }

void LogicDiagram::ComposePopup() {
  setMenu("mnuTempVisible", true);
  for (const char* n : {"mnuAddBubble", "mnuAddTransition", "mnuLine3", "mnuPasteBubble",
                        "mnuPasteTransition", "mnuCopyBubble", "mnuCopyTransition", "mnuLine1",
                        "mnuSetStartPoint", "mnuLine2", "mnuDeleteBubble", "mnuDeleteTransition"})
    setMenu(n, false);
  // The menu depends on the selection. For a bubble it shows Add, Copy and (if any) Paste
  // Transition, plus Start Point and Delete when it is not the start bubble. For a transition it
  // shows Copy and Delete. Otherwise it shows Add Bubble and, if any, Paste Bubble.
  if (window_.BubbleSelected && window_.SelBubble) {
    setMenu("mnuAddTransition", true);
    setMenu("mnuLine3", true);
    setMenu("mnuCopyBubble", true);
    if (!Get_Clipboard_Data(kTranTag).empty()) setMenu("mnuPasteTransition", true);
    if (!window_.SelBubble->StartPoint) {
      setMenu("mnuSetStartPoint", true);
      setMenu("mnuDeleteBubble", true);
      setMenu("mnuLine1", true);
      setMenu("mnuLine2", true);
    }
  } else if (window_.TranSelected && SelTran) {
    setMenu("mnuCopyTransition", true);
    setMenu("mnuLine2", true);
    setMenu("mnuDeleteTransition", true);
  } else {
    setMenu("mnuAddBubble", true);
    if (!Get_Clipboard_Data(kBubbleTag).empty()) {
      setMenu("mnuPasteBubble", true);
      setMenu("mnuLine3", true);
    }
  }
  setMenu("mnuTempVisible", false);
}

void LogicDiagram::mnuAddBubble_Click() {
  // The new bubble's top-left is placed 14.5 units up and left of the right-click.
  Add_Bubble(MouseDown_X - 24.5f + 10, MouseDown_Y - 24.5f + 10);
  changed();
}

void LogicDiagram::mnuPasteBubble_Click() {
  const std::string record = Get_Clipboard_Data(kBubbleTag);
  // The check runs before a bubble is added, so a refused paste leaves the sequence unchanged.
  if (const std::string refused = unpastable<clsBubble>(record, bubblePasteSkips, "bubble"); !refused.empty()) {
    platform().MsgBox(refused, MsgButtons::OK);
    return;
  }
  Add_Bubble(MouseDown_X - 24.5f + 10, MouseDown_Y - 24.5f + 10);
  clsBubble& b = *NewBubble;
  clsFile f;
  f.SetFile(record);
  try {
    for (int i = 0; i < f.linecount(); ++i) {
      clsLine line = f.Line(i);
      if (bubblePasteSkips(line.LeftStr())) continue;
      b.Data_Load(line);
    }
  } catch (const LogicLoadError&) {
    // A record from elsewhere that cannot be read: what was read stays.
  } catch (const SectionValueError&) {
  }
  b.EntryCodeAsRead();
  Update_BubbleLabel(b);
  // The pasted caption is applied through SetBubbleCaption, so the name label and transition
  // labels show it.
  SetBubbleCaption(b, b.BubbleCaption());
}

void LogicDiagram::mnuAddTransition_Click() {
  FromBubble = window_.SelBubble;
  // Target mode starts only with a bubble selected; the next click on another bubble ends it.
  TargetMode = FromBubble != nullptr;
  pasteOnComplete_ = false;
  changed();
}

void LogicDiagram::mnuPasteTransition_Click() {
  if (const std::string refused =
          unpastable<clsBubbleTransition>(Get_Clipboard_Data(kTranTag), transitionPasteSkips, "transition");
      !refused.empty()) {
    platform().MsgBox(refused, MsgButtons::OK);
    return;
  }
  FromBubble = window_.SelBubble;
  TargetMode = FromBubble != nullptr;
  // The data is pasted only once the second bubble is clicked: MouseDown then calls
  // Paste_Transition_Data.
  pasteOnComplete_ = true;
  changed();
}

void LogicDiagram::Paste_Transition_Data() {
  if (NewTran == nullptr) return;
  const std::string record = Get_Clipboard_Data(kTranTag);
  // The clipboard may have changed since the paste began.
  if (const std::string refused = unpastable<clsBubbleTransition>(record, transitionPasteSkips, "transition");
      !refused.empty()) {
    platform().MsgBox(refused, MsgButtons::OK);
    return;
  }
  clsFile f;
  f.SetFile(record);
  try {
    for (int i = 0; i < f.linecount(); ++i) {
      clsLine line = f.Line(i);
      if (transitionPasteSkips(line.LeftStr())) continue;
      NewTran->Data_Load(line);
    }
  } catch (const LogicLoadError&) {
    // A record that cannot be read keeps what was loaded so far, and the label is not rebuilt.
    return;
  } catch (const SectionValueError&) {
    return;
  }
  Update_TranLabel(*NewTran);
}

void LogicDiagram::mnuCopyBubble_Click() {
  // A copy stores the record's saved lines, including key and place, which a paste then skips.
  if (window_.SelBubble) Put_Clipboard_Data(kBubbleTag, window_.SelBubble->Data_Save());
}

void LogicDiagram::mnuCopyTransition_Click() {
  if (SelTran) Put_Clipboard_Data(kTranTag, SelTran->Data_Save());
}

void LogicDiagram::mnuSetStartPoint_Click() {
  if (!window_.SelBubble) return;
  // There is one start point: every marked bubble is cleared before the selected one is marked.
  for (const auto& [k, b] : Seq().BubbleList)
    if (b->StartPoint) {
      b->StartPoint = false;
      Update_BubbleLabel(*b);
    }
  window_.SelBubble->StartPoint = true;
  Update_BubbleLabel(*window_.SelBubble);
}

void LogicDiagram::mnuDeleteBubble_Click() {
  if (window_.SelBubble && !window_.SelBubble->StartPoint) Delete_Bubble();
}

void LogicDiagram::mnuDeleteTransition_Click() { Delete_Transition(); }

// Spaces are removed from the name when the box is validated.
void LogicDiagram::txtName_Validate() { txtName.SetText(Remove_Spaces(txtName.Text())); }

// ---- compile errors and find hits ----------------------------------------------

void LogicDiagram::ShowError(int16_t badBubble) {
  const frmObjLogicSeq::ErrorPlace& place = window_.LastError;
  if (place.Box == frmObjLogicSeq::ErrorBox::None) {
    // With no error place, only the bubble's existence is checked. Bubble n is keyed "Key" & n-1,
    // so bubble 3 is Key2. The user is told only when it is gone.
    if (!bubbleByKey("Key" + TextConv::IntToText(badBubble - 1)))
      platform().MsgBox("The bubble of this error (bubble " + TextConv::IntToText(badBubble) +
                            ") is no longer in the logic sequence \"" + window_.MyName +
                            "\". Make the project again to find the error.",
                        MsgButtons::OK);
    return;
  }
  clsBubble* b = bubbleByKey(place.BubbleKey);
  if (b == nullptr) return;
  // A transition error selects the transition, opens its editor and selects the failing text in
  // the stored condition box.
  if (place.Box == frmObjLogicSeq::ErrorBox::Transition) {
    clsBubbleTransition* t = Seq().TranList.Item(place.TransitionKey).get();
    if (t == nullptr) return;
    window_.BubbleSelected = false;
    window_.SelBubble = nullptr;
    SelTran = t;
    window_.TranSelected = true;
    markSelection();
    DblClick();
    // The keyboard goes to the condition box, on the failing test.
    if (frmBubbleTransition* e = TransitionEditor(*t))
      e->SelectIn(place.ConditionBox, place.SelStart, place.SelLength);
    return;
  }
  window_.TranSelected = false;
  window_.SelBubble = b;
  window_.BubbleSelected = true;
  markSelection();
  DblClick();
  if (frmBubble* e = BubbleEditor(*b))
    e->SelectIn(place.Box == frmObjLogicSeq::ErrorBox::EntryCode ? 3 : 4, place.SelStart, place.SelLength);
}

void LogicDiagram::ShowBubbleHit(clsBubble& b, int location, int start, int length) {
  window_.SelBubble = &b;
  window_.BubbleSelected = true;
  window_.TranSelected = false;
  markSelection();
  DblClick();
  // Location 80 selects box 4 and any other location box 3; the hit's start is one more than the
  // editor's selection start.
  if (frmBubble* e = BubbleEditor(b)) e->SelectIn(location == 80 ? 4 : 3, start - 1, length);
}

void LogicDiagram::ShowTransitionHit(clsBubbleTransition& t, int location, int start, int length) {
  SelTran = &t;
  window_.TranSelected = true;
  window_.BubbleSelected = false;
  markSelection();
  DblClick();
  // For transitions, location 85 selects box 3 and any other location box 4, with the same
  // one-less start.
  if (frmBubbleTransition* e = TransitionEditor(t)) e->SelectIn(location == 85 ? 3 : 4, start - 1, length);
}

}  // namespace qmx
