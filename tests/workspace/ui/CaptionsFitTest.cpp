// Every form the tool creates, rendered offscreen in each project type as
// the tool renders it, shows its captions whole: the caption of a label,
// check box, option button or command button fits the widget's contents
// (measured with the widget's own font), every item of a list box fits the
// list's text area and every item of a combo box the box's field, a
// numeric box shows its value and the ends of its range whole, a list
// that could hold all its items shows them all, and every control lies
// inside its form or its container. The forms are shown, so that every
// widget has laid out its parts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "../forms_check/FormCases.h"
#include "../forms_check/FormTable.h"
#include "base/ui/FormView.h"
#include "base/ui/NumEditBox.h"
#include "base/ui/TextCodec.h"
#include "channels/outputs/ui/OutputViews.h"
#include "logic/ui/LogicViews.h"
#include "modules/comms/ui/LoggerViews.h"
#include "modules/expansion/ui/ExpansionViews.h"
#include "modules/textdisplays/ui/TextDisplayViews.h"
#include "workspace/ui/frmProjectView.h"

namespace qmx {
namespace {

using test::FormRow;
using test::Rows;
using test::Tool;

using test::TypeName;
using Case = test::FormCase;

std::vector<Case> Cases() {
  // The pinout sheets are never shown: they print through the printer
  // surface with the printer's fonts.
  return test::FormCases([](const FormRow& row) { return row.name.rfind("frmPrintQMX", 0) != 0; });
}

// The text a button shows: "&&" is an ampersand, a single "&" marks the
// access key and takes no room.
QString Shown(const QString& caption) {
  QString out;
  for (int i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

std::string Text(const QRect& r) {
  std::ostringstream s;
  s << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
  return s.str();
}

// Why a widget's caption does not fit it, or "" when it does.
std::string CaptionCut(QWidget& w) {
  const QRect box = w.contentsRect();
  const QFontMetrics fm(w.font());
  std::ostringstream why;
  if (auto* l = qobject_cast<QLabel*>(&w)) {
    if (l->text().isEmpty()) return "";
    const int flags = (l->wordWrap() ? Qt::TextWordWrap : 0) | Qt::AlignLeft | Qt::AlignTop;
    QRect need = fm.boundingRect(QRect(0, 0, box.width(), 100000), flags, l->text());
    // Its lines, the last one down to its baseline: descenders may touch
    // the edge.
    const int lines = std::max(1, (need.height() + fm.lineSpacing() / 2) / fm.lineSpacing());
    const int height = (lines - 1) * fm.lineSpacing() + fm.ascent();
    if (need.width() > box.width() || height > box.height())
      why << "needs " << need.width() << "x" << height << ", has " << box.width() << "x"
          << box.height();
  } else if (auto* b = qobject_cast<QAbstractButton*>(&w)) {
    const QString text = Shown(b->text());
    if (text.isEmpty()) return "";
    int room = box.width();
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
      const bool check = qobject_cast<QCheckBox*>(b) != nullptr;
      QStyleOptionButton opt;
      opt.initFrom(b);
      room -= b->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth
                                            : QStyle::PM_ExclusiveIndicatorWidth,
                                      &opt, b) +
              b->style()->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing
                                            : QStyle::PM_RadioButtonLabelSpacing,
                                      &opt, b);
    } else {
      room -= 4;  // the button's frame
    }
    QRect need = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text);
    const int lines = static_cast<int>(text.count('\n')) + 1;
    const int height = (lines - 1) * fm.lineSpacing() + fm.ascent();
    if (need.width() > room || height > box.height())
      why << "needs " << need.width() << "x" << height << ", has " << room << "x" << box.height();
  }
  return why.str();
}

// Why items of a list box or a combo box do not show whole, or "".
std::string ItemsCut(QWidget& w) {
  std::ostringstream why;
  QStyle& style = *w.style();
  const QFontMetrics fm(w.font());
  auto check = [&](const QString& item, int room) {
    const int need = fm.horizontalAdvance(item);
    if (need > room)
      why << " \"" << item.toStdString() << "\" needs " << need << ", has " << room << ";";
  };
  if (auto* l = qobject_cast<QListWidget*>(&w)) {
    if (l->count() == 0) return "";
    const QRect area = l->contentsRect();
    int height = 0;
    for (int i = 0; i < l->count(); ++i) height += l->sizeHintForRow(i);
    const bool scrolls = height > area.height();
    // An item's text stands inside a margin on either side of its row.
    const int margin = 2 * (style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1);
    const int room = area.width() - margin -
                     (scrolls ? style.pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, l) : 0);
    for (int i = 0; i < l->count(); ++i) check(l->item(i)->text(), room);
    // A list drawn to hold its items in rows of the designs' 195 twips
    // (13 pixels) shows them all, without scrolling.
    if (scrolls && l->count() * 13 <= area.height())
      why << " its " << l->count() << " items need " << height << " of its " << area.height()
          << " high area;";
  } else if (auto* b = qobject_cast<QComboBox*>(&w)) {
    QStyleOptionComboBox opt;
    opt.initFrom(b);
    opt.editable = b->isEditable();
    opt.frame = b->hasFrame();
    opt.rect = b->rect();
    opt.subControls = QStyle::SC_All;
    const QRect field = style.subControlRect(QStyle::CC_ComboBox, &opt,
                                             QStyle::SC_ComboBoxEditField, b);
    // Any item may be the one the closed box shows.
    for (int i = 0; i < b->count(); ++i) check(b->itemText(i), field.width() - 4);
  }
  return why.str();
}

