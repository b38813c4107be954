/*
 * Runs the Find/Replace dialog over the project's module windows. A search or replace builds a new
 * hit collection by handing it to every window in colIcons. The list box then shows each hit's
 * Line in collection order, so a list row indexes FindCollecion directly. A double-click first
 * drops the hits of windows that have left the project, then passes the chosen hit to its window's
 * FindNodeShow. FindMode and ReplaceMode choose which controls are visible, and SetReplaceAllowed
 * can turn Replace All off.
 */
#include "workspace/frmFind.h"

#include "project/ModuleCollection.h"
#include "base/forms/Platform.h"

namespace qmx {

frmFind::frmFind(ModuleCollection& colIcons)
    : Form("frmFind"),
      Label1(Add(ControlKind::Label, "Label1")),
      txtFind(Add(ControlKind::TextBox, "txtFind")),
      Label5(Add(ControlKind::Label, "Label5")),
      txtReplace(Add(ControlKind::TextBox, "txtReplace")),
      cmdFind(Add(ControlKind::CommandButton, "cmdFind")),
      cmdReplace(Add(ControlKind::CommandButton, "cmdReplace")),
      Exit(Add(ControlKind::CommandButton, "Exit")),
      FindList(Add(ControlKind::ListBox, "FindList")),
      colIcons_(colIcons) {
  Caption = "Find/Replace";
  Width = 7800;
  Height = 4800;
  Label1.Caption = "Find/Replace";
  Label1.Left = 120;
  Label1.Top = 120;
  Label1.Width = 1200;
  Label1.Height = 255;
  txtFind.Left = 1320;
  txtFind.Top = 120;
  txtFind.Width = 3495;
  txtFind.Height = 285;
  Label5.Caption = "With";
  Label5.Left = 120;
  Label5.Top = 540;
  Label5.Width = 1200;
  Label5.Height = 255;
  txtReplace.Left = 1320;
  txtReplace.Top = 540;
  txtReplace.Width = 3495;
  txtReplace.Height = 285;
  cmdFind.Caption = "Find";
  cmdReplace.Caption = "Replace All";
  Exit.Caption = "Exit";
  int left = 4920;
  // Both buttons share one spot; FindMode and ReplaceMode make sure only one of them is visible at
  // a time.
  for (Control* b : {&cmdFind, &cmdReplace}) {
    b->Left = left;
    b->Top = 120;
    b->Width = 1215;
    b->Height = 375;
  }
  Exit.Left = 6240;
  Exit.Top = 120;
  Exit.Width = 1215;
  Exit.Height = 375;
  FindList.Left = 120;
  FindList.Top = 1080;
  // Sizes the list to match the form's starting size.
  Form_Resize();

  On("cmdFind_Click", [this](EventArgs&) { cmdFind_Click(); });
  On("cmdReplace_Click", [this](EventArgs&) { cmdReplace_Click(); });
  On("FindList_DblClick", [this](EventArgs&) { FindList_DblClick(); });
  On("txtFind_KeyPress", [this](EventArgs& e) { txtFind_KeyPress(e.KeyAscii); });
  On("Exit_Click", [this](EventArgs&) { Exit_Click(); });
  On("Form_Resize", [this](EventArgs&) { Form_Resize(); });
  // Closing drops the hits, the list and both texts: the dialog opens
  // again empty.
  On("Form_Unload", [this](EventArgs&) {
    FindCollecion.clear();
    FindList.Clear();
    txtFind.SetText("");
    txtReplace.SetText("");
  });
}

void frmFind::FindMode() {
  Label1.Caption = "Find";
  Label5.Visible = false;
  txtReplace.Visible = false;
  cmdReplace.Visible = false;
  cmdFind.Visible = true;
  Show(false);
  NotifyChanged();
}

void frmFind::ReplaceMode() {
  Label1.Caption = "Replace All";
  Label5.Visible = true;
  txtReplace.Visible = true;
  cmdReplace.Visible = true;
  cmdFind.Visible = false;
  Show(false);
  NotifyChanged();
}

void frmFind::fillList() {
  FindList.Clear();
  for (const clsFindNode& hit : FindCollecion) FindList.AddItem(hit.Line);
}

void frmFind::cmdFind_Click() {
  // A new collection for each search, so hits never pile up across clicks.
  FindCollecion = FindCollection();
  const std::string text = txtFind.Text();
  for (const auto& entry : colIcons_) entry.Window->Find(text, FindCollecion);
  fillList();
  // The answer to the message box is not used.
  if (FindCollecion.empty()) platform().MsgBox("No find text matches found", MsgButtons::OKCancel);
  NotifyChanged();
}

void frmFind::cmdReplace_Click() {
  // When replacing is turned off, a click does nothing, even if the button is reached some other
  // way.
  if (!replaceAllowed_) return;
  const std::string text = txtFind.Text();
  // Replacing an empty text would never come to an end: every position
  // matches it, the replacement included.
  if (text.empty()) {
    platform().MsgBox("Enter the text to be replaced.", MsgButtons::OK);
    txtFind.SetFocus();
    return;
  }
  FindCollecion = FindCollection();
  const std::string with = txtReplace.Text();
  // Each window replaces the text within itself and adds its nodes to the new collection.
  for (const auto& entry : colIcons_) entry.Window->Repl(text, with, FindCollecion);
  fillList();
  if (FindCollecion.empty()) platform().MsgBox("No replace text matches found", MsgButtons::OKCancel);
  NotifyChanged();
}

bool frmFind::windowInProject(const ModuleWindow* window) const {
  if (window == nullptr) return false;
  for (const auto& entry : colIcons_)
    if (entry.Window.get() == window) return true;
  return false;
}

void frmFind::FindList_DblClick() {
  const int row = FindList.ListIndex();
  // Does nothing when no row is selected (-1) or when the row lies beyond the hits.
  if (row < 0 || row >= static_cast<int>(FindCollecion.size())) return;
  // Hits of windows deleted from the project since the search lead nowhere:
  // they leave the list, and a double-click on one opens nothing.
  const bool chosenAlive = windowInProject(FindCollecion[row].ObjForm);
  // Taken as a copy, because the collection may be replaced below.
  clsFindNode chosen = FindCollecion[row];
  FindCollection alive;
  int newRow = -1;
  for (std::size_t i = 0; i < FindCollecion.size(); ++i) {
    if (!windowInProject(FindCollecion[i].ObjForm)) continue;
    // Finds the chosen row's position among the surviving hits. For example, with rows 0 to 3, row
    // 1's window deleted and row 2 chosen, newRow becomes 1.
    if (static_cast<int>(i) == row) newRow = static_cast<int>(alive.size());
    alive.push_back(FindCollecion[i]);
  }
  if (alive.size() != FindCollecion.size()) {
    FindCollecion = std::move(alive);
    fillList();
    // Keeps the chosen hit selected at its new row.
    if (newRow >= 0) FindList.SetListIndex(newRow);
    NotifyChanged();
  }
  if (!chosenAlive) return;
  chosen.ObjForm->FindNodeShow(newRow >= 0 ? FindCollecion[newRow] : chosen);
}

void frmFind::txtFind_KeyPress(int& KeyAscii) {
  // Only Enter (13) starts a search. The key is then set to 0 so the text box does not receive it.
  if (KeyAscii != 13) return;
  cmdFind_Click();
  KeyAscii = 0;
}

void frmFind::Exit_Click() { Unload(1); }

void frmFind::Form_Resize() {
  // The list is kept 350 narrower and 1600 shorter than the form. The height is set only when the
  // form is taller than 1600, so it never becomes zero or negative.
  FindList.Width = Width - 350;
  if (Height > 1600) FindList.Height = Height - 1600;
}

void frmFind::SetReplaceAllowed(bool allowed) {
  // Stored as well as applied to the button, because cmdReplace_Click checks this flag.
  replaceAllowed_ = allowed;
  cmdReplace.Enabled = allowed;
  NotifyChanged();
}

}  // namespace qmx
