/*
 * Builds the bubble editor window in code, then keeps the bubble record and the diagram in step
 * with every edit. Caption and description changes go straight to the record and the diagram, and
 * the two code boxes copy their text into the record on each character change, on leaving a box
 * and on unload. loading_ holds these copies back while the form fills the boxes itself. The
 * diagram keeps the undo histories per bubble and hands them to the boxes on the first activation,
 * while FocusedBox and EditTarget route the Edit and pop-up menus to one of the four boxes.
 */
#include "logic/frmBubble.h"

#include <algorithm>

#include "logic/CodeBoxEditing.h"
#include "logic/LogicDiagram.h"
#include "logic/clsBubble.h"
#include "base/controls/clsCodeBoxQueue.h"
#include "base/forms/ControlHelpers.h"
#include "base/forms/Platform.h"
#include "base/text/TextConv.h"

namespace qmx {

namespace {

// Sets a control's place and size in twips and returns it, so one more property can be set in the
// same statement.
Control& placed(Control& c, int left, int top, int width, int height) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  return c;
}

// Adds a menu item under the menu named by container; an empty container makes a top-level menu.
void addMenu(Form& f, const char* name, const char* caption, const char* container, bool visible = true) {
  Control& c = f.Add(ControlKind::MenuItem, name);
  c.Caption = caption;
  c.Container = container;
  c.Visible = visible;
}

}  // namespace

