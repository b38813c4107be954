#include "image/Allocator.h"

#include "image/EEMEMBlock.h"
#include "base/text/TextConv.h"
#include "base/text/clsFile.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

namespace {

// Numbers the placeholder names of DIM lines that have no name; never reset,
// so placeholders stay distinct across the makes of one session.
int32_t unnamedCounter = 0;

constexpr const char* CrLf = "\r\n";

std::string nameOrPlaceholder(const std::string& name) {
  if (!name.empty()) return name;
  return To_Hex4(unnamedCounter++) + "VErr";
}

// Places one string: the header line, then the text's bytes and a NUL, and
// one more NUL when that makes an odd number of bytes.
bool placeString(MemImage& Mem, std::string& Hdr, const clsLine& line, const std::string& name,
                 bool withComment) {
  const int32_t a = Mem.NextWord();
  if (!Mem.Check_Address(a, "string " + name)) return false;
  const std::string& text = line.Line();
  const std::size_t open = text.find('"');
  Hdr += "#DEFINE " + name + "  " + TextConv::IntToText(a);
  if (withComment) Hdr += " ' " + (open == std::string::npos ? std::string() : text.substr(open));
  Hdr += CrLf;
  // The text between the first and the second double quote. A line without
  // such a pair stores an empty string; the compiler reports the line.
  std::string value;
  if (open != std::string::npos) {
    const std::size_t close = text.find('"', open + 1);
    if (close != std::string::npos) value = text.substr(open + 1, close - open - 1);
  }
  value += '\0';
  if (value.size() % 2 != 0) value += '\0';
  Mem.AppendBytes(value);
  return true;
}

// The #Define line of "CONST name = value" in the ways it may be written.
std::string constLine(const clsLine& line) {
  std::string name = line.word(1);
  std::string value;
  const std::string w2 = line.word(2);
  if (!name.empty() && name.back() == '=') {
    name.pop_back();  // CONST X= 5
    value = w2;
    if (!value.empty() && value.front() == '=') value.erase(0, 1);
  } else if (w2.size() > 1 && w2.front() == '=') {
    value = w2.substr(1);  // CONST X =5
  } else {
    const std::size_t eq = name.find('=');
    if (eq != std::string::npos) name[eq] = ' ';  // CONST X=5 gives the name "X 5"
    value = line.word(3);
  }
  return "#Define " + name + " " + value + CrLf;
}

}  // namespace

std::string Get_Builtin_Decls() {
  std::string d;
  d += "Dim LEFTBIT as Uint\r\n";
  d += "Dim RIGHTBIT as Uint\r\n";
  d += "Dim MATHTEMP as Uint\r\n";
  d += "Dim MATHTEMP2 as Uint\r\n";
  d += "#BIT BITTEMP MathTemp2.0\r\n";
  d += "#BIT IFTEST MathTemp2.1\r\n";
  for (int i = 0; i <= 9; ++i)
    d += "#BIT BREG" + TextConv::IntToText(i) + " MathTemp2." + TextConv::IntToText(i + 2) + CrLf;
  d += "Dim MATHTEMP3 as Uint\r\n";
  d += "#BIT False MathTemp3.1\r\n";
  d += "#BIT True MathTemp3.0\r\n";
  d += "#BIT Off MathTemp3.1\r\n";
  d += "#BIT On MathTemp3.0\r\n";
  d += "Dim INIT as Uint\r\n";
  for (int i = 0; i <= 9; ++i) d += "Dim WREG" + TextConv::IntToText(i) + " as Uint\r\n";
  return d;
}

int32_t Unnamed_Declaration_Count() { return unnamedCounter; }

MemResult Allocate_Memory(MemImage& Mem, std::string& Hdr, std::string& DeclarationStream,
                          const std::string& EEMEMStream, const LogicGroupsInfo& Logic,
                          ProjectType type, HeaderLineOrigins* origins) {
  auto result = [&Mem]() { return MemResult{!Mem.Failed(), Mem.Error()}; };
  if (Mem.Failed()) return result();  // a module block was refused earlier

  // The stream's last line ends with CR LF; should it not, the first
  // built-in line must not run into it.
  if (!DeclarationStream.empty() &&
      (DeclarationStream.size() < 2 || DeclarationStream.compare(DeclarationStream.size() - 2, 2, CrLf) != 0))
    DeclarationStream += CrLf;
  // The lines from here on are the built-ins (every line so far ends with
  // CR LF).
  const auto builtIn =
      origins ? static_cast<int32_t>(TextConv::CountLineEnds(DeclarationStream).CrLfs) : 0;
  DeclarationStream += Get_Builtin_Decls();
  clsFile stream;
  stream.SetFile(DeclarationStream);
  stream.GotoStart();
  // Notes the origin of a header line just written from the current line.
  auto noted = [&](std::size_t before) {
    if (!origins || Hdr.size() == before) return;
    const int32_t at = stream.CurrentLine() - 1;
    if (at >= builtIn) origins->push_back({HeaderLineOrigin::BuiltIn, -1});
    else origins->push_back({HeaderLineOrigin::Declaration, at});
  };

  int32_t timerEnd = -1;  // link word that ends the timer list, found once
  for (;;) {
    const clsLine& line = stream.GetLine();
    if (stream.Eof()) break;
    const std::size_t before = Hdr.size();
    const std::string first = TextConv::UCase(line.word(0));
    if (first == "DIM") {
      const std::string type = TextConv::UCase(line.word(3));
      const int32_t a = Mem.NextWord();
      if (type == "TIMER") {
        const std::string name = line.word(1);
        if (!Mem.Check_Address(a + 1, "timer " + name)) return result();
        if (timerEnd < 0) timerEnd = Mem.Find_Chain_End(2, "timer list");
        if (timerEnd < 0) return result();
        Mem.Write_Mem_Word(a, timerEnd);
        timerEnd = a;
        Mem.AppendWord(0);
        Mem.AppendWord(0);
        Hdr += "Unsigned Int " + name + " @" + To_Hex4(a + 1) + CrLf;
      } else if (type == "STRING") {
        if (!placeString(Mem, Hdr, line, nameOrPlaceholder(line.word(1)), true)) return result();
      } else {
        const std::string name = nameOrPlaceholder(line.word(1));
        if (!Mem.Check_Address(a, "variable " + name)) return result();
        Mem.AppendWord(name == "MATHTEMP3" ? 1 : 0);
        Hdr += "Unsigned Int " + name + " @" + To_Hex4(a) + CrLf;
      }
    } else if (first == "STRING") {
      if (!placeString(Mem, Hdr, line, line.word(1), false)) return result();
    } else if (first == "#BIT" || first == "#DEFINE") {
      Hdr += line.Line() + CrLf;
    } else if (first == "CONST") {
      Hdr += constLine(line);
    }
    noted(before);
  }

  if (!Build_EEMEM_Block(Mem, Hdr, EEMEMStream, type, origins)) return result();
  if (!Build_Logic_Table(Mem, Logic)) return result();
  if (Mem.NextWord() > MemImage::MaxWordIndex + 1)
    Mem.Fail("The memory image is too large: it holds " + TextConv::IntToText(Mem.NextWord()) +
             " words, past word 65535, the last one a 16-bit address reaches.");
  return result();
}

}  // namespace qmx
