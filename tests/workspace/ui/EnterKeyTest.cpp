// Enter presses the button that has the focus: Cancel cancels, Calculate
// calculates; only where the focus is in a box does Enter press the
// window's default button, which is then the one drawn as the default.
// Escape cancels wherever the focus is. The keys are typed into the window
// that has the keyboard, as a user types them, in the dialogs of the
// master's analog input 1 (the analog input dialog and its Gain / Offset
// Calculator).
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <string>
#include <vector>

#include "WindowTable.h"
#include "base/forms/Form.h"
#include "base/ui/FormView.h"

namespace qmx {
namespace {

using test::Row;
using test::TypeKey;

class EnterKey : public test::WindowOpening {
 protected:
  void SetUp() override {
    WindowOpening::SetUp();
    // A message box (the calculator's, say) would wait for a click that
    // never comes: it is answered and counted as a fault.
    test::WhenModal<QMessageBox>(&watch_, [this](QMessageBox* box) {
      told_ = box->text().toStdString();
      box->done(QMessageBox::Ok);
    });
  }

  clsQMXAnaIn& Input() { return Module<frmObjQMX10>("QMX710")->AnaIn(0); }

  // The control of a window, by its form's name.
  static QWidget* Control(QWidget* window, const char* name) {
    QWidget* w = window ? ui::FormView::FindControl(window, name, -1) : nullptr;
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  // Puts the text cursor into a box with a click, and types a new text over
  // its old one.
  static void TypeInto(QWidget* box, const QString& text) {
    auto* spin = qobject_cast<QAbstractSpinBox*>(box);
    QLineEdit* line = spin ? spin->findChild<QLineEdit*>() : qobject_cast<QLineEdit*>(box);
    ASSERT_NE(line, nullptr);
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(4, line->height() / 2));
    ASSERT_TRUE(TypeKey(Qt::Key_End));
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(TypeKey(Qt::Key_Backspace));
    for (QChar c : text) {
      QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
      QApplication::processEvents();
    }
  }

  // Presses Tab until the focus is on a control (at most once round).
  static ::testing::AssertionResult TabTo(QWidget* target) {
    for (int i = 0; i < 80 && QApplication::focusWidget() != target; ++i)
      if (auto typed = TypeKey(Qt::Key_Tab); !typed) return typed;
    if (QApplication::focusWidget() == target) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "Tab never reached " << target->objectName().toStdString();
  }

  // The Gain box of the analog input dialog, as it shows.
  static std::string GainShown(QWidget* dialog) {
    auto* box = qobject_cast<QAbstractSpinBox*>(Control(dialog, "txtGain"));
    return box ? box->text().toStdString() : "";
  }