// EntryCode and BubbleCode bind to the objects the two shared pointers hold, which works because
// those pointers are declared, and so initialised, before the references.
frmBubble::frmBubble(LogicDiagram& diagram, clsBubble& bubble)
    : Form("frmBubble"),
      BubbleClass(bubble),
      LabelName(Add(ControlKind::TextBox, "LabelName")),
      BubbleDesc(Add(ControlKind::TextBox, "BubbleDesc")),
      ShowDesc(Add(ControlKind::CheckBox, "ShowDesc")),
      EntryCodeCtl(Add(ControlKind::Custom, "EntryCode")),
      BubbleCodeCtl(Add(ControlKind::Custom, "BubbleCode")),
      lblRepeat(Add(ControlKind::Label, "lblRepeat")),
      EntryCode(*EntryCodeBox),
      BubbleCode(*BubbleCodeBox),
      diagram_(diagram) {
  Width = 8640;
  Height = 5895;
  placed(Add(ControlKind::Label, "Label3"), 120, 120, 585, 195).Caption = "Caption:";
  placed(LabelName, 840, 120, 615, 285).FontName = "Courier New";
  LabelName.FontSize = 9.75;
  placed(Add(ControlKind::Label, "Label1"), 1560, 120, 840, 195).Caption = "Description:";
  placed(BubbleDesc, 2520, 120, 2055, 285).FontName = "Courier New";
  BubbleDesc.FontSize = 9.75;
  placed(ShowDesc, 4680, 120, 855, 255).Caption = "Visible";
  ShowDesc.Align = Alignment::Right;  // the caption stands left of the box
  placed(Add(ControlKind::Label, "Label4"), 120, 480, 780, 195).Caption = "Entry Code";
  placed(EntryCodeCtl, 120, 720, 8295, 1335);
  placed(lblRepeat, 120, 2160, 945, 195).Caption = "Repeat Code";
  placed(BubbleCodeCtl, 120, 2400, 8415, 3375);

  addMenu(*this, "mnuEdit", "&Edit", "");
  addMenu(*this, "mnuUndo", "&Undo                           Ctrl+Z", "mnuEdit");
  addMenu(*this, "mnuRedo", "&Redo                           Ctrl+Y", "mnuEdit");
  addMenu(*this, "mnuSeperator", "-", "mnuEdit");
  addMenu(*this, "mnuCut", "Cu&t                              Ctrl+X", "mnuEdit");
  addMenu(*this, "mnuCopy", "&Copy                           Ctrl+C", "mnuEdit");
  addMenu(*this, "mnuPaste", "&Paste                          Ctrl+V", "mnuEdit");
  addMenu(*this, "mnuSeperate2", "-", "mnuEdit");
  addMenu(*this, "mnuSelectAll", "Select &All                     Ctrl+A", "mnuEdit");
  // The pop-up menu stays hidden on the menu bar and shows only through PopupMenu.
  addMenu(*this, "mnurightclick", "Icon Right Click", "", false);
  addMenu(*this, "mnurightclickundo", "Undo", "mnurightclick");
  addMenu(*this, "mnurightclickredo", "Redo", "mnurightclick");
  addMenu(*this, "mnurightclickseperator", "-", "mnurightclick");
  addMenu(*this, "mnurightclickcut", "Cut", "mnurightclick");
  addMenu(*this, "mnurightclickcopy", "Copy", "mnurightclick");
  addMenu(*this, "mnurightclickpaste", "Paste", "mnurightclick");
  addMenu(*this, "mnurightclickSeperation2", "-", "mnurightclick");
  addMenu(*this, "mnuRightClickSelectAll", "Select &All", "mnurightclick");

  On("LabelName_Change", [this](EventArgs&) {
    Caption = LabelName.Text();
    diagram_.SetBubbleCaption(BubbleClass, LabelName.Text());
  });
  // The file's reader takes the caption without its end blanks: leaving
  // the box drops them, so that the diagram, the record and the next run
  // show one caption.
  TrimWhenLeft(*this, "LabelName");
  // Every edit of the description reaches the record and the diagram.
  On("BubbleDesc_Change", [this](EventArgs&) {
    // While the form fills its own boxes, the record and the diagram are left alone.
    if (loading_) return;
    BubbleClass.BubbleDesc = BubbleDesc.Text();
    diagram_.Update_BubbleLabel(BubbleClass);
  });
  On("BubbleDesc_KeyUp", [this](EventArgs&) {
    BubbleClass.BubbleDesc = BubbleDesc.Text();
    diagram_.Update_BubbleLabel(BubbleClass);
  });
  On("ShowDesc_Click", [this](EventArgs&) {
    // Any check-box value other than 1 stores 0.
    BubbleClass.ShowDesc = ShowDesc.Value() == 1 ? 1 : 0;
    diagram_.Update_BubbleLabel(BubbleClass);
  });
  // Only the code boxes (3 and 4) set EditTarget on focus; a plain box becomes the target when the
  // Edit menu opens while it has focus.
  for (auto [name, box] : {std::pair{"LabelName", 1}, std::pair{"BubbleDesc", 2}, std::pair{"EntryCode", 3},
                           std::pair{"BubbleCode", 4}}) {
    const int n = box;
    On(std::string(name) + "_GotFocus", [this, n](EventArgs&) {
      FocusedBox = n;
      if (n >= 3) EditTarget = n;
    });
    On(std::string(name) + "_LostFocus", [this, n](EventArgs&) {
      // An emptied entry code box gets CR LF back before the copy, matching the record, where
      // entry code is never empty.
      if (n == 3 && EntryCode.Text().empty()) EntryCode.SetText("\r\n");
      // Leaving either code box copies both, whatever their revisions.
      if (n >= 3) CommitCode();
      // FocusedBox drops to 0 while EditTarget keeps the last box, so menu commands still reach it
      // after focus moves.
      FocusedBox = 0;
    });
  }
  On("Form_Load", [this](EventArgs&) { Form_Load(); });
  On("Form_Activate", [this](EventArgs&) { Form_Activate(); });
  On("Form_Unload", [this](EventArgs&) { Form_Unload(); });
  On("Form_Resize", [this](EventArgs&) { Form_Resize(); });
  On("mnuEdit_Click", [this](EventArgs&) { mnuEdit_Click(); });
  On("mnuUndo_Click", [this](EventArgs&) { mnuUndo_Click(); });
  On("mnuRedo_Click", [this](EventArgs&) { mnuRedo_Click(); });
  On("mnuCut_Click", [this](EventArgs&) { mnuCut_Click(); });
  On("mnuCopy_Click", [this](EventArgs&) { mnuCopy_Click(); });
  On("mnuPaste_Click", [this](EventArgs&) { mnuPaste_Click(); });
  On("mnuSelectAll_Click", [this](EventArgs&) { mnuSelectAll_Click(); });
  On("mnurightclickundo_Click", [this](EventArgs&) { mnuUndo_Click(); });
  On("mnurightclickredo_Click", [this](EventArgs&) { mnuRedo_Click(); });
  On("mnurightclickcut_Click", [this](EventArgs&) { mnuCut_Click(); });
  On("mnurightclickcopy_Click", [this](EventArgs&) { mnuCopy_Click(); });
  On("mnurightclickpaste_Click", [this](EventArgs&) { mnuPaste_Click(); });
  On("mnuRightClickSelectAll_Click", [this](EventArgs&) { mnuSelectAll_Click(); });

  // A right press in a code box shows the editing pop-up for that box.
  const auto popup = [this](int box) {
    // Any button makes the pressed box the edit target; only the right button (2) opens the menu,
    // with its items first enabled for that box.
    return [this, box](int16_t& Button, int16_t&, float&, float&) {
      EditTarget = box;
      if (Button != 2) return;
      CodeBoxEditing::EnableItems(*this, box == 3 ? EntryCode : BubbleCode, "mnurightclickundo",
                                  "mnurightclickredo", "mnurightclickcut", "mnurightclickcopy",
                                  "mnurightclickpaste");
      platform().PopupMenu(*this, "mnurightclick");
    };
  };
  EntryCode.MouseDown = popup(3);
  BubbleCode.MouseDown = popup(4);

  // Code reaches the record with every edit of its characters: a box's
  // text is copied only when they changed since it was last copied (a line
  // coloured again, or the other box edited, copies nothing), so a paste
  // of many lines, each coloured with a change of its own, copies it once.
  EntryCode.change = [this] {
    // entryCopied_ starts at the largest value, so the first character change always copies.
    if (!loading_ && EntryCode.TextRevision() != entryCopied_) commitEntry();
  };
  BubbleCode.change = [this] {
    if (!loading_ && BubbleCode.TextRevision() != repeatCopied_) commitRepeat();
  };
}

