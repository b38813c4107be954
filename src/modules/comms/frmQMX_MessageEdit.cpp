/*
 * Edits the project's message list through a sorted combo box, with numbered entries of the form
 * "number,message". Form_Load fills the list from the project's list file, or from a file the user
 * picks, and binds a new search object to it. The add, delete and edit handlers change only the
 * list. The list is written back when OK is pressed or at any close that was not started by OK; a
 * failed write keeps the form open. The file helpers read and write through the project's file
 * layer, and names are resolved for case before use.
 */
#include "modules/comms/frmQMX_MessageEdit.h"

#include <algorithm>

#include "base/forms/Platform.h"
#include "base/text/TextConv.h"
#include "modules/comms/LoggerControls.h"
#include "project/Project.h"
#include "project/ProjectFiles.h"

namespace qmx {

namespace {

const char* const kTextFilter = "Text files (*.txt)|*.txt";

// The lines of a file's text: CR LF or LF ends a line, a last line end
// gives no empty entry after it; empty lines are kept.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(from, end - from);
    // Removing the CR makes "a\r\nb\n" give "a" and "b", the same lines "a\nb" gives; an empty
    // text gives no lines at all.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    from = end + 1;
  }
  return lines;
}

// Cuts text at every delimiter, so there is always at least one part: "a,b," with "," gives "a",
// "b" and "". An empty delimiter returns the whole text as one part.
std::vector<std::string> splitAt(const std::string& text, const std::string& delimiter) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; !delimiter.empty() && (at = text.find(delimiter, from)) != std::string::npos;
       from = at + delimiter.size())
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

}  // namespace

frmQMX_MessageEdit::frmQMX_MessageEdit() : Form("frmQMX_MessageEdit") {
  Caption = "Message Editor";
  Width = 6420;
  Height = 4740;
  Border = FormBorder::FixedSingle;
  MaxButton = false;
  buildControls();
  registerHandlers();
}

frmQMX_MessageEdit::~frmQMX_MessageEdit() = default;

void frmQMX_MessageEdit::buildControls() {
  using K = ControlKind;
  auto place = [this](K kind, const std::string& name, int left, int top, int width, int height,
                      const std::string& caption = "") -> Control& {
    return LoggerControls::Place(*this, kind, name, -1, left, top, width, height, caption);
  };
  place(K::Label, "lblNumber", 120, 165, 855, 255, "Number:");
  place(K::TextBox, "txtMsgNum", 1020, 120, 975, 300);
  place(K::Label, "lblMessage", 2130, 165, 915, 255, "Message:");
  place(K::TextBox, "txtMsg", 3060, 120, 3180, 300);
  place(K::Label, "lblList", 120, 600, 1335, 255, "Message List:");
  Control& list = place(K::ComboBox, "CmbMessage", 120, 870, 6120, 315);
  list.Style = 0;
  list.Sorted = true;
  place(K::CommandButton, "cmdAdd", 120, 3240, 1935, 375, "&Add Message");
  place(K::CommandButton, "cmdDelete", 2160, 3240, 1935, 375, "&Delete Message");
  place(K::CommandButton, "cmdEdit", 4200, 3240, 2040, 375, "Edit Message");
  place(K::CommandButton, "cmdLoadNew", 120, 3720, 2760, 375, "Load New Message File");
  place(K::CommandButton, "cmdOK", 4200, 3720, 2040, 375, "OK");
}

void frmQMX_MessageEdit::registerHandlers() {
  On("Form_QueryUnload", [this](EventArgs& e) {
    // Every close writes the list; one that cannot keeps the editor open.
    if (loaded_ && !written_ && !Save_Message_List()) e.Cancel = true;
  });
  On("Form_Unload", [this](EventArgs&) {
    loaded_ = false;
    DroppedDown = false;
  });
  On("txtMsgNum_Change", [this](EventArgs&) {
    // Search is null until the first Form_Load, so every handler checks it before use.
    if (Search) Search->MsgNumber = Ctl("txtMsgNum").Text();
  });
  On("txtMsgNum_LostFocus", [this](EventArgs&) {
    if (Search) Search->FMyString();
  });
  On("cmdAdd_Click", [this](EventArgs&) { cmdAdd_Click(); });
  On("cmdDelete_Click", [this](EventArgs&) { cmdDelete_Click(); });
  On("cmdEdit_Click", [this](EventArgs&) { cmdEdit_Click(); });
  On("cmdLoadNew_Click", [this](EventArgs&) { cmdLoadNew_Click(); });
  On("cmdOK_Click", [this](EventArgs&) { CmdOK_Click(); });
  On("CmbMessage_KeyPress", [this](EventArgs& e) {
    if (Search) e.KeyAscii = Search->KeyPress(e.KeyAscii);
  });
  On("CmbMessage_KeyDown", [this](EventArgs& e) {
    if (Search) Search->KeyDown(e.KeyCode);
  });
  On("CmbMessage_Click", [this](EventArgs&) {
    if (Search) Search->Click();
  });
  On("CmbMessage_LostFocus", [this](EventArgs&) {
    if (Search) Search->LostFocus();
  });
}

