/*
 * Implements the screen record behind the graphical display's screen icons. A fixed type table
 * gives each list position the code the display reads and the name printed on the data sheet. The
 * 24 variables live in parallel arrays reached through at(), which throws outside 0 to 23.
 * Data_Save writes the block that Data_Load reads back one line at a time; the ".Variable<n>" line
 * must come before the ".Type", ".X" and ".Y" lines it governs. Static_Mem and DescriptorFault
 * compress the script against a copy of the rows, while Simplifymsg stores the lowered rows back
 * into the record.
 */
#include "modules/graphicdisplays/clsQMX64.h"

#include <stdexcept>

#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"
#include "base/text/mPublicFunctions.h"
#include "modules/graphicdisplays/frmQMX64Setup.h"
#include "modules/textdisplays/clsScreen.h"

namespace qmx {

namespace {

const std::string kCrLf = "\r\n";

// The list position is the array index, and Code does not follow it: "T, F" at position 4 compiles
// to code 2, while "5 Digit Uint" at position 2 compiles to 5.
struct TypeEntry {
  const char* ListText;  // the editor's type list
  int16_t Code;          // what the display reads
  const char* Printed;   // the data sheet's name
};

// The type list, in list order.
const TypeEntry kTypes[clsQMX64::kTypeCount] = {
    {"None", 0, "None"},
    {"0 to 100%", 1, "0 to 100%"},
    {"5 Digit Uint", 5, "4 Digit Uint"},
    {"Supply V", 6, "Supply V"},
    {"T, F", 2, "T , F"},
    {"On, Off", 3, "On, Off"},
    {"True, False", 4, "True, False"},
    {"Up (t), Down", 7, "Up, Down"},
    {"Fwd (t), Rev", 8, "FWD, REV"},
    {"Left (t), Right", 9, "Left, Right"},
    {"Remote (t), Ground", 10, "Remote, Ground"},
    {"Fwd/Rev (t), Stop", 11, "FWD/REV, Stop"},
    {"Yes (t), No", 12, "Yes, No"},
    {"0.1", 13, "Decimal 0.1"},
    {"0.01 (s)", 14, "Decimal 0.01"},
    {"0.001", 15, "Decimal 0.001"},
    {"0.0001", 16, "Decimal 0.0001"},
    {"String", 17, "String"},
};

// Outside 0 to 17 this gives nullptr, so CaseChange returns 0 and the two text lookups return "".
const TypeEntry* typeAt(int16_t i) { return i >= 0 && i < clsQMX64::kTypeCount ? &kTypes[i] : nullptr; }

// text filled with blanks or cut to width characters.
std::string fit(const std::string& text, std::size_t width) {
  // Cuts first, then pads: "abc" at width 5 becomes "abc  ", and a 25-character line at width 20
  // loses its last 5 characters.
  std::string s = text.substr(0, width);
  s.resize(width, ' ');
  return s;
}

}  // namespace

clsQMX64::clsQMX64() {
  x_.fill(1);
  y_.fill(1);
  value_.fill(100);
}

// Any editor still open on the record is closed without a question before the record goes.
clsQMX64::~clsQMX64() { CloseEditor(); }

std::size_t clsQMX64::at(int i) const {
  if (i < 0 || i >= kVariables)
    throw std::out_of_range("variable " + std::to_string(i) + " lies outside 0 to 23");
  return static_cast<std::size_t>(i);
}

void clsQMX64::UnloadForm() {
  if (FormPointer) FormPointer->Unload(1);
}

void clsQMX64::CloseEditor() {
  // FormPointer is cleared whether or not an editor was open.
  if (frmQMX64Setup* editor = FormPointer) editor->CloseWithoutQuestion();
  FormPointer = nullptr;
}

int16_t clsQMX64::CaseChange(int16_t InCase) {
  const TypeEntry* t = typeAt(InCase);
  return t ? t->Code : 0;
}

std::string clsQMX64::CasePrint(int16_t InCase) {
  const TypeEntry* t = typeAt(InCase);
  return t ? t->Printed : "";
}

std::string clsQMX64::TypeListText(int16_t InCase) {
  const TypeEntry* t = typeAt(InCase);
  return t ? t->ListText : "";
}

std::string clsQMX64::Checkmsg(const std::string& message) const { return ScreenScript::Check(message); }

std::string clsQMX64::Simplifymsg(const std::string& message) {
  // Unlike Static_Mem, this lowers the record's own rows: the lowered copy replaces y_.
  ScreenScript::Rows rows = y_;
  std::string out = ScreenScript::Compress(message, rows);
  y_ = rows;
  return out;
}

// ---- project file ----------------------------------------------------------------

std::string clsQMX64::Data_Save() const {
  std::string s;
  auto line = [&s](const std::string& text) { s += text + kCrLf; };
  line("   Begin Screen");
  line("      .Name      = " + MyName);
  line("      .Top       = " + TextConv::SingleToText(Top));
  line("      .Left      = " + TextConv::SingleToText(Left));
  line("      .Message");
  if (!Message.empty()) {
    std::vector<std::string> script = clsScreen::MessageLines(Message);
    // A line break at the very end starts no further line.
    if (script.back().empty()) script.pop_back();
    for (std::size_t n = 0; n < script.size(); ++n)
      line("         .Line" + std::to_string(n + 1) + "  = " + script[n]);
  }
  for (int i = 0; i < kVariables; ++i) {
    line("      .Variable" + std::to_string(i + 1));
    line("         .Type   = " + TextConv::IntToText(VarType(i)));
    line("         .X      = " + TextConv::IntToText(x(i)));
    line("         .Y      = " + TextConv::IntToText(y(i)));
  }
  line("   End Screen");
  return s;
}

void clsQMX64::Data_Load(clsLine& Line) {
  const std::string& left = Line.LeftStr();
  // Any left side containing ".Line" counts as a script line whatever its number, so lines join in
  // the order they appear in the file.
  const std::string key = left.find(".Line") != std::string::npos ? ".Line" : left;
  const std::string& value = Line.RightStr();
  if (key == ".Name") {
    MyName = value;
  } else if (key == ".Top" || key == ".Left") {
    (key == ".Top" ? Top : Left) = SectionValue::Single(Line);
  } else if (key == ".Line") {
    // The line's text as it stands: the save writes each script line
    // unchanged and cuts the script at CR LF alone, so a lone CR or LF
    // inside a line reads back as it was written.
    if (!Message.empty()) Message += kCrLf;
    std::string scratch;
    Message += SectionValue::TextLine(Line, SectionValue::LineEnds::Kept, scratch);
  } else if (key.rfind(".Variable", 0) == 0) {
    // Only ".Variable1" to ".Variable24" select a variable; any other number leaves the previous
    // selection, or variable 0 before any selection.
    for (int n = 1; n <= kVariables; ++n)
      if (key == ".Variable" + std::to_string(n)) currentVariable_ = static_cast<int16_t>(n - 1);
  } else if (key == ".Type" || key == ".X" || key == ".Y") {
    // 16-bit fields.
    const auto v = SectionValue::Int16(Line);
    const int i = currentVariable_;
    (key == ".Type" ? VarType(i) : key == ".X" ? x(i) : y(i)) = v;
  }
}

// ---- the compiled screen --------------------------------------------------------------

std::string clsQMX64::descriptors(const ScreenScript::Rows& rows) const {
  std::string d;
  d.reserve(4 * kVariables);
  for (int i = 0; i < kVariables; ++i) {
    // Each descriptor is the row letter, the field letter, then the type code. Row 1 gives 'a'
    // (97), and field 1 gives 'A' (65). The byte ranges in the header come from this: row -96
    // gives 0 and row 159 gives 255, while field -64 gives 0 and field 191 gives 255.
    d += static_cast<char>(static_cast<unsigned char>(97 + rows[static_cast<std::size_t>(i)] - 1));
    d += static_cast<char>(static_cast<unsigned char>(65 + x(i) - 1));
    int32_t code = CaseChange(VarType(i));
    d += Word_To_Chars(code);
  }
  return d;
}

std::string clsQMX64::Static_Mem() const {
  // The compression lowers the rows past dropped lines for this record
  // only; the record's own rows never change.
  ScreenScript::Rows rows = y_;
  std::string script = ScreenScript::Compress(Message, rows);
  // The terminator is 0x01 followed by two zero bytes. If that makes the length odd, the last zero
  // is dropped: 10 script bytes become 13 and then 12, while 9 become 12 and stay.
  script.append("\x01\0\0", 3);
  if (script.size() % 2 != 0) script.pop_back();
  return descriptors(rows) + script;
}

std::string clsQMX64::DescriptorFault() const {
  ScreenScript::Rows rows = y_;
  ScreenScript::Compress(Message, rows);
  for (int i = 0; i < kVariables; ++i) {
    const int row = rows[static_cast<std::size_t>(i)];
    const char* what = nullptr;
    int value = 0, lo = 0, hi = 0;
    if (row < kMinRow || row > kMaxRow) {
      what = "line";
      value = y(i);
      lo = kMinRow + (y(i) - row);
      hi = kMaxRow + (y(i) - row);
    } else if (x(i) < kMinField || x(i) > kMaxField) {
      what = "field";
      value = x(i);
      lo = kMinField;
      hi = kMaxField;
    }
    if (!what) continue;
    // Only the first faulty variable is reported, and for it a bad line is reported before a bad
    // field.
    return "The screen \"" + MyName + "\" of the graphical display has its variable V" + std::to_string(i + 1) +
           " on " + what + " " + std::to_string(value) + ". Its " + what + " must lie between " +
           std::to_string(lo) + " and " + std::to_string(hi) + ": change it, then make the project again.";
  }
  return "";
}

// ---- the data sheet ----------------------------------------------------------------------

std::string clsQMX64::Data_Print() const {
  std::string s;
  auto line = [&s](const std::string& text) { s += text + kCrLf; };
  line("Screen: " + MyName);
  line("");
  line("               Message");
  const std::vector<std::string> script = clsScreen::MessageLines(Message);
  // Exactly four script lines are printed, each 20 characters wide: missing lines print as blanks
  // and any further lines are left out.
  for (std::size_t k = 0; k < 4; ++k)
    line("     \"" + fit(k < script.size() ? script[k] : "", 20) + "\"");
  line("");
  line("               Variables");
  for (int i = 0; i < kVariables; ++i)
    line("     Var " + std::to_string(i) + "  (" + TextConv::IntToText(x(i)) + "," + TextConv::IntToText(y(i)) +
         ") Type: " + CasePrint(VarType(i)));
  for (int k = 0; k < 3; ++k) line("");
  return s;
}

}  // namespace qmx
