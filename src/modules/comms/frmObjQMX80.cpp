/*
 * Holds the J1939 module's messages in an icon workspace, along with its node and source address,
 * and carries them through the window, the project section, the make, the name check and the data
 * sheet. The workspace base keeps the message list and icons, and calls back here to open an
 * editor, renumber messages and tidy editors. Each message can have one setup window: setups_ owns
 * these windows, while message and window point at each other through FormPointer and
 * ClassPointer. After every add, paste or delete the messages are renumbered, and Add stays
 * enabled only below kMaxMessages.
 */
#include "modules/comms/frmObjQMX80.h"

#include <algorithm>
#include <vector>

#include "base/forms/Control.h"
#include "base/forms/DataSheet.h"
#include "base/forms/Platform.h"
#include "base/forms/PrinterSurface.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"
#include "base/text/mDupeNameCheck.h"
#include "base/text/mPublicFunctions.h"
#include "image/MemImage.h"
#include "image/ModuleBlock.h"
#include "modules/comms/LoggerControls.h"
#include "modules/comms/frmQMX80Setup.h"
#include "project/MakeContext.h"
#include "project/Project.h"

namespace qmx {

namespace {

const std::string kCrLf = "\r\n";

// The captions, clipboard tag, icon picture and layout switches the shared icon workspace uses for
// J1939 messages.
IconWorkspaceSettings j1939Settings() {
  IconWorkspaceSettings s;
  s.AddCaption = "Add Message";
  s.PasteCaption = "Paste Message";
  s.ItemWord = "Msg";
  s.ItemNoun = "J1939 message";
  s.BlockName = "J1939 Message";
  s.ClipboardTag = "QMX80Clipboard";
  s.IconPicture = "imgJ1939Message";
  s.IconWidth = 1065;
  s.IconHeight = 360;
  s.Container = "BorderPic";
  s.SettingsStripRule = false;
  s.ScrollLayout = true;
  s.RaiseNegativeTopOnLoad = true;
  return s;
}

// "   .Key     = value": three blanks, the key in 8 characters, " = ".
std::string valueLine(const std::string& key, const std::string& value) {
  // Short keys are padded to 8 and longer ones kept whole: .Node with 42 gives "   .Node    = 42".
  std::string k = key;
  if (k.size() < 8) k.resize(8, ' ');
  return "   " + k + " = " + value + kCrLf;
}

}  // namespace

// ---- construction -------------------------------------------------------------

frmObjQMX80::frmObjQMX80()
    : ModuleWindow(ModuleKind::QMX80), ScreenIconWorkspace<clsQMX80>(*this, j1939Settings()) {
  Width = 9600;
  Height = 7200;
  Border = FormBorder::Sizable;
  buildControls();
  registerHandlers();
  // Hooks the workspace calls: opening an icon opens its setup window, renumbering runs
  // Index_All_Messages, and closing editors prunes the setup list.
  OpenEditor = [this](clsQMX80& message, Control& label) { OpenSetup(message, label); };
  Renumber = [this] { Index_All_Messages(); };
  EditorsClosed = [this] { pruneSetups(); };
}

frmObjQMX80::~frmObjQMX80() {
  // Each setup-message link is cut from both sides before setups and messages are destroyed, so
  // neither is left pointing at the other.
  for (auto& s : setups_) s->ClassPointer = nullptr;
  for (int i = 0; i < MessageCount(); ++i) Message(i).FormPointer = nullptr;
}

void frmObjQMX80::buildControls() {
  using K = ControlKind;
  Control& border = Add(K::PictureBox, "BorderPic");
  border.Left = 0;
  border.Top = 0;
  // The border fills the window less a 255-wide bar strip and a 660 bottom margin, which is 9345
  // by 6540 at the starting size.
  border.Width = Width - 255;
  border.Height = Height - 660;
  BuildWorkspaceControls();
  // The bars as the window's design draws them, upright and across; the
  // layout moves and sizes them with the window.
  Control& vbar = Ctl("VScroll");
  vbar.Left = border.Width;
  vbar.Width = 255;
  vbar.Height = border.Height;
  Control& hbar = Ctl("HScroll");
  hbar.Top = border.Height;
  hbar.Width = border.Width;
  hbar.Height = 255;
  auto place = [this](K kind, const std::string& name, int left, int top, int width, int height,
                      const std::string& caption = "") -> Control& {
    return LoggerControls::Place(*this, kind, name, -1, left, top, width, height, caption,
                                 "WorkArea");
  };
  place(K::Frame, "Frame1", 120, 120, 1575, 975);
  auto inFrame = [this](K kind, const std::string& name, int left, int top, int width,
                        int height, const std::string& caption = "") -> Control& {
    return LoggerControls::Place(*this, kind, name, -1, left, top, width, height, caption,
                                 "Frame1");
  };
  inFrame(K::Label, "lblNode", 90, 225, 735, 255, "Mac ID");
  // Mac ID takes 0 to 63 and Src Addr 0 to 255.
  Control& node = inFrame(K::NumEdit, "txtNode", 840, 180, 645, 300);
  node.Min = 0;
  node.Max = 63;
  inFrame(K::Label, "lblSourceAddress", 90, 600, 735, 255, "Src Addr");
  Control& src = inFrame(K::NumEdit, "txtSourceAddress", 840, 555, 645, 300);
  src.Min = 0;
  src.Max = 255;
  // The hidden menu bar item that prints the data sheet.
  Control& print = Add(K::MenuItem, "mnuPrint");
  print.Caption = "&Print";
  print.Visible = false;
}

void frmObjQMX80::registerHandlers() {
  RegisterWorkspaceHandlers();
  // Add and paste keep the message limit; the workspace does the rest.
  On("mnuAddScreen_Click", [this](EventArgs&) { mnuAddScreen_Click(); });
  On("mnuPasteScreen_Click", [this](EventArgs&) { mnuPasteScreen_Click(); });
  On("mnuDeleteIcon_Click", [this](EventArgs&) { mnuDeleteIcon_Click(); });
  // Show also runs Form_Load; the flag stops the load event from running it a second time.
  On("Form_Load", [this](EventArgs&) {
    if (!loaded_) Form_Load();
  });
  On("Form_Unload", [this](EventArgs&) { Form_Unload(); });
  // The boxes bring a typed value into their ranges; a value filled from
  // the section is shown and kept as stored.
  auto wholeBox = [this](const std::string& name, int32_t& field) {
    // field is Node or SrcAddr, members that live as long as the window's handlers. Half-even
    // rounding turns a typed 2.5 into 2 and 3.5 into 4.
    On(name + "_ValueChanged", [&field](EventArgs& e) {
      e.Value = TextConv::RoundHalfEven(e.Value);
      field = TextConv::RoundToInt32(e.Value);
    });
  };
  wholeBox("txtNode", Node);
  wholeBox("txtSourceAddress", SrcAddr);
  On("mnuPrint_Click", [this](EventArgs&) { Data_Print(); });
}

// ---- messages -------------------------------------------------------------------

std::vector<std::string> frmObjQMX80::MessageNames() const {
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(MessageCount()));
  // One declared name per message, in list order.
  for (int i = 0; i < MessageCount(); ++i) names.push_back(Message(i).DeclaredName());
  return names;
}

