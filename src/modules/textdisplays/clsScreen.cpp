/*
 * Keeps one screen's message and its per-variable fields in parallel vectors sized by the display
 * family, and turns them into three texts: the project-file block (Data_Save, read back one line
 * at a time through Data_Load), the compiled bytes (Static_Mem) and the printed listing
 * (Data_Print). Every per-variable accessor goes through at(), so an index outside the family's
 * variable count throws before any vector is touched. Data_Load depends on line order: a
 * ".Variable<n>" line selects the variable that later field lines fill, and the first message line
 * clears the old message.
 */
#include "modules/textdisplays/clsScreen.h"

#include <stdexcept>

#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"
#include "base/text/mPublicFunctions.h"
#include "modules/textdisplays/ScreenTypeList.h"
#include "modules/textdisplays/frmScreenSetup.h"

namespace qmx {

namespace {

const std::string kCrLf = "\r\n";

// text filled with blanks or cut to width characters.
std::string fit(const std::string& text, std::size_t width) {
  std::string s = text.substr(0, width);
  s.resize(width, ' ');
  return s;
}

}  // namespace

// Every vector gets exactly Vars entries: type and test state start at 0, the test value at the
// family's DefaultValue, and each position at the family's default column and row for that index.
clsScreen::clsScreen(DisplayKind kind) : family_(&DisplayFamily::Of(kind)) {
  const auto n = static_cast<std::size_t>(family_->Vars);
  varType_.assign(n, 0);
  btn_.assign(n, 0);
  value_.assign(n, family_->DefaultValue);
  x_.resize(n);
  y_.resize(n);
  for (int i = 0; i < family_->Vars; ++i) {
    x_[static_cast<std::size_t>(i)] = static_cast<int16_t>(family_->DefaultX(i));
    y_[static_cast<std::size_t>(i)] = static_cast<int16_t>(family_->DefaultY(i));
  }
}

clsScreen::~clsScreen() {
  // An editor never outlives its record unnoticed: it forgets the record.
  if (FormPointer) FormPointer->ClassPointer = nullptr;
}

// The bounds check shared by every accessor, so the error names the valid range rather than
// leaving it to the vector's own at().
std::size_t clsScreen::at(int i) const {
  if (i < 0 || i >= family_->Vars)
    throw std::out_of_range("variable " + std::to_string(i) + " lies outside 0 to " +
                            std::to_string(family_->Vars - 1));
  return static_cast<std::size_t>(i);
}

void clsScreen::UnloadForm() {
  IconIndex = 0;
  if (FormPointer) FormPointer->Unload(1);
}

int16_t clsScreen::CaseChange(int16_t InCase) { return ScreenTypeList::CaseChange(InCase); }

std::string clsScreen::CasePrint(int16_t InCase) { return ScreenTypeList::CasePrint(InCase); }

std::vector<std::string> clsScreen::MessageLines(const std::string& message) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // For example, "AB\r\nC" gives {"AB", "C"}, "A\r\n" gives {"A", ""}, and "" gives {""}, because
  // the text after the last CR LF is always pushed.
  for (std::size_t at; (at = message.find(kCrLf, from)) != std::string::npos; from = at + 2)
    lines.push_back(message.substr(from, at - from));
  lines.push_back(message.substr(from));
  return lines;
}

// ---- project file ------------------------------------------------------------

