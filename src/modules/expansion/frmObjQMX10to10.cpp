/*
 * Edits, saves, loads, compiles and prints a link module that has a name, a network address and
 * four send and four receive word names. Typing in a box updates the matching field through its
 * change handler, and Form_Load copies the fields back into the boxes. Data_Load reads a section
 * one line at a time until an End line sets closed_. Only Init clears closed_, so Init must run
 * before another section is read. On make pass 1, Compile_Block lays out the block and writes the
 * declarations that DeclaredNames and DupeNameCheck use for the same names.
 */
#include "modules/expansion/frmObjQMX10to10.h"

#include <stdexcept>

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
#include "project/MakeContext.h"

namespace qmx {

namespace {

// Every saved line, declaration and printed line ends with CR LF.
const std::string kCrLf = "\r\n";
const char* const kSendKey = ".SendName";
const char* const kReceiveKey = ".ReceiveName";

// Integers as text, used for the word numbers in keys and for the address.
std::string num(long long v) { return TextConv::IntToText(v); }

}  // namespace

frmObjQMX10to10::frmObjQMX10to10() : ExpansionModule(ModuleKind::Link) {
  Caption = "QMX to QMX";
  Width = 8415;
  Height = 2895;
  buildControls();
  registerHandlers();
}

void frmObjQMX10to10::buildControls() {
  using K = ControlKind;
  AddAt(K::Label, "lblName", -1, 120, 150, 1935, 255, "Name:");
  AddAt(K::NameBox, "txtName", -1, 2160, 120, 1815, 285);
  AddAt(K::Label, "lblNode", -1, 4200, 150, 2055, 255, "Mac ID:");
  AddNodeBox("txtNode", 6360, 120, 855, 0, 63);
  // Rows are 480 twips apart, and the labels count from 1. For example, i = 2 puts the row at top
  // 1560 with the labels "Send Uint Name 3:" and "Receive Uint Name 3:".
  for (int i = 0; i < kWords; ++i) {
    const int top = 600 + 480 * i;
    const std::string n = std::to_string(i + 1);
    AddAt(K::Label, "lblSend", i, 120, top + 30, 1935, 255, "Send Uint Name " + n + ":");
    AddAt(K::NameBox, "txtSendDataName", i, 2160, top, 1815, 285);
    AddAt(K::Label, "lblReceive", i, 4200, top + 30, 2055, 255, "Receive Uint Name " + n + ":");
    AddAt(K::NameBox, "txtReceiveDataName", i, 6360, top, 1815, 285);
  }
}

void frmObjQMX10to10::registerHandlers() {
  NameBox("txtName");
  On("txtName_Change", [this](EventArgs&) {
    MyName = Ctl("txtName").Text();
    ShowNameOnIcon();
  });
  On("txtNode_ValueChanged", [this](EventArgs& e) {
    // While filling_ is set, changes to the box are not copied to MyAddress. Otherwise the box's
    // value is rounded to a 32-bit integer.
    if (!filling_) MyAddress = TextConv::RoundToInt32(e.Value);
  });
  // The word names are name boxes too; they keep the spaces typed inside
  // them.
  for (int i = 0; i < kWords; ++i) {
    NameBox("txtSendDataName", i, Spaces::KeptInside);
    NameBox("txtReceiveDataName", i, Spaces::KeptInside);
  }
  On("txtSendDataName_Change", [this](EventArgs& e) {
    // Events from an index outside 0 to 3 are ignored, so the arrays are never written out of
    // range.
    if (e.Index >= 0 && e.Index < kWords) SendName[e.Index] = Ctl("txtSendDataName", e.Index).Text();
  });
  On("txtReceiveDataName_Change", [this](EventArgs& e) {
    if (e.Index >= 0 && e.Index < kWords)
      ReceiveName[e.Index] = Ctl("txtReceiveDataName", e.Index).Text();
  });
}

// Sets the defaults for a new link. Clearing closed_ lets Data_Load accept lines again.
void frmObjQMX10to10::Init() {
  MyName.clear();
  MyAddress = 11;
  SendName.fill("");
  ReceiveName.fill("");
  Tag = "Count";
  closed_ = false;
}

void frmObjQMX10to10::Form_Load() {
  Ctl("txtName").SetText(MyName);
  Ctl("txtNode").SetValue(MyAddress);
  for (int i = 0; i < kWords; ++i) {
    Ctl("txtSendDataName", i).SetText(SendName[i]);
    Ctl("txtReceiveDataName", i).SetText(ReceiveName[i]);
  }
}

// ---- project file -------------------------------------------------------------------------

std::string frmObjQMX10to10::Data_Save() {
  std::string s;
  auto line = [&s](const std::string& text) { s += text + kCrLf; };
  line("Begin QMX-710 to 710");
  line("   .MyName  = " + MyName);
  line("   .MyAddress  = " + num(MyAddress));
  line("   .MyTop   = " + TextConv::SingleToText(MyTop));
  line("   .MyLeft  = " + TextConv::SingleToText(MyLeft));
  // Keys count from 0, unlike the window's labels. SendName[2] = "Speed" is saved as "
  // .SendName2 = Speed", which is what Data_Load's prefix test and wordIndex read back.
  for (int i = 0; i < kWords; ++i) line("   .SendName" + num(i) + " = " + SendName[i]);
  for (int i = 0; i < kWords; ++i) line("   .ReceiveName" + num(i) + " = " + ReceiveName[i]);
  line("End QMX-710 to 710");
  return s;
}

void frmObjQMX10to10::Data_Load(clsLine& Line) {
  // After the section's End line, all further lines are ignored until Init runs.
  if (closed_) return;
  const std::string& key = Line.LeftStr();
  // The tail of a word name's key is the word's number, 0 to 3.
  auto wordIndex = [&key](std::size_t head, const char* what) {
    const std::string digits = key.substr(head);
    int16_t i = 0;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ||
        !TextConv::TryTextToInt16(digits, i) || i >= kWords)
      throw SectionValueError("\"" + key + "\" names no " + what + " word: the " + what +
                               " words are numbered 0 to 3");
    return i;
  };
  // Name and position lines are used up here. The remaining keys are tested in order: the address
  // first, then the two word-name prefixes.
  if (ReadNameAndPlace(Line)) {
    return;
  } else if (key == ".MyAddress") {
    // The block carries the address as one word.
    MyAddress = SectionValue::Word(Line);
  } else if (key.rfind(kSendKey, 0) == 0) {
    // The word names as their name boxes show them.
    SendName[wordIndex(std::string(kSendKey).size(), "send")] = SectionValue::BoxName(Line, kNameLength);
  } else if (key.rfind(kReceiveKey, 0) == 0) {
    ReceiveName[wordIndex(std::string(kReceiveKey).size(), "receive")] = SectionValue::BoxName(Line, kNameLength);
  } else if (Line.word(0) == "End") {
    closed_ = true;
  }
}

