// The control adapters under real mouse and key events on the widgets the
// renderer made: what each kind forwards to the named handlers, what it
// leaves to the view, and what it takes for itself (a button's mouse, a list
// item's double click, a slide's drag).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "base/forms/Form.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "base/ui/ShapeWidget.h"
#include "base/ui/SlideWidget.h"
#include "base/ui/ViewRegistry.h"
#include "ui/GuiEvents.h"

using namespace qmx;
using namespace qmx::ui;

namespace {

Control& Put(Form& f, ControlKind kind, const std::string& name, int left, int top, int width,
             int height, int index = -1) {
  Control& c = f.Add(kind, name, index);
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  return c;
}

// A form shown in its own window, as the platform shows it, active so that
// it takes the focus and the keys.
class Shown {
 public:
  explicit Shown(const std::string& name) : form(name) {
    form.Width = 9000;
    form.Height = 7000;
  }
  ~Shown() { form.Hide(); }
  QWidget& Open() {
    form.Show(false);
    window = platform.WindowOf(form);
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return *window;
  }
  template <class T>
  T* Find(const char* name, int index = -1) const {
    return qobject_cast<T*>(FormView::FindControl(window, name, index));
  }
  // Records each run of the named handlers, with what the handler says.
  void Log(const std::string& handler, std::function<std::string(EventArgs&)> what = nullptr) {
    form.On(handler, [this, handler, what](EventArgs& e) {
      log.push_back(what ? handler + " " + what(e) : handler);
    });
  }

  QtPlatform platform;
  Form form;
  QWidget* window = nullptr;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace

TEST(ControlAdapters, DefaultAndCancelButtonsTakeEnterAndEscapeFromAnyBox) {
  // A text box and a name box, whose own filter refuses Enter and Escape as
  // characters: both keys still reach the buttons.
  for (ControlKind kind : {ControlKind::TextBox, ControlKind::NameBox}) {
    Shown s("frmKeys");
    Put(s.form, kind, "txtName", 300, 300, 2400, 300);
    Put(s.form, ControlKind::CommandButton, "cmdOK", 3000, 300, 1200, 375).Default = true;
    Put(s.form, ControlKind::CommandButton, "cmdCancel", 3000, 900, 1200, 375).Cancel = true;
    s.Log("cmdOK_Click");
    s.Log("cmdCancel_Click");
    s.Open();
    QLineEdit* name = s.Find<QLineEdit>("txtName");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    QTest::keyClick(name, Qt::Key_Escape);
    // A disabled default button takes no Enter.
    s.form.Ctl("cmdOK").Enabled = false;
    s.form.NotifyChanged();
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(s.log, (Log{"cmdOK_Click", "cmdCancel_Click"})) << static_cast<int>(kind);
    EXPECT_EQ(name->text(), "");
  }
}

// What is typed into a name box passes the box's own rules before its host
// sees it: the host's KeyPress gets the filtered key, a blank typed first
// vanishes at once (Change twice), the text stops at the box's length and
// Change follows every change.
TEST(ControlAdapters, ANameBoxFiltersTheKeysTypedAndDropsALeadingBlankAtOnce) {
  Shown s("frmName");
  Control& box = Put(s.form, ControlKind::NameBox, "txtName", 300, 300, 2400, 285);
  s.Log("txtName_KeyPress", [](EventArgs& e) { return std::to_string(e.KeyAscii); });
  s.Log("txtName_Change", [&box](EventArgs&) { return "[" + box.Text() + "]"; });
  s.Open();
  auto* name = s.Find<QLineEdit>("txtName");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->height(), 20);  // the box's own height, 300 twips
  name->setFocus();
  QTest::keyClicks(name, " a-.");
  EXPECT_EQ(s.log, (Log{"txtName_KeyPress 32", "txtName_Change []", "txtName_Change []",
                        "txtName_KeyPress 97", "txtName_Change [a]", "txtName_KeyPress 0",
                        "txtName_KeyPress 0"}));
  EXPECT_EQ(name->text(), "a");
  QTest::keyClicks(name, "B c_DEFGHIJKLMNOPQRS");
  EXPECT_EQ(box.Text(), "aB c_DEFGHIJKLMN");  // 16 characters; a blank inside stays
  EXPECT_EQ(name->text(), "aB c_DEFGHIJKLMN");
  // A host's own limit holds the same way.
  Control& wide = Put(s.form, ControlKind::NameBox, "txtWide", 300, 900, 4800, 285);
  wide.MaxLength = 32;
  s.form.NotifyChanged();
  auto* wideBox = s.Find<QLineEdit>("txtWide");
  wideBox->setFocus();
  QTest::keyClicks(wideBox, QString(40, 'x'));
  EXPECT_EQ(wide.Text(), std::string(32, 'x'));
}

// A letter the file's code page lacks (Greek, Cyrillic, an emoji) arrives
// with no character code: the key filter refuses it as any other character
// that is no part of a name, so the box, the record and the window's
// caption never hold the "?" that the file would keep of it. Its host sees
// no key and no change. A paste is not filtered: the letter the code page
// lacks comes in as the "?" the file writes and reads back, as every
// other such character of a paste does.
TEST(ControlAdapters, ANameBoxRefusesALetterItsCodePageLacks) {
  Shown s("frmName");
  Control& box = Put(s.form, ControlKind::NameBox, "txtName", 300, 300, 2400, 285);
  box.SetText("Pump");
  s.Log("txtName_KeyPress", [](EventArgs& e) { return std::to_string(e.KeyAscii); });
  s.Log("txtName_Change", [&box](EventArgs&) { return "[" + box.Text() + "]"; });
  s.Open();
  auto* name = s.Find<QLineEdit>("txtName");
  ASSERT_NE(name, nullptr);
  name->setFocus();
  QTest::keyClick(name, Qt::Key_End);
  for (const QString& key : {QString::fromUtf8("ω"), QString::fromUtf8("Ж")}) {
    test::TypeText(name, key);
    EXPECT_EQ(box.Text(), "Pump") << key.toStdString();
    EXPECT_EQ(name->text(), "Pump") << key.toStdString();
  }
  test::Key(name, Qt::Key_unknown, QString::fromUtf8("😀"));
  EXPECT_EQ(box.Text(), "Pump");
  EXPECT_TRUE(s.log.empty());
  QTest::keyClicks(name, "_1");  // the box still types
  EXPECT_EQ(box.Text(), "Pump_1");

  QApplication::clipboard()->setText(QString::fromUtf8("ωX"));
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box.Text(), "Pump_1?X");
}