std::string clsScreen::Data_Save() const {
  const DisplayFamily& f = *family_;
  std::string s;
  auto line = [&s](const std::string& text) { s += text + kCrLf; };
  line("   Begin Screen");
  line("      .Name      = " + MyName);
  line("      .Top       = " + TextConv::SingleToText(Top));
  line("      .Left      = " + TextConv::SingleToText(Left));
  line("      .Message");
  const std::vector<std::string> lines = MessageLines(Message);
  // Exactly SavedLines message lines are written whatever the message holds: missing lines are
  // saved empty, and lines past SavedLines are dropped.
  for (int k = 0; k < f.SavedLines; ++k) {
    const std::string text = k < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(k)] : "";
    line("         .Line" + std::to_string(f.FirstLineKey + k) + "  = " + text);
  }
  for (int i = 0; i < f.Vars; ++i) {
    line("      .Variable" + std::to_string(i + 1));
    line("         .Type   = " + TextConv::IntToText(VarType(i)));
    line("         .X      = " + TextConv::IntToText(x(i)));
    line("         .Y      = " + TextConv::IntToText(y(i)));
    line(std::string("         .BtnVal = ") + (BtnValue(i) != 0 ? "True" : "False"));
    // Where the family sets WideValOfVariable2, the ".Val" line of the second variable (index 1)
    // carries one extra leading blank.
    const char* indent = (i == 1 && f.WideValOfVariable2) ? "          " : "         ";
    line(indent + std::string(".Val    = ") + TextConv::IntToText(Value(i)));
  }
  line("   End Screen");
  return s;
}

void clsScreen::Data_Load(clsLine& Line) {
  const DisplayFamily& f = *family_;
  const std::string& key = Line.LeftStr();
  if (key == ".Name") {
    // The name as the screen editor's name box shows it.
    MyName = SectionValue::BoxName(Line, clsScreen::kNameLength);
    return;
  }
  if (key == ".Top" || key == ".Left") {
    (key == ".Top" ? Top : Left) = SectionValue::Single(Line);
    return;
  }
  // Only keys from ".Line<FirstLineKey>" up to FirstLineKey + SavedLines - 1 are message lines;
  // any other key falls through to the variable fields.
  for (int k = 0; k < f.SavedLines; ++k) {
    if (key != ".Line" + std::to_string(f.FirstLineKey + k)) continue;
    std::string scratch;
    const std::string_view text = SectionValue::TextLine(Line, SectionValue::LineEnds::Kept, scratch);
    if (k == 0) Message.clear();
    Message += text;
    if (k == 0 || k < f.SavedLines - 1) Message += kCrLf;
    return;
  }
  // Any key starting ".Variable" is consumed here, so it never reaches the field keys below.
  if (key.rfind(".Variable", 0) == 0) {
    for (int n = 1; n <= f.Vars; ++n)
      if (key == ".Variable" + std::to_string(n)) {
        CurrentVariable = static_cast<int16_t>(n - 1);
        return;
      }
    return;  // a variable the display does not have: the last one stays selected
  }
  // Field lines that come before any ".Variable" line fill variable 0, since CurrentVariable
  // starts at 0.
  const int i = CurrentVariable;
  if (key == ".Type" || key == ".X" || key == ".Y") {
    // 16-bit fields.
    const auto v = SectionValue::Int16(Line);
    (key == ".Type" ? VarType(i) : key == ".X" ? x(i) : y(i)) = v;
    return;
  }
  if (key == ".BtnVal") {
    // True is stored as -1, the value the test state uses for true.
    BtnValue(i) = SectionValue::Truth(Line) ? -1 : 0;
    return;
  }
  if (key == ".Val") Value(i) = SectionValue::Int32(Line);
}

// ---- the compiled screen -------------------------------------------------------