// ---- opening and closing -----------------------------------------------------------

void frmQMX_MessageEdit::Open(Project& doc, const std::string& caption) {
  Doc = &doc;
  Caption = caption;
  Form_Load();
  Show(false);
}

void frmQMX_MessageEdit::Form_Load() {
  // The start entry stays only when no list file is read; fillFrom clears the list before it adds
  // the file's lines.
  loaded_ = true;
  DroppedDown = false;
  Control& list = Ctl("CmbMessage");
  list.Clear();
  list.AddItem(kStartEntry);
  Ctl("txtMsgNum").SetText("");
  Ctl("txtMsg").SetText("");
  RxfromFile();
  // The search is made after the list is filled and shares the form's DroppedDown flag through
  // these two callbacks.
  Search = std::make_unique<clsQMXMessageEdit>();
  Search->SetClient(&list);
  Search->DroppedState = [this] { return DroppedDown; };
  Search->ShowDropDown = [this](bool down) { DroppedDown = down; };
  NotifyChanged();
}

bool frmQMX_MessageEdit::CmdOK_Click() {
  if (!Save_Message_List()) return false;
  // written_ is reset after the Unload call returns, so if the form stays open, its next close
  // writes the list again.
  written_ = true;
  const bool closed = Unload(1);
  written_ = false;
  return closed;
}

// ---- the list file -------------------------------------------------------------------

bool frmQMX_MessageEdit::Test_If_File_Exists(const std::string& FileName) const {
  return files().FileExists(ProjectFiles::Native(FileName));
}

// Without a project, files go straight to the real file system.
FileOps& frmQMX_MessageEdit::files() const { return Doc ? Doc->FileLayer() : FileOps::Real(); }

bool frmQMX_MessageEdit::fillFrom(const std::string& file) {
  std::string text;
  if (!files().ReadWhole(ProjectFiles::Native(file), text)) return false;
  Control& list = Ctl("CmbMessage");
  list.Clear();
  // Each line goes through AddEntry, so file order is not kept. Empty lines become entries here
  // but are dropped by ListText on the next write.
  for (const std::string& line : linesOf(text)) AddEntry(line);
  return true;
}

void frmQMX_MessageEdit::RxfromFile() {
  if (Doc && !Doc->TempFileName.empty()) {
    const std::string file = files().ResolveCase(Doc->TempFileName);
    // A list file that is missing or unreadable falls back to asking the user for a file.
    if (Test_If_File_Exists(file) && fillFrom(file)) return;
  }
  loadChosenFile();
}

void frmQMX_MessageEdit::loadChosenFile() {
  FileDialogRequest request;
  request.Filter = kTextFilter;
  request.FileName = (Doc ? Doc->ProgramFolder : std::string(".")) + "/new.txt";
  std::string chosen;
  if (!platform().OpenFileDialog(request, chosen) || chosen.empty()) return;
  // Only the file part's extension is replaced; the folders keep their
  // names and dots.
  const std::string file =
      files().ResolveCase(ProjectFiles::RemoveExtension(chosen) + ".txt");
  if (Test_If_File_Exists(file)) fillFrom(file);
}

std::string frmQMX_MessageEdit::ListFile() const {
  if (!Doc) return "";
  // A project without its own list file writes to its temporary message list.
  const std::string file = Doc->TempFileName.empty() ? Doc->TempMessageList() : Doc->TempFileName;
  return files().ResolveCase(file);
}

std::string frmQMX_MessageEdit::ListText() const {
  std::string text;
  for (const std::string& entry : Ctl("CmbMessage").Items)
    if (!entry.empty()) text += entry + "\r\n";
  return text;
}

bool frmQMX_MessageEdit::Save_Message_List() {
  // Without a project there is nothing to write, and the close goes ahead.
  if (!Doc) return true;
  // TmpOldFileName records the temporary list's name when the project has no list file.
  if (Doc->TempFileName.empty()) Doc->TmpOldFileName = Doc->TempMessageList();
  const std::string file = ListFile();
  // The per-user folder of a new project's list is made on first use.
  if (file == Doc->TempMessageList()) files().CreateFolders(ProjectFiles::Native(Doc->ProgramFolder));
  const FileError e = ProjectFiles::WriteWhole(file, ListText(), files());
  if (!e) return true;
  platform().MsgBox("The message list could not be written to " + file + ".\r\nError # " +
                        std::to_string(e.Number) + "  " + e.Description,
                    MsgButtons::OK, "Message Editor", MsgIcon::Exclamation);
  return false;
}