// Keys that type no character edit as in any text box, also in a box that
// is full and in one whose host refuses every character: Delete, the
// arrows, Home and End, and their Shift forms raise no KeyPress.
TEST(ControlAdapters, DeleteArrowsHomeAndEndEditInAFullOrFilteredNameBox) {
  Shown s("frmName");
  Control& full = Put(s.form, ControlKind::NameBox, "txtFull", 300, 300, 2400, 285);
  Control& shut = Put(s.form, ControlKind::NameBox, "txtShut", 300, 900, 2400, 285);
  full.SetText("ABCDEFGHIJKLMNOP");
  shut.SetText("Oil_Temp");
  s.Log("txtFull_KeyPress", [](EventArgs& e) { return std::to_string(e.KeyAscii); });
  s.form.On("txtShut_KeyPress", [&s](EventArgs& e) {
    s.log.push_back("txtShut_KeyPress " + std::to_string(e.KeyAscii));
    e.KeyAscii = 0;
  });
  s.Open();
  auto* box = s.Find<QLineEdit>("txtFull");
  box->setFocus();
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, Qt::Key_Q);  // full: refused
  EXPECT_EQ(full.Text(), "ABCDEFGHIJKLMNOP");
  QTest::keyClick(box, Qt::Key_Home);
  test::PressDelete(box);
  EXPECT_EQ(full.Text(), "BCDEFGHIJKLMNOP");
  QTest::keyClicks(box, "Q");  // room again
  QTest::keyClick(box, Qt::Key_Right);
  QTest::keyClick(box, Qt::Key_Right);
  QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(full.SelStart, 3);
  EXPECT_EQ(full.SelLength, 13);
  test::PressDelete(box);
  EXPECT_EQ(full.Text(), "QBC");
  QTest::keyClick(box, Qt::Key_Left);
  QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
  QTest::keyClick(box, Qt::Key_Z);  // types over the selection
  EXPECT_EQ(full.Text(), "zC");
  EXPECT_EQ(s.log, (Log{"txtFull_KeyPress 0", "txtFull_KeyPress 81", "txtFull_KeyPress 122"}));

  s.log.clear();
  auto* other = s.Find<QLineEdit>("txtShut");
  other->setFocus();
  QTest::keyClick(other, Qt::Key_End);
  QTest::keyClick(other, Qt::Key_Left, Qt::ShiftModifier);
  test::PressDelete(other);
  QTest::keyClick(other, Qt::Key_Home);
  test::PressDelete(other);
  QTest::keyClick(other, Qt::Key_X);
  EXPECT_EQ(shut.Text(), "il_Tem");
  EXPECT_EQ(s.log, (Log{"txtShut_KeyPress 120"}));
}

