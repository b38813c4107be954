#include "modules/expansion/frmPrintQMX21.h"

#include <array>

namespace qmx {

namespace {

// "Dig1" to "Dig40": the sheet holds the texts its pins point at.
const std::array<std::string, frmPrintQMX21::kInputs>& funcTexts() {
  static const auto texts = [] {
    std::array<std::string, frmPrintQMX21::kInputs> t;
    for (int i = 0; i < frmPrintQMX21::kInputs; ++i) t[i] = "Dig" + std::to_string(i + 1);
    return t;
  }();
  return texts;
}

// The pins of a connector in pin order (A1, A2, A3, B1, ...; no letter I).
std::vector<std::string> pinNames(const char* letters) {
  std::vector<std::string> names;
  for (const char* l = letters; *l; ++l)
    for (int row = 1; row <= 3; ++row) names.push_back(std::string(1, *l) + std::to_string(row));
  return names;
}

constexpr int kTitleLeft = 7680;
constexpr int kTitleRight = 9840;      // the pin tables' right edge
constexpr double kNarrowTitlePoints = 9;

}  // namespace

frmPrintQMX21::frmPrintQMX21(const std::string& programName)
    : ConnectorSheet("frmPrintQMX21", 9975, 8595) {
  AddCommon(120, 1080, "Program Name:", kTitleLeft, 120);
  // The title stands further right than on the other sheets: in a size that
  // ends "QMX-22 Connector Pinouts" by the pin tables' right edge, inside
  // the page.
  Control& title = Ctl("Label1", 94);
  title.Width = kTitleRight - kTitleLeft;
  title.FontSize = kNarrowTitlePoints;
  AddTwoConnectorFaces();

  static const std::vector<std::string> p1Names = pinNames("ABCDEFGHJK");
  static const std::vector<std::string> p2Names = pinNames("ABCDEF");
  const auto& func = funcTexts();
  std::vector<Pin> p1 = {{"A1", "Gnd", "Ground", "", -1},
                         {"A2", "Gnd", "Ground", "", -1},
                         {"A3", "Gnd", "Ground", "", -1},
                         {"B1", "Gnd", "Ground", "", -1},
                         {"B2", "+Pwr", "Power In", "", -1}};
  int input = 0;
  for (std::size_t k = p1.size(); k < p1Names.size(); ++k, ++input)
    p1.push_back({p1Names[k].c_str(), func[input].c_str(), "", "lblDig", input});
  AddTable("30 PIN Metri-Pak (P1)", 2880, 6000, p1, 10);

  std::vector<Pin> p2;
  for (std::size_t k = 0; input < kInputs; ++k, ++input)
    p2.push_back({p2Names[k].c_str(), func[input].c_str(), "", "lblDig", input});
  p2.push_back({"F1", "RXD", "Recieve Data", "", -1});
  p2.push_back({"F2", "TXD", "Transmit Data", "", -1});
  p2.push_back({"F3", "Gnd", "Ground", "", -1});
  AddTable("18 PIN Metri-Pak (P2)", 6360, 8520, p2, 6);

  for (int i = 0; i < kInputs; ++i) Ctl("lblDig", i).Caption = "DigName";
  Ctl("lblProgramName").Caption = programName;
  SetType(21);
}

void frmPrintQMX21::SetType(int16_t Value) {
  const std::string model = Value == 21 ? "QMX-21" : "QMX-22";
  Ctl("Label7").Caption = "front of the " + model;
  Ctl("Label1", 94).Caption = model + " Connector Pinouts";
}

void frmPrintQMX21::SetName(int16_t Index, const std::string& Value) {
  if (Index < 0 || Index >= kInputs) return;
  Ctl("lblDig", Index).Caption = Value;
}

}  // namespace qmx