frmBubble::~frmBubble() {
  // OnDestroy runs first, then the box callbacks that capture this are cleared, since a view may
  // keep the boxes alive after the form is gone.
  if (OnDestroy) OnDestroy();
  EntryCode.change = nullptr;
  BubbleCode.change = nullptr;
  EntryCode.MouseDown = nullptr;
  BubbleCode.MouseDown = nullptr;
  // The record's editor pointer is cleared only while it still names this form.
  if (BubbleClass.BubForm == this) BubbleClass.BubForm = nullptr;
}

void frmBubble::CommitCode() {
  commitEntry();
  commitRepeat();
}

void frmBubble::commitEntry() {
  entryCopied_ = EntryCode.TextRevision();
  std::string entry = EntryCode.Text();
  // An empty entry code is stored as CR LF, so the record never holds an empty entry code.
  BubbleClass.BubbleEntryCode = entry.empty() ? std::string("\r\n") : std::move(entry);
}

void frmBubble::commitRepeat() {
  repeatCopied_ = BubbleCode.TextRevision();
  BubbleClass.BubbleAlwaysCode = BubbleCode.Text();
}

void frmBubble::Form_Load() {
  // loading_ keeps the change handlers from copying the boxes back or redrawing while they are
  // filled from the record.
  loading_ = true;
  BubbleDesc.SetText(BubbleClass.BubbleDesc);
  BubbleCode.SetText(BubbleClass.BubbleAlwaysCode);
  EntryCode.SetText(BubbleClass.BubbleEntryCode);
  ShowDesc.SetValue(BubbleClass.ShowDesc == 1 ? 1 : 0);
  loading_ = false;
  // The caption is set after loading_ ends; its change handler, which has no loading_ check
  // anyway, passes it to the diagram.
  Caption = BubbleClass.BubbleCaption();
  LabelName.SetText(BubbleClass.BubbleCaption());
  setthewindow();
  // The code boxes stay hidden until the first activation has coloured them and given them their
  // histories.
  EntryCodeCtl.Visible = false;
  BubbleCodeCtl.Visible = false;
  FirstActivation = true;
}

void frmBubble::Form_Activate() {
  if (!FirstActivation) return;
  FirstActivation = false;
  EntryCode.colorize();
  BubbleCode.colorize();
  // A history the bubble already holds is reused as it is, keeping its earlier steps; only a new
  // one has its index set to its head and gets an add() from the box.
  const auto attach = [](ctlCodeBox& box, std::shared_ptr<clsCodeBoxQueue>& q) {
    const bool fresh = !q;
    if (fresh) q = std::make_shared<clsCodeBoxQueue>();
    box.set_queue(q);
    if (fresh) {
      q->qndex = q->qhead;
      box.add();
    }
  };
  // EntryQueue and RepeatQueue give the diagram's own pointer for the bubble, so a new history
  // stays with the bubble after the editor closes.
  attach(EntryCode, diagram_.EntryQueue(BubbleClass));
  attach(BubbleCode, diagram_.RepeatQueue(BubbleClass));
  EntryCodeCtl.Visible = true;
  BubbleCodeCtl.Visible = true;
  NotifyChanged();
}