// ---- block and declarations ---------------------------------------------------------------

void frmObjQMX10to10::CompileData(MakeContext& ctx) {
  // The block and its declarations are built on pass 1 only. Other passes do nothing here.
  if (ctx.Pass != 1) return;
  Compile_Block(ctx.Mem, ctx.Hdr);
}

void frmObjQMX10to10::Compile_Block(MemImage& Mem, std::string& Hdr) {
  // The address goes in as its low 16 bits. A negative result means no block was started.
  // Check_Address tests the last word, a + 11, so that the later appends fit.
  const int32_t a = Begin_Module_Block(Mem, kBlockType, MyAddress & 0xFFFF);
  if (a < 0 || !Mem.Check_Address(a + kBlockWords - 1, "the end of a master-to-master link's block"))
    return;
  const std::string& m = MyName;
  auto line = [&Hdr](const std::string& text) { Hdr += text + kCrLf; };
  // Addresses follow a fixed layout: STATUS at a + 3, send words at a + 4 to a + 7 and receive
  // words at a + 8 to a + 11.
  line("Unsigned Int " + m + ".STATUS @" + To_Hex4(a + 3));
  Mem.AppendWord(0);
  // Every word keeps its place, named or not; a named one is declared with
  // its 16 bits.
  auto words = [&](const std::array<std::string, kWords>& names, int first) {
    // One word is appended for every slot, so a word's address does not depend on which names are
    // filled in. For example, with m = "Link" and SendName[1] = " Speed ", this declares
    // Link.Speed at a + 5 and its bits Link.Speed.Bit0 to Bit15 as Link.Speed.0 to .15.
    for (int i = 0; i < kWords; ++i) {
      const std::string s = TextConv::Trim(names[i]);
      if (!s.empty()) {
        const std::string q = m + "." + s;
        line("Unsigned Int " + q + "          @" + To_Hex4(a + first + i));
        for (int k = 0; k < 16; ++k) line("#Bit " + q + ".Bit" + num(k) + " " + q + "." + num(k));
      }
      Mem.AppendWord(0);
    }
  };
  words(SendName, 4);
  words(ReceiveName, 8);
}