void frmObjQMX80::Index_All_Messages() {
  for (int i = 0; i < MessageCount(); ++i) {
    clsQMX80& m = Message(i);
    // MsgIndex follows list position, and an open setup window is told its message's new index.
    m.MsgIndex = static_cast<int16_t>(i);
    if (m.FormPointer) m.FormPointer->UpdateDnetInfo(static_cast<int16_t>(i));
  }
}

// ---- Init and the window ---------------------------------------------------------

void frmObjQMX80::nameWindow() {
  // The module word depends on the project type and titles both Tag and Caption.
  const std::string word = clsQMX80::ModuleWord(Type());
  Tag = word;
  Caption = word;
}

void frmObjQMX80::Init() {
  ClearItems();
  Node = kDefaultNode;
  SrcAddr = kDefaultSrcAddr;
  nameWindow();
}

void frmObjQMX80::Show(bool modal) {
  if (!loaded_) Form_Load();
  Form::Show(modal);
}

void frmObjQMX80::Form_Load() {
  loaded_ = true;
  pruneSetups();
  // Add is enabled only while the list is below kMaxMessages.
  Ctl("mnuAddScreen").Enabled = MessageCount() < kMaxMessages;
  Load_Icons();
  Ctl("txtNode").SetValue(Node);
  Ctl("txtSourceAddress").SetValue(SrcAddr);
  // Section lines read before the first message block go to outside_, a scratch record kept out of
  // the list and emptied here.
  outside_.DataLength = 0;
  loadRecord_ = &outside_;
  nameWindow();
  // The module's name is its module word, so MyName is replaced on every load.
  MyName = Tag;
  Index_All_Messages();
  NotifyChanged();
}