std::string clsScreen::Static_Mem() const {
  const DisplayFamily& f = *family_;
  std::string out;
  for (int i = 0; i < f.Vars; ++i) {
    // Row and column are each offset into one byte: row 1 becomes 48 ('0') and column 1 becomes 65
    // ('A'). PositionFault reports the positions whose byte would fall outside 0 to 255.
    out += static_cast<char>(static_cast<unsigned char>(47 + y(i)));  // row 1 is "0"
    out += static_cast<char>(static_cast<unsigned char>(64 + x(i)));  // column 1 is "A"
    int32_t code = CaseChange(VarType(i));
    out += Word_To_Chars(code);
  }
  // When the family has BackLightMessages and the message is exactly one of these two 2-byte
  // strings, it is appended as it stands, with no line codes.
  if (f.BackLightMessages &&
      (Message == std::string("\x1e\0", 2) || Message == std::string("\x1f\0", 2)))
    return out + Message;

  const std::vector<std::string> lines = MessageLines(Message);
  auto lineText = [&lines](int k) {
    return k < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(k)] : std::string();
  };
  // With four lines L0 to L3 this builds "^*L0^1AL1^2AL2^3AL3": the first line follows "^*", and
  // each later line k follows "^", the digit k and "A".
  std::string text = "^*" + lineText(0);
  for (int k = 1; k < f.Lines; ++k) {
    text += '^';
    text += static_cast<char>('0' + k);
    text += 'A';
    text += lineText(k);
  }
  // Three NULs end the text, and one is dropped when that makes the length odd. The variable part
  // is always even (four bytes each), so the whole result stays even; for example, text of 20
  // characters plus 3 NULs is 23, which is cut to 22.
  text.append(3, '\0');
  if (text.size() % 2 != 0) text.pop_back();
  return out + text;
}

std::string clsScreen::PositionFault(const std::string& moduleCaption) const {
  for (int i = 0; i < family_->Vars; ++i) {
    const char* what = nullptr;
    int value = 0, lo = 0, hi = 0;
    // The row is checked before the column, and only the first variable out of range is reported,
    // by its 1-based number.
    if (y(i) < kMinRow || y(i) > kMaxRow) {
      what = "row";
      value = y(i);
      lo = kMinRow;
      hi = kMaxRow;
    } else if (x(i) < kMinColumn || x(i) > kMaxColumn) {
      what = "column";
      value = x(i);
      lo = kMinColumn;
      hi = kMaxColumn;
    }
    if (!what) continue;
    return "The screen \"" + MyName + "\" of the " + moduleCaption + " has its variable V" +
           std::to_string(i + 1) + " at " + what + " " + std::to_string(value) + ". A " + what +
           " must lie between " + std::to_string(lo) + " and " + std::to_string(hi) +
           ": change it, then make the project again.";
  }
  return "";
}

// ---- the listing ---------------------------------------------------------------------

std::string clsScreen::Data_Print() const {
  const DisplayFamily& f = *family_;
  std::string s;
  auto line = [&s](const std::string& text) { s += text + kCrLf; };
  line("Screen: " + MyName);
  line("");
  // SideBySide puts both headings on one line; the other styles print a separate "Variables"
  // heading after the message.
  line(f.Listing == ListingStyle::SideBySide
           ? "            Message                       Variables"
           : "               Message");
  const std::vector<std::string> lines = MessageLines(Message);
  for (int k = 0; k < f.Lines; ++k) {
    const std::string text = k < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(k)] : "";
    line("     \"" + fit(text, static_cast<std::size_t>(f.Width)) + "\"");
  }
  if (f.Listing != ListingStyle::SideBySide) {
    line("");
    line("               Variables");
  }
  for (int i = 0; i < f.Vars; ++i) {
    const std::string n = std::to_string(i + 1);
    const std::string type = CasePrint(VarType(i));
    const std::string place = " (" + TextConv::IntToText(x(i)) + "," + TextConv::IntToText(y(i)) + ")";
    // Grid pads the variable number after it to two characters ("1 "), SideBySide pads it before
    // (" 1") and omits the position, and Plain does neither.
    switch (f.Listing) {
      case ListingStyle::Grid:
        line("     Var " + fit(n, 2) + place + " Type: " + type);
        break;
      case ListingStyle::Plain:
        line("     Var " + n + place + " Type: " + type);
        break;
      case ListingStyle::SideBySide:
        line("     Var " + std::string(n.size() < 2 ? 2 - n.size() : 0, ' ') + n + " Type: " + type);
        break;
    }
  }
  // Grid listings end with three empty lines, and the other styles with one.
  const int empty = f.Listing == ListingStyle::Grid ? 3 : 1;
  for (int k = 0; k < empty; ++k) line("");
  return s;
}

}  // namespace qmx