// A paste is not filtered: it loses its leading blanks and is cut to the
// box's length. It loses its control characters too, so that a line
// break or a NUL from a multi-line clipboard never reaches a name.
TEST(ControlAdapters, APasteIntoANameBoxIsStrippedAndCutAndLosesItsControlCharacters) {
  Shown s("frmName");
  Control& box = Put(s.form, ControlKind::NameBox, "txtName", 300, 300, 2400, 285);
  box.SetText("Old");
  std::vector<std::string> changes;
  s.form.On("txtName_Change", [&](EventArgs&) { changes.push_back(box.Text()); });
  s.Open();
  auto* name = s.Find<QLineEdit>("txtName");
  name->setFocus();
  QString clip = "  Pump.1\r\nMotor";
  clip += QChar(0);
  clip += "Speed\tLong";
  QApplication::clipboard()->setText(clip);
  QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);  // selects the whole name
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box.Text(), "Pump.1MotorSpeed");
  EXPECT_EQ(name->text(), "Pump.1MotorSpeed");
  ASSERT_FALSE(changes.empty());
  // The whole paste first, then the cut one; never a blank or a control
  // character at its start.
  EXPECT_EQ(changes.front(), "Pump.1MotorSpeedLong");
  EXPECT_EQ(changes.back(), "Pump.1MotorSpeed");
  // A paste in the middle keeps the caret after what it put there.
  box.SetText("AB");
  box.SelStart = 1;
  box.SelLength = 0;
  s.form.NotifyChanged();
  QApplication::clipboard()->setText("x\ny");
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box.Text(), "AxyB");
  EXPECT_EQ(box.SelStart, 3);
  QTest::keyClick(name, Qt::Key_Z);
  EXPECT_EQ(box.Text(), "AxyzB");
}

TEST(ControlAdapters, ButtonsAndCheckBoxesClickButForwardNoMouseEvents) {
  Shown s("frmButtons");
  Put(s.form, ControlKind::CommandButton, "cmdGo", 300, 300, 1200, 375).Caption = "Go";
  Put(s.form, ControlKind::CheckBox, "chkOn", 300, 900, 1500, 300).Caption = "On";
  for (const char* h : {"cmdGo_Click", "cmdGo_MouseDown", "cmdGo_MouseUp", "chkOn_MouseDown"})
    s.Log(h);
  s.Log("chkOn_Click", [&](EventArgs&) { return std::to_string(int(s.form.Ctl("chkOn").Value())); });
  s.Open();
  QTest::mouseClick(s.Find<QPushButton>("cmdGo"), Qt::LeftButton);
  QCheckBox* on = s.Find<QCheckBox>("chkOn");
  QTest::mouseClick(on, Qt::LeftButton, {}, QPoint(8, on->height() / 2));
  QTest::mouseClick(on, Qt::LeftButton, {}, QPoint(8, on->height() / 2));
  EXPECT_EQ(s.log, (Log{"cmdGo_Click", "chkOn_Click 1", "chkOn_Click 0"}));
  EXPECT_FALSE(s.Find<QCheckBox>("chkOn")->isChecked());
}

