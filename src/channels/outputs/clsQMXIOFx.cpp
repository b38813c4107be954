#include "channels/outputs/clsQMXIOFx.h"

#include <cmath>

#include "channels/outputs/OutputText.h"
#include "channels/outputs/TransferGraph.h"
#include "base/forms/PrinterSurface.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"

namespace qmx {

namespace {
const char* const kCrLf = "\r\n";
const float kNewPoints[8] = {0, 20, 30, 40, 50, 60, 80, 100};

// The printed graph: percent coordinates scaled onto the page, box 100 units
// wide and 50 high before scaling, left edge 100, top edge by slot.
class PrinterGraphCanvas : public TransferGraphCanvas {
 public:
  PrinterGraphCanvas(PrinterSurface& p, double scale, double top) : p_(p), s_(scale), t_(top) {}
  void GraphLine(double x1, double y1, double x2, double y2) override {
    p_.Line(s_ * (100 + x1), s_ * (t_ + (100 - y1) / 2), s_ * (100 + x2), s_ * (t_ + (100 - y2) / 2));
  }

 private:
  PrinterSurface& p_;
  double s_, t_;
};
}  // namespace

clsQMXIOFx::clsQMXIOFx() {
  for (int k = 0; k < 8; ++k) xpoint[k] = ypoint[k] = kNewPoints[k];
}

float clsQMXIOFx::CutToTenth(float v) {
  const double tenths = static_cast<double>(v) * 10.0;
  if (!std::isfinite(tenths)) return v;
  if (static_cast<float>(std::nearbyint(tenths) / 10.0) == v) return v;
  return static_cast<float>(std::floor(tenths) / 10.0);
}

void clsQMXIOFx::Cut_Points() {
  for (int k = 1; k <= 6; ++k) xpoint[k] = CutToTenth(xpoint[k]);
  for (int k = 0; k < 8; ++k) ypoint[k] = CutToTenth(ypoint[k]);
}

std::string clsQMXIOFx::Data_Save() const {
  std::string out;
  auto add = [&](const std::string& line) {
    out += line;
    out += kCrLf;
  };
  add("");
  add("    Begin Input Output Function");
  add("        .Index = " + std::to_string(Index));
  add("        .Name  = " + MyName);
  for (int k = 0; k < 8; ++k)
    add("        .X" + std::to_string(k) + "    = " + outtext::SingleText(xpoint[k]));
  for (int k = 0; k < 8; ++k)
    add("        .Y" + std::to_string(k) + "    = " + outtext::SingleText(ypoint[k]));
  add("    End Input Output Function");
  return out;
}

void clsQMXIOFx::Data_Load(const clsLine& Line) {
  const std::string key = Line.LeftStr();
  if (key == ".Name") {
    // The name as the dialog's name box shows it.
    MyName = SectionValue::BoxName(Line, clsQMXIOFx::kNameLength);
  } else if (key.size() == 3 && (key[1] == 'X' || key[1] == 'Y') && key[0] == '.' &&
             key[2] >= '0' && key[2] <= '7') {
    const float v = SectionValue::Single(Line);
    (key[1] == 'X' ? xpoint : ypoint)[key[2] - '0'] = v;
  }
  Cut_Points();
}

std::string clsQMXIOFx::Mem() {
  MyName = outtext::Trim(MyName);
  std::string m = outtext::Pad(MyName, 16);
  m.reserve(48);
  // A point is stored as its word's low 16 bits (-1 % as -10 in two's
  // complement); one beyond what a word holds (a percentage below -3203 or
  // above 6406) is refused rather than stored as a wrapped word.
  const std::string record = outtext::RecordName("Input output function", Index, MyName);
  static const char* const kX[8] = {".X0", ".X1", ".X2", ".X3", ".X4", ".X5", ".X6", ".X7"};
  static const char* const kY[8] = {".Y0", ".Y1", ".Y2", ".Y3", ".Y4", ".Y5", ".Y6", ".Y7"};
  for (int k = 0; k < 8; ++k) m += outtext::StoredWord(xpoint[k] * 10.23, record, kX[k]);
  for (int k = 0; k < 8; ++k) m += outtext::StoredWord(ypoint[k] * 10.23, record, kY[k]);
  return m;
}

void clsQMXIOFx::CheckMemoryWords() const {
  clsQMXIOFx copy = *this;
  copy.Mem();
}

std::string clsQMXIOFx::Hdr(int32_t& HdrAdr) const {
  std::string out;
  const std::string name = outtext::Trim(MyName);
  const int mtype = static_cast<int>(Owner);
  if (!name.empty() && (mtype == 10 || mtype == 50)) {
    auto add = [&](const std::string& suffix, int64_t addr) {
      out += "Unsigned Int " + name + suffix + outtext::Hex4(addr) + kCrLf;
    };
    add(".In  @", HdrAdr);
    add(".Out @", HdrAdr + 1);
    for (int k = 0; k < 8; ++k) add(".X" + std::to_string(k) + " @", 649 + 24 * Index + k);
    for (int k = 0; k < 8; ++k) add(".Y" + std::to_string(k) + " @", 657 + 24 * Index + k);
  }
  HdrAdr += 2;
  return out;
}

bool clsQMXIOFx::UnCodeMem(const std::string& InMem) {
  const int start = outtext::ReadMemWord(1, InMem) + 637 + 24 * Index;
  if (start < 0 || InMem.size() < static_cast<size_t>(2 * (start + 24))) return false;
  auto w = [&](int k) { return outtext::CharsToWord(2 * (start + k) + 1, InMem); };
  MyName = outtext::Trim(InMem.substr(2 * start, 16));
  // Every decoded value is held as the single its saved text reads back as,
  // so that the import shows what the saved project opens with.
  for (int k = 1; k <= 6; ++k) xpoint[k] = TextConv::StoredSingle(w(8 + k) / 10.23);
  for (int k = 0; k < 8; ++k) ypoint[k] = TextConv::StoredSingle(w(16 + k) / 10.23);
  return true;
}

std::string clsQMXIOFx::Data_Print(PrinterSurface& printer) const {
  auto item = [&](int k) {
    std::string s = std::to_string(k) + ". (" + outtext::SingleText(xpoint[k - 1]) + ", " +
                    outtext::SingleText(ypoint[k - 1]) + ")";
    s.resize(15, ' ');
    return s;
  };
  std::string text = std::to_string(Index + 1) + ": " + MyName + kCrLf;
  for (int k = 1; k <= 7; k += 2) text += item(k) + "\t" + item(k + 1) + kCrLf;

  // One printed line per text line; the text's last line break ends in an
  // empty line after the last pair.
  printer.CurrentX = 0;
  size_t from = 0;
  for (;;) {
    size_t at = text.find(kCrLf, from);
    if (at == std::string::npos) {
      printer.Print(text.substr(from));
      break;
    }
    printer.Print(text.substr(from, at - from));
    from = at + 2;
  }
  return text + kCrLf;
}

void clsQMXIOFx::PrintDrawGraph(PrinterSurface& printer, int16_t Offset) const {
  const double scale = static_cast<double>(outtext::RoundEven(printer.ScaleHeight() / 600.0));
  const int16_t top = static_cast<int16_t>(30 + 55 * Offset);
  printer.DrawWidth = 2;
  PrinterGraphCanvas canvas(printer, scale, top);
  double xs[8], ys[8];
  for (int k = 0; k < 8; ++k) {
    xs[k] = xpoint[k];
    ys[k] = ypoint[k];
  }
  TransferGraph::DrawCurve(canvas, xs, ys, 8);
  TransferGraph::DrawFrame(canvas);
}

}  // namespace qmx