void frmObjQMX10to10::DeclaredNames(DeclaredNameList& names) {
  names.push_back(Declared("link name", MyName, [this] { ShowName("txtName"); }, true));
  for (int i = 0; i < kWords; ++i) {
    // Blank names declare nothing. A filled name is trimmed and also given its form qualified by
    // the link name, as it is declared in the header.
    const std::string send = TextConv::Trim(SendName[i]);
    if (!send.empty())
      names.push_back(Declared("send word " + num(i + 1) + " name", send,
                               [this, i] { ShowName("txtSendDataName", i); }, false, {MyName + "." + send}));
  }
  for (int i = 0; i < kWords; ++i) {
    const std::string receive = TextConv::Trim(ReceiveName[i]);
    if (!receive.empty())
      names.push_back(Declared("receive word " + num(i + 1) + " name", receive,
                               [this, i] { ShowName("txtReceiveDataName", i); }, false, {MyName + "." + receive}));
  }
}

bool frmObjQMX10to10::DupeNameCheck() {
  // On the first clash found, the window is shown and the clashing box is highlighted. The later
  // names are then not checked.
  auto clash = [this](const std::string& name, const char* box, int index) {
    if (!Check_Dupe_Name(name)) return false;
    Show();
    HighLight(*this, box, index);
    return true;
  };
  if (clash(MyName, "txtName", -1)) return true;
  for (int i = 0; i < kWords; ++i)
    if (!SendName[i].empty() && clash(MyName + "." + SendName[i], "txtSendDataName", i)) return true;
  for (int i = 0; i < kWords; ++i)
    if (!ReceiveName[i].empty() && clash(MyName + "." + ReceiveName[i], "txtReceiveDataName", i))
      return true;
  return false;
}

// ---- printing -------------------------------------------------------------------------------

std::string frmObjQMX10to10::PrintName() {
  return "QMX 700/710/10 to QMX 700/710/10: " + MyName + ", Data";
}

void frmObjQMX10to10::Data_Print() {
  if (PrinterSurface* printer = platform().StartPrintJob(PrintName())) Print_Data_Sheet(*printer);
}

void frmObjQMX10to10::Print_Data_Sheet(PrinterSurface& Printer) {
  // One print each, every one ending its line after its own CR LFs.
  std::vector<std::string> prints = {"Mac ID: " + num(MyAddress) + kCrLf + kCrLf};
  // The sheet numbers the words from 0, like the saved keys, not from 1 like the window's labels.
  for (int i = 0; i < kWords; ++i) prints.push_back("Send Byte Name" + num(i) + ": " + SendName[i] + kCrLf);
  prints.push_back(kCrLf);
  for (int j = 0; j < kWords; ++j)
    prints.push_back("Receive Byte Name" + num(j) + ": " + ReceiveName[j] + kCrLf);
  PrintDataSheet(Printer,
                 "Program Name: " + ProgramName() + "          QMX 700/710/10 to QMX 700/710/10: ",
                 prints);
}

}  // namespace qmx
