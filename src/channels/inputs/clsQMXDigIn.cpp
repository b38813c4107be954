#include "channels/inputs/clsQMXDigIn.h"

#include <algorithm>

#include "channels/inputs/InputText.h"
#include "base/forms/PrinterSurface.h"
#include "base/text/SectionValue.h"
#include "base/text/clsLine.h"

namespace qmx {

namespace {
const char* const kCrLf = "\r\n";
}

uint16_t clsQMXDigIn::ConfigWord() const {
  // The debounce field holds tenths of the time in bits 0-9; a larger value
  // from an edited file must not spill into the flag bits above it.
  double tenth = InputText::RoundEven(Debounce / 10.0);
  int32_t w = static_cast<int32_t>(std::clamp(tenth, 0.0, 1023.0));
  if (InputType == 1) w += 2048;
  if (InputType == 2) w += 4096;
  if (Toggle == 2) w += 8192;
  if (InputPol != 0) w += 16384;
  if (Toggle == 1) w += 32768;
  return static_cast<uint16_t>(w & 0xFFFF);
}

std::string clsQMXDigIn::Mem() const {
  return InputText::Pad(MyName, 16) + InputText::WordToChars(ConfigWord());
}

std::string clsQMXDigIn::Hdr(int32_t& HdrAdr) const {
  (void)HdrAdr;
  std::string name = InputText::Trim(MyName);
  if (name.empty() || Owner != OwnerKind::Master) return "";
  if (Type == ProjectType::Qmx707 && !(InputType == 0 && Index < 3)) return "";
  return "#Bit " + name + " DIGBITS." + std::to_string(Index) + kCrLf;
}

void clsQMXDigIn::UnCodeMem(const std::string& InMem) {
  uint16_t b = InMem.size() >= 4 ? InputText::CharsToWord(InMem, 2) : 0;
  if (b >= 32768) b = 0;
  size_t at = 2u * b + 248u + 18u * static_cast<size_t>(Index);
  uint16_t w = InputText::CharsToWord(InMem, at + 16);
  MyName = InputText::Trim(InMem.substr(at, 16));
  Debounce = static_cast<int16_t>((w & 1023) * 10);
  InputPol = (w & 16384) ? 1 : 0;
  // The word also carries the system-disable toggle and the pulse types;
  // take them back so that an imported record saves as it was made.
  if (w & 32768)
    Toggle = 1;
  else if (w & 8192)
    Toggle = 2;
  else
    Toggle = 0;
  if (w & 2048)
    InputType = 1;
  else if (w & 4096)
    InputType = 2;
  else
    InputType = 0;
}

std::string clsQMXDigIn::Data_Print() const {
  std::string name = MyName.substr(0, std::min<size_t>(16, MyName.size()));
  name.resize(16, ' ');
  std::string deb = std::to_string(Debounce);
  if (deb.size() < 7) deb.resize(7, ' ');
  return std::to_string(Index + 1) + ": " + name + "\t" + deb + "\t" +
         (InputPol == 0 ? "High" : "Low ") + "\t\t\t" + (Toggle == 0 ? "No " : "Yes") + kCrLf;
}

void clsQMXDigIn::Print(PrinterSurface& printer) const {
  std::string row = Data_Print();
  printer.Print(row.substr(0, row.size() - 2), true);
}

std::string clsQMXDigIn::Data_Save() const {
  auto n = [](int v) { return std::to_string(v); };
  std::string s;
  s += kCrLf;
  s += std::string("    Begin Digital Input") + kCrLf;
  s += "        .Index    = " + n(Index) + kCrLf;
  s += "        .Name     = " + MyName + kCrLf;
  s += "        .Toggle   = " + n(Toggle) + kCrLf;
  s += "        .Debounce = " + n(Debounce) + kCrLf;
  s += "        .InputPol = " + n(InputPol) + kCrLf;
  s += "        .Enable   = " + n(Enable) + kCrLf;
  s += "        .InputType          = " + n(InputType) + kCrLf;
  s += "        .PulseTimeout       = " + n(PulseTimeOut) + kCrLf;
  s += "        .PulsesPerRev       = " + n(PulsesPerRev) + kCrLf;
  s += "        .RPMCallibrationMin = " + n(RPMCallibrationMin) + kCrLf;
  s += "        .RPMCallibrationMax = " + n(RPMCallibrationMax) + kCrLf;
  s += "        .RPMLimitMin        = " + n(RPMLimitMin) + kCrLf;
  s += "        .RPMLimitMax        = " + n(RPMLimitMax) + kCrLf;
  s += std::string("    End Digital Input") + kCrLf;
  return s;
}

void clsQMXDigIn::Data_Load(const std::string& key, const std::string& value) {
  // The name as its dialog's name box shows it.
  if (key == ".Name") {
    MyName = SectionValue::CutName(value, clsQMXDigIn::kNameLength);
    return;
  }
  int16_t* field = nullptr;
  if (key == ".Toggle") field = &Toggle;
  else if (key == ".Debounce") field = &Debounce;
  else if (key == ".InputPol") field = &InputPol;
  else if (key == ".Enable") field = &Enable;
  else if (key == ".InputType") field = &InputType;
  else if (key == ".PulseTimeout") field = &PulseTimeOut;
  else if (key == ".PulsesPerRev") field = &PulsesPerRev;
  else if (key == ".RPMCallibrationMin") field = &RPMCallibrationMin;
  else if (key == ".RPMCallibrationMax") field = &RPMCallibrationMax;
  else if (key == ".RPMLimitMin") field = &RPMLimitMin;
  else if (key == ".RPMLimitMax") field = &RPMLimitMax;
  if (!field) return;
  // Values that reach the controller as words (the debounce in tenths in a
  // ten-bit field, the pulse settings of the master's first inputs) must
  // fit them: an edited file's value beyond them is refused, rather than
  // cut or wrapped where the user cannot see it.
  int32_t least = -32768;
  int32_t most = 32767;
  if (field == &Debounce) least = 0, most = MaxDebounce;
  else if (field == &PulseTimeOut) least = 0, most = 65535 / 10;
  else if (field == &PulsesPerRev || field == &RPMCallibrationMin || field == &RPMCallibrationMax ||
           field == &RPMLimitMin || field == &RPMLimitMax)
    least = 0;
  *field = static_cast<int16_t>(SectionValue::Whole(key, value, least, most));
}

void clsQMXDigIn::Data_Load(const clsLine& Line) { Data_Load(Line.LeftStr(), Line.RightStr()); }

}  // namespace qmx