void frmObjQMX80::Form_Unload() {
  // A second unload does nothing; otherwise editors are closed before the icons are removed.
  if (!loaded_) return;
  Unload_Editors();
  RemoveIcons();
  loaded_ = false;
}

void frmObjQMX80::mnuAddScreen_Click() {
  // With one slot left, the add fills it and the item is then disabled; at the limit nothing is
  // added.
  if (MessageCount() < kMaxMessages) ScreenIconWorkspace<clsQMX80>::mnuAddScreen_Click();
  if (MessageCount() >= kMaxMessages) Ctl("mnuAddScreen").Enabled = false;
  Index_All_Messages();
  NotifyChanged();
}

void frmObjQMX80::mnuPasteScreen_Click() {
  const int n = MessageCount();
  if (n >= kMaxMessages) {
    platform().MsgBox(kLimitMessage, MsgButtons::OK);
    Ctl("mnuAddScreen").Enabled = false;
    NotifyChanged();
    return;
  }
  // Pasting into the last free slot disables Add before the paste runs.
  if (n == kMaxMessages - 1) Ctl("mnuAddScreen").Enabled = false;
  ScreenIconWorkspace<clsQMX80>::mnuPasteScreen_Click();
  Index_All_Messages();
  NotifyChanged();
}

void frmObjQMX80::mnuDeleteIcon_Click() {
  ScreenIconWorkspace<clsQMX80>::mnuDeleteIcon_Click();
  Ctl("mnuAddScreen").Enabled = MessageCount() < kMaxMessages;
  Index_All_Messages();
  NotifyChanged();
}

frmQMX80Setup& frmObjQMX80::OpenSetup(clsQMX80& message, Control& label) {
  // A message already shown in a setup window brings that window forward, focused on its first
  // control, and no second window is made.
  if (frmQMX80Setup* open = message.FormPointer; open && open->Visible) {
    open->Show();
    open->SetFocusTo(open->FirstFocus());
    return *open;
  }
  pruneSetups();
  auto setup = std::make_unique<frmQMX80Setup>();
  frmQMX80Setup& s = *setup;
  // setups_ owns the window; the message and the icon label are only pointed at.
  setups_.push_back(std::move(setup));
  s.ClassPointer = &message;
  message.FormPointer = &s;
  s.LabelPointer = &label;
  s.ParentFormPointer = this;
  s.Show();
  return s;
}

std::vector<frmQMX80Setup*> frmObjQMX80::OpenSetups() const {
  std::vector<frmQMX80Setup*> open;
  for (const auto& s : setups_)
    if (s->Visible) open.push_back(s.get());
  return open;
}