// The kinds a user reads or fills in; pictures, lines and custom areas may
// reach past the edge as the form's design draws them.
bool Boxed(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::TextBox:
    case ControlKind::NameBox:
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::NumEdit:
      return true;
    default:
      return false;
  }
}

class CaptionsFit : public ::testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() {
    ui::frmProjectView::Register();
    ui::OutputViews::Register();
    ui::LogicViews::Register();
    ui::LoggerViews::Register();
    ui::ExpansionViews::Register();
    ui::TextDisplayViews::Register();
  }
};

TEST_P(CaptionsFit, EveryCaptionWholeAndEveryControlInsideItsForm) {
  const Case& c = GetParam();
  Tool tool(c.type);
  Form& form = c.row.open(tool);
  ui::FormView view(form);
  view.Refresh();
  // Shown, as the user sees it: a widget lays out its parts (the text field
  // of a number box beside its arrows) only once it is shown.
  view.resize(view.DesignSize());
  view.show();
  QApplication::processEvents();
  if (const char* dir = std::getenv("QMX_SCREENSHOT_DIR")) {
    view.grab().save(QDir(dir).filePath(QString::fromStdString(c.row.name + "_" + TypeName(c.type)) +
                                        ".png"));
  }
  // The window's client area: the form's design size, grown by the view to
  // hold its controls.
  const QSize client = view.DesignSize();
  std::ostringstream faults;
  for (const auto& control : form.Controls()) {
    QWidget* w = view.WidgetFor(control->Name(), control->Index());
    if (!w || !w->isVisibleTo(&view)) continue;
    const std::string name = control->FullName();
    QWidget* parent = w->parentWidget();
    const QRect area = parent == &view ? QRect(QPoint(0, 0), client) : parent->rect();
    // A control placed wholly above or left of its container is hidden
    // there on purpose.
    const bool parked = w->geometry().bottom() < 0 || w->geometry().right() < 0;
    if (Boxed(control->Kind()) && !parked && !area.contains(w->geometry()))
      faults << "\n  " << name << " lies outside its " << (parent == &view ? "form" : "container")
             << ": " << Text(w->geometry()) << " in " << Text(area);
    switch (control->Kind()) {
      case ControlKind::Label:
      case ControlKind::CheckBox:
      case ControlKind::OptionButton:
      case ControlKind::CommandButton: {
        std::string cut = CaptionCut(*w);
        if (!cut.empty())
          faults << "\n  " << name << " \"" << control->Caption << "\" is cut: " << cut;
        break;
      }
      case ControlKind::ListBox:
      case ControlKind::ComboBox: {
        std::string cut = ItemsCut(*w);
        if (!cut.empty()) faults << "\n  " << name << " items are cut:" << cut;
        break;
      }
      case ControlKind::NumEdit:
        // A numeric box shows its value and unit whole, and so any value
        // of its range: the lowest and the highest with their unit.
        if (auto* le = w->findChild<QLineEdit*>()) {
          QStringList shown{le->text()};
          // A box open to any number (a gain, an offset) shows what it holds.
          if (auto* box = qobject_cast<ui::NumEditBox*>(w))
            for (double v : {box->Lowest(), box->Highest()})
              if (std::abs(v) < 1e10) shown << box->TextFor(v);
          const int room = le->contentsRect().width() - 4;
          for (const QString& text : shown) {
            const int need = QFontMetrics(le->font()).horizontalAdvance(text);
            if (need > room)
              faults << "\n  " << name << " \"" << text.toStdString() << "\" is cut: needs "
                     << need << ", has " << room;
          }
        }
        break;
      default:
        break;
    }
  }
  EXPECT_EQ(faults.str(), "") << c.row.name << " in project type " << TypeName(c.type);
}

INSTANTIATE_TEST_SUITE_P(EveryForm, CaptionsFit, ::testing::ValuesIn(Cases()), test::FormCaseName);

}  // namespace
}  // namespace qmx
