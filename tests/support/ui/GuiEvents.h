// Real mouse and key events for the GUI tests, and the pop-up menu and
// child-widget helpers they share.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace qmx::test {

// Answers every message box that comes up as a user does, keeping its text
// and title: a click on the given button, or, with none given, Return,
// which presses the box's default button.
class MessageBoxAnswers {
 public:
  explicit MessageBoxAnswers(QMessageBox::StandardButton answer = QMessageBox::NoButton) : answer_(answer) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      Texts.push_back(box->text().toStdString());
      Titles.push_back(box->windowTitle().toStdString());
      if (answer_ == QMessageBox::NoButton) {
        QTest::keyClick(box, Qt::Key_Return);
      } else if (QAbstractButton* b = box->button(answer_)) {
        QTest::mouseClick(b, Qt::LeftButton);
      }
    });
    timer_.start();
  }
  std::vector<std::string> Texts;
  std::vector<std::string> Titles;

 private:
  QMessageBox::StandardButton answer_;
  QTimer timer_;
};

inline void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
                  Qt::MouseButtons held = Qt::NoButton) {
  if (type != QEvent::MouseButtonRelease && held == Qt::NoButton) held = button;
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

inline void Click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  Mouse(w, QEvent::MouseButtonPress, at, button);
  Mouse(w, QEvent::MouseButtonRelease, at, button);
  QApplication::processEvents();
}

inline void DoubleClick(QWidget* w, QPoint at) {
  Click(w, at);
  Mouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
  Mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton);
  QApplication::processEvents();
}

inline void Drag(QWidget* w, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
  Mouse(w, QEvent::MouseButtonPress, from, button);
  QMouseEvent move(QEvent::MouseMove, QPointF(to), w->mapToGlobal(QPointF(to)), Qt::NoButton, button,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &move);
  Mouse(w, QEvent::MouseButtonRelease, to, button);
  QApplication::processEvents();
}

inline void Key(QWidget* w, int k, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, k, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, k, mods, text);
  QApplication::sendEvent(w, &release);
}

// The Delete key as the window system sends it, with the delete character
// (0x7F) as its text.
inline void PressDelete(QWidget* w) { Key(w, Qt::Key_Delete, QString(QChar(0x7F))); }

// Types text key by key; a line break is the Return key.
inline void TypeText(QWidget* w, const QString& text) {
  for (QChar ch : text) {
    if (ch == '\n') Key(w, Qt::Key_Return, "\r");
    else Key(w, ch.toUpper().unicode(), QString(ch));
  }
}

// Clicks a shown message box's button where the mouse finds it on the
// screen, once sure that the button lies within the screen and that nothing
// covers it; the click must close the box. A box without that button fails
// the test and is rejected.
inline void ClickButtonOnScreen(QMessageBox* box, QMessageBox::StandardButton which) {
  QAbstractButton* button = box->button(which);
  if (!button) {
    ADD_FAILURE() << "no such button";
    box->reject();
    return;
  }
  const QRect screen = box->screen()->availableGeometry();
  const QPoint middle = button->mapToGlobal(button->rect().center());
  EXPECT_TRUE(screen.contains(middle));
  EXPECT_EQ(QApplication::widgetAt(middle), button);
  QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, box->mapFromGlobal(middle));
  if (box->isVisible()) {
    ADD_FAILURE() << "the click did not close the box";
    box->reject();
  }
}

// Gives a widget of an active window the keyboard focus, as a click does.
inline void Focus(QWidget* w) {
  w->window()->activateWindow();
  QApplication::setActiveWindow(w->window());
  QApplication::processEvents();
  if (w->hasFocus()) w->clearFocus();
  w->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
}

// Runs pick on the pop-up menu as soon as it shows, then closes it.
inline void WhenMenuShows(std::function<void(QMenu&)> pick) {
  QTimer::singleShot(0, [pick] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
      ADD_FAILURE() << "no pop-up menu";
      return;
    }
    pick(*menu);
    menu->hide();
  });
}

inline QAction* ActionOf(QMenu& menu, const QString& text) {
  for (QAction* a : menu.actions())
    if (a->text() == text) return a;
  return nullptr;
}

// Right-clicks at a point of the work area and chooses a menu entry.
inline void ChooseFromMenu(QWidget* area, QPoint at, const QString& entry) {
  WhenMenuShows([entry](QMenu& m) {
    QAction* a = ActionOf(m, entry);
    ASSERT_NE(a, nullptr) << entry.toStdString();
    EXPECT_TRUE(a->isVisible()) << entry.toStdString();
    a->trigger();
  });
  Click(area, at, Qt::RightButton);
}

// Runs act once a modal dialog of type D (of class className, when given)
// is up; act may close it. Polls in the event loop that the dialog runs; a
// watch not yet served ends with its owner.
template <class D>
void WhenModal(QObject* owner, std::function<void(D*)> act, const char* className = nullptr) {
  auto* timer = new QTimer(owner);
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, act, className] {
    auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    if (className && std::string(d->metaObject()->className()) != className) return;
    timer->stop();
    timer->deleteLater();
    act(d);
  });
  timer->start();
}

template <class T>
T* Child(const QWidget* root, const char* name, int index = -1) {
  for (T* w : root->findChildren<T*>(name)) {
    const QVariant v = w->property("index");
    if (!v.isValid() || v.toInt() == index) return w;
  }
  return nullptr;
}

}  // namespace qmx::test
