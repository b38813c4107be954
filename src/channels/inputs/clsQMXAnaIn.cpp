/*
 * Holds one analog input channel's settings and moves them between four forms: the project file
 * section (Data_Save writes, Data_Load reads key by key), the controller memory image (Mem encodes
 * a fixed-width record, UnCodeMem decodes one from a whole image), the address header lines, and a
 * printed summary. Hdr2 builds ramp and limit lines into Hdr2Text, which Hdr appends, so Hdr2 must
 * run before Hdr for those lines to appear. Mem trims the record's names and units as it encodes,
 * so CheckMemoryWords runs it on a copy. Voltages are stored as counts at 1023 per 5 V, and ramps
 * as hundredths of a second.
 */
#include "channels/inputs/clsQMXAnaIn.h"

#include <cmath>
#include <stdexcept>

#include "channels/inputs/InputText.h"
#include "base/forms/PrinterSurface.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"

namespace qmx {

namespace {

const char* const kCrLf = "\r\n";

std::string S(float v) { return InputText::Single(v); }
std::string D(double v) { return InputText::Double(v); }

}  // namespace

// Packs the flags into the word that Mem writes last and UnCodeMem reads back from byte 100. Bit 0
// is invert, bit 1 ramps, bit 2 centre, bit 7 digital input, and bit 8 its direction, set only
// while the input is enabled. Invert, centre and an enabled input with direction 1 give
// 1+4+128+256=389.
uint16_t clsQMXAnaIn::ConfigWord() const {
  uint16_t w = 0;
  if (InvertOutput != 0) w |= 1;
  if (RampsEnabled != 0) w |= 2;
  if (CenterEnabled != 0) w |= 4;
  if (DigitalInputEnabled == 1) w |= 128;
  if (DigitalInputEnabled == 1 && DigitalInputDir == 1) w |= 256;
  return w;
}

std::string clsQMXAnaIn::Mem() {
  // Any owner other than the mixed I/O module gets the long form: 102 bytes (51 words), including
  // the lower and upper names and the two reference limits. This is the layout UnCodeMem and Hdr2
  // address. The mixed I/O form leaves those out and adds a third zero word, 68 bytes in all.
  bool master = Owner != OwnerKind::MixedIO;
  // Every fitting error names this record, for example "Analog input 3 (Flow)".
  const std::string record = InputText::RecordName("Analog input", Index, MyName);
  auto word = [&record](double count, const char* field) {
    return InputText::StoredWord(count, record, field);
  };
  // Volts become counts at 1023 per 5 V, rounded half to even by StoredWord, so 2.5 V is 511.5 and
  // is stored as 512.
  auto volts = [&word](float v, const char* field) {
    return word(static_cast<double>(v) * (1023.0 / 5.0), field);
  };
  // Trimming writes back into the record itself, which is why CheckMemoryWords works on a copy.
  MyName = InputText::Trim(MyName);
  Units = InputText::Trim(Units);
  std::string m = InputText::Pad(MyName, 16);
  if (master) {
    LowerName = InputText::Trim(LowerName);
    UpperName = InputText::Trim(UpperName);
    m += InputText::Pad(LowerName, 16) + InputText::Pad(UpperName, 16);
  }
  m += volts(MinVolts, ".MinVolts") + volts(MaxVolts, ".MaxVolts") +
       volts(MinLimitVolts, ".MinLimitVolts") + volts(MaxLimitVolts, ".MaxLimitVolts");
  if (master) m += volts(MinRefVolts, ".MinRefVolts") + volts(MaxRefVolts, ".MaxRefVolts");
  // Offset and gain go in as eight-character texts, not words; a value that no eight-character
  // text can hold throws.
  m += InputText::FitNumber(Offset, 8, record, ".Offset");
  m += InputText::FitNumber(Gain, 8, record, ".Gain");
  m += InputText::Pad(Units, 8);
  // The controller reads the centre word only while the centre is on. Off,
  // any centre the Center box takes becomes the low 16 bits of its count
  // (500 V gives 102300, stored as 36764), so that a centre left behind
  // with the centre unticked never keeps the project from opening or
  // making; a centre beyond the box (a hand edit) is refused as ever.
  if (CenterEnabled == 0 && CenterVolts >= 0 && CenterVolts <= kCenterVoltsMax)
    m += InputText::WordToChars(
        static_cast<int64_t>(InputText::RoundEven(static_cast<double>(CenterVolts) * (1023.0 / 5.0))));
  else
    m += volts(CenterVolts, ".CenterVolts");
  // The dead band is a percent of 1023 counts (10 % gives 102.3, stored as 102). Ramps are seconds
  // in hundredths (1.5 s gives 150).
  m += word(static_cast<double>(DeadBand) * (1023.0 / 100.0), ".DeadBand");
  m += word(static_cast<double>(LowerRampUp) * 100, ".LowerRampUp");
  m += word(static_cast<double>(LowerRampDown) * 100, ".LowerRampDown");
  m += word(static_cast<double>(UpperRampUp) * 100, ".UpperRampUp");
  m += word(static_cast<double>(UpperRampDown) * 100, ".UpperRampDown");
  // In the master layout these two zero words sit at bytes 96 and 98, just before the config word
  // at byte 100.
  m += InputText::WordToChars(0) + InputText::WordToChars(0);
  if (!master) m += InputText::WordToChars(0);
  m += InputText::WordToChars(ConfigWord());
  return m;
}

// Runs Mem only for its exceptions. The copy absorbs the trims, and the encoded text is thrown
// away.
void clsQMXAnaIn::CheckMemoryWords() const {
  clsQMXAnaIn copy = *this;
  copy.Mem();
}

// Builds the ramp and limit lines into Hdr2Text for Hdr to append. Here a is the record's first
// word address, and each offset is the word Mem writes that value to (44 and 45 are the lower
// ramps, 24 is MinVolts, 42 the centre). An unnamed record or any owner but the master yields no
// lines, and any earlier text is cleared first.
void clsQMXAnaIn::Hdr2(const int32_t& a) {
  Hdr2Text.clear();
  std::string n = InputText::Trim(MyName);
  if (n.empty() || Owner != OwnerKind::Master) return;
  auto line = [&](const std::string& name, const char* suffix, int32_t addr) {
    Hdr2Text += "Unsigned Int " + name + suffix + InputText::Hex4(addr) + kCrLf;
  };
  // With the centre on, the ramps are named after the lower and upper halves, each only when that
  // half has a name. With the centre off, the channel's own name takes the lower-ramp words and
  // the upper ramps get no line.
  if (CenterEnabled != 0) {
    std::string l = InputText::Trim(LowerName), u = InputText::Trim(UpperName);
    if (!l.empty()) {
      line(l, ".RampUp   @", a + 44);
      line(l, ".RampDown @", a + 45);
    }
    if (!u.empty()) {
      line(u, ".RampUp   @", a + 46);
      line(u, ".RampDown @", a + 47);
    }
  } else {
    line(n, ".RampUp   @", a + 44);
    line(n, ".RampDown @", a + 45);
  }
  line(n, ".MinVolts  @", a + 24);
  line(n, ".MaxVolts  @", a + 25);
  line(n, ".MinLimit  @", a + 26);
  line(n, ".MaxLimit  @", a + 27);
  line(n, ".RefMinLimit @", a + 28);
  line(n, ".RefMaxLimit @", a + 29);
  line(n, ".CenterVolts @", a + 42);
  line(n, ".DeadBandV   @", a + 43);
  // Word 50 is the config word that Mem writes last; only type 707 lists it.
  if (Type == ProjectType::Qmx707) line(n, ".data1   @", a + 50);
}

// Writes the live-value lines for the channel's block starting at word r, then appends Hdr2Text. r
// always advances by 9 words, named or not, so the next channel's block follows on. With r =
// 0x100, the raw volts go at 0103 and the bits word at 0108.
std::string clsQMXAnaIn::Hdr(int32_t& r) const {
  std::string n = InputText::Trim(MyName);
  std::string out;
  if (!n.empty()) {
    auto line = [&](const std::string& text) { out += text + kCrLf; };
    std::string l = InputText::Trim(LowerName), u = InputText::Trim(UpperName);
    std::string bits = "QMX710.AI" + std::to_string(Index + 1) + "Bits0";
    line("Unsigned Int " + n + "          @" + InputText::Hex4(r));
    // The lower and upper value lines appear only when the centre is on and that name is set;
    // their words are passed over either way.
    if (CenterEnabled != 0 && !l.empty()) line("Unsigned Int " + l + "   @" + InputText::Hex4(r + 1));
    if (CenterEnabled != 0 && !u.empty()) line("Unsigned Int " + u + "   @" + InputText::Hex4(r + 2));
    line("Unsigned Int " + n + ".RawVolts @" + InputText::Hex4(r + 3));
    line("Unsigned Int " + n + ".RefVolts @" + InputText::Hex4(r + 4));
    line("Unsigned Int " + n + ".RampVolts @" + InputText::Hex4(r + 5));
    line("Unsigned Int " + bits + " @" + InputText::Hex4(r + 8));
    line("#Bit " + n + ".Dir     " + bits + ".0");
    line("#Bit " + n + ".MinF    " + bits + ".2");
    line("#Bit " + n + ".MaxF    " + bits + ".3");
    line("#Bit " + n + ".MinRf   " + bits + ".4");
    line("#Bit " + n + ".MaxRf   " + bits + ".5");
    line("#Bit " + n + ".Deadband " + bits + ".6");
  }
  out += kCrLf;
  out += Hdr2Text;
  r += 9;
  return out;
}

// The record's place is read from the image itself. The word at bytes 2 and 3 is a word offset,
// taken as 0 when it is 32768 or more or the image is under 4 bytes long. It is added to fixed
// offsets and 51 words per channel. With that word 0 and Index 1, the record starts at byte 494
// and the image must hold 596 bytes.
void clsQMXAnaIn::UnCodeMem(const std::string& InMem) {
  uint16_t b = InMem.size() >= 4 ? InputText::CharsToWord(InMem, 2) : 0;
  if (b >= 32768) b = 0;
  size_t at = 2u * (b + 124u + 72u + 51u * static_cast<size_t>(Index));
  // The whole 102-byte master record must lie inside the image; decoding always uses the master
  // layout.
  if (at + 102 > InMem.size()) throw std::out_of_range("memory image ends before the record");
  auto text = [&](size_t off, size_t width) { return InputText::Trim(InMem.substr(at + off, width)); };
  auto w = [&](size_t off) -> double { return InputText::CharsToWord(InMem, at + off); };
  // Every decoded value is held as the single its saved text reads back as,
  // so that the import shows what the saved project opens with.
  auto volts = [&](size_t off) { return TextConv::StoredSingle((5.0 / 1023.0) * w(off)); };
  MyName = text(0, 16);
  LowerName = text(16, 16);
  UpperName = text(32, 16);
  MinVolts = volts(48);
  MaxVolts = volts(50);
  MinLimitVolts = volts(52);
  MaxLimitVolts = volts(54);
  MinRefVolts = volts(56);
  MaxRefVolts = volts(58);
  // An offset or gain text that does not convert throws InputConversionError. Fields decoded
  // before it keep their new values, and the later ones keep their old ones.
  Offset = InputText::ToDouble(text(60, 8));
  Gain = InputText::ToDouble(text(68, 8));
  Units = text(76, 8);
  CenterVolts = volts(84);
  DeadBand = TextConv::StoredSingle((100.0 / 1023.0) * w(86));
  LowerRampUp = TextConv::StoredSingle(w(88) / 100);
  LowerRampDown = TextConv::StoredSingle(w(90) / 100);
  UpperRampUp = TextConv::StoredSingle(w(92) / 100);
  UpperRampDown = TextConv::StoredSingle(w(94) / 100);
  // Reverses ConfigWord; the direction bit is taken as stored, even when the digital input bit is
  // clear.
  uint16_t config = static_cast<uint16_t>(w(100));
  InvertOutput = config & 1;
  RampsEnabled = (config >> 1) & 1;
  CenterEnabled = (config >> 2) & 1;
  DigitalInputEnabled = (config >> 7) & 1;
  DigitalInputDir = (config >> 8) & 1;
}

// Writes the project section. Singles are written with 7 significant digits, and gain and offset
// with 15.
std::string clsQMXAnaIn::Data_Save() const {
  std::string s;
  auto line = [&](const char* key, const std::string& value) { s += key + value + kCrLf; };
  auto n = [](int v) { return std::to_string(v); };
  s += kCrLf;
  s += std::string("    Begin Analog Input") + kCrLf;
  line("        .Index         = ", n(Index));
  line("        .Name          = ", MyName);
  line("        .MinVolts      = ", S(MinVolts));
  line("        .MaxVolts      = ", S(MaxVolts));
  line("        .MinLimitVolts = ", S(MinLimitVolts));
  line("        .MaxLimitVolts = ", S(MaxLimitVolts));
  line("        .InvertOutput  = ", n(InvertOutput));
  line("        .CenterEnabled = ", n(CenterEnabled));
  line("        .LowerName     = ", LowerName);
  line("        .UpperName     = ", UpperName);
  line("        .CenterVolts   = ", S(CenterVolts));
  line("        .DeadBand      = ", S(DeadBand));
  line("        .RampsEnabled  = ", n(RampsEnabled));
  line("        .LowerRampDown = ", S(LowerRampDown));
  line("        .LowerRampUp   = ", S(LowerRampUp));
  line("        .UpperRampDown = ", S(UpperRampDown));
  line("        .UpperRampUp   = ", S(UpperRampUp));
  line("        .MinRefVolts   = ", S(MinRefVolts));
  line("        .MaxRefVolts   = ", S(MaxRefVolts));
  line("        .Gain          = ", D(Gain));
  line("        .Offset        = ", D(Offset));
  line("        .Units         = ", Units);
  line("        .DigInpEnabled = ", n(DigitalInputEnabled));
  line("        .DigInpDir     = ", n(DigitalInputDir));
  line("        .UseRef = ", n(UsingRefVoltage));
  line("        .RefmA = ", n(MilliAmpsUsedFromReference));
  line("        .EngUnitHighValue = ", n(engHigh_));
  line("        .EngUnitLowValue = ", n(engLow_));
  line("        .InputHighValue = ", n(inputHigh_));
  line("        .InputLowValue = ", n(inputLow_));
  s += std::string("    End Analog Input") + kCrLf;
  return s;
}

// Handles one key of the section. Names and units are cut to kNameLength, gain and offset are read
// as numbers, and the rest go through the two member-pointer tables. A key found in none of these,
// .Index among them, changes nothing.
void clsQMXAnaIn::Data_Load(const std::string& key, const std::string& v) {
  struct SingleKey { const char* key; float clsQMXAnaIn::*field; };
  static const SingleKey kSingles[] = {
      {".MinVolts", &clsQMXAnaIn::MinVolts},
      {".MaxVolts", &clsQMXAnaIn::MaxVolts},
      {".MinLimitVolts", &clsQMXAnaIn::MinLimitVolts},
      {".MaxLimitVolts", &clsQMXAnaIn::MaxLimitVolts},
      {".CenterVolts", &clsQMXAnaIn::CenterVolts},
      {".DeadBand", &clsQMXAnaIn::DeadBand},
      {".LowerRampDown", &clsQMXAnaIn::LowerRampDown},
      {".LowerRampUp", &clsQMXAnaIn::LowerRampUp},
      {".UpperRampDown", &clsQMXAnaIn::UpperRampDown},
      {".UpperRampUp", &clsQMXAnaIn::UpperRampUp},
      {".MinRefVolts", &clsQMXAnaIn::MinRefVolts},
      {".MaxRefVolts", &clsQMXAnaIn::MaxRefVolts}};
  struct IntKey { const char* key; int16_t clsQMXAnaIn::*field; };
  static const IntKey kInts[] = {
      {".InvertOutput", &clsQMXAnaIn::InvertOutput},
      {".CenterEnabled", &clsQMXAnaIn::CenterEnabled},
      {".RampsEnabled", &clsQMXAnaIn::RampsEnabled},
      {".DigInpEnabled", &clsQMXAnaIn::DigitalInputEnabled},
      {".DigInpDir", &clsQMXAnaIn::DigitalInputDir},
      {".UseRef", &clsQMXAnaIn::UsingRefVoltage},
      {".RefmA", &clsQMXAnaIn::MilliAmpsUsedFromReference},
      {".EngUnitHighValue", &clsQMXAnaIn::engHigh_},
      {".EngUnitLowValue", &clsQMXAnaIn::engLow_},
      {".InputHighValue", &clsQMXAnaIn::inputHigh_},
      {".InputLowValue", &clsQMXAnaIn::inputLow_}};
  // The names and units as the dialog's name boxes show them.
  const auto boxed = [&v] { return SectionValue::CutName(v, clsQMXAnaIn::kNameLength); };
  if (key == ".Name") { MyName = boxed(); return; }
  if (key == ".LowerName") { LowerName = boxed(); return; }
  if (key == ".UpperName") { UpperName = boxed(); return; }
  if (key == ".Units") { Units = boxed(); return; }
  if (key == ".Gain") { Gain = SectionValue::Number(key, v); return; }
  if (key == ".Offset") { Offset = SectionValue::Number(key, v); return; }
  for (const auto& k : kSingles)
    if (key == k.key) { this->*k.field = SectionValue::Single(key, v); return; }
  for (const auto& k : kInts)
    if (key == k.key) { this->*k.field = SectionValue::Int16(key, v); return; }
}

// Builds the printable summary. The reference limits are shown only when ownerKind is 10, and the
// upper ramps appear only when both ramps and centre are enabled.
std::string clsQMXAnaIn::Data_Print(int ownerKind) const {
  std::string s;
  auto line = [&](const std::string& text) { s += text + kCrLf; };
  bool ref = ownerKind == 10;
  line("");
  line(std::to_string(Index + 1) + ": " + MyName + "\t\t" +
       (InvertOutput == 1 ? "Output Inverted = True" : "Output Inverted = False"));
  line("     Min = " + S(MinVolts) + " v\tMin Limit = " + S(MinLimitVolts) + " v\t" +
       (ref ? "Ref Min Limit = " + S(MinRefVolts) + " v" : std::string()));
  line("     Max = " + S(MaxVolts) + " v\tMax Limit = " + S(MaxLimitVolts) + " v\t" +
       (ref ? "Ref Max Limit = " + S(MaxRefVolts) + " v" : std::string()));
  if (CenterEnabled != 0) {
    line("     Lower Name: " + LowerName + "\tCenter: " + S(CenterVolts) + " v");
    line("     Upper Name: " + UpperName + "\tDeadBand: " + S(DeadBand) + " %");
  } else {
    line("     Center Disabled");
  }
  if (RampsEnabled != 0) {
    line("     Lower Ramp Down: " + S(LowerRampDown) + " s\t     Lower Ramp Up: " +
         S(LowerRampUp) + " s");
    if (CenterEnabled != 0)
      line("Upper Ramp Down: " + S(UpperRampDown) + " s\tUpper Ramp Up: " + S(UpperRampUp) + " s");
  } else {
    line("     Ramps Disabled");
  }
  // An enabled input prints active high for direction 1 and active low for any other direction.
  if (DigitalInputEnabled == 1 && DigitalInputDir == 1) line("     Digital Input Active High");
  else if (DigitalInputEnabled == 1) line("     Digital Input Active Low");
  else line("     Digital Input Disabled");
  if (UsingRefVoltage == 1) {
    line("     Using Refernce Voltage");
    line("     Maximum current used is " + std::to_string(MilliAmpsUsedFromReference));
  } else {
    line("     Not Using Reference Voltage");
  }
  line("     Gain: " + D(Gain) + "\tOffset: " + D(Offset) + "\tUnits: " + Units);
  return s;
}

// Prints the summary one line per CRLF. The leading empty line is printed too, and the final CRLF
// adds no extra line because start then equals the size.
void clsQMXAnaIn::Print(PrinterSurface& printer, int ownerKind) const {
  std::string text = Data_Print(ownerKind);
  size_t start = 0;
  while (start < text.size()) {
    size_t e = text.find("\r\n", start);
    if (e == std::string::npos) e = text.size();
    printer.Print(text.substr(start, e - start), true);
    start = e + 2;
  }
}

// Splits a section line into its key and value for the keyed overload.
void clsQMXAnaIn::Data_Load(const clsLine& Line) { Data_Load(Line.LeftStr(), Line.RightStr()); }

}  // namespace qmx