  QObject watch_;
  std::string told_;
};

TEST_F(EnterKey, EnterOnTheCalculatorsCancelKeepsTheGain) {
  QWidget* calc = OpenActive(Row("GainOffsetCalculator"));
  ASSERT_NE(calc, nullptr);
  QWidget* dialog = platform.WindowOf(Module<frmObjQMX10>("QMX710")->AnaInputDialog());
  const std::string gain = GainShown(dialog);
  ASSERT_FALSE(gain.empty());
  QWidget* offset = Control(calc, "txtOffset");
  QTest::mouseClick(offset, Qt::LeftButton, {}, QPoint(4, offset->height() / 2));
  ASSERT_EQ(QApplication::focusWidget(), offset);
  ASSERT_TRUE(TypeKey(Qt::Key_Tab));
  ASSERT_EQ(QApplication::focusWidget(), Control(calc, "cmdCancel"));
  ASSERT_TRUE(TypeKey(Qt::Key_Return));
  EXPECT_FALSE(calc->isVisible()) << "Cancel did not close the calculator";
  EXPECT_EQ(GainShown(dialog), gain);
  EXPECT_EQ(told_, "");
}

TEST_F(EnterKey, EnterOnCalculateCalculatesAndStaysOpen) {
  QWidget* calc = OpenActive(Row("GainOffsetCalculator"));
  ASSERT_NE(calc, nullptr);
  QWidget* dialog = platform.WindowOf(Module<frmObjQMX10>("QMX710")->AnaInputDialog());
  const std::string gain = GainShown(dialog);
  auto* calcGain = qobject_cast<QLineEdit*>(Control(calc, "txtGain"));
  ASSERT_NE(calcGain, nullptr);
  ASSERT_EQ(calcGain->text(), "0");
  // A range and two calibration points to calculate from.
  QTest::mouseClick(Control(calc, "optUpTo5V"), Qt::LeftButton, {}, QPoint(6, 6));
  TypeInto(Control(calc, "txtHEIn"), "4");
  TypeInto(Control(calc, "txtHEEngUnits"), "100");
  TypeInto(Control(calc, "txtLEIn"), "1");
  TypeInto(Control(calc, "txtLEEngUnits"), "0");
  ASSERT_TRUE(TypeKey(Qt::Key_Tab));
  ASSERT_EQ(QApplication::focusWidget(), Control(calc, "cmdCalculate"));
  ASSERT_TRUE(TypeKey(Qt::Key_Enter, Qt::KeypadModifier));
  EXPECT_TRUE(calc->isVisible()) << "Enter on Calculate closed the calculator";
  EXPECT_NE(calcGain->text(), "0") << "nothing was calculated";
  EXPECT_EQ(QApplication::focusWidget(), Control(calc, "cmdCalculate"));
  EXPECT_EQ(GainShown(dialog), gain);
  EXPECT_EQ(told_, "");
}

// Gain typed into the analog input dialog, then the keys of a case: what
// the input holds after the dialog closed.
struct DialogKeys {
  const char* name;
  const char* focus;  // the control Tab takes the focus to, "" for none
  Qt::Key key;
  bool stored;
};

void PrintTo(const DialogKeys& c, std::ostream* os) { *os << c.name; }

class AnalogDialogKeys : public EnterKey, public ::testing::WithParamInterface<DialogKeys> {};

TEST_P(AnalogDialogKeys, TypedGainIsStoredOnlyByOk) {
  const DialogKeys& c = GetParam();
  QWidget* dialog = OpenActive(Row("AnalogInput"));
  ASSERT_NE(dialog, nullptr);
  const double before = Input().Gain;
  ASSERT_NE(before, 2.5);
  TypeInto(Control(dialog, "txtGain"), "2.5");
  if (*c.focus) {
    ASSERT_TRUE(TabTo(Control(dialog, c.focus)));
  }
  ASSERT_TRUE(TypeKey(c.key));
  EXPECT_FALSE(dialog->isVisible()) << "the dialog stayed open";
  EXPECT_EQ(Input().Gain, c.stored ? 2.5 : before);
  EXPECT_EQ(told_, "");
}

const DialogKeys kDialogKeys[] = {
    {"EnterInTheBoxPressesOk", "", Qt::Key_Return, true},
    {"EnterOnOkPressesOk", "cmdAccept", Qt::Key_Return, true},
    {"EnterOnCancelCancels", "cmdCancel", Qt::Key_Return, false},
    {"EnterOnACheckBoxPressesOk", "chkInvertOutput", Qt::Key_Return, true},
    {"EscapeInTheBoxCancels", "", Qt::Key_Escape, false},
    {"EscapeOnOkCancels", "cmdAccept", Qt::Key_Escape, false},
};

INSTANTIATE_TEST_SUITE_P(Keys, AnalogDialogKeys, ::testing::ValuesIn(kDialogKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// The default button is drawn as the default while the focus is in a box;
// with the focus on Cancel, Cancel is the button Enter presses and OK no
// longer looks it.
TEST_F(EnterKey, TheButtonEnterPressesIsDrawnAsTheDefault) {
  QWidget* dialog = OpenActive(Row("AnalogInput"));
  ASSERT_NE(dialog, nullptr);
  auto* ok = qobject_cast<QPushButton*>(Control(dialog, "cmdAccept"));
  auto* cancel = qobject_cast<QPushButton*>(Control(dialog, "cmdCancel"));
  ASSERT_TRUE(ok && cancel);
  TypeInto(Control(dialog, "txtGain"), "");
  const QImage okInBox = ok->grab().toImage();
  const QImage cancelInBox = cancel->grab().toImage();
  ASSERT_TRUE(TabTo(cancel));
  const QImage okOnCancel = ok->grab().toImage();
  const QImage cancelOnCancel = cancel->grab().toImage();
  EXPECT_NE(okOnCancel, okInBox) << "OK still looks the default with the focus on Cancel";
  EXPECT_NE(cancelOnCancel, cancelInBox);
  // Back in the box, OK is the default again.
  TypeInto(Control(dialog, "txtGain"), "");
  EXPECT_EQ(ok->grab().toImage(), okInBox);
  EXPECT_EQ(cancel->grab().toImage(), cancelInBox);
  QTest::mouseClick(cancel, Qt::LeftButton);
}

// A dialog closed from the keyboard (Escape, or Enter on its cancel
// button, which then holds the window's focus) and opened again: only the
// button Enter presses is the default, from the moment the window is drawn
// (a window manager draws a window before it gives it the keyboard), and
// every button looks on the screen as it did when the dialog first opened,
// none of them kept drawn as the default from the last closing.
struct ReopenCase {
  const char* window;  // its row of the window table
  const char* close;   // "Escape", or "EnterOnCancel"
};

void PrintTo(const ReopenCase& c, std::ostream* os) { *os << c.window << "_" << c.close; }

// The buttons of a window that are its default, by name.
std::string Defaults(QWidget* window) {
  std::string names;
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (b->isVisible() && b->isDefault()) names += (names.empty() ? "" : " ") + b->objectName().toStdString();
  return names;
}

// The default buttons of a window as it becomes active, before the
// keyboard reaches it.
class DefaultsOnActivation : public QObject {
 public:
  std::vector<std::string> seen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) seen.push_back(Defaults(static_cast<QWidget*>(watched)));
    return QObject::eventFilter(watched, event);
  }
};

class ReopenedDefault : public EnterKey, public ::testing::WithParamInterface<ReopenCase> {
 protected:
  // What the window shows on the screen inside a button, as last drawn (not
  // drawn afresh, as QWidget::grab would).
  static QImage OnScreen(QWidget* window, QWidget* button) {
    const QRect r(button->mapTo(window, QPoint(0, 0)), button->size());
    return window->screen()->grabWindow(window->winId(), r.x(), r.y(), r.width(), r.height()).toImage();
  }
  static std::vector<QPushButton*> Buttons(QWidget* window) {
    std::vector<QPushButton*> shown;
    for (QPushButton* b : window->findChildren<QPushButton*>())
      if (b->isVisible()) shown.push_back(b);
    return shown;
  }
};

TEST_P(ReopenedDefault, OnlyTheButtonEnterPressesIsDrawnAsTheDefault) {
  const ReopenCase& c = GetParam();
  QWidget* window = OpenActive(Row(c.window));
  ASSERT_NE(window, nullptr);
  auto* view = window->findChild<ui::FormView*>();
  ASSERT_TRUE(view && view->form());
  const qmx::Control* ok = view->form()->KeyButton(false);
  const qmx::Control* cancel = view->form()->KeyButton(true);
  // Find has no cancel button: its Exit closes it.
  QWidget* closer = Control(window, cancel ? cancel->Name().c_str() : "Exit");
  ASSERT_NE(closer, nullptr);
  const std::string expected = ok ? ok->Name() : "";
  EXPECT_EQ(Defaults(window), expected) << "as it first opened";
  std::vector<QImage> first;
  for (QPushButton* b : Buttons(window)) first.push_back(OnScreen(window, b));

  if (std::string(c.close) == "Escape") {
    ASSERT_TRUE(TypeKey(Qt::Key_Escape));
  } else {
    ASSERT_TRUE(TabTo(closer));
    EXPECT_EQ(Defaults(window), closer->objectName().toStdString()) << "Enter presses the focused button";
    ASSERT_TRUE(TypeKey(Qt::Key_Return));
  }
  ASSERT_TRUE(QTest::qWaitFor([window] { return !window->isVisible(); }, 3000)) << "it did not close";

  DefaultsOnActivation activation;
  window->installEventFilter(&activation);
  QWidget* again = OpenActive(Row(c.window));
  ASSERT_EQ(again, window);
  QApplication::processEvents();
  window->removeEventFilter(&activation);
  EXPECT_NE(QApplication::focusWidget(), closer);
  ASSERT_FALSE(activation.seen.empty());
  EXPECT_EQ(activation.seen.front(), expected) << "opened again, before it had the keyboard";
  EXPECT_EQ(Defaults(window), expected) << "opened again";
  const std::vector<QPushButton*> buttons = Buttons(window);
  ASSERT_EQ(buttons.size(), first.size());
  for (std::size_t i = 0; i < buttons.size(); ++i)
    EXPECT_EQ(OnScreen(window, buttons[i]), first[i])
        << buttons[i]->objectName().toStdString() << " does not look as it did at the first opening";
  EXPECT_EQ(told_, "");
}

const ReopenCase kReopenCases[] = {
    {"DigitalInput", "Escape"},     {"DigitalInput", "EnterOnCancel"},
    {"AnalogInput", "Escape"},      {"AnalogInput", "EnterOnCancel"},
    {"UniversalInput", "Escape"},   {"UniversalInput", "EnterOnCancel"},
    {"OutputGroup", "Escape"},      {"OutputGroup", "EnterOnCancel"},
    {"TransferFunction", "Escape"}, {"TransferFunction", "EnterOnCancel"},
    {"GainOffsetCalculator", "Escape"}, {"GainOffsetCalculator", "EnterOnCancel"},
    {"Find", "EnterOnCancel"},
};

INSTANTIATE_TEST_SUITE_P(Windows, ReopenedDefault, ::testing::ValuesIn(kReopenCases),
                         [](const auto& info) {
                           return std::string(info.param.window) + "_" + info.param.close;
                         });

}  // namespace
}  // namespace qmx
