// The opened list of a combo box, driven with keys as the user does.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWindow>

namespace qmx::test {

// A combo box's opened list and the pop-up window that holds it.
struct OpenedList {
  QAbstractItemView* Popup = nullptr;
  QWindow* Window = nullptr;
};

// Opens combo's list with Alt+Down, moves one entry down in it and presses
// Enter as the window system delivers it: to the pop-up's window, whose
// list takes it as the key override before the press goes on. opened is
// left naming the list and its window. Call it in ASSERT_NO_FATAL_FAILURE.
inline void EnterOnTheNextEntryOfTheOpenedList(QComboBox* combo, OpenedList& opened) {
  QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);  // opens the list
  opened.Popup = combo->view();
  ASSERT_TRUE(opened.Popup->isVisible());
  QTest::keyClick(opened.Popup, Qt::Key_Down);
  opened.Window = opened.Popup->window()->windowHandle();
  ASSERT_NE(opened.Window, nullptr);
  QTest::keyClick(opened.Window, Qt::Key_Return);
  QApplication::processEvents();
}

}  // namespace qmx::test