void frmObjQMX80::pruneSetups() {
  // A closed window is discarded at a later call, never while one of its
  // own handlers runs.
  std::erase_if(setups_, [](const std::unique_ptr<frmQMX80Setup>& s) {
    // A window is kept while it is shown, while it is loaded, or while its message still names it;
    // only a window meeting none of these is erased.
    return !s->Visible && !s->IsLoaded() &&
           !(s->ClassPointer && s->ClassPointer->FormPointer == s.get());
  });
}

// ---- project file ----------------------------------------------------------------------

std::string frmObjQMX80::Data_Save() {
  // An open setup window's specific source address is what the user sees.
  for (frmQMX80Setup* open : OpenSetups()) open->CommitSpecSrc();
  // Layout: heading, blank line, five module values, blank line, each message's section followed
  // by a blank line, then End QMX-80.
  std::string s = "Begin QMX-80" + kCrLf + kCrLf;
  s += valueLine(".MyName", MyName);
  s += valueLine(".Node", TextConv::IntToText(Node));
  s += valueLine(".SrcAddr", TextConv::IntToText(SrcAddr));
  s += valueLine(".MyTop", TextConv::SingleToText(MyTop));
  s += valueLine(".MyLeft", TextConv::SingleToText(MyLeft));
  s += kCrLf;
  for (int i = 0; i < MessageCount(); ++i) s += Message(i).Data_Save() + kCrLf;
  return s + "End QMX-80" + kCrLf;
}

void frmObjQMX80::Data_Load(clsLine& Line) {
  // A message block header appends an empty message and makes it the target of the lines that
  // follow, until the next header.
  if (Line.word(0) == "Begin" && Line.word(1) == "J1939" && Line.word(2) == "Message") {
    loadRecord_ = &AppendUnkeyed();
    return;
  }
  const std::string& key = Line.LeftStr();
  // Module keys are tried first; any other line, including a message block's End, goes to the
  // current target record.
  if (ReadNameAndPlace(Line)) {
    // the name and the icon's place
  } else if (key == ".Node") {
    // The node and the source address are words of the module's block.
    Node = SectionValue::Word(Line);
  } else if (key == ".SrcAddr") {
    SrcAddr = SectionValue::Word(Line);
  } else {
    loadRecord_->Data_Load(Line);
  }
}

// ---- make -------------------------------------------------------------------------------

void frmObjQMX80::CompileData(MakeContext& ctx) {
  if (ctx.Pass == 1) Compile_Block(ctx.Mem, ctx.Hdr);
}

bool frmObjQMX80::Compile_Block(MemImage& Mem, std::string& Hdr) {
  // The block is 6 words up to SrcAddr plus kWords per message, so its last word, B + 5 + kWords ×
  // count, must fit.
  const int32_t B = Mem.NextWord();
  if (!Mem.Check_Address(B + 6 + clsQMX80::kWords * MessageCount() - 1, "the J1939 module's block"))
    return false;
  // A failed check or block start returns false with nothing declared; CompileData ignores the
  // result.
  if (Begin_Module_Block(Mem, kModuleType, Node) < 0) return false;
  Hdr += "Unsigned Int " + clsQMX80::ModuleWord(Type()) + ".Status @" + To_Hex4(B + 3) + kCrLf;
  // Words B + 3 to B + 5 hold a zero status word, the message count and SrcAddr.
  Mem.AppendWord(0);
  Mem.AppendWord(MessageCount());
  Mem.AppendWord(SrcAddr);
  int32_t address = B + 6;
  for (int k = 0; k < MessageCount(); ++k) {
    const clsQMX80& m = Message(k);
    Hdr += m.Hdr(address, Type());
    // Each message adds its own declarations and its own words after the module's.
    Mem += m.Mem();
  }
  return true;
}

// ---- names --------------------------------------------------------------------------------

