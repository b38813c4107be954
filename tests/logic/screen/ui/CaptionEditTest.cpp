// A bubble caption of any length, read from a project file, in the bubble
// editor and the transition editor, on a 1600 x 1200 screen, with real
// keys and clicks on the rendered windows: the caption box edits it as any
// text (delete, type, undo), and the transition editor wraps its labels and
// stays on the screen, shrinking back when the caption is shortened.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "../../LogicTestSupport.h"
#include "base/ui/AppFont.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "logic/clsBubble.h"
#include "logic/clsBubbleLogicSeq.h"
#include "logic/clsBubbleTransition.h"
#include "logic/frmObjLogicSeq.h"
#include "logic/ui/LogicDiagramWidget.h"
#include "logic/ui/LogicViews.h"
#include "ui/Screenshot.h"

using namespace qmx;
using namespace qmx::ui;

namespace {

// The offscreen platform with one screen of 1600 x 1200 pixels.
class ScreenOf1600x1200 : public ::testing::Environment {
 public:
  void SetUp() override {
    config_ = (std::filesystem::temp_directory_path() /
               ("qmx_screen_" + std::to_string(::getpid()) + ".json")).string();
    std::ofstream(config_) << R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1600,
        "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config_.c_str());
    static int argc = 1;
    static char name[] = "qmx_ui_tests";
    static char* argv[] = {name, nullptr};
    QStandardPaths::setTestModeEnabled(true);
    app_ = new QApplication(argc, argv);
    UseApplicationFont();
  }
  void TearDown() override {
    delete app_;
    std::filesystem::remove(config_);
  }

 private:
  std::string config_;
  QApplication* app_ = nullptr;
};

[[maybe_unused]] auto* const kScreen = ::testing::AddGlobalTestEnvironment(new ScreenOf1600x1200);

// A sequence of two bubbles, "1" (Key0) at 100, 100 and one with the given
// caption (Key1) at 300, 100, joined by a transition with a condition for
// each end, as a project file holds it.
std::string sequence(const std::string& caption) {
  const auto bubble = [](const char* key, const std::string& text, int left) {
    return std::string("   Begin Bubble\r\n      .Key         = ") + key +
           "\r\n      .Start       = " + (left == 100 ? "True" : "False") +
           "\r\n      .Caption     = " + text + "\r\n      .Top         = 100\r\n      .Left        = " +
           std::to_string(left) +
           "\r\n      .ShowDesc    = 0\r\n      Begin Description\r\n         .Line      = \r\n"
           "      End Description\r\n      Begin Entry Code\r\n      End Entry Code\r\n"
           "      Begin Repeat Code\r\n      End Repeat Code\r\n   End Bubble\r\n\r\n";
  };
  return "Begin LogicSeq\r\n\r\n   .Name           = Pump\r\n   .Group          = 0\r\n"
         "   .Top            = 600\r\n   .Left           = 1600\r\n   .LastBubble     = 2\r\n"
         "   .LastTransition = 1\r\n\r\n" +
         bubble("Key0", "1", 100) + bubble("Key1", caption, 300) +
         "   Begin Transition\r\n      .Key          = Key0\r\n      .IsASideSet   = True\r\n"
         "      .ASide        = Key0\r\n      .IsBSideSet   = True\r\n      .TranACond    = Qty < 1\r\n"
         "      .TranBCond    = Qty > 5\r\n      .BSide        = Key1\r\n   End Transition\r\n\r\n"
         "End LogicSeq\r\n";
}

void doubleClick(QWidget* w, QPointF at) {
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                            QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::LeftButton;
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  QApplication::processEvents();
}

// The text a label draws, wrapped at its width as it wraps it.
QRect drawnText(const QLabel* l) {
  const QRect r = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 1 << 20),
                                                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextWrapAnywhere,
                                                l->text());
  return QRect(l->pos(), r.size());
}

class CaptionEdit : public ::testing::Test {
 protected:
  void SetUp() override { LogicViews::Register(); }
  void TearDown() override { Close(); }

  // A sequence window that has read the sequence with the caption.
  void Load(const std::string& caption) {
    Close();
    window = std::make_unique<frmObjLogicSeq>();
    window->Init();
    window->MyTag = "L1";
    window->SetIndex(1);
    window->NewInit();
    test::FeedSection(*window, sequence(caption));
  }
  void Close() {
    if (window) window->Unload(0);
    QApplication::processEvents();
    window.reset();
    work = nullptr;
  }

  // Reads the sequence with the caption, shows its window and opens the
  // editor of bubble Key1 by a double click on it; its caption box.
  QLineEdit* OpenBubbleEditor() {
    if (!work) {
      window->Show(false);
      QApplication::processEvents();
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
          if (auto* w = top->findChild<LogicDiagramWidget*>("WorkArea")) work = w;
      if (!work) return nullptr;
    }
    clsBubble& b = Bubble();
    doubleClick(work, QPointF(b.Left() + 24, b.Top() + 24));
    if (!b.BubForm) return nullptr;
    return qobject_cast<QLineEdit*>(FormView::FindControl(platform.WindowOf(*b.BubForm), "LabelName"));
  }
  // Opens the transition's editor by a double click on its line.
  QWidget* OpenTransitionEditor() {
    clsBubbleTransition& t = Transition();
    doubleClick(work, QPointF((t.X1 + t.X2) / 2, (t.Y1 + t.Y2) / 2));
    return t.TranForm ? platform.WindowOf(*t.TranForm) : nullptr;
  }
  clsBubble& Bubble() { return *window->ClassPointer->BubbleList.Item("Key1"); }
  clsBubbleTransition& Transition() { return *window->ClassPointer->TranList.Item("Key0"); }