TEST(ControlAdapters, FocusChangesAndKeyCodesReachTheBoxes) {
  Shown s("frmFocus");
  Put(s.form, ControlKind::TextBox, "txtA", 300, 300, 2400, 300).TabIndex = 0;
  Put(s.form, ControlKind::TextBox, "txtB", 300, 900, 2400, 300).TabIndex = 1;
  for (const char* h : {"txtA_GotFocus", "txtA_LostFocus", "txtB_GotFocus"}) s.Log(h);
  s.Log("txtA_KeyUp", [](EventArgs& e) { return std::to_string(e.KeyCode); });
  s.Log("txtA_KeyDown", [](EventArgs& e) {
    std::string said = std::to_string(e.KeyCode) + "/" + std::to_string(e.Shift);
    if (e.KeyCode == 'X') e.KeyCode = 0;  // swallowed: the box never sees it
    return said;
  });
  s.Open();
  QLineEdit* a = s.Find<QLineEdit>("txtA");
  QLineEdit* b = s.Find<QLineEdit>("txtB");
  // The window gives its first box the focus as it opens, and the box
  // raises its GotFocus as any box taking the focus does.
  ASSERT_TRUE(a->hasFocus());
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_EQ(s.form.Focus(), &s.form.Ctl("txtB"));
  QTest::mouseClick(a, Qt::LeftButton);
  EXPECT_EQ(s.form.Focus(), &s.form.Ctl("txtA"));
  QTest::keyClick(a, Qt::Key_F1);
  QTest::keyClick(a, Qt::Key_Q, Qt::ShiftModifier);
  QTest::keyClick(a, Qt::Key_X);
  EXPECT_EQ(s.form.Ctl("txtA").Text(), "q");
  EXPECT_EQ(a->text(), "q");
  // The Shift held for Q raises nothing by itself: Q carries it.
  EXPECT_EQ(s.log, (Log{"txtA_GotFocus", "txtA_LostFocus", "txtB_GotFocus", "txtA_GotFocus",
                        "txtA_KeyDown 112/0", "txtA_KeyUp 112", "txtA_KeyDown 81/1",
                        "txtA_KeyUp 81", "txtA_KeyDown 88/0", "txtA_KeyUp 88"}));
}