void frmBubble::Form_Unload() {
  // An empty entry box is refilled under loading_, so its change handler skips the copy;
  // CommitCode below copies both boxes anyway.
  if (EntryCode.Text().empty()) {
    loading_ = true;
    EntryCode.SetText("\r\n");
    loading_ = false;
  }
  CommitCode();
  BubbleClass.BubForm = nullptr;
  getthewindow();
}

void frmBubble::setthewindow() {
  WindowState = BubbleClass.MeWindowState;
  Top = BubbleClass.MeTop;
  Left = BubbleClass.MeLeft;
  Height = BubbleClass.MeHeight;
  Width = BubbleClass.MeWidth;
  // Form_Resize runs before the splitter, so the repeat box first follows the restored window
  // height.
  Form_Resize();
  Move_Splitter(BubbleClass.MeMid);
}

void frmBubble::getthewindow() {
  // A window whose state is not 0 leaves the remembered geometry as it was, so the last normal
  // size returns next time.
  if (WindowState != 0) return;
  BubbleClass.MeTop = Top;
  BubbleClass.MeLeft = Left;
  BubbleClass.MeHeight = Height;
  BubbleClass.MeWidth = Width;
}

void frmBubble::Form_Resize() {
  EntryCodeCtl.Width = Width - 360;
  BubbleCodeCtl.Width = Width - 360;
  // A window too short to leave a positive height keeps the repeat box's last height.
  if (Height - BubbleCodeCtl.Top - 820 > 0) BubbleCodeCtl.Height = Height - BubbleCodeCtl.Top - 820;
}

void frmBubble::Move_Splitter(float y) {
  // y is rounded half to even to whole twips; MeMid keeps the unrounded y.
  const int yi = static_cast<int>(TextConv::RoundHalfEven(y));
  // The move is taken only if both boxes stay over 300 twips high: the entry box gets y - Top -
  // 112, and the repeat box, from y + 112 to 820 above the bottom, exceeds 300 exactly when y +
  // 1232 < Height. With Top 720 and Height 5895, y = 2000 gives entry height 1168, repeat top 2112
  // and repeat height 2963; y below 1133 or from 4663 up is refused.
  if (yi - EntryCodeCtl.Top - 112 > 300 && yi + 1232 < Height) {
    EntryCodeCtl.Height = yi - EntryCodeCtl.Top - 112;
    BubbleCodeCtl.Top = yi + 112;
    BubbleCodeCtl.Height = Height - BubbleCodeCtl.Top - 820;
  }
  // The label follows the entry box's bottom even when the move was refused, and MeMid keeps y in
  // both cases.
  lblRepeat.Top = EntryCodeCtl.Top + EntryCodeCtl.Height;
  BubbleClass.MeMid = y;
}

void frmBubble::RefreshFromRecord() {
  loading_ = true;
  // A box is refilled only when its text differs, and recoloured only after the first activation,
  // which colours both boxes itself.
  if (EntryCode.Text() != BubbleClass.BubbleEntryCode) {
    EntryCode.SetText(BubbleClass.BubbleEntryCode);
    if (!FirstActivation) EntryCode.colorize();
  }
  if (BubbleCode.Text() != BubbleClass.BubbleAlwaysCode) {
    BubbleCode.SetText(BubbleClass.BubbleAlwaysCode);
    if (!FirstActivation) BubbleCode.colorize();
  }
  loading_ = false;
  NotifyChanged();
}

void frmBubble::SelectIn(int box, int start, int length) {
  Show(false);
  // Runs the first-activation setup when the window has not been activated yet, and does nothing
  // otherwise.
  Form_Activate();
  ctlCodeBox& b = box == 3 ? EntryCode : BubbleCode;
  EntryCodeCtl.Visible = true;
  BubbleCodeCtl.Visible = true;
  b.SetSelStart(start);
  b.SetSelLength(length);
  FocusedBox = box;
  EditTarget = box;
  SetFocusTo(box == 3 ? &EntryCodeCtl : &BubbleCodeCtl);
  NotifyChanged();
}