void frmObjQMX80::showDuplicate(clsQMX80& message, const std::string& box, int index) {
  Show();
  // The message's icon, found by the message itself: copying a message
  // clears its IconIndex while its icon stays.
  const int16_t icon = IconOf(message);
  // An icon index of zero or less means there is no icon to open.
  if (icon > 0) Open_Item(icon);
  // Only a message with a setup window gets a box highlighted.
  if (frmQMX80Setup* setup = message.FormPointer) {
    setup->Show();
    if (Control* c = setup->Find(box, index)) LoggerControls::HighLight(*c);
    setup->NotifyChanged();
  }
}

void frmObjQMX80::DeclaredNames(DeclaredNameList& names) {
  // Every message is declared under its name (a message without one could
  // not be) inside its control word and bits ("J1939.Control.<message>"),
  // and each named byte as "<message>.<byte>": neither name stands alone.
  const std::string module = ModuleInMessages("J1939", MyName);
  const std::string M = clsQMX80::ModuleWord(Type());
  for (int k = 0; k < MessageCount(); ++k) {
    clsQMX80& m = Message(k);
    const std::string message = "message " + std::to_string(k + 1);
    const std::string N = m.DeclaredName();
    std::vector<std::string> symbols = {M + ".Control." + N, M + "." + N + ".NoRsp"};
    // Qmx710 projects also declare a .Disable symbol for each message.
    if (Type() == ProjectType::Qmx710) symbols.push_back(M + "." + N + ".Disable");
    // The callbacks hold the message by reference, so they hold only while the message list is
    // unchanged.
    names.push_back({module, message + " name", N, false, [this, &m] { showDuplicate(m, "txtName", -1); },
                     std::move(symbols)});
    // Only bytes within both DataLength and kBytes are considered, and unnamed bytes are skipped.
    for (int b = 0; b < m.DataLength && b < clsQMX80::kBytes; ++b) {
      const std::string byte = m.DeclaredByteName(b);
      if (byte.empty()) continue;
      names.push_back({module, message + " byte " + std::to_string(b + 1) + " name", byte, false,
                       [this, &m, b] { showDuplicate(m, "txtDataName", b); }, {N + "." + byte}});
    }
  }
}

bool frmObjQMX80::DupeNameCheck() {
  // The first clash found opens that message and ends the check; later messages are not checked.
  for (int k = 0; k < MessageCount(); ++k) {
    clsQMX80& m = Message(k);
    // The names registered are those the declarations write: the message
    // name and each named byte as "<message>.<byte>".
    const std::string name = m.DeclaredName();
    if (Check_Dupe_Name(name)) {
      showDuplicate(m, "txtName", -1);
      return true;
    }
    for (int b = 0; b < m.DataLength && b < clsQMX80::kBytes; ++b) {
      const std::string byte = m.DeclaredByteName(b);
      if (byte.empty()) continue;
      if (Check_Dupe_Name(name + "." + byte)) {
        showDuplicate(m, "txtDataName", b);
        return true;
      }
    }
  }
  return false;
}

// ---- data sheet ----------------------------------------------------------------------------

void frmObjQMX80::Data_Print() {
  // With no print job, no sheet is printed.
  if (PrinterSurface* printer = platform().StartPrintJob(PrintName())) Print_Data_Sheet(*printer);
}

void frmObjQMX80::Print_Data_Sheet(PrinterSurface& Printer) {
  // Mac ID and source address come first, each followed by a blank line, then each message's own
  // print text in list order.
  std::vector<std::string> prints = {
      "Mac ID: " + TextConv::IntToText(Node) + kCrLf + kCrLf,
      "Source Address: " + TextConv::IntToText(SrcAddr) + kCrLf + kCrLf};
  for (int k = 0; k < MessageCount(); ++k) prints.push_back(Message(k).Data_Print());
  // The heading pairs the project's program name with the module word indented ten spaces.
  PrintDataSheet(Printer,
                 SheetHeading(ProgramNameOf(Doc()), "          " + clsQMX80::ModuleWord(Type()) + ": "),
                 prints);
}

}  // namespace qmx
