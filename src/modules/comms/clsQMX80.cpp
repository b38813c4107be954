/*
 * Serializes one J1939 message record four ways: its project-file block (written by Data_Save,
 * read back line by line by Data_Load), its 15-word memory record (Mem), its header declarations
 * (Hdr) and its data-sheet text (Data_Print). Mem and Hdr share one layout. Words 0 to 6 hold the
 * control word, MaxTime, a zero word, PDU format, PDU specific, priority and data length, and
 * words 7 to 14 hold the eight data bytes. Hdr moves the caller's address past all 15 words, so
 * consecutive messages lie back to back. Data_Save clears the bytes beyond DataLength before
 * writing, so it changes the record.
 */
#include "modules/comms/clsQMX80.h"

#include <cstdint>

#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsFile.h"
#include "base/text/clsLine.h"
#include "base/text/mPublicFunctions.h"
#include "modules/comms/frmQMX80Setup.h"

namespace qmx {

namespace {

const std::string kCrLf = "\r\n";

// "      .Key          = ": six blanks, the key in 13 characters, " = ".
std::string valueLine(const std::string& key, const std::string& value) {
  std::string k = key;
  // Keys shorter than 13 characters are padded with blanks. A longer key would stand whole, though
  // every key written here, up to ".DataDefault7", has at most 13 characters.
  if (k.size() < 13) k.resize(13, ' ');
  return "      " + k + " = " + value;
}

// Mem reserves room for two characters for each word it appends through this.
std::string word(int32_t value) { return Word_To_Chars(value); }

}  // namespace

clsQMX80::~clsQMX80() {
  // The open setup window points back at this record; clearing that pointer keeps the window from
  // reaching a destroyed record.
  if (FormPointer) FormPointer->ClassPointer = nullptr;
}

std::string clsQMX80::ModuleWord(ProjectType type) {
  return type == ProjectType::Qmx710 ? "J1939" : "QMX80";
}

std::string clsQMX80::PGNText(int32_t pduFormat, int32_t pduSpecific) {
  // The PGN is the format times 256 plus the specific: format 254 and specific 202 give 65024 +
  // 202 = 65226.
  const int32_t n = pduFormat * 256 + pduSpecific;
  return TextConv::IntToText(n) + " (0x" + To_Hex4(n) + ")";
}

int32_t clsQMX80::ControlWord() const {
  // Control, SelDisable and SelOnCAN2 are weighted 1, 2 and 4. With Control 1 and SelOnCAN2 1 this
  // gives 1 + 4 = 5, and SpecSrc 5 then makes it 5 + 8 + 1280 = 1293.
  int32_t w = int32_t{Control} + 2 * int32_t{SelDisable} + 4 * int32_t{SelOnCAN2};
  // SpecSrc -1 (no binding) leaves bit 3 and the high byte clear.
  if (SpecSrc >= 0) w += 8 + 256 * int32_t{SpecSrc};
  return w;
}

std::string clsQMX80::DeclaredName() const { return TextConv::Trim(MyName); }

std::string clsQMX80::DeclaredByteName(int i) const {
  std::string b = DataName.at(static_cast<std::size_t>(i));
  // Only one trailing CR or LF is dropped before the trim.
  if (!b.empty() && (b.back() == '\r' || b.back() == '\n')) b.pop_back();
  return TextConv::Trim(b);
}

std::string clsQMX80::Mem() const {
  std::string m;
  m.reserve(2 * kWords);
  m += word(ControlWord());
  m += word(MaxTime);
  // Word 2 is always written as zero.
  m += word(0);
  m += word(PDUFormat);
  m += word(PDUSpecific);
  m += word(Priority);
  m += word(DataLength);
  // All eight data words are written whatever DataLength is, and a receive message (Control 0)
  // gets zero in each.
  for (int i = 0; i < kBytes; ++i) m += word(Control != 0 ? DataDefault[i] : 0);
  return m;
}

std::string clsQMX80::Hdr(int32_t& HdrAdr, ProjectType type) const {
  const int32_t A = HdrAdr;
  const std::string M = ModuleWord(type);
  // The message's name as the duplicate check registers it: trimmed.
  const std::string N = DeclaredName();
  const std::string control = M + ".Control." + N;
  std::string h = "Unsigned Int " + control + " @" + To_Hex4(A) + kCrLf;
  // Only a type 710 project declares the Disable bit; the NoRsp line below is declared for every
  // type.
  if (type == ProjectType::Qmx710)
    h += "#Bit " + M + "." + N + ".Disable" + "  " + control + ".1" + kCrLf;
  h += "#Bit " + M + "." + N + ".NoRsp" + "  " + control + ".4" + kCrLf;
  // Only named bytes within DataLength are declared, and an unnamed byte still keeps its word.
  // Byte i lies at A + 7 + i, matching Mem: with A = 0x100, byte 2 is at 0x109.
  for (int i = 0; i < DataLength && i < kBytes; ++i) {
    const std::string B = DeclaredByteName(i);
    if (B.empty()) continue;
    h += "Unsigned Int " + N + "." + B + "          @" + To_Hex4(A + 7 + i) + kCrLf;
  }
  // The address moves past all 15 words even when no byte is declared.
  HdrAdr = A + kWords;
  return h;
}

std::string clsQMX80::Data_Save() {
  // Names and defaults past DataLength are cleared in the record itself. With DataLength 3, bytes
  // 3 to 7 are emptied and zeroed, so Mem then writes zeros for them.
  for (int i = 0; i < kBytes; ++i) {
    if (i >= DataLength) {
      DataName[i].clear();
      DataDefault[i] = 0;
    }
  }
  using TextConv::IntToText;
  clsFile f;
  f.AddLine("   Begin J1939 Message");
  // The name is written as stored, not trimmed.
  f.AddLine(valueLine(".Name", MyName));
  f.AddLine(valueLine(".Top", TextConv::SingleToText(Top)));
  f.AddLine(valueLine(".Left", TextConv::SingleToText(Left)));
  f.AddLine(valueLine(".Control", IntToText(Control)));
  f.AddLine(valueLine(".MaxTime", IntToText(MaxTime)));
  f.AddLine(valueLine(".PDUFormat", IntToText(PDUFormat)));
  f.AddLine(valueLine(".PDUSpecific", IntToText(PDUSpecific)));
  f.AddLine(valueLine(".SpecSrc", IntToText(SpecSrc)));
  f.AddLine(valueLine(".SelDisable", IntToText(SelDisable)));
  f.AddLine(valueLine(".SelOnCAN2", IntToText(SelOnCAN2)));
  f.AddLine(valueLine(".Priority", IntToText(Priority)));
  f.AddLine(valueLine(".DataLength", IntToText(DataLength)));
  // All eight byte lines are written; the ones past DataLength were just emptied.
  for (int i = 0; i < kBytes; ++i) {
    const std::string n = std::to_string(i);
    f.AddLine(valueLine(".DataName" + n, DataName[i]));
    f.AddLine(valueLine(".DataDefault" + n, IntToText(DataDefault[i])));
  }
  f.AddLine("   End J1939 Message");
  return f.File();
}

void clsQMX80::Data_Load(const clsLine& Line) {
  // Keys that match no branch change nothing, including byte keys ending in 8 or 9.
  const std::string& key = Line.LeftStr();
  // The record's numbers are 16-bit fields.
  auto number = [&Line] { return SectionValue::Int16(Line); };
  if (key == ".Name") {
    // The names as the setup window's name boxes show them.
    MyName = SectionValue::BoxName(Line, clsQMX80::kNameLength);
  } else if (key == ".Top") {
    Top = SectionValue::Single(Line);
  } else if (key == ".Left") {
    Left = SectionValue::Single(Line);
  } else if (key == ".Control") {
    Control = number();
  } else if (key == ".MaxTime") {
    MaxTime = number();
  } else if (key == ".PDUFormat") {
    PDUFormat = number();
  } else if (key == ".PDUSpecific") {
    PDUSpecific = number();
  } else if (key == ".SpecSrc") {
    SpecSrc = number();
  } else if (key == ".SelDisable") {
    SelDisable = number();
  } else if (key == ".SelOnCAN2") {
    SelOnCAN2 = number();
  } else if (key == ".Priority") {
    Priority = number();
  } else if (key == ".DataLength") {
    // The record has eight data bytes; a longer message cannot be held.
    DataLength = static_cast<int16_t>(SectionValue::Whole(Line, 0, kBytes));
  } else if (key.size() == 10 && key.compare(0, 9, ".DataName") == 0 && key[9] >= '0' &&
             key[9] <= '7') {
    // The byte's name as written, blanks at its end included, so that a
    // block this record wrote reads back unchanged.
    DataName[key[9] - '0'] = SectionValue::BoxNameAsWritten(Line, clsQMX80::kNameLength);
  } else if (key.size() == 13 && key.compare(0, 12, ".DataDefault") == 0 && key[12] >= '0' &&
             key[12] <= '7') {
    DataDefault[key[12] - '0'] = number();
  }
}

void clsQMX80::UnloadForm() {
  // IconIndex is cleared even when no window is open.
  IconIndex = 0;
  if (FormPointer) FormPointer->Unload(1);
}

std::string clsQMX80::Data_Print() const {
  using TextConv::IntToText;
  clsFile f;
  f.AddLine("J1939 Message Name: " + MyName);
  f.AddLine("");
  f.AddLine(Control != 0 ? "     Control Type: Send" : "     Control Type: Receive");
  // MaxTime is in hundredths of a second, so 150 prints as 1.5.
  f.AddLine("     Max Time: " + TextConv::DoubleToText(MaxTime / 100.0));
  f.AddLine("     PDU Format: " + IntToText(PDUFormat));
  f.AddLine("     PDU Specific: " + IntToText(PDUSpecific));
  f.AddLine("     Specific Source Address: " + IntToText(SpecSrc));
  f.AddLine("     Disable Selected: " + IntToText(SelDisable));
  f.AddLine("     CAN2 Selected: " + IntToText(SelOnCAN2));
  f.AddLine("     Data Length: " + IntToText(DataLength));
  // Only named bytes within DataLength are listed, with their names as stored.
  for (int i = 0; i < DataLength && i < kBytes; ++i)
    if (!DataName[i].empty())
      f.AddLine("     Byte " + IntToText(i) + " Name: " + DataName[i]);
  f.AddLine("");
  return f.File();
}

}  // namespace qmx
