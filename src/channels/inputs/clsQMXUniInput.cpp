/*
 * Encodes one universal input between its project-file block, its controller memory record, its
 * declaration text and its data-sheet text. Mem and UnCodeMem share one record layout: in the
 * master's form, names occupy words 0 to 23, the span and limits words 24 to 27, the reference
 * limits 28 and 29, Offset, Gain and Units 30 to 41, and centre, dead band, ramps and pulse
 * settings 42 to 49, with ConfigWord in word 50. Hdr2 must run before Hdr, because Hdr appends the
 * text Hdr2 last left in Hdr2Text. The switch helpers go through one field list kept by
 * eachSwitchedField.
 */
#include "channels/inputs/clsQMXUniInput.h"

#include <cmath>
#include <stdexcept>

#include "channels/inputs/InputText.h"
#include "base/forms/PrinterSurface.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"

namespace qmx {

namespace {

// Ends every line of the saved block, the declarations and the data sheet.
const char* const kCrLf = "\r\n";

// Text forms of singles and doubles; Data_Save and Data_Print both use them, so the sheet shows
// what the file holds.
std::string S(float v) { return InputText::Single(v); }
std::string D(double v) { return InputText::Double(v); }

}  // namespace

// Maps a value on the range's full scale onto the counts 0 to 1023; range 0 is shifted by one so
// that -1 gives 0. For example, 0 V on range 0 gives (0+1)*1023/2 = 511.5, 2.5 V on range 1 gives
// 511.5, and 22 on range 3 gives 1023. An unknown range gives 0.
float clsQMXUniInput::Value_To_Count(double v, int range) {
  switch (range) {
    case 0: return static_cast<float>((v + 1) * 1023 / 2);
    case 1: return static_cast<float>(v * 1023 / 5);
    case 2: return static_cast<float>(v * 1023 / 10);
    case 3: return static_cast<float>(v * 1023 / 22);
    default: return 0;
  }
}

// The inverse of Value_To_Count for the same range: count 1023 on range 0 gives 1023*2/1023 - 1 =
// 1, and count 0 gives -1.
float clsQMXUniInput::Count_To_Value(double c, int range) {
  switch (range) {
    case 0: return static_cast<float>(c * 2 / 1023 - 1);
    case 1: return static_cast<float>(c * 5 / 1023);
    case 2: return static_cast<float>(c * 10 / 1023);
    case 3: return static_cast<float>(c * 22 / 1023);
    default: return 0;
  }
}

namespace {

// The switched fields kept as plain members, beside the range.
float clsQMXUniInput::*const kSwitchedSingles[] = {&clsQMXUniInput::MinVolts, &clsQMXUniInput::MaxVolts,
                                                   &clsQMXUniInput::CenterVolts, &clsQMXUniInput::MinLimit,
                                                   &clsQMXUniInput::MaxLimit};

}  // namespace

// Each call of f receives a member pointer of a different type (int16_t, float or bool), so the
// callers pass generic lambdas.
template <class F>
void clsQMXUniInput::eachSwitchedField(F f) {
  f(&clsQMXUniInput::VoltageRange);
  for (auto field : kSwitchedSingles) f(field);
  f(&clsQMXUniInput::EnableMaxCurrent);
  f(&clsQMXUniInput::inputHigh_);
  f(&clsQMXUniInput::inputLow_);
  f(&clsQMXUniInput::engHigh_);
  f(&clsQMXUniInput::engLow_);
}

// The && stops comparing after the first field that differs.
bool clsQMXUniInput::HoldsSwitchedFields(const clsQMXUniInput& other) const {
  bool same = true;
  eachSwitchedField([&](auto field) { same = same && this->*field == other.*field; });
  return same;
}

// All or nothing: if any switched field no longer holds from's value, no field is overwritten.
void clsQMXUniInput::TakeSwitchedFields(const clsQMXUniInput& from, const clsQMXUniInput& to) {
  if (!HoldsSwitchedFields(from)) return;
  eachSwitchedField([&](auto field) { this->*field = to.*field; });
}

// Fields that the switch left unchanged keep whatever this input holds there.
void clsQMXUniInput::TakeSwitchedChange(const clsQMXUniInput& from, const clsQMXUniInput& to) {
  eachSwitchedField([&](auto field) {
    if (to.*field != from.*field) this->*field = to.*field;
  });
}

// Packs the flags and codes into one word: bit 0 inverts the output, bit 1 enables ramps, bit 2
// enables the centre, bits 3 and 4 hold a selection of 0 to 3, bits 5 and 6 hold the range, bit 7
// enables the digital input, and bit 8 holds its direction. Selections 6 and 7 set bit 10, and
// selection 7 also sets bit 9. For example, selection 2 on range 1 with the centre enabled gives 4
// + 16 + 32 = 52.
uint16_t clsQMXUniInput::ConfigWord() const {
  int32_t w = 0;
  if (InvertOutput != 0) w += 1;
  if (RampsEnabled != 0) w += 2;
  if (CenterEnabled != 0) w += 4;
  if (InputSelection >= 0 && InputSelection <= 3) w += 8 * InputSelection;
  w += 32 * VoltageRange;
  if (DigitalInputEnabled == 1) w += 128;
  if (DigitalInputEnabled == 1 && DigitalInputDir == 1) w += 256;
  if (InputSelection == 6) w += 1024;
  if (InputSelection == 7) w += 1536;
  return static_cast<uint16_t>(w & 0xFFFF);
}

// Not const: it trims the name texts and rounds Gain and Offset in place. CheckMemoryWords runs it
// on a copy so that only its checks take effect.
std::string clsQMXUniInput::Mem() {
  const std::string record = InputText::RecordName("Universal input", Index, MyName);
  // The range feeds both bits 5 and 6 of ConfigWord and the count conversion, so a code outside 0
  // to 3 stops the record before any word is built.
  if (VoltageRange < 0 || VoltageRange > 3)
    throw SectionValueError::OfRecord(record,
                                      "the input range code " + std::to_string(VoltageRange) +
                                          " of .VoltageRange cannot be stored",
                                      ".VoltageRange");
  // The mixed I/O module's record drops the half names and the reference limits, and adds a zero
  // word before the config word: 34 words against the master's 51.
  bool master = Owner != OwnerKind::MixedIO;
  auto word = [&record](double count, const char* field) {
    return InputText::StoredWord(count, record, field);
  };
  // Span and limits are scaled by selection: analog values become counts of their range,
  // duty-cycle percentages become percent of 1023, and all other selections are stored as given.
  auto span = [&](float v) -> double {
    switch (InputSelection) {
      case 0: return Value_To_Count(v, VoltageRange);
      case 6:
      case 7: return static_cast<double>(v) * 1023 / 100;
      default: return v;
    }
  };
  // Unlike span, the centre scales a percentage only for selection 7; selection 6 stores it
  // unscaled.
  auto centre = [&](float v) -> double {
    switch (InputSelection) {
      case 0: return Value_To_Count(v, VoltageRange);
      case 7: return static_cast<double>(v) * 1023 / 100;
      default: return v;
    }
  };
  MyName = InputText::Trim(MyName);
  Units = InputText::Trim(Units);
  // The text fields hold the value of their own decimal text afterwards.
  Offset = InputText::ToDouble(D(Offset));
  Gain = InputText::ToDouble(D(Gain));
  std::string m;
  // Each text field is padded to a fixed width (16 bytes per name, 8 bytes for Units), so every
  // word after it stays at the same offset.
  m += InputText::Pad(MyName, 16);
  if (master) {
    LowerName = InputText::Trim(LowerName);
    UpperName = InputText::Trim(UpperName);
    m += InputText::Pad(LowerName, 16);
    m += InputText::Pad(UpperName, 16);
  }
  m += word(span(MinVolts), ".Min");
  m += word(span(MaxVolts), ".Max");
  m += word(span(MinLimit), ".MinLimit");
  m += word(span(MaxLimit), ".MaxLimit");
  if (master) {
    // Reference limits are volts on a 0 to 5 V scale: 2.5 V gives 511.5 before StoredWord turns it
    // into a word.
    m += word(static_cast<double>(MinRefVolts) * 1023 / 5, ".MinRefVolts");
    m += word(static_cast<double>(MaxRefVolts) * 1023 / 5, ".MaxRefVolts");
  }
  // Offset and Gain are stored as 8 characters of text, four words each, with the field's name
  // used in any error.
  m += InputText::FitNumber(Offset, 8, record, ".Offset");
  m += InputText::FitNumber(Gain, 8, record, ".Gain");
  m += InputText::Pad(Units, 8);
  m += word(centre(CenterVolts), ".CenterVolts");
  m += word(static_cast<double>(DeadBand) * 1023 / 100, ".DeadBand");
  // Ramp times and the pulse timeout are stored in hundredths: 1.5 s gives 150.
  m += word(static_cast<double>(LowerRampUp) * 100, ".LowerRampUp");
  m += word(static_cast<double>(LowerRampDown) * 100, ".LowerRampDown");
  m += word(static_cast<double>(UpperRampUp) * 100, ".UpperRampUp");
  m += word(static_cast<double>(UpperRampDown) * 100, ".UpperRampDown");
  m += word(PulsesPerRev, ".PulsesPerRev");
  m += word(static_cast<double>(PulseTimeOut) * 100, ".PulseTimeOut");
  if (!master) m += InputText::WordToChars(0);
  // The config word always comes last, as word 50 of the master's record and word 33 of the mixed
  // module's.
  m += InputText::WordToChars(ConfigWord());
  return m;
}

// The copy keeps Mem's trimming and rounding off this input, so only a thrown error is seen.
void clsQMXUniInput::CheckMemoryWords() const {
  clsQMXUniInput copy = *this;
  copy.Mem();
}

// Addresses are p plus the word positions of the master's record layout, such as 24 to 29 for span
// and reference limits and 44 to 47 for ramps; the result is kept for the next Hdr call.
void clsQMXUniInput::Hdr2(const int32_t& p) {
  Hdr2Text.clear();
  std::string name = InputText::Trim(MyName);
  int kind = static_cast<int>(Owner);
  // Only the master (kind 10) and the mixed I/O module (kind 50) get parameter declarations, and
  // only for a named input; otherwise Hdr2Text stays empty.
  if (name.empty() || (kind != 10 && kind != 50)) return;
  auto line = [&](const std::string& n, const char* suffix, int32_t addr) {
    Hdr2Text += "Unsigned Int " + n + suffix + InputText::Hex4(addr) + kCrLf;
  };
  // Without a centre split, the input's own name holds the first pair of ramp words. With the
  // split, each named half gets its own pair, and the upper half's pair lies two words further on.
  if (CenterEnabled == 0) {
    line(name, ".RampUp   @", p + 44);
    line(name, ".RampDown @", p + 45);
  } else {
    std::string lower = InputText::Trim(LowerName), upper = InputText::Trim(UpperName);
    if (!lower.empty()) {
      line(lower, ".RampUp   @", p + 44);
      line(lower, ".RampDown @", p + 45);
    }
    if (!upper.empty()) {
      line(upper, ".RampUp   @", p + 46);
      line(upper, ".RampDown @", p + 47);
    }
  }
  line(name, ".MinVolts  @", p + 24);
  line(name, ".MaxVolts  @", p + 25);
  line(name, ".MinLimit  @", p + 26);
  line(name, ".MaxLimit  @", p + 27);
  line(name, ".RefMinLimit @", p + 28);
  line(name, ".RefMaxLimit @", p + 29);
  line(name, ".CenterVolts @", p + 42);
  line(name, ".DeadBandV   @", p + 43);
  line(name, ".PulsesPerRev @", p + 48);
  line(name, ".Data1     @", p + 50);
}

// Declares nine runtime words from a: the value at a, half values at a+1 and a+2, voltages at a+3
// to a+5, the RPM or counter word at a+7, and the status bits at a+8.
std::string clsQMXUniInput::Hdr(int32_t& a) const {
  std::string name = InputText::Trim(MyName);
  std::string out;
  if (!name.empty()) {
    auto line = [&](const std::string& text) { out += text + kCrLf; };
    std::string n = std::to_string(Index + 1);
    std::string bits = "QMX710.UAI" + n + "Bits0";
    // Hex4 formats each word address, following the "@" after the name.
    line("Unsigned Int " + name + "          @" + InputText::Hex4(a));
    // Selection 1 declares RealRPM; every other non-analog selection declares Counter at the same
    // word.
    if (InputSelection != 0)
      line("Unsigned Int " + name + (InputSelection == 1 ? ".RealRPM  @" : ".Counter  @") +
           InputText::Hex4(a + 7));
    if (CenterEnabled != 0) {
      std::string lower = InputText::Trim(LowerName), upper = InputText::Trim(UpperName);
      if (!lower.empty()) line("Unsigned Int " + lower + "   @" + InputText::Hex4(a + 1));
      if (!upper.empty()) line("Unsigned Int " + upper + "   @" + InputText::Hex4(a + 2));
    }
    line("Unsigned Int " + name + ".RawVolts @" + InputText::Hex4(a + 3));
    line("Unsigned Int " + name + ".RefVolts @" + InputText::Hex4(a + 4));
    line("Unsigned Int " + name + ".RampVolts @" + InputText::Hex4(a + 5));
    line("Unsigned Int " + bits + " @" + InputText::Hex4(a + 8));
    static const struct {
      const char* field;
      int bit;
    } kBits[] = {{".Dir      ", 0}, {".MinF     ", 2}, {".MaxF     ", 3}, {".MinRf    ", 4},
                 {".MaxRf    ", 5}, {".Deadband ", 6}, {".LOS      ", 7}};
    // Bit 1 of the status word gets no declaration.
    for (const auto& b : kBits) line("#Bit " + name + b.field + bits + "." + std::to_string(b.bit));
  }
  // Runs even for an unnamed input, so the parameter text and the nine-word advance of a still
  // apply and later inputs keep their addresses.
  out += kCrLf;
  out += Hdr2Text;
  a += 9;
  return out;
}

// Reads the record at byte 698 past twice the word at bytes 2 and 3, then 102 bytes (51 words) per
// Index. A word of 32768 or more, or an image shorter than 4 bytes, counts as 0. The master's
// layout is assumed throughout.
void clsQMXUniInput::UnCodeMem(const std::string& InMem) {
  uint16_t b = InMem.size() >= 4 ? InputText::CharsToWord(InMem, 2) : 0;
  if (b >= 32768) b = 0;
  size_t at = 2u * b + 698u + 102u * static_cast<size_t>(Index);
  auto w = [&](int n) -> double { return InputText::CharsToWord(InMem, at + 2u * n); };
  auto text = [&](int n, int width) {
    if (at + 2u * n + width > InMem.size()) throw std::out_of_range("memory image ends before the record");
    return InputText::Trim(InMem.substr(at + 2u * n, width));
  };
  uint16_t config = static_cast<uint16_t>(w(50));
  auto bit = [&](int n) { return (config >> n) & 1; };
  // Rebuilds the selection from bits 3, 4, 9 and 10: bit 10 alone gives 8, read as 6, and bits 9
  // and 10 together give 12, read as 7, undoing ConfigWord.
  int sel = bit(3) + 2 * bit(4) + 4 * bit(9) + 8 * bit(10);
  if (sel == 8) sel = 6;
  if (sel == 12) sel = 7;
  InputSelection = static_cast<int16_t>(sel);
  VoltageRange = static_cast<int16_t>(bit(5) + 2 * bit(6));
  // The text reader checks the image length before each substring and throws std::out_of_range
  // when the record is cut short.
  MyName = text(0, 16);
  LowerName = text(8, 16);
  UpperName = text(16, 16);
  // Every decoded value is held as the single its saved text reads back as,
  // so that the import shows what the saved project opens with.
  auto span = [&](double c) -> float {
    switch (InputSelection) {
      case 0: return TextConv::StoredSingle(Count_To_Value(c, VoltageRange));
      case 6:
      case 7: return TextConv::StoredSingle(c * 100 / 1023);
      default: return TextConv::StoredSingle(c);
    }
  };
  MinVolts = span(w(24));
  MaxVolts = span(w(25));
  MinLimit = span(w(26));
  MaxLimit = span(w(27));
  // The counts of 0 to 1023 become 0 to 5 V again: 1023 gives 5.
  MinRefVolts = TextConv::StoredSingle(w(28) * 5 / 1023);
  MaxRefVolts = TextConv::StoredSingle(w(29) * 5 / 1023);
  Offset = InputText::ToDouble(text(30, 8));
  Gain = InputText::ToDouble(text(34, 8));
  Units = text(38, 8);
  // Mirrors the centre lambda in Mem: only selection 7 is read back as a percentage.
  if (InputSelection == 0)
    CenterVolts = TextConv::StoredSingle(Count_To_Value(w(42), VoltageRange));
  else if (InputSelection == 7)
    CenterVolts = TextConv::StoredSingle(w(42) * 100 / 1023);
  else
    CenterVolts = TextConv::StoredSingle(w(42));
  DeadBand = TextConv::StoredSingle(w(43) * 100 / 1023);
  // Undoes the hundredths in which Mem stores times: 150 reads as 1.5 s.
  LowerRampUp = TextConv::StoredSingle(w(44) / 100);
  LowerRampDown = TextConv::StoredSingle(w(45) / 100);
  UpperRampUp = TextConv::StoredSingle(w(46) / 100);
  UpperRampDown = TextConv::StoredSingle(w(47) / 100);
  PulsesPerRev = TextConv::StoredSingle(w(48));
  PulseTimeOut = TextConv::StoredSingle(w(49) / 100);
  InvertOutput = static_cast<int16_t>(bit(0));
  RampsEnabled = static_cast<int16_t>(bit(1));
  CenterEnabled = static_cast<int16_t>(bit(2));
  // When bit 7 is clear, bit 8 is ignored and the direction is reset to 1, the default of a fresh
  // input.
  if (bit(7)) {
    DigitalInputEnabled = 1;
    DigitalInputDir = static_cast<int16_t>(bit(8));
  } else {
    DigitalInputEnabled = 0;
    DigitalInputDir = 1;
  }
}

// Every key written here has a matching case in Data_Load, so a saved block reads back field for
// field; .Index is written but not read there.
std::string clsQMXUniInput::Data_Save() const {
  std::string s;
  auto line = [&](const char* key, const std::string& value) { s += key + value + kCrLf; };
  auto n = [](int v) { return std::to_string(v); };
  s += kCrLf;
  s += std::string("    Begin Universal Input") + kCrLf;
  line("        .Index         = ", n(Index));
  line("        .Name          = ", MyName);
  line("        .Min           = ", S(MinVolts));
  line("        .Max           = ", S(MaxVolts));
  line("        .MinLimit      = ", S(MinLimit));
  line("        .MaxLimit      = ", S(MaxLimit));
  line("        .InvertOutput  = ", n(InvertOutput));
  line("        .InputSel      = ", n(InputSelection));
  line("        .VoltageRange  = ", n(VoltageRange));
  line("        .PulsesPerRev  = ", S(PulsesPerRev));
  line("        .PulseTimeOut  = ", S(PulseTimeOut));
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
  // Written as True or False, the only two texts Data_Load accepts for this key.
  line("        .EnableMaxCurrent = ", EnableMaxCurrent ? "True" : "False");
  line("        .EngUnitHighValue = ", n(engHigh_));
  line("        .EngUnitLowValue = ", n(engLow_));
  line("        .InputHighValue = ", n(inputHigh_));
  line("        .InputLowValue = ", n(inputLow_));
  s += std::string("    End Universal Input") + kCrLf;
  return s;
}

// Applies one key. Name texts are cut to the box length, Gain and Offset parse as doubles, and the
// tables map the float and int16 keys to member pointers. Any other key, .Index among them, is
// skipped without error.
void clsQMXUniInput::Data_Load(const std::string& key, const std::string& v) {
  struct SingleKey { const char* key; float clsQMXUniInput::*field; };
  static const SingleKey kSingles[] = {
      {".Min", &clsQMXUniInput::MinVolts},          {".Max", &clsQMXUniInput::MaxVolts},
      {".MinLimit", &clsQMXUniInput::MinLimit},     {".MaxLimit", &clsQMXUniInput::MaxLimit},
      {".PulsesPerRev", &clsQMXUniInput::PulsesPerRev},
      {".PulseTimeOut", &clsQMXUniInput::PulseTimeOut},
      {".CenterVolts", &clsQMXUniInput::CenterVolts}, {".DeadBand", &clsQMXUniInput::DeadBand},
      {".LowerRampDown", &clsQMXUniInput::LowerRampDown},
      {".LowerRampUp", &clsQMXUniInput::LowerRampUp},
      {".UpperRampDown", &clsQMXUniInput::UpperRampDown},
      {".UpperRampUp", &clsQMXUniInput::UpperRampUp},
      {".MinRefVolts", &clsQMXUniInput::MinRefVolts},
      {".MaxRefVolts", &clsQMXUniInput::MaxRefVolts}};
  struct IntKey { const char* key; int16_t clsQMXUniInput::*field; };
  static const IntKey kInts[] = {
      {".InvertOutput", &clsQMXUniInput::InvertOutput},
      {".InputSel", &clsQMXUniInput::InputSelection},
      {".VoltageRange", &clsQMXUniInput::VoltageRange},
      {".CenterEnabled", &clsQMXUniInput::CenterEnabled},
      {".RampsEnabled", &clsQMXUniInput::RampsEnabled},
      {".DigInpEnabled", &clsQMXUniInput::DigitalInputEnabled},
      {".DigInpDir", &clsQMXUniInput::DigitalInputDir},
      {".UseRef", &clsQMXUniInput::UsingRefVoltage},
      {".RefmA", &clsQMXUniInput::MilliAmpsUsedFromReference},
      {".EngUnitHighValue", &clsQMXUniInput::engHigh_},
      {".EngUnitLowValue", &clsQMXUniInput::engLow_},
      {".InputHighValue", &clsQMXUniInput::inputHigh_},
      {".InputLowValue", &clsQMXUniInput::inputLow_}};
  // The names and units as the dialog's name boxes show them.
  const auto boxed = [&v] { return SectionValue::CutName(v, clsQMXUniInput::kNameLength); };
  if (key == ".Name") { MyName = boxed(); return; }
  if (key == ".LowerName") { LowerName = boxed(); return; }
  if (key == ".UpperName") { UpperName = boxed(); return; }
  if (key == ".Units") { Units = boxed(); return; }
  if (key == ".Gain") { Gain = SectionValue::Number(key, v); return; }
  if (key == ".Offset") { Offset = SectionValue::Number(key, v); return; }
  // Any text other than exactly True or False is refused with an error naming the key and the
  // accepted texts.
  if (key == ".EnableMaxCurrent") {
    if (v == "True") EnableMaxCurrent = true;
    else if (v == "False") EnableMaxCurrent = false;
    else throw SectionValue::Refusal(key, v, "True or False");
    return;
  }
  for (const auto& k : kSingles)
    if (key == k.key) { this->*k.field = SectionValue::Single(key, v); return; }
  for (const auto& k : kInts)
    if (key == k.key) { this->*k.field = SectionValue::Int16(key, v); return; }
}

// For the mixed I/O module (50), the range line always reads 0 to 5 V, whatever VoltageRange
// holds.
std::string clsQMXUniInput::Data_Print(int ownerKind) const {
  std::string s;
  auto end = [&]() { s += kCrLf; };
  s += kCrLf;
  s += std::to_string(Index + 1) + ": " + MyName + "\t\t" +
       (InvertOutput == 1 ? "Output Inverted = True" : "Output Inverted = False");
  end();
  std::string range;
  if (ownerKind == 50) range = "     Range: 0 v to 5 v";
  else if (VoltageRange == 0) range = "     Range: -1 v to 1 v";
  else if (VoltageRange == 1) range = "     Range: 0 v to 5 v";
  else if (VoltageRange == 2) range = "     Range: 0 v to 10 v";
  else range = "     Range: 0 mA to 20 mA";
  s += range + "\t";
  // An RPM input prints only its speeds, limits and pulse settings, then returns before the
  // centre, ramp, digital and scaling lines.
  if (InputSelection == 1) {
    s += "     Min = " + S(MinVolts) + " rpm\tMin Limit = " + S(MinLimit) +
         " rpm\tPulses Per Rev = " + S(PulsesPerRev);
    end();
    s += "     Max = " + S(MaxVolts) + " rpm\tMax Limit = " + S(MaxLimit) +
         " rpm\tPulseTimeOut = " + S(PulseTimeOut) + " s";
    end();
    return s;
  }
  std::string u = VoltageRange == 3 ? " mA" : " v";
  // The reference limits are printed for a current range or for an input of the master.
  bool ref = VoltageRange == 3 || ownerKind == 10;
  s += "     Min = " + S(MinVolts) + u + "\tMin Limit = " + S(MinLimit) + u + "\t";
  if (ref) s += "Ref Min Limit = " + S(MinRefVolts) + " v";
  end();
  s += "     Max = " + S(MaxVolts) + u + "\tMax Limit = " + S(MaxLimit) + u + "\t";
  if (ref) s += "Ref Max Limit = " + S(MaxRefVolts) + " v";
  end();
  if (CenterEnabled != 0) {
    s += "     Lower Name: " + LowerName + "\tCenter: " + S(CenterVolts) + " v";
    end();
    s += "     Upper Name: " + UpperName + "\tDeadBand: " + S(DeadBand) + " %";
    end();
  } else {
    s += "     Center Disabled";
    end();
  }
  if (RampsEnabled != 0) {
    s += "     Lower Ramp Down: " + S(LowerRampDown) + " s\t     Lower Ramp Up: " +
         S(LowerRampUp) + " s";
    end();
    // The upper ramps exist only with a centre split, so they are printed only then.
    if (CenterEnabled != 0) {
      s += "Upper Ramp Down: " + S(UpperRampDown) + " s\tUpper Ramp Up: " + S(UpperRampUp) + " s";
      end();
    }
  } else {
    s += "     Ramps Disabled";
    end();
  }
  if (DigitalInputEnabled == 1 && DigitalInputDir == 1) s += "     Digital Input Active High";
  else if (DigitalInputEnabled == 1) s += "     Digital Input Active Low";
  else s += "     Digital Input Disabled";
  end();
  if (UsingRefVoltage == 1) {
    s += "     Using Refernce Voltage";
    end();
    s += "     Maximum current used is " + std::to_string(MilliAmpsUsedFromReference);
    end();
  } else {
    s += "     Not Using Reference Voltage";
    end();
  }
  s += "     Gain: " + D(Gain) + "\tOffset: " + D(Offset) + "\tUnits: " + Units;
  end();
  return s;
}

// Prints one printer line per CRLF-ended line of Data_Print. The leading CRLF gives an empty first
// line, and the trailing one ends the loop without an extra empty line.
void clsQMXUniInput::Print(PrinterSurface& printer, int ownerKind) const {
  std::string text = Data_Print(ownerKind);
  size_t start = 0;
  while (start < text.size()) {
    size_t e = text.find("\r\n", start);
    if (e == std::string::npos) e = text.size();
    printer.Print(text.substr(start, e - start), true);
    start = e + 2;
  }
}

// Passes the trimmed texts on each side of the parsed line's "=" on to the key form.
void clsQMXUniInput::Data_Load(const clsLine& Line) { Data_Load(Line.LeftStr(), Line.RightStr()); }

}  // namespace qmx
