/*
 * Holds one output group: its name, the names of outputs A and B, current limits, dither, gains,
 * ramps, the input and process selections and, for the mixed I/O module, assignment numbers.
 * Data_Save and Data_Load carry the fields through the project-file block. Mem packs them into a
 * memory record that UnCodeMem decodes at the same word offsets, Hdr declares the group's
 * controller words and Data_Print writes its data-sheet lines. Type decides how the selections
 * pack into the config word, and Owner decides whether the assignment fields are saved and stored.
 * The switched-field helpers compare and copy, through member pointers, the fields a project-type
 * switch sets.
 */
#include "channels/outputs/clsQMXOutGroup.h"

#include "channels/outputs/AssignAddressConverter.h"
#include "channels/outputs/OutputText.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"

namespace qmx {

namespace {

const char* const kCrLf = "\r\n";

std::string num(float v) { return outtext::SingleText(v); }
// The int16_t fields (CoilRange, the selections, the assignments) take this overload, since
// promotion to int beats conversion to float, so they print without a decimal part.
std::string num(int v) { return std::to_string(v); }

// Indexed by InputSelection 0 to 3; Data_Print checks the range before indexing.
const char* const kInputSheetText[] = {
    ": Input Selection = Dual Coil HighSide",
    ": Input Selection = Single Coil HighSide",
    ": Input Selection = Single Coil LowSide",
    ": Input Selection = PWM Disabled ",
};

// Record words at fixed image words: the master's block starts at word 4 and
// its group records at word 506, 45 words apart.
int paramWord(int index, int recordWord) { return 506 + 45 * index + recordWord; }

}  // namespace

namespace {

// The fields the fixed pair of a 707's third group sets, and their values.
float clsQMXOutGroup::*const kFixedSingles[] = {
    &clsQMXOutGroup::MinACur,   &clsQMXOutGroup::MaxACur,   &clsQMXOutGroup::MinBCur,
    &clsQMXOutGroup::MaxBCur,   &clsQMXOutGroup::DitherHz,  &clsQMXOutGroup::CurrentP,
    &clsQMXOutGroup::CurrentI,  &clsQMXOutGroup::ProcessP,  &clsQMXOutGroup::ProcessI,
    &clsQMXOutGroup::ProcessITime, &clsQMXOutGroup::RampADown, &clsQMXOutGroup::RampAUp,
    &clsQMXOutGroup::RampBDown, &clsQMXOutGroup::RampBUp};
// Selection 3: Data_Print shows it as PWM disabled with two high-side outputs, and Hdr declares
// only the bits word for it, without the group's PWM words.
constexpr int16_t kFixedInput = 3;
// A negative selection counts as never made: ConfigWord and Mem encode it as 0, and Data_Print
// shows no process lines for it.
constexpr int16_t kFixedProcess = -1;

}  // namespace

// Gives the group no name, sets all fourteen listed singles to zero, and sets the high-side-only
// input and no process selection. The A and B names, CoilRange, CurGain, DitherAmp, DitherFF,
// DitherEnabled and the assignments keep their values.
void clsQMXOutGroup::TakeFixedHighSidePair() {
  MyName.clear();
  for (auto field : kFixedSingles) this->*field = 0;
  InputSelection = kFixedInput;
  ProcessSelection = kFixedProcess;
}

namespace {

// Calls f with each field of a project-type switch, as a member pointer:
// the group's name and every field the fixed pair sets.
template <class F>
void EachSwitchedField(F f) {
  // Seventeen fields in all. The generic lambdas passed in are instantiated for each member type
  // (string, float and int16_t), so one body serves them all.
  f(&clsQMXOutGroup::MyName);
  for (auto field : kFixedSingles) f(field);
  f(&clsQMXOutGroup::InputSelection);
  f(&clsQMXOutGroup::ProcessSelection);
}

}  // namespace

// True only when every switched field compares equal; the floats are compared with ==, so only
// exact values match.
bool clsQMXOutGroup::HoldsSwitchedFields(const clsQMXOutGroup& other) const {
  bool same = true;
  EachSwitchedField([&](auto field) { same = same && this->*field == other.*field; });
  return same;
}

// All or nothing: the group takes to's values only while it still holds exactly from's, so a group
// with any switched field edited keeps them all.
void clsQMXOutGroup::TakeSwitchedFields(const clsQMXOutGroup& from, const clsQMXOutGroup& to) {
  if (HoldsSwitchedFields(from)) SetSwitchedFields(to);
}

void clsQMXOutGroup::SetSwitchedFields(const clsQMXOutGroup& to) {
  EachSwitchedField([&](auto field) { this->*field = to.*field; });
}

// Field by field: only the fields where to differs from from are overwritten, and the rest keep
// the group's own value. If from and to differ only in InputSelection, a group with its own name
// keeps it and takes just the new selection.
void clsQMXOutGroup::TakeSwitchedChange(const clsQMXOutGroup& from, const clsQMXOutGroup& to) {
  EachSwitchedField([&](auto field) {
    if (to.*field != from.*field) this->*field = to.*field;
  });
}

// Packs the selections into one word. On a 707 the input sits in bits 0-1, CoilRange times 4 in
// bits 2-3 and the process times 16 in bits 4-5, with dither adding 64: input 1, CoilRange 2,
// process 4 and dither on give 1 + 8 + 128 + 64 = 201. On other types the word is the input plus
// the process times 4: input 2, process 3 and dither off give 14.
int clsQMXOutGroup::ConfigWord() const {
  // A selection that was never made (negative) is encoded as the first code:
  // a negative value would set every high bit of the controller's word.
  int input = InputSelection < 0 ? 0 : InputSelection;
  int process = ProcessSelection < 0 ? 0 : ProcessSelection;
  int w = input;
  if (Type == ProjectType::Qmx707) {
    w += 4 * CoilRange;
    // Process 4 times 16 would be 64, the dither bit, so selection 4 gets bit 128 of its own,
    // which UnCodeMem maps back to 4.
    w += process == 4 ? 128 : 16 * process;
  } else {
    w += 4 * process;
  }
  if (DitherEnabled != 0) w += 64;
  return w;
}

void clsQMXOutGroup::CheckMemoryWords() const {
  clsQMXOutGroup copy = *this;
  // Only a copy is encoded, with the five gain and integral-time fields zeroed, so those never
  // make the check throw; the other fields make it throw exactly when Mem would.
  copy.CurrentP = copy.CurrentI = copy.ProcessP = copy.ProcessI = copy.ProcessITime = 0;
  copy.Mem();
}

// Word layout, two characters per word: the three names at words 0, 8 and 16, CurGain in words
// 24-27, the sixteen scaled fields below in words 28-43, then the config word at 44. A mixed I/O
// group instead has ProcessSel at 44, the config word at 45, seven assignments at 46-52 and two
// zero words, 55 words, the 110 characters reserved.
std::string clsQMXOutGroup::Mem() const {
  const std::string record = outtext::RecordName("Output group", Index, MyName);
  auto word = [&record](double v, const char* field) { return outtext::StoredWord(v, record, field); };
  std::string m;
  m.reserve(110);
  m += outtext::Pad(MyName, 16);
  m += outtext::Pad(OutAName, 16);
  m += outtext::Pad(OutBName, 16);
  // CurGain takes eight characters, four words. UnCodeMem does not read them, so an import keeps
  // the group's own CurGain.
  m += SectionValue::StoredText(CurGain, num(CurGain), 8, record, ".CurGain");
  // Amperes to milliamperes: 1.5 A is stored as 1500, and more than 65.535 A makes StoredWord
  // throw.
  m += word(MinACur * 1000.0, ".MinACur");
  m += word(MaxACur * 1000.0, ".MaxACur");
  m += word(MinBCur * 1000.0, ".MinBCur");
  m += word(MaxBCur * 1000.0, ".MaxBCur");
  // The percentage is first rounded to a whole number, then scaled by 5.12: 50 % gives 256, while
  // 2.5 % rounds to 2 and gives 10.24, stored as 10.
  m += word(static_cast<double>(outtext::RoundEven(DitherAmp)) * 5.12, ".DitherAmp");
  // The frequency is stored as a period, 1000 divided by the rounded frequency: 250 Hz gives 4,
  // and 300 Hz gives 3.33, stored as 3. A frequency that rounds to 0 is taken as 1, so there is no
  // division by zero and the word is 1000.
  int64_t hz = outtext::RoundEven(DitherHz);
  if (hz == 0) hz = 1;
  m += word(1000.0 / static_cast<double>(hz), ".DitherHz");
  m += word(DitherFF, ".DitherFF");
  m += word(CurrentP, ".CurrentP");
  m += word(CurrentI, ".CurrentI");
  m += word(ProcessP, ".ProcessP");
  m += word(ProcessI, ".ProcessI");
  // Stored in tens: 250 becomes 25, and UnCodeMem multiplies it by 10 again.
  m += word(ProcessITime / 10.0, ".ProcessITime");
  // Ramps are stored in hundredths: 2.5 becomes 250.
  m += word(RampAUp * 100.0, ".RampAUp");
  m += word(RampADown * 100.0, ".RampADown");
  m += word(RampBUp * 100.0, ".RampBUp");
  m += word(RampBDown * 100.0, ".RampBDown");
  if (Owner == OwnerKind::MixedIO) {
    m += word(ProcessSelection < 0 ? 0 : ProcessSelection, ".ProcessSel");
    m += word(ConfigWord(), ".InputSel, .CoilRange and .ProcessSel");
    m += word(AssignAddressConverter::Convert_Digital_Addr(AsnEnable), ".AsnEnable");
    m += word(AssignAddressConverter::Convert_Digital_Addr(AsnDir), ".AsnDir");
    m += word(AssignAddressConverter::Convert_Digital_Addr(AsnHSA), ".AsnHSA");
    m += word(AssignAddressConverter::Convert_Digital_Addr(AsnHSB), ".AsnHSB");
    m += word(AssignAddressConverter::Convert_Analog_Addr(AsnCommand), ".AsnCommand");
    m += word(AssignAddressConverter::Convert_Analog_Addr(AsnFeedback), ".AsnFeedback");
    m += word(AssignAddressConverter::Convert_Analog_Addr(AsnPSEL), ".AsnPSEL");
    m += outtext::Word(0);
    m += outtext::Word(0);
  } else {
    m += word(ConfigWord(), ".InputSel, .CoilRange and .ProcessSel");
  }
  return m;
}

bool clsQMXOutGroup::UnCodeMem(const std::string& InMem) {
  // Records follow each other every 45 words, from the value in image word 1 plus 502: if word 1
  // holds 4, group 1 starts at word 551.
  const int start = outtext::ReadMemWord(1, InMem) + 502 + 45 * Index;
  // The whole record must be in the image: a short image changes nothing
  // rather than leaving the group half read.
  if (start < 0 || InMem.size() < static_cast<size_t>(2 * (start + 45))) return false;
  // Word k of the record sits at 0-based characters 2*(start+k), hence the +1 for CharsToWord's
  // 1-based position. Returning double keeps the divisions below in floating point.
  auto w = [&](int k) -> double { return outtext::CharsToWord(2 * (start + k) + 1, InMem); };
  auto text = [&](int k) { return outtext::Trim(InMem.substr(2 * (start + k), 16)); };

  // The names fill words 0-7, 8-15 and 16-23, sixteen characters each, trimmed.
  MyName = text(0);
  OutAName = text(8);
  OutBName = text(16);
  // Every decoded value is held as the single its saved text reads back as,
  // so that the import shows what the saved project opens with.
  MinACur = TextConv::StoredSingle(w(28) / 1000.0);
  MaxACur = TextConv::StoredSingle(w(29) / 1000.0);
  MinBCur = TextConv::StoredSingle(w(30) / 1000.0);
  MaxBCur = TextConv::StoredSingle(w(31) / 1000.0);
  DitherAmp = TextConv::StoredSingle(w(32) / 5.12);
  // A period of 0 (made from 2000 Hz or more) has no finite frequency: keep
  // the frequency the group had.
  if (w(33) != 0) DitherHz = TextConv::StoredSingle(1000.0 / w(33));
  DitherFF = TextConv::StoredSingle(w(34));
  CurrentP = TextConv::StoredSingle(w(35));
  CurrentI = TextConv::StoredSingle(w(36));
  ProcessP = TextConv::StoredSingle(w(37));
  ProcessI = TextConv::StoredSingle(w(38));
  ProcessITime = TextConv::StoredSingle(w(39) * 10.0);
  RampAUp = TextConv::StoredSingle(w(40) / 100.0);
  RampADown = TextConv::StoredSingle(w(41) / 100.0);
  RampBUp = TextConv::StoredSingle(w(42) / 100.0);
  RampBDown = TextConv::StoredSingle(w(43) / 100.0);
  // These are the bits ConfigWord packs: on a 707, 201 gives input 1, dither on, CoilRange 2 and
  // process 4. On other types bits 2-4 give the process, and CoilRange keeps its value.
  const int config = static_cast<int>(w(44));
  InputSelection = static_cast<int16_t>(config & 3);
  DitherEnabled = (config & 64) ? 1 : 0;
  if (Type == ProjectType::Qmx707) {
    CoilRange = static_cast<int16_t>((config >> 2) & 3);
    ProcessSelection = static_cast<int16_t>((config & 128) ? 4 : (config >> 4) & 3);
  } else {
    ProcessSelection = static_cast<int16_t>((config >> 2) & 7);
  }
  return true;
}

// Builds the name of the group's bits word from Key, the group number and Bits, with spaces and +
// - * / ( ) dropped, after the QMX710. prefix: key "Out Grp" with index 0 gives
// QMX710.OutGrp1Bits.
std::string clsQMXOutGroup::BitsWord(const std::string& Key, int index) {
  const std::string W = Key + std::to_string(index + 1) + "Bits";
  std::string bits = "QMX710.";
  for (char c : W)
    if (std::string(" +-*/()").find(c) == std::string::npos) bits += c;
  return bits;
}

// Declares the group's words as text lines. Live values go at offsets H to H+16 from HdrAdr, and
// parameters at their fixed image words, paramWord(Index, n) for record word n. Names are trimmed
// before use.
std::string clsQMXOutGroup::Hdr(int32_t& HdrAdr, const std::string& Key) const {
  const int32_t H = HdrAdr;
  const int i = Index;
  const std::string N = outtext::Trim(MyName);
  const std::string A = outtext::Trim(OutAName);
  const std::string B = outtext::Trim(OutBName);
  const std::string bits = BitsWord(Key, i);
  auto hex = [](int64_t a) { return outtext::Hex4(a); };

  std::string out;
  auto add = [&](const std::string& line) {
    out += line;
    out += kCrLf;
  };
  auto word = [&](const std::string& name, const std::string& suffix, int64_t addr) {
    add("Unsigned Int " + name + suffix + hex(addr));
  };
  auto ramps = [&](const std::string& X, int up, int down) {
    word(X, ".RampUp   @", up);
    word(X, ".RampDown @", down);
  };
  auto bitsA = [&] {
    add("#Bit " + A + ".Short       " + bits + ".4");
    add("#Bit " + A + ".Open        " + bits + ".6");
    add("#Bit " + A + ".OpenDisable " + bits + ".13");
  };
  auto bitsB = [&](bool withOutput) {
    if (withOutput) add("#Bit " + B + "             " + bits + ".2");
    add("#Bit " + B + ".Short       " + bits + ".5");
    add("#Bit " + B + ".Open        " + bits + ".7");
    add("#Bit " + B + ".OpenDisable " + bits + ".14");
  };

  // Only the coil selections 0-2, and only with a group name, get the block of PWM words and bits
  // below.
  const bool coil = InputSelection >= 0 && InputSelection <= 2;
  if (coil && !N.empty()) {
    const bool freq = ProcessSelection == 4;
    // Process selection 4 renames three words for frequency control: duty cycle, frequency and
    // frequency error replace setpoint, feedback and current error.
    word(N, freq ? ".Dutycycle      @" : ".Setpoint       @", H);
    word(N, freq ? ".Frequency      @" : ".Feedback       @", H + 6);
    word(N, freq ? ".Freqerror      @" : ".CurErr         @", H + 3);
    word(N, ".Cur            @", H + 1);
    word(N, ".RampCur        @", H + 2);
    word(N, ".CurSumErr      @", H + 4);
    word(N, ".Pro            @", H + 6);
    word(N, ".ProTarg        @", H + 7);
    word(N, ".ProErr         @", H + 8);
    word(N, ".ProSumErr      @", H + 9);
    word(N, ".TargCur        @", H + 11);
    word(N, ".MinCurA        @", paramWord(i, 28));
    word(N, ".MaxCurA        @", paramWord(i, 29));
    word(N, ".MinCurB        @", paramWord(i, 30));
    word(N, ".MaxCurB        @", paramWord(i, 31));
    word(N, ".DitherAmp      @", paramWord(i, 32));
    word(N, ".DitherHz       @", paramWord(i, 33));
    word(N, ".CurP           @", paramWord(i, 35));
    word(N, ".CurI           @", paramWord(i, 36));
    word(N, ".ProP           @", paramWord(i, 37));
    word(N, ".ProI           @", paramWord(i, 38));
    word(N, ".ProITime       @", paramWord(i, 39));
    word(N, ".Config         @", paramWord(i, 44));
    add("Unsigned Int " + bits + " @" + hex(H + 16));
    add("Unsigned Int " + N + "                @" + hex(H));
    add("#Bit " + N + ".Enable " + bits + ".12");
    add("#Bit " + N + ".Open    " + bits + ".9");
    add("#Bit " + N + ".Short   " + bits + ".8");
  }

  // The coil selections declare their output bits on the bits word, which
  // is declared only under the group's name: a group without a name
  // declares nothing, so that no bit line stands on an undeclared word.
  switch (coil && N.empty() ? -1 : InputSelection) {
    // Dual coil: a direction bit, then each named output gets its own ramps (A at record words
    // 40-41, B at 42-43), its fault bits and a #DEFINE of 0 for A and 65535 for B.
    case 0:
      add("#Bit " + N + ".Dir     " + bits + ".0");
      if (!A.empty()) {
        ramps(A, paramWord(i, 40), paramWord(i, 41));
        bitsA();
        add("#DEFINE " + A + "     0");
      }
      if (!B.empty()) {
        ramps(B, paramWord(i, 42), paramWord(i, 43));
        bitsB(false);
        add("#DEFINE " + B + " 65535");
      }
      break;
    case 1:
    case 2:
      // Single coil: the ramps belong to the group's name at words 40-41. A gets output bit 1 only
      // for the low-side selection 2, and B always gets output bit 2.
      ramps(N, paramWord(i, 40), paramWord(i, 41));
      if (!A.empty()) {
        if (InputSelection == 2) add("#Bit " + A + "             " + bits + ".1");
        bitsA();
      }
      if (!B.empty()) bitsB(true);
      break;
    case 3:
      // Selection 3 has no group block, so the bits word at H+16 is declared here before A and B
      // put their bits on it.
      add("Unsigned Int " + bits + " @" + hex(H + 16));
      if (!A.empty()) {
        add("#Bit " + A + "             " + bits + ".1");
        bitsA();
      }
      if (!B.empty()) bitsB(true);
      break;
    // Negative or unknown selections, and coil selections without a name, declare nothing.
    default:
      break;
  }

  // 17 words are reserved whatever was declared: with H at 0x100, the next group starts at 0x111.
  HdrAdr = H + 17;
  return out;
}

// Fields go out in a fixed order, int16_t fields as integers and floats as SingleText writes them.
// The assignment lines appear only for a mixed I/O group.
std::string clsQMXOutGroup::Data_Save() const {
  std::string out;
  auto add = [&](const std::string& line) {
    out += line;
    out += kCrLf;
  };
  add("");
  add("    Begin Output Group");
  add("        .Index        = " + num(Index));
  add("        .Name         = " + MyName);
  add("        .OutAName     = " + OutAName);
  add("        .OutBName     = " + OutBName);
  add("        .CoilRange    = " + num(CoilRange));
  add("        .CurGain      = " + num(CurGain));
  add("        .MinACur      = " + num(MinACur));
  add("        .MaxACur      = " + num(MaxACur));
  add("        .MinBCur      = " + num(MinBCur));
  add("        .MaxBCur      = " + num(MaxBCur));
  add("        .InputSel     = " + num(InputSelection));
  add("        .DitherEn     = " + num(DitherEnabled));
  add("        .DitherAmp    = " + num(DitherAmp));
  add("        .DitherHz     = " + num(DitherHz));
  add("        .DitherFF     = " + num(DitherFF));
  add("        .CurrentP     = " + num(CurrentP));
  add("        .CurrentI     = " + num(CurrentI));
  add("        .ProcessSel   = " + num(ProcessSelection));
  add("        .ProcessP     = " + num(ProcessP));
  add("        .ProcessI     = " + num(ProcessI));
  add("        .ProcessITime = " + num(ProcessITime));
  add("        .RampADown    = " + num(RampADown));
  add("        .RampAUp      = " + num(RampAUp));
  add("        .RampBDown    = " + num(RampBDown));
  add("        .RampBUp      = " + num(RampBUp));
  if (Owner == OwnerKind::MixedIO) {
    add("        .AsnEnable    = " + num(AsnEnable));
    add("        .AsnDir       = " + num(AsnDir));
    add("        .AsnHSA       = " + num(AsnHSA));
    add("        .AsnHSB       = " + num(AsnHSB));
    add("        .AsnCommand   = " + num(AsnCommand));
    add("        .AsnFeedback  = " + num(AsnFeedback));
  }
  add("    End Output Group");
  return out;
}

// Applies one key/value line. The names are cut to the name box length, integer and single keys
// are looked up in the tables below with the first match returning, and an unknown key changes
// nothing, so the order of lines in the block does not matter.
void clsQMXOutGroup::Data_Load(const clsLine& Line) {
  const std::string key = Line.LeftStr();
  const std::string value = Line.RightStr();
  struct IntKey {
    const char* key;
    int16_t clsQMXOutGroup::*field;
  };
  struct SingleKey {
    const char* key;
    float clsQMXOutGroup::*field;
  };
  static const IntKey ints[] = {
      {".CoilRange", &clsQMXOutGroup::CoilRange},   {".InputSel", &clsQMXOutGroup::InputSelection},
      {".DitherEn", &clsQMXOutGroup::DitherEnabled}, {".ProcessSel", &clsQMXOutGroup::ProcessSelection},
      {".AsnEnable", &clsQMXOutGroup::AsnEnable},   {".AsnDir", &clsQMXOutGroup::AsnDir},
      {".AsnHSA", &clsQMXOutGroup::AsnHSA},         {".AsnHSB", &clsQMXOutGroup::AsnHSB},
      {".AsnCommand", &clsQMXOutGroup::AsnCommand}, {".AsnFeedback", &clsQMXOutGroup::AsnFeedback},
  };
  static const SingleKey singles[] = {
      {".CurGain", &clsQMXOutGroup::CurGain},       {".MinACur", &clsQMXOutGroup::MinACur},
      {".MaxACur", &clsQMXOutGroup::MaxACur},       {".MinBCur", &clsQMXOutGroup::MinBCur},
      {".MaxBCur", &clsQMXOutGroup::MaxBCur},       {".DitherAmp", &clsQMXOutGroup::DitherAmp},
      {".DitherHz", &clsQMXOutGroup::DitherHz},     {".DitherFF", &clsQMXOutGroup::DitherFF},
      {".CurrentP", &clsQMXOutGroup::CurrentP},     {".CurrentI", &clsQMXOutGroup::CurrentI},
      {".ProcessP", &clsQMXOutGroup::ProcessP},     {".ProcessI", &clsQMXOutGroup::ProcessI},
      {".ProcessITime", &clsQMXOutGroup::ProcessITime}, {".RampADown", &clsQMXOutGroup::RampADown},
      {".RampAUp", &clsQMXOutGroup::RampAUp},       {".RampBDown", &clsQMXOutGroup::RampBDown},
      {".RampBUp", &clsQMXOutGroup::RampBUp},
  };
  // The names as the dialog's name boxes show them.
  if (key == ".Name") {
    MyName = SectionValue::BoxName(Line, clsQMXOutGroup::kNameLength);
    return;
  }
  if (key == ".OutAName") {
    OutAName = SectionValue::BoxName(Line, clsQMXOutGroup::kNameLength);
    return;
  }
  if (key == ".OutBName") {
    OutBName = SectionValue::BoxName(Line, clsQMXOutGroup::kNameLength);
    return;
  }
  for (const auto& k : ints)
    if (key == k.key) {
      this->*k.field = SectionValue::Int16(key, value);
      return;
    }
  for (const auto& k : singles)
    if (key == k.key) {
      this->*k.field = SectionValue::Single(key, value);
      return;
    }
}

// Group n = Index + 1 owns high-side outputs 2n-1 and 2n: Index 2 prints group 3 with outputs 5
// and 6. Lines are printed only for the settings its selections use.
std::string clsQMXOutGroup::Data_Print() const {
  const std::string n = num(Index + 1);
  const std::string a = num(2 * Index + 1);
  const std::string b = num(2 * Index + 2);
  const std::string tab = "\t";
  std::string out;
  auto add = [&](const std::string& line) {
    out += line;
    out += kCrLf;
  };
  // Selection 3 prints just its heading and the two high-side names.
  if (InputSelection == 3) {
    add(n + kInputSheetText[3]);
    add("     HighSide " + a + " = " + OutAName + tab + "     HighSide " + b + " = " + OutBName);
  } else {
    if (InputSelection >= 0 && InputSelection <= 2) add(n + kInputSheetText[InputSelection]);
    add("     PWM " + n + " = " + MyName + tab + "HighSide " + a + " = " + OutAName + tab +
        "HighSide " + b + " = " + OutBName);
    add("     Min A Cur = " + num(MinACur) + " A" + tab + "Max A Cur = " + num(MaxACur) + " A");
    // B currents, dither and B ramps are printed only for the dual-coil selection 0.
    if (InputSelection == 0)
      add("     Min B Cur = " + num(MinBCur) + " A" + tab + "Max B Cur = " + num(MaxBCur) + " A");
    if (InputSelection == 0 && DitherEnabled != 0)
      add("     Dither Amp = " + num(DitherAmp) + " %" + tab + "Dither Hz = " + num(DitherHz) + tab +
          "Dither FeedForward = " + num(DitherFF));
    add("     Current P = " + num(CurrentP) + tab + "Current Index = " + num(CurrentI));
    // Process gains are printed only for process 1, ramps only for process 2.
    if (ProcessSelection == 1)
      add("     Process P = " + num(ProcessP) + tab + "Process Index = " + num(ProcessI) + tab +
          "Process Index Time = " + num(ProcessITime));
    if (ProcessSelection == 2) {
      add("     Ramp A Down = " + num(RampADown) + tab + "Ramp A Up = " + num(RampAUp));
      if (InputSelection == 0)
        add("     Ramp B Down = " + num(RampBDown) + tab + "Ramp B Up = " + num(RampBUp));
    }
  }
  // The extra line break leaves an empty line after each group on the sheet.
  out += kCrLf;
  return out;
}

}  // namespace qmx