ctlCodeBox* frmBubble::targetBox() {
  if (EditTarget == 3) return &EntryCode;
  if (EditTarget == 4) return &BubbleCode;
  return nullptr;
}

void frmBubble::mnuEdit_Click() {
  // The menu acts only while a box has focus; opening it makes the focused box, plain or code, the
  // edit target.
  const bool any = FocusedBox != 0;
  if (FocusedBox != 0) EditTarget = FocusedBox;
  ctlCodeBox* box = targetBox();
  Control* plain = FocusedBox == 1 ? &LabelName : FocusedBox == 2 ? &BubbleDesc : nullptr;
  const int selLength = box ? box->SelLength() : plain ? plain->SelLength : 0;
  Ctl("mnuUndo").Enabled = any && box && box->canundo();
  Ctl("mnuRedo").Enabled = any && box && box->canredo();
  Ctl("mnuCut").Enabled = any && selLength > 0;
  Ctl("mnuCopy").Enabled = any && selLength > 0;
  Ctl("mnuPaste").Enabled = any && !platform().GetClipboardText().empty();
  Ctl("mnuSelectAll").Enabled = any;
}

Control* frmBubble::plainTarget() {
  if (EditTarget == 1) return &LabelName;
  if (EditTarget == 2) return &BubbleDesc;
  return nullptr;
}

void frmBubble::mnuUndo_Click() {
  if (ctlCodeBox* b = targetBox()) b->undo();
}
void frmBubble::mnuRedo_Click() {
  if (ctlCodeBox* b = targetBox()) b->redo();
}
void frmBubble::mnuCopy_Click() {
  if (ctlCodeBox* b = targetBox()) {
    CodeBoxEditing::Copy(*b);
  } else if (Control* c = plainTarget()) {
    const std::string& t = c->Text();
    // The start is clamped into the text; substr shortens a length that runs past the end, and a
    // start at the end copies an empty text.
    const auto start = static_cast<std::size_t>(std::clamp(c->SelStart, 0, static_cast<int>(t.size())));
    platform().SetClipboardText(t.substr(start, static_cast<std::size_t>(std::max(c->SelLength, 0))));
  }
}
void frmBubble::mnuCut_Click() {
  if (ctlCodeBox* b = targetBox()) {
    CodeBoxEditing::Cut(*b);
  } else if (Control* c = plainTarget()) {
    mnuCopy_Click();
    replaceSelection(*c, "");
  }
}
void frmBubble::mnuPaste_Click() {
  if (ctlCodeBox* b = targetBox()) {
    CodeBoxEditing::Paste(*b);
  } else if (Control* c = plainTarget()) {
    // A one-line box takes the clipboard's first line.
    std::string text = platform().GetClipboardText();
    // With no line break, find_first_of gives npos and the whole clipboard is taken.
    text = text.substr(0, text.find_first_of("\r\n"));
    replaceSelection(*c, text);
  }
}
void frmBubble::mnuSelectAll_Click() {
  if (ctlCodeBox* b = targetBox()) {
    CodeBoxEditing::SelectAll(*b);
  } else if (Control* c = plainTarget()) {
    c->SelStart = 0;
    c->SelLength = static_cast<int>(c->Text().size());
    NotifyChanged();
  }
}

void frmBubble::replaceSelection(Control& box, const std::string& text) {
  const std::string& old = box.Text();
  // Start and length are clamped so the selection lies within the text: with "abcdef", SelStart 4
  // and SelLength 10, pasting "XY" gives "abcdXY" with the caret at 6.
  const int start = std::clamp(box.SelStart, 0, static_cast<int>(old.size()));
  const int length = std::clamp(box.SelLength, 0, static_cast<int>(old.size()) - start);
  const std::string next = old.substr(0, static_cast<std::size_t>(start)) + text +
                           old.substr(static_cast<std::size_t>(start + length));
  box.SelStart = start + static_cast<int>(text.size());
  box.SelLength = 0;
  box.SetText(next);  // its change handler renames the bubble or updates its description
  NotifyChanged();
}

}  // namespace qmx