TEST(ControlAdapters, LabelsAndFramesClickOnAReleaseInsideThem) {
  Shown s("frmClicks");
  Put(s.form, ControlKind::Label, "lblInfo", 300, 300, 1500, 300).Caption = "Info";
  Put(s.form, ControlKind::Frame, "fraBox", 300, 900, 3000, 1500).Caption = "Box";
  s.Log("lblInfo_Click");
  s.Log("fraBox_Click");
  s.Log("lblInfo_MouseUp", [](EventArgs& e) { return std::to_string(e.Button); });
  s.Open();
  QLabel* info = s.Find<QLabel>("lblInfo");
  QTest::mouseClick(info, Qt::LeftButton);
  // Pressed inside, let go outside: no click.
  QTest::mousePress(info, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(info, Qt::LeftButton, {}, QPoint(-20, -20));
  QTest::mouseClick(s.Find<QGroupBox>("fraBox"), Qt::LeftButton, {}, QPoint(40, 40));
  EXPECT_EQ(s.log, (Log{"lblInfo_MouseUp 1", "lblInfo_Click", "lblInfo_MouseUp 1", "fraBox_Click"}));
}

TEST(ControlAdapters, ComboBoxesTakeTypedTextAndChosenItems) {
  Shown s("frmCombos");
  Control& name = Put(s.form, ControlKind::ComboBox, "cboName", 300, 300, 2400, 315);
  name.AddItem("Pump");
  Control& type = Put(s.form, ControlKind::ComboBox, "cboType", 300, 900, 2400, 315);
  type.Style = 2;
  type.AddItem("Analog");
  type.AddItem("Digital");
  type.SetListIndex(0);
  s.Log("cboName_Change", [&](EventArgs&) { return name.Text(); });
  s.Log("cboType_Click", [&](EventArgs&) { return std::to_string(type.ListIndex()); });
  s.Open();
  QComboBox* names = s.Find<QComboBox>("cboName");
  QTest::keyClicks(names->lineEdit(), "Fan");
  QComboBox* types = s.Find<QComboBox>("cboType");
  types->setFocus();
  QTest::keyClick(types, Qt::Key_Down);
  EXPECT_EQ(types->currentIndex(), 1);
  // Choosing the item that is already chosen clicks once more.
  types->showPopup();
  QTest::keyClick(types->view(), Qt::Key_Return);
  EXPECT_EQ(s.log, (Log{"cboName_Change F", "cboName_Change Fa", "cboName_Change Fan",
                        "cboType_Click 1", "cboType_Click 1"}));
}

TEST(ControlAdapters, ListBoxesCheckSelectAndDoubleClickTheirItems) {
  Shown s("frmLists");
  Control& checks = Put(s.form, ControlKind::ListBox, "lstChecks", 300, 300, 2400, 1200);
  checks.Style = 1;
  Control& multi = Put(s.form, ControlKind::ListBox, "lstMulti", 3000, 300, 2400, 1200);
  multi.MultiSelect = 1;
  for (const char* item : {"one", "two", "three"}) {
    checks.AddItem(item);
    multi.AddItem(item);
  }
  s.Log("lstChecks_ItemCheck", [](EventArgs& e) { return std::to_string(int(e.Value)); });
  s.Log("lstChecks_DblClick");
  s.Open();
  QListWidget* list = s.Find<QListWidget>("lstChecks");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_EQ(checks.Selected, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
  // The item's double click (a click, then the double click) is the list's
  // one DblClick.
  const QPoint third = list->visualItemRect(list->item(2)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third);
  EXPECT_EQ(s.log, (Log{"lstChecks_ItemCheck 1", "lstChecks_DblClick"}));

  QListWidget* many = s.Find<QListWidget>("lstMulti");
  for (int row : {0, 2})
    QTest::mouseClick(many->viewport(), Qt::LeftButton, {},
                      many->visualItemRect(many->item(row)).center());
  EXPECT_EQ(multi.Selected, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(multi.ListIndex(), 2);
}

TEST(ControlAdapters, ScrollBarsChangeAndScrollOnlyWhileTheirSliderIsDragged) {
  Shown s("frmScroll");
  Control& bar = Put(s.form, ControlKind::ScrollBar, "hsbPos", 300, 300, 4500, 255);
  bar.Max = 100;
  s.Log("hsbPos_Change", [&](EventArgs&) { return std::to_string(int(bar.Value())); });
  s.Log("hsbPos_Scroll");
  s.Open();
  QScrollBar* sb = s.Find<QScrollBar>("hsbPos");
  ASSERT_EQ(sb->orientation(), Qt::Horizontal);
  QStyleOptionSlider opt;
  opt.initFrom(sb);
  opt.subControls = QStyle::SC_All;
  opt.orientation = sb->orientation();
  opt.minimum = sb->minimum();
  opt.maximum = sb->maximum();
  opt.sliderPosition = sb->sliderPosition();
  opt.sliderValue = sb->value();
  opt.singleStep = sb->singleStep();
  opt.pageStep = sb->pageStep();
  const QRect handle =
      sb->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, sb);
  const QRect addLine =
      sb->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, sb);
  // One step with the arrow: a change, no scroll.
  QTest::mouseClick(sb, Qt::LeftButton, {}, addLine.center());
  EXPECT_EQ(bar.Value(), 1);
  ASSERT_EQ(s.log, (Log{"hsbPos_Change 1"}));
  // Dragging the slider scrolls as it changes.
  s.log.clear();
  QTest::mousePress(sb, Qt::LeftButton, {}, handle.center());
  QTest::mouseMove(sb, handle.center() + QPoint(40, 0));
  QTest::mouseRelease(sb, Qt::LeftButton, {}, handle.center() + QPoint(40, 0));
  EXPECT_GT(bar.Value(), 1);
  EXPECT_EQ(s.log, (Log{"hsbPos_Change " + std::to_string(int(bar.Value())), "hsbPos_Scroll"}));
}

TEST(ControlAdapters, AVerticalScrollBarStandsUprightWhateverItsFirstSize) {
  Shown s("frmBars");
  // A window's bars before it lays them out: no size yet, or the design's.
  Control& unsized = Put(s.form, ControlKind::ScrollBar, "VScroll", 0, 0, 0, 0);
  unsized.Vertical = true;
  Control& wide = Put(s.form, ControlKind::ScrollBar, "VScroll2", 0, 600, 1200, 255);
  wide.Vertical = true;
  Put(s.form, ControlKind::ScrollBar, "HScroll", 0, 1200, 1200, 255);
  Put(s.form, ControlKind::ScrollBar, "vsbTall", 1500, 0, 255, 1200);
  s.Open();
  EXPECT_EQ(s.Find<QScrollBar>("VScroll")->orientation(), Qt::Vertical);
  EXPECT_EQ(s.Find<QScrollBar>("VScroll2")->orientation(), Qt::Vertical);
  EXPECT_EQ(s.Find<QScrollBar>("HScroll")->orientation(), Qt::Horizontal);
  EXPECT_EQ(s.Find<QScrollBar>("vsbTall")->orientation(), Qt::Vertical);
}

TEST(ControlAdapters, SlidesDragTheNearestPointerAndReportPressAndRelease) {
  Shown s("frmSlide");
  Control& slide = Put(s.form, ControlKind::Slide, "sldIn", 300, 300, 4500, 600);
  slide.Pointers = {10, 50};
  s.Log("sldIn_ValueChanged", [](EventArgs& e) {
    return std::to_string(e.Pointer) + ":" + std::to_string(int(std::lround(e.Value)));
  });
  s.Log("sldIn_MouseDown", [](EventArgs& e) {
    return std::to_string(e.Button) + "@" + std::to_string(int(e.X));
  });
  s.Log("sldIn_MouseUp", [](EventArgs& e) { return std::to_string(e.Button); });
  s.Open();
  SlideWidget* w = s.Find<SlideWidget>("sldIn");
  const int y = w->height() / 2;
  const QPoint from(w->PositionOf(50), y), to(w->PositionOf(70), y);
  QTest::mousePress(w, Qt::LeftButton, {}, from);
  QTest::mouseMove(w, to);
  QTest::mouseRelease(w, Qt::LeftButton, {}, to);
  EXPECT_NEAR(slide.Pointer(1), 70, 1);
  EXPECT_EQ(slide.Pointer(0), 10);
  ASSERT_EQ(s.log.size(), 3u);
  EXPECT_EQ(s.log[0], "sldIn_MouseDown 1@" + std::to_string(from.x() * 15));
  EXPECT_EQ(s.log[1].rfind("sldIn_ValueChanged 1:", 0), 0u) << s.log[1];
  EXPECT_EQ(s.log[2], "sldIn_MouseUp 1");
  EXPECT_NEAR(std::stod(s.log[1].substr(21)), 70, 1);
}

TEST(ControlAdapters, AMenuOfTheMenuBarClicksWhenItOpens) {
  Shown s("frmMenus");
  s.form.Add(ControlKind::MenuItem, "mnuFile").Caption = "&File";
  Control& open = s.form.Add(ControlKind::MenuItem, "mnuOpen");
  open.Caption = "&Open";
  open.Container = "mnuFile";
  open.Checked = true;
  s.Log("mnuFile_Click");
  s.Log("mnuOpen_Click");
  QWidget& window = s.Open();
  auto* bar = window.findChild<QMenuBar*>("frmMenus_menu");
  ASSERT_NE(bar, nullptr);
  QAction* file = bar->actions().at(0);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
  QMenu* menu = file->menu();
  ASSERT_TRUE(menu->isVisible());
  QAction* item = menu->actions().at(0);
  EXPECT_TRUE(item->isCheckable());
  EXPECT_TRUE(item->isChecked());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  EXPECT_EQ(s.log, (Log{"mnuFile_Click", "mnuOpen_Click"}));
}

TEST(ControlAdapters, AMenuShownAsAPopUpDoesNotClick) {
  Shown s("frmPopup");
  Control& pop = s.form.Add(ControlKind::MenuItem, "mnuPopup");
  pop.Visible = false;
  s.form.Add(ControlKind::MenuItem, "mnuPopItem").Container = "mnuPopup";
  s.Log("mnuPopup_Click");
  s.Log("mnuPopItem_Click");
  s.Open();
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[0]).center());
  });
  s.platform.PopupMenu(s.form, "mnuPopup");
  EXPECT_EQ(s.log, (Log{"mnuPopItem_Click"}));
}

