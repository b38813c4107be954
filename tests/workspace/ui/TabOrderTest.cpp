// Tab walks every form the tool opens as its layout reads: rendered in its
// window in each project type, the form is walked with real Tab keys from
// its first field around to it again (from the tab strip above that field,
// where there is one). The walk must
// - go down a column: of two fields that stand one above the other (their
//   widths overlap), the upper one comes first;
// - end with the form's buttons: once the walk reaches the form's OK
//   (default) or Cancel button, only buttons follow;
// and the three dialogs named below walk exactly as their layout gives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../forms_check/FormCases.h"
#include "../forms_check/FormTable.h"
#include "base/forms/Form.h"
#include "base/ui/FormView.h"
#include "base/ui/FormWindow.h"
#include "modules/comms/ui/LoggerViews.h"

namespace qmx {
namespace {

using test::FormRow;
using test::Rows;
using test::Tool;

using test::TypeName;
using Case = test::FormCase;

// The windows of the generic renderer: the forms that a window of their
// own (a work area, a diagram, a screen editor) does not replace, and that
// print rather than show (the pinout sheets) are left out.
bool Walked(const FormRow& row) {
  if (row.name.rfind("frmPrintQMX", 0) == 0) return false;
  for (int i = 0; i < kModuleKindCount; ++i)
    if (row.name == KindInfo(static_cast<ModuleKind>(i)).ClassName) return false;
  return row.name != "frmProject";
}

std::vector<Case> Cases() { return test::FormCases(Walked); }

// A field the walk reached: its control and its place in the window.
struct Stop {
  const Control* control;
  QRect place;
};

// Walks Tab from the form's first field until the focus comes back to it.
std::vector<Stop> Walk(Form& form, ui::FormWindow& window) {
  ui::FormView& view = *window.View();
  std::map<const QWidget*, const Control*> owner;
  for (const auto& c : form.Controls())
    if (QWidget* w = view.WidgetFor(c->Name(), c->Index())) owner[w] = c.get();
  auto controlOf = [&](QWidget* w) -> const Control* {
    for (; w; w = w->parentWidget()) {
      auto it = owner.find(w);
      if (it != owner.end()) return it->second;
    }
    return nullptr;
  };
  std::vector<Stop> stops;
  Control* first = form.FirstFocus();
  if (!first) return stops;
  QWidget* start = view.WidgetFor(first->Name(), first->Index());
  if (!start) return stops;
  start->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  const Control* at = controlOf(QApplication::focusWidget());
  for (std::size_t step = 0; at && step <= form.Controls().size(); ++step) {
    if (!stops.empty() && at == stops.front().control) break;
    if (stops.empty() || stops.back().control != at) {
      QWidget* w = view.WidgetFor(at->Name(), at->Index());
      stops.push_back({at, QRect(w->mapTo(&window, QPoint(0, 0)), w->size())});
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    at = controlOf(QApplication::focusWidget());
  }
  return stops;
}

std::vector<std::string> Names(const std::vector<Stop>& stops) {
  std::vector<std::string> names;
  for (const Stop& s : stops) names.push_back(s.control->FullName());
  return names;
}

// Why the walk does not follow the layout, or "".
std::string AgainstLayout(const std::vector<Stop>& stops) {
  std::ostringstream why;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    for (std::size_t j = i + 1; j < stops.size(); ++j) {
      const QRect& a = stops[i].place;
      const QRect& b = stops[j].place;
      const bool column = a.left() <= b.right() && b.left() <= a.right();
      if (column && b.bottom() < a.top())
        why << "\n  " << stops[i].control->FullName() << " comes before "
            << stops[j].control->FullName() << ", which stands above it";
    }
  }
  // The buttons, OK or Cancel among them, close the walk.
  std::size_t firstKey = stops.size();
  for (std::size_t i = 0; i < stops.size(); ++i)
    if (stops[i].control->Default || stops[i].control->Cancel) {
      firstKey = i;
      break;
    }
  for (std::size_t i = firstKey; i < stops.size(); ++i)
    if (stops[i].control->Kind() != ControlKind::CommandButton)
      why << "\n  " << stops[i].control->FullName() << " comes after "
          << stops[firstKey].control->FullName();
  return why.str();
}

class TabOrder : public ::testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() { ui::LoggerViews::Register(); }
};

std::vector<Stop> Shown(Form& form, ui::FormWindow& window) {
  window.show();
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  QApplication::processEvents();
  return Walk(form, window);
}

TEST_P(TabOrder, FollowsTheLayoutAndEndsWithOkAndCancel) {
  const Case& c = GetParam();
  Tool tool(c.type);
  Form& form = c.row.open(tool);
  ui::FormWindow window(form);
  std::vector<Stop> stops = Shown(form, window);
  // Tab goes round: the walk is read from the field that comes first in the
  // form's tab order (the first focus may skip it, as it skips a read-only
  // box), or from a tab strip just before that field.
  auto rank = [&form](const Control* c) {
    std::size_t place = 0;
    while (place < form.Controls().size() && form.Controls()[place].get() != c) ++place;
    return std::make_pair(c->TabIndex, place);
  };
  std::size_t start = 0;
  for (std::size_t i = 1; i < stops.size(); ++i)
    if (rank(stops[i].control) < rank(stops[start].control)) start = i;
  while (start + 1 < stops.size() &&
         stops[(start + stops.size() - 1) % stops.size()].control->Kind() == ControlKind::TabStrip)
    start = (start + stops.size() - 1) % stops.size();
  std::rotate(stops.begin(), stops.begin() + static_cast<long>(start), stops.end());
  std::ostringstream walked;
  for (const std::string& n : Names(stops)) walked << " " << n;
  EXPECT_EQ(AgainstLayout(stops), "") << c.row.name << " in project type " << TypeName(c.type)
                                      << " walks" << walked.str();
}

INSTANTIATE_TEST_SUITE_P(EveryForm, TabOrder, ::testing::ValuesIn(Cases()), test::FormCaseName);

const FormRow& Row(const std::string& name) {
  for (const FormRow& row : Rows())
    if (row.name == name) return row;
  throw std::runtime_error("no form " + name);
}

class TabOrderOf : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ui::LoggerViews::Register(); }
};

