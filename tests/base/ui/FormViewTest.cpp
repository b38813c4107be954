/*
 * Tests how FormView and the Qt platform turn a Form model into Qt widgets and keep the two in
 * step. Each test builds a Form, often the shared Sample with one control of each kind, and
 * registers named handlers with On. It then creates a FormView, FormWindow or shown form and
 * drives it with clicks, key and mouse events or model changes. Finally it checks the widgets, the
 * model and a log of handler calls. Geometry in the model is in twips and appears in widgets at 15
 * twips per pixel.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <set>

#include "base/forms/Form.h"
#include "base/ui/ControlWidget.h"
#include "base/ui/FormView.h"
#include "base/ui/NumEditBox.h"
#include "base/ui/FormWindow.h"
#include "base/ui/QtPlatform.h"
#include "base/ui/ShapeWidget.h"
#include "base/ui/SlideWidget.h"
#include "base/ui/ViewRegistry.h"

using namespace qmx;
using namespace qmx::ui;

namespace {

// Sends a press and a release for each character straight to the widget. A newline becomes
// Qt::Key_Return with "\r" as the press text, so line edits see an Enter key.
void typeText(QWidget* w, const QString& text) {
  for (QChar ch : text) {
    // Qt key codes for letters equal their upper-case code, so 'a' and 'A' both give 65.
    int key = ch == QChar(10) ? int(Qt::Key_Return) : int(ch.toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, ch == '\n' ? QString("\r") : QString(ch));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &release);
  }
}

// Returns null when FormView::FindControl finds nothing or when the widget is not a T. A non-null
// check therefore proves both that the control exists and that it has the expected widget kind.
template <class T>
T* find(QWidget& root, const char* name, int index = -1) {
  QWidget* w = FormView::FindControl(&root, name, index);
  return qobject_cast<T*>(w);
}

// A custom widget that shows the control's caption in its own way.
class Badge : public QLabel, public ControlWidget {
 public:
  explicit Badge(QWidget* parent) : QLabel(parent) {}
  void Refresh(Control& c) override { setText("[" + QString::fromStdString(c.Caption) + "]"); }
};

// Form with one control of most kinds, placed in twips, plus nested option, tab and menu children;
// each test builds its own fresh copy.
struct Sample {
  Form form{"frmSample"};
  Sample() {
    form.Width = 9000;
    form.Height = 6000;
    auto& l = form.Add(ControlKind::Label, "lblName");
    // At 15 twips per pixel this label lands at QRect(100, 20, 100, 20).
    l.Left = 1500;
    l.Top = 300;
    l.Width = 1500;
    l.Height = 300;
    l.Caption = "Name";
    auto& t = form.Add(ControlKind::TextBox, "txtName");
    t.Left = 3000;
    t.Top = 300;
    t.Width = 2400;
    t.Height = 300;
    auto& m = form.Add(ControlKind::TextBox, "txtCode");
    m.MultiLine = true;
    m.Left = 3000;
    m.Top = 900;
    m.Width = 2400;
    m.Height = 900;
    auto& b = form.Add(ControlKind::CommandButton, "cmdOK");
    b.Caption = "OK";
    b.Left = 6000;
    b.Top = 300;
    b.Width = 1200;
    b.Height = 375;
    form.Add(ControlKind::CheckBox, "chkOn").Caption = "On";
    auto& fr = form.Add(ControlKind::Frame, "fraKind");
    fr.Caption = "Kind";
    fr.Left = 300;
    fr.Top = 2100;
    fr.Width = 3000;
    fr.Height = 1500;
    // Option array fraKind: indices 0 and 1 at Top 300 and 700, i.e. 20 and 46.67 → 47 pixels
    // inside the frame.
    for (int i = 0; i < 2; ++i) {
      auto& o = form.Add(ControlKind::OptionButton, "optKind", i);
      o.Caption = i == 0 ? "Low" : "High";
      o.Container = "fraKind";
      o.Left = 150;
      o.Top = 300 + 400 * i;
      o.Width = 1500;
      o.Height = 300;
    }
    auto& cb = form.Add(ControlKind::ComboBox, "cboType");
    // With this style the view builds a QComboBox that is not editable.
    cb.Style = 2;
    cb.AddItem("A");
    cb.AddItem("B");
    auto& lst = form.Add(ControlKind::ListBox, "lstItems");
    lst.AddItem("one");
    lst.AddItem("two");
    auto& n = form.Add(ControlKind::NumEdit, "numGain");
    n.Min = 0;
    n.Max = 10;
    n.Digits = 2;
    // With Digits 2 the spin box shows this as "2.50".
    n.SetValue(2.5);
    auto& s = form.Add(ControlKind::Slide, "sldIn");
    s.Pointers = {10, 50};
    auto& tab = form.Add(ControlKind::TabStrip, "tabPages");
    tab.Tabs = {"First", "Second"};
    tab.Left = 4000;
    tab.Top = 2100;
    tab.Width = 4000;
    tab.Height = 2000;
    auto& inTab = form.Add(ControlKind::Label, "lblOnTab");
    inTab.Container = "tabPages";
    inTab.Left = 150;
    inTab.Top = 600;
    inTab.Width = 1500;
    inTab.Height = 300;
    form.Add(ControlKind::ProgressBar, "prgDone").SetValue(40);
    form.Add(ControlKind::Timer, "tmrTick");
    auto& pic = form.Add(ControlKind::PictureBox, "picArea");
    pic.Left = 300;
    pic.Top = 3900;
    pic.Width = 1500;
    pic.Height = 900;
    form.Add(ControlKind::Image, "imgLogo").Picture = "logo";
    form.Add(ControlKind::Shape, "shpBox");
    auto& ln = form.Add(ControlKind::LineShape, "linA");
    ln.X1 = 0;
    ln.Y1 = 0;
    ln.X2 = 1500;
    ln.Y2 = 0;
    form.Add(ControlKind::Custom, "ctlBadge").Caption = "custom";
    // mnuFile is a top-level menu; mnuOpen and the "-" separator are its children; mnuPopup is
    // hidden, so it serves only as a pop-up menu.
    form.Add(ControlKind::MenuItem, "mnuFile").Caption = "&File";
    form.Add(ControlKind::MenuItem, "mnuOpen").Container = "mnuFile";
    form.Ctl("mnuOpen").Caption = "&Open";
    form.Add(ControlKind::MenuItem, "mnuSep").Container = "mnuFile";
    form.Ctl("mnuSep").Caption = "-";
    auto& pop = form.Add(ControlKind::MenuItem, "mnuPopup");
    pop.Visible = false;
    form.Add(ControlKind::MenuItem, "mnuPopItem").Container = "mnuPopup";
  }
};

}  // namespace

TEST(FormView, BuildsOneNamedWidgetPerControlAtItsGeometry) {
  QtPlatform platform;
  // Registered before the view is built, so the view builds a Badge for ctlBadge instead of a
  // generic widget.
  ViewRegistry::RegisterControlWidget("frmSample", "ctlBadge",
                                      [](Control&, QWidget* parent) { return new Badge(parent); });
  Sample s;
  FormView view(s.form);
  EXPECT_NE(find<QLabel>(view, "lblName"), nullptr);
  EXPECT_NE(find<QLineEdit>(view, "txtName"), nullptr);
  EXPECT_NE(find<QPlainTextEdit>(view, "txtCode"), nullptr);
  EXPECT_NE(find<QPushButton>(view, "cmdOK"), nullptr);
  EXPECT_NE(find<QCheckBox>(view, "chkOn"), nullptr);
  EXPECT_NE(find<QGroupBox>(view, "fraKind"), nullptr);
  EXPECT_NE(find<QComboBox>(view, "cboType"), nullptr);
  EXPECT_NE(find<QListWidget>(view, "lstItems"), nullptr);
  EXPECT_NE(find<QDoubleSpinBox>(view, "numGain"), nullptr);
  EXPECT_NE(find<SlideWidget>(view, "sldIn"), nullptr);
  EXPECT_NE(find<QProgressBar>(view, "prgDone"), nullptr);
  EXPECT_NE(find<QLabel>(view, "picArea"), nullptr);
  EXPECT_NE(find<QLabel>(view, "imgLogo"), nullptr);
  EXPECT_NE(find<ShapeWidget>(view, "shpBox"), nullptr);
  EXPECT_NE(find<ShapeWidget>(view, "linA"), nullptr);

  QLabel* lbl = find<QLabel>(view, "lblName");
  EXPECT_EQ(lbl->geometry(), QRect(100, 20, 100, 20));
  EXPECT_EQ(lbl->text(), "Name");
  // The plain objectName lookup returns the same label, so objectName holds the control name.
  EXPECT_EQ(view.findChild<QLabel*>("lblName"), lbl);

  // Control arrays: objectName is the name, the property "index" the index;
  // contained controls sit in their container.
  QRadioButton* high = find<QRadioButton>(view, "optKind", 1);
  ASSERT_NE(high, nullptr);
  EXPECT_EQ(high->text(), "High");
  EXPECT_EQ(high->property("index").toInt(), 1);
  EXPECT_EQ(high->parentWidget(), find<QGroupBox>(view, "fraKind"));
  // Left 150 → 10 px; Top 300 + 400·1 = 700 → 46.67, shown as 47.
  EXPECT_EQ(high->geometry().topLeft(), QPoint(10, 47));
  QWidget* tab = FormView::FindControl(&view, "tabPages");
  EXPECT_EQ(find<QLabel>(view, "lblOnTab")->parentWidget(), tab);
  // The tab strip holds a QTabBar with one tab per entry in Tabs.
  EXPECT_EQ(tab->findChild<QTabBar*>()->count(), 2);

  auto* num = find<NumEditBox>(view, "numGain");
  ASSERT_NE(num, nullptr);
  EXPECT_EQ(num->ShownDigits(), 2);
  EXPECT_EQ(num->Highest(), 10);
  EXPECT_EQ(num->value(), 2.5);
  EXPECT_EQ(num->text(), "2.50");
  EXPECT_EQ(find<SlideWidget>(view, "sldIn")->Pointers(), (std::vector<double>{10, 50}));
  EXPECT_EQ(find<QProgressBar>(view, "prgDone")->value(), 40);
  EXPECT_EQ(find<QComboBox>(view, "cboType")->count(), 2);
  EXPECT_FALSE(find<QComboBox>(view, "cboType")->isEditable());
  EXPECT_EQ(find<QLabel>(view, "ctlBadge")->text(), "[custom]");
  // The Picture name "logo" resolves to a non-null pixmap.
  EXPECT_FALSE(find<QLabel>(view, "imgLogo")->pixmap().isNull());

  // Menus: a tree under the menu bar; hidden top-level menus are pop-ups.
  ASSERT_NE(view.MenuBar(), nullptr);
  QMenu* file = view.Menu("mnuFile");
  ASSERT_NE(file, nullptr);
  // Separator items still count as actions, giving two here.
  ASSERT_EQ(file->actions().size(), 2);
  EXPECT_EQ(file->actions()[0]->text(), "&Open");
  EXPECT_TRUE(file->actions()[1]->isSeparator());
  // Hidden top-level menus keep an invisible menu-bar action but still own a QMenu, so PopupMenu
  // can show them.
  EXPECT_FALSE(view.MenuAction("mnuPopup")->isVisible());
  EXPECT_NE(view.Menu("mnuPopup"), nullptr);
}

TEST(FormView, UserActionsReachNamedHandlersAndTheirChangesShow) {
  QtPlatform platform;
  Sample s;
  std::vector<std::string> log;
  s.form.On("cmdOK_Click", [&](EventArgs&) {
    log.push_back("ok");
    s.form.Ctl("lblName").Caption = "Clicked";
    s.form.Ctl("prgDone").SetValue(90);
  });
  s.form.On("chkOn_Click", [&](EventArgs&) {
    log.push_back("chk " + std::to_string(int(s.form.Ctl("chkOn").Value())));
  });
  s.form.On("optKind_Click", [&](EventArgs& e) { log.push_back("opt " + std::to_string(e.Index)); });
  s.form.On("lstItems_Click", [&](EventArgs&) {
    log.push_back("lst " + std::to_string(s.form.Ctl("lstItems").ListIndex()));
  });
  s.form.On("numGain_ValueChanged", [&](EventArgs& e) {
    log.push_back("num " + std::to_string(int(e.PreviousValue * 10)) + "->" +
                  std::to_string(int(e.Value * 10)));
    // Changing e.Value in the handler replaces the new value; the log line below shows 2.5 → 7 was
    // logged before the clamp to 5.
    if (e.Value > 5) e.Value = 5;
  });
  s.form.On("mnuOpen_Click", [&](EventArgs&) { log.push_back("open"); });
  s.form.On("tabPages_Click", [&](EventArgs&) {
    log.push_back("tab " + std::to_string(int(s.form.Ctl("tabPages").Value())));
  });
  FormView view(s.form);

  // The handler changes the model; the label and progress bar update without a NotifyChanged call,
  // so the view refreshes after each handler it raises.
  find<QPushButton>(view, "cmdOK")->click();
  EXPECT_EQ(find<QLabel>(view, "lblName")->text(), "Clicked");
  EXPECT_EQ(find<QProgressBar>(view, "prgDone")->value(), 90);

  find<QCheckBox>(view, "chkOn")->click();
  EXPECT_EQ(s.form.Ctl("chkOn").Value(), 1);
  // Each click raises optKind_Click with e.Index set to the clicked element: "opt 1" then "opt 0".
  find<QRadioButton>(view, "optKind", 1)->click();
  find<QRadioButton>(view, "optKind", 0)->click();
  EXPECT_TRUE(find<QRadioButton>(view, "optKind", 0)->isChecked());
  EXPECT_FALSE(find<QRadioButton>(view, "optKind", 1)->isChecked());
  find<QListWidget>(view, "lstItems")->setCurrentRow(1);
  // Logged as "num 25->70" (previous 2.5, new 7, both ×10); the clamp then sets both the model and
  // the spin box to 5.
  find<QDoubleSpinBox>(view, "numGain")->setValue(7);
  EXPECT_EQ(s.form.Ctl("numGain").Value(), 5);
  EXPECT_EQ(find<QDoubleSpinBox>(view, "numGain")->value(), 5);
  view.MenuAction("mnuOpen")->trigger();
  // The tab strip's bar is named "<control>_tabs"; choosing bar index 1 logs "tab 2", so the
  // model's Value counts tabs from 1.
  view.findChild<QTabBar*>("tabPages_tabs")->setCurrentIndex(1);

  EXPECT_EQ(log, (std::vector<std::string>{"ok", "chk 1", "opt 1", "opt 0", "lst 1",
                                           "num 25->70", "open", "tab 2"}));

  // A change made from code outside any handler shows once the form says so.
  s.form.Ctl("chkOn").Caption = "Enabled";
  // Changes made outside a handler only reach the widgets after NotifyChanged.
  s.form.Ctl("cboType").SetListIndex(1);
  s.form.NotifyChanged();
  EXPECT_EQ(find<QCheckBox>(view, "chkOn")->text(), "Enabled");
  EXPECT_EQ(find<QComboBox>(view, "cboType")->currentIndex(), 1);

  // Controls added and removed at run time come and go.
  s.form.Add(ControlKind::OptionButton, "optKind", 2).Container = "fraKind";
  s.form.NotifyChanged();
  EXPECT_NE(find<QRadioButton>(view, "optKind", 2), nullptr);
  s.form.Remove("optKind", 2);
  s.form.NotifyChanged();
  // Flushes pending deferred deletions so the removed radio button is really gone before the
  // lookup.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(find<QRadioButton>(view, "optKind", 2), nullptr);
}

TEST(FormView, KeyPressCanSwallowOrReplaceKeys) {
  QtPlatform platform;
  Sample s;
  std::vector<std::string> changes;
  s.form.On("txtName_KeyPress", [&](EventArgs& e) {
    // Setting KeyAscii to 0 swallows the key; changing it inserts a different character.
    if (e.KeyAscii >= '0' && e.KeyAscii <= '9') e.KeyAscii = 0;  // no digits
    if (e.KeyAscii >= 'a' && e.KeyAscii <= 'z') e.KeyAscii -= 32;  // upper case
  });
  s.form.On("txtName_Change", [&](EventArgs&) { changes.push_back(s.form.Ctl("txtName").Text()); });
  FormView view(s.form);
  QLineEdit* edit = find<QLineEdit>(view, "txtName");
  // "a1b": 'a' becomes 'A', '1' is dropped, 'b' becomes 'B'. Change runs twice, after "A" and
  // after "AB", and the caret ends at 2.
  typeText(edit, "a1b");
  EXPECT_EQ(s.form.Ctl("txtName").Text(), "AB");
  EXPECT_EQ(edit->text(), "AB");
  EXPECT_EQ(changes, (std::vector<std::string>{"A", "AB"}));
  EXPECT_EQ(s.form.Ctl("txtName").SelStart, 2);

  // A handler that rewrites the text: the widget follows.
  s.form.On("txtName_Change", [&](EventArgs&) {
    Control& t = s.form.Ctl("txtName");
    if (t.Text().find(' ') != std::string::npos) {
      std::string x = t.Text();
      x.erase(std::remove(x.begin(), x.end(), ' '), x.end());
      t.SetText(x);
      t.SelStart = static_cast<int>(x.size());
    }
  });
  // The space makes the text "AB ", the Change handler strips it back to "AB", then 'C' is
  // appended, giving "ABC".
  typeText(edit, " C");
  EXPECT_EQ(edit->text(), "ABC");
}

// Tab and Shift+Tab move the focus through the window and raise no key
// event: not in the control they leave, not in the control they reach
// (where the release of the key arrives), not for the Shift held for
// Shift+Tab. Keys typed in a control still raise all three, the Shift in
// the state of the key it modifies.
TEST(FormView, TabAndShiftTabMoveTheFocusAndRaiseNoKeyEvent) {
  QtPlatform platform;
  Sample s;
  std::vector<std::string> log;
  // Hooks KeyDown, KeyUp and KeyPress on every focusable control, so any key event raised during
  // the walk shows up in the log.
  for (const char* control : {"txtName", "txtCode", "cmdOK", "chkOn", "optKind", "cboType",
                              "lstItems", "numGain", "sldIn"}) {
    for (const char* event : {"KeyDown", "KeyUp"})
      s.form.On(std::string(control) + "_" + event, [&log, control, event](EventArgs& e) {
        log.push_back(std::string(control) + " " + event + " " + std::to_string(e.KeyCode) + " " +
                      std::to_string(e.Shift));
      });
    s.form.On(std::string(control) + "_KeyPress", [&log, control](EventArgs& e) {
      log.push_back(std::string(control) + " KeyPress " + std::to_string(e.KeyAscii));
    });
  }
  // A real, active window is needed for Tab focus traversal and for QTest to deliver keys through
  // the window handle.
  FormWindow window(s.form);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QLineEdit* name = find<QLineEdit>(window, "txtName");
  name->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  // The keys as a window system delivers them: to the focus as each
  // arrives, so the release lands in the control the press moved to.
  std::set<std::string> reached;
  // Presses the key 20 times. After each press it records the control that holds focus: the
  // nearest widget, walking up from the focus, that carries an "index" property, counted by its
  // object name.
  const auto walk = [&](Qt::Key key, Qt::KeyboardModifiers mods) {
    for (int i = 0; i < 20; ++i) {
      QTest::keyClick(window.windowHandle(), key, mods);
      QApplication::processEvents();
      for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w->property("index").isValid()) {
          reached.insert(w->objectName().toStdString());
          break;
        }
    }
  };
  walk(Qt::Key_Tab, Qt::NoModifier);
  walk(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_GE(reached.size(), 6u) << "the keys moved the focus through few controls";
  // Neither Tab nor Shift+Tab raised any key event anywhere.
  EXPECT_EQ(log, std::vector<std::string>{});

  name->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  // Shift+X gives KeyDown 88 with Shift 1, KeyPress 88 ('X'), and KeyUp 88 with Shift 1.
  QTest::keyClick(window.windowHandle(), 'X', Qt::ShiftModifier);
  EXPECT_EQ(log, (std::vector<std::string>{"txtName KeyDown 88 1", "txtName KeyPress 88",
                                           "txtName KeyUp 88 1"}));
  EXPECT_EQ(name->text(), QString("X"));
}

TEST(FormView, MultiLineTextKeepsCrLfInTheModelAndMapsSelections) {
  QtPlatform platform;
  Sample s;
  Control& code = s.form.Ctl("txtCode");
  code.SetText("A = 1\r\nB = 2");
  code.SelStart = 7;  // the "B", after the two-character line break
  code.SelLength = 1;
  FormView view(s.form);
  QPlainTextEdit* edit = find<QPlainTextEdit>(view, "txtCode");
  // The widget shows the CR LF as a single '\n', so model offset 7 becomes widget offset 6.
  EXPECT_EQ(edit->toPlainText(), "A = 1\nB = 2");
  EXPECT_EQ(edit->textCursor().selectionStart(), 6);
  EXPECT_EQ(edit->textCursor().selectedText(), "B");

  // The user selects "2" on the second line: the model counts CR LF as two.
  QTextCursor cur = edit->textCursor();
  // Widget offsets 10–11 cover "2"; the model adds one for the CR before the second line, giving
  // SelStart 11.
  cur.setPosition(10);
  cur.setPosition(11, QTextCursor::KeepAnchor);
  edit->setTextCursor(cur);
  EXPECT_EQ(code.SelStart, 11);
  EXPECT_EQ(code.SelLength, 1);

  // Typing a new line gives CR LF in the model.
  cur.setPosition(11);
  edit->setTextCursor(cur);
  // The caret ends at widget offset 13, and the two line breaks each add one CR in the model: 15.
  edit->insertPlainText("\nC");
  EXPECT_EQ(code.Text(), "A = 1\r\nB = 2\r\nC");
  EXPECT_EQ(code.SelStart, 15);
}

TEST(FormView, ModalShowReturnsWhenTheFormHides) {
  QtPlatform platform;
  Form dlg("frmDialog");
  dlg.Caption = "Question";
  dlg.Border = FormBorder::FixedDialog;
  Control& ok = dlg.Add(ControlKind::CommandButton, "cmdOK");
  ok.Left = 300;
  ok.Top = 300;
  ok.Width = 1200;
  ok.Height = 375;
  bool clicked = false;
  dlg.On("cmdOK_Click", [&](EventArgs&) {
    clicked = true;
    dlg.Hide();
  });
  // Runs inside the modal loop that Show(true) starts; clicking OK calls Hide, which must end that
  // loop for Show to return.
  QTimer::singleShot(0, [&] {
    QWidget* w = platform.WindowOf(dlg);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isModal());
    EXPECT_EQ(w->windowTitle(), "Question");
    find<QPushButton>(*w, "cmdOK")->click();
  });
  // Blocks until the dialog hides.
  dlg.Show(true);
  EXPECT_TRUE(clicked);
  EXPECT_FALSE(dlg.Visible);
  EXPECT_FALSE(platform.WindowOf(dlg)->isVisible());
}

TEST(FormView, CloseBoxRunsUnloadWhichMayRefuse) {
  QtPlatform platform;
  Form f("frmClosable");
  bool refuse = true;
  int unloads = 0;
  // A close through the window's close box arrives with UnloadMode 0. Setting Cancel keeps the
  // window open and makes close() return false.
  f.On("Form_QueryUnload", [&](EventArgs& e) {
    EXPECT_EQ(e.UnloadMode, 0);
    e.Cancel = refuse;
  });
  f.On("Form_Unload", [&](EventArgs&) { ++unloads; });
  f.Show(false);
  QWidget* w = platform.WindowOf(f);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(f.Visible);
  refuse = false;
  EXPECT_TRUE(w->close());
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(f.Visible);
  // Unload ran only for the accepted close, not for the refused one.
  EXPECT_EQ(unloads, 1);
}

TEST(FormView, CustomWindowFactoryReplacesTheGenericWindow) {
  QtPlatform platform;
  // The factory's widget becomes the form's window; its objectName is set to the form name.
  ViewRegistry::RegisterFormWindow("frmSpecial", [](Form& f) {
    auto* w = new QLabel("special");
    w->setObjectName(QString::fromStdString(f.Name()));
    return w;
  });
  Form f("frmSpecial");
  f.Show(false);
  auto* w = qobject_cast<QLabel*>(platform.WindowOf(f));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->text(), "special");
  f.Hide();
  EXPECT_FALSE(w->isVisible());
}

TEST(FormView, TimerRaisesItsHandler) {
  QtPlatform platform;
  Form f("frmTimer");
  Control& t = f.Add(ControlKind::Timer, "tmrPoll");
  // Interval is 5, so the first tick comes quickly; the handler disables the timer and ends the
  // loop.
  t.Interval = 5;
  int ticks = 0;
  QEventLoop loop;
  f.On("tmrPoll_Timer", [&](EventArgs&) {
    ++ticks;
    f.Ctl("tmrPoll").Enabled = false;  // one-shot, as the tool's timers are
    loop.quit();
  });
  FormView view(f);
  // Ends the loop after 5 s if the timer never fires, so the test fails instead of hanging.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
  guard.start(5000);
  loop.exec();
  // Lets any further pending tick run, so the count proves that disabling stops the timer.
  QApplication::processEvents();
  EXPECT_EQ(ticks, 1);
}

TEST(FormView, ViewOfAFormThatDiesStaysSafe) {
  QtPlatform platform;
  auto f = std::make_unique<Form>("frmShortLived");
  f->Add(ControlKind::Label, "lbl").Caption = "x";
  FormView view(*f);
  // The form dies before its view; the view must see form() become null, and Refresh must then do
  // nothing harmful.
  f.reset();
  EXPECT_EQ(view.form(), nullptr);
  view.Refresh();
}

TEST(FormView, PopupMenuRunsTheChosenItem) {
  QtPlatform platform;
  Sample s;
  bool chosen = false;
  s.form.On("mnuPopItem_Click", [&](EventArgs&) { chosen = true; });
  // The form is shown first so it has a window for the pop-up to belong to.
  s.form.Show(false);
  // Runs while PopupMenu blocks with the menu open; it triggers the one visible item and closes
  // the menu so PopupMenu returns.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    menu->actions()[0]->trigger();
    menu->close();
  });
  platform.PopupMenu(s.form, "mnuPopup");
  EXPECT_TRUE(chosen);
  s.form.Hide();
}

TEST(FormView, MouseEventsCarryButtonAndTwips) {
  QtPlatform platform;
  Sample s;
  EventArgs seen;
  int clicks = 0;
  s.form.On("picArea_MouseDown", [&](EventArgs& e) { seen = e; });
  s.form.On("picArea_Click", [&](EventArgs&) { ++clicks; });
  FormView view(s.form);
  QWidget* pic = FormView::FindControl(&view, "picArea");
  QPointF at(10, 20);
  // Right button with Shift at pixel (10, 20) gives Button 2, Shift 1 and, at 15 twips per pixel,
  // X 150 and Y 300.
  QMouseEvent press(QEvent::MouseButtonPress, at, pic->mapToGlobal(at), Qt::RightButton,
                    Qt::RightButton, Qt::ShiftModifier);
  QApplication::sendEvent(pic, &press);
  EXPECT_EQ(seen.Button, 2);
  EXPECT_EQ(seen.Shift, 1);
  EXPECT_EQ(seen.X, 150);
  EXPECT_EQ(seen.Y, 300);
  // The release alone completes a click and raises picArea_Click once.
  QMouseEvent release(QEvent::MouseButtonRelease, at, pic->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(pic, &release);
  EXPECT_EQ(clicks, 1);
}