TEST(ControlAdapters, AControlWhoseCustomFactoryDeclinesGetsTheUsualWidget) {
  ViewRegistry::RegisterControlWidget("frmDeclined", "txtNote",
                                      [](Control&, QWidget*) -> QWidget* { return nullptr; });
  Shown s("frmDeclined");
  Put(s.form, ControlKind::TextBox, "txtNote", 300, 300, 2400, 300).SetText("ab");
  s.Log("txtNote_KeyPress", [](EventArgs& e) { return std::string(1, char(e.KeyAscii)); });
  s.Open();
  QLineEdit* note = s.Find<QLineEdit>("txtNote");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), "ab");
  note->setFocus();
  note->end(false);
  QTest::keyClicks(note, "c");
  EXPECT_EQ(s.form.Ctl("txtNote").Text(), "abc");
  EXPECT_EQ(s.log, (Log{"txtNote_KeyPress c"}));
}

TEST(ControlAdapters, LinesSpanTheirEndsAndShapesFillOnlyThemselves) {
  Shown s("frmShapes");
  Control& line = s.form.Add(ControlKind::LineShape, "linA");
  line.X1 = 150;
  line.Y1 = 300;
  line.X2 = 1650;
  line.Y2 = 300;
  line.BorderWidth = 2;
  Put(s.form, ControlKind::Shape, "shpBox", 300, 900, 1500, 900).BackColor = 0x0000FF;
  Put(s.form, ControlKind::Label, "lblBox", 300, 2100, 1500, 300).BackColor = 0x0000FF;
  s.Open();
  // From (10, 20) to (110, 20) pixels with the border width around.
  EXPECT_EQ(s.Find<ShapeWidget>("linA")->geometry(), QRect(QPoint(8, 18), QPoint(112, 22)));
  EXPECT_FALSE(s.Find<ShapeWidget>("shpBox")->autoFillBackground());
  EXPECT_TRUE(s.Find<QLabel>("lblBox")->autoFillBackground());
  EXPECT_EQ(s.Find<QLabel>("lblBox")->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST(ControlAdapters, ATextBoxValidatesBeforeTheFocusLeavesAndMayKeepIt) {
  Shown s("frmValidate");
  Put(s.form, ControlKind::TextBox, "txtA", 300, 300, 2400, 300).TabIndex = 0;
  Put(s.form, ControlKind::TextBox, "txtB", 300, 900, 2400, 300).TabIndex = 1;
  s.Log("txtA_LostFocus");
  s.Log("txtA_Validate", [&s](EventArgs& e) {
    // An entry with a blank is refused: the focus stays in the box.
    e.Cancel = s.form.Ctl("txtA").Text().find(' ') != std::string::npos;
    return std::string(e.Cancel ? "refused" : "accepted");
  });
  s.Open();
  QLineEdit* a = s.Find<QLineEdit>("txtA");
  QLineEdit* b = s.Find<QLineEdit>("txtB");
  ASSERT_TRUE(a->hasFocus());
  QTest::keyClicks(a, "a b");
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_TRUE(a->hasFocus());
  QTest::keyClick(a, Qt::Key_Backspace);
  QTest::keyClick(a, Qt::Key_Backspace);
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_TRUE(b->hasFocus());
  EXPECT_EQ(s.form.Ctl("txtA").Text(), "a");
  EXPECT_EQ(s.log, (Log{"txtA_Validate refused", "txtA_Validate accepted", "txtA_LostFocus"}));
}