  QtPlatform platform;
  std::unique_ptr<frmObjLogicSeq> window;
  LogicDiagramWidget* work = nullptr;
};

// End, Backspace, Ctrl+Z and typing in a caption of 40 characters: each key
// edits the caption, the record and the editor's title as in any text box.
TEST_F(CaptionEdit, ACaptionLongerThanThirtyTwoCharactersIsEditedKeyByKey) {
  const std::string caption = "Filling_tank_one_until_level_switch_high";
  ASSERT_EQ(caption.size(), 40u);
  Load(caption);
  QLineEdit* box = OpenBubbleEditor();
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->text().toStdString(), caption);
  QTest::mouseClick(box, Qt::LeftButton);
  const std::string cut = caption.substr(0, 39);
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::string caption;
  } steps[] = {{Qt::Key_End, Qt::NoModifier, caption},
               {Qt::Key_Backspace, Qt::NoModifier, cut},
               {Qt::Key_Z, Qt::ControlModifier, caption},
               {Qt::Key_Backspace, Qt::NoModifier, cut},
               {Qt::Key_E, Qt::NoModifier, cut + "e"}};
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("key " + std::to_string(++n));
    if (s.modifiers == Qt::NoModifier && s.key >= Qt::Key_A && s.key <= Qt::Key_Z)
      QTest::keyClicks(box, QString(QChar(s.key)).toLower());
    else
      QTest::keyClick(box, s.key, s.modifiers);
    QApplication::processEvents();
    EXPECT_EQ(box->text().toStdString(), s.caption);
    EXPECT_EQ(Bubble().BubbleCaption(), s.caption);
    EXPECT_EQ(box->window()->windowTitle().toStdString(), s.caption);
  }
}

// A caption of 120 characters, with and without spaces, read from the file:
// the transition editor wraps its labels, every control lies inside it,
// whole and clear of the others, and the editor lies on the screen. A
// caption shortened in the bubble editor brings the transition editor back
// to the size it opens at for that caption.
TEST_F(CaptionEdit, TheTransitionEditorStaysOnTheScreenWithALongCaptionAndShrinksBack) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(screen.size(), QSize(1600, 1200));
  std::string spaced;
  while (spaced.size() < 120) spaced += "Fill tank ";
  for (const std::string& caption : {std::string(120, 'W'), spaced.substr(0, 120)}) {
    SCOPED_TRACE(caption);
    Load(caption);
    ASSERT_NE(OpenBubbleEditor(), nullptr);
    QWidget* editor = OpenTransitionEditor();
    ASSERT_NE(editor, nullptr);
    const auto expectFits = [&](const char* when) {
      SCOPED_TRACE(when);
      QApplication::processEvents();
      EXPECT_TRUE(screen.contains(editor->frameGeometry()))
          << editor->frameGeometry().x() << "," << editor->frameGeometry().y() << " "
          << editor->frameGeometry().width() << "x" << editor->frameGeometry().height();
      auto* label = qobject_cast<QLabel*>(FormView::FindControl(editor, "Cond2Lbl"));
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text().toStdString(), "Transition to " + Bubble().BubbleCaption() + " when");
      std::vector<std::pair<std::string, QRect>> placed;
      for (const char* name : {"Label1", "TranDesc", "ShowDesc", "Cond1lbl", "TranACond", "ShowACond",
                               "Cond2Lbl", "TranBCond", "ShowBCond"}) {
        QWidget* c = FormView::FindControl(editor, name);
        ASSERT_TRUE(c && c->isVisible()) << name;
        QRect r(c->mapTo(editor, QPoint(0, 0)), c->size());
        if (auto* l = qobject_cast<QLabel*>(c)) {
          // A condition label holds its lines whole, each a whole line
          // high (an underscore below the baseline shows).
          const QRect text = drawnText(l);
          EXPECT_LE(text.width(), l->width()) << name << " is cut at the right";
          if (std::string(name) != "Label1") {
            EXPECT_LE(text.height(), l->height()) << name << " is cut at the bottom";
          }
          r = QRect(r.topLeft(), text.size());
        }
        EXPECT_TRUE(editor->rect().contains(r)) << name << " reaches out of the editor";
        for (const auto& [other, o] : placed) EXPECT_FALSE(r.intersects(o)) << name << " overlaps " << other;
        placed.emplace_back(name, r);
      }
    };
    expectFits("long caption");
    auto* label = qobject_cast<QLabel*>(FormView::FindControl(editor, "Cond2Lbl"));
    EXPECT_GE(label->height(), 3 * label->fontMetrics().lineSpacing()) << "the label does not wrap";
    test::Screenshot(editor, caption[0] == 'W' ? "transition_editor_120_unspaced" : "transition_editor_120_spaced");

    // The caption shortened in the bubble editor, key by key.
    QLineEdit* box = OpenBubbleEditor();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(box, "Full");
    expectFits("caption shortened");
    const QSize shortened = editor->size();
    editor->close();
    QApplication::processEvents();
    editor = OpenTransitionEditor();
    ASSERT_NE(editor, nullptr);
    expectFits("reopened");
    EXPECT_EQ(shortened.width(), editor->width());
    EXPECT_EQ(shortened.height(), editor->height());
  }
}

}  // namespace