// The setup window of a send message in a type-710 project: the left
// column, the right column (its source address box is off until the check
// box is ticked), then the data bytes row by row.
TEST_F(TabOrderOf, J1939MessageSetup) {
  Tool tool(ProjectType::Qmx710);
  frmQMX80Setup& form = test::J1939Setup(tool);
  form.Ctl("cmboControl").SetListIndex(1);
  form.Ctl("txtDataLength").SetValue(2);
  ui::FormWindow window(form);
  EXPECT_EQ(Names(Shown(form, window)),
            (std::vector<std::string>{
                "txtName", "cmboControl", "txtMaxTime", "txtPDUFormat", "txtPDUSpecific", "txtPGN",
                "txtPriority", "txtDataLength", "chkDisable", "chkOnCAN2",
                "chkSpecificSourceAddress", "btnShowDnetInfo", "btnSetDefaultWord",
                "txtDataName(0)", "txtByteDefault(0)", "txtDataName(1)", "txtByteDefault(1)"}));
}

// The digital input dialog of a type-707 master: the name, debounce time
// and the two lists of the left part, the input type and the pulse settings
// of the right part (those in use for the type chosen), then OK and Cancel.
TEST_F(TabOrderOf, DigitalInputDialog) {
  Tool tool(ProjectType::Qmx707);
  Form& form = Row("frmQMX_DigInput").open(tool);
  ui::FormWindow window(form);
  EXPECT_EQ(Names(Shown(form, window)),
            (std::vector<std::string>{"txtName", "DebounceTime", "lstInputPolarity", "lstToggle",
                                      "lstInputSelection", "cmdAccept", "cmdCancel"}));
  form.Ctl("lstInputSelection").SetListIndex(1);  // RPM pulse input
  EXPECT_EQ(Names(Walk(form, window)),
            (std::vector<std::string>{"txtName", "lstInputSelection", "txtPulsesPerRev",
                                      "txtMinRPM", "txtMaxRPM", "txtMinLimit", "txtMaxLimit",
                                      "txtPulseTimeOut", "cmdAccept", "cmdCancel"}));
}

// The extended default data dialog, as a Word and as a Long Word: the
// byte lists from the high byte on the left to the low byte on the right.
TEST_F(TabOrderOf, J1939DefaultExtendedData) {
  Tool tool(ProjectType::Qmx710);
  Form& form = Row("frmQMX80SetupData").open(tool);
  ui::FormWindow window(form);
  EXPECT_EQ(Names(Shown(form, window)),
            (std::vector<std::string>{"cmbSize", "ByteSelection(1)", "ByteSelection(0)",
                                      "defaultValue", "cmdAccept", "cmdCancel"}));
  form.Ctl("cmbSize").SetListIndex(1);
  EXPECT_EQ(Names(Walk(form, window)),
            (std::vector<std::string>{"cmbSize", "ByteSelection(3)", "ByteSelection(2)",
                                      "ByteSelection(1)", "ByteSelection(0)", "defaultValue",
                                      "cmdAccept", "cmdCancel"}));
}

}  // namespace
}  // namespace qmx
