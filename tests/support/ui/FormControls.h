// The rendered controls of a form window found by name, and retyping a line
// edit with real clicks and keys.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "base/ui/FormView.h"

namespace qmx::test {

// The widget the renderer made for a form's control (index -1 for a single
// control, otherwise the element of a control array).
template <class W = QWidget>
W* Widget(QWidget* window, const char* name, int index = -1) {
  auto* w = qobject_cast<W*>(ui::FormView::FindControl(window, name, index));
  EXPECT_NE(w, nullptr) << name << "(" << index << ")";
  return w;
}

// Clicks into a line edit, takes back what it holds and types text.
inline void Retype(QLineEdit* edit, const QString& text) {
  ASSERT_NE(edit, nullptr);
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_End);
  for (qsizetype i = edit->text().size(); i > 0; --i) QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
}

}  // namespace qmx::test