// ---- editing ----------------------------------------------------------------------------

int frmQMX_MessageEdit::AddEntry(const std::string& entry) {
  Control& list = Ctl("CmbMessage");
  const auto& items = list.Items;
  // upper_bound needs the items already in case-blind order and puts an entry after any entry that
  // is equal to it apart from case. Example: with items "1, Default" and "3,x", the entry "2,y" is
  // not less than "1, Default" but is less than "3,x", so it goes in at index 1.
  const auto at = std::upper_bound(items.begin(), items.end(), entry,
                                   [](const std::string& a, const std::string& b) {
                                     return TextConv::CompareNoCase(a, b) < 0;
                                   });
  const int index = static_cast<int>(at - items.begin());
  list.AddItem(entry, index);
  return index;
}

void frmQMX_MessageEdit::cmdAdd_Click() {
  if (!Search) return;
  Control& number = Ctl("txtMsgNum");
  Control& message = Ctl("txtMsg");
  Control& list = Ctl("CmbMessage");
  Search->MsgNumber = number.Text();
  Search->FMyString();
  // When the search reports the number as already present, a Yes removes the entry at the list's
  // current index, and the new text then takes its place. An empty number is refused only when it
  // is not a duplicate.
  if (Search->There == "1") {
    const MsgResult answer = platform().MsgBox(
        "Message List Can't contain duplicate Message Numbers.  Do you wish to modify the "
        "existing message?",
        MsgButtons::YesNo, "Duplicate Message Number");
    if (answer != MsgResult::Yes) return;
    list.RemoveItem(list.ListIndex());
    number.SetFocus();
  } else if (number.Text().empty()) {
    platform().MsgBox(
        "No Message Number Listed.  Messages can't be added to the list if Message Number is "
        "left blank",
        MsgButtons::OK, "No Message Number");
    return;
  }
  // An entry is the number, a comma and the message, with no space added between them.
  AddEntry(number.Text() + "," + message.Text());
  list.SetListIndex(-1);
  list.SetText("");
  Search->MyString();
  number.SetText("");
  message.SetText("");
}

void frmQMX_MessageEdit::cmdDelete_Click() {
  Control& list = Ctl("CmbMessage");
  // Nothing is selected when the index is -1, and then nothing is deleted.
  if (list.ListIndex() < 0) return;
  if (platform().MsgBox("Are you sure you wish to delete this message?", MsgButtons::YesNo,
                        "Delete Message", MsgIcon::Question) != MsgResult::Yes)
    return;
  list.RemoveItem(list.ListIndex());
  list.SetText("");
  Ctl("txtMsgNum").SetFocus();
}

void frmQMX_MessageEdit::cmdEdit_Click() {
  Control& list = Ctl("CmbMessage");
  if (list.ListIndex() < 0) return;
  const std::string entry = list.List(list.ListIndex());
  // SplitAroundQuotes rewrites its argument, so it gets a copy and the entry itself stays whole.
  std::string text = entry;
  const std::vector<std::string> pieces = SplitAroundQuotes(text, ",");
  // The number ends at the first comma outside quotes; the message is the
  // whole rest of the entry, further commas included.
  Ctl("txtMsgNum").SetText(pieces[0]);
  // Example: for the entry 5,"a,b",c the pieces are 5, "a,b" and c, and the message shown is
  // "a,b",c. For an entry with no comma outside quotes, such as 7, the message is empty.
  Ctl("txtMsg").SetText(pieces.size() > 1 ? entry.substr(pieces[0].size() + 1) : "");
}

void frmQMX_MessageEdit::cmdLoadNew_Click() { loadChosenFile(); }

std::vector<std::string> frmQMX_MessageEdit::SplitAroundQuotes(std::string& text,
                                                               const std::string& Delimiter) {
  if (Delimiter.empty()) return {text};
  const std::string kHidden(1, '\0');
  const std::string kCut(1, '\x01');
  std::vector<std::string> parts = splitAt(text, "\"");
  // Odd-numbered parts lie between quotes, and their delimiters are hidden as the character of
  // code 0. After an unmatched quote the last part counts as quoted, so it is never cut.
  for (std::size_t i = 1; i < parts.size(); i += 2)
    parts[i] = TextConv::ReplaceAll(parts[i], Delimiter, kHidden);
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined += '"';
    joined += parts[i];
  }
  // Example: for 1,"a,b" the joined text 1,"a(0)b" becomes 1(1)"a(0)b", then 1(1)"a,b", which cuts
  // into 1 and "a,b".
  joined = TextConv::ReplaceAll(joined, Delimiter, kCut);
  joined = TextConv::ReplaceAll(joined, kHidden, Delimiter);
  text = joined;
  return splitAt(joined, kCut);
}

}  // namespace qmx
