// The widget of a numeric box. It holds its value exactly as the control
// model holds it, never rounded to the digits it shows, so that the value
// it hands back is the value it was given unless the user changed it: a
// box that shows "333.33" for 1000/3, or "0.1 s" for 0.125 s, still holds
// 1000/3 and 0.125 until the user types a value of its own.
//
// What the user types reaches the form when it is committed: Enter, an
// arrow step, leaving the box (Commit, which the view calls before the
// box's LostFocus runs), or the window closing. Text that reads as no
// number (an empty box, a lone "-") gives the value back unchanged. A box
// that keeps its range brings a typed value outside it to the nearer end;
// a box open to any value takes what is typed. The arrows and the wheel
// step from the value typed, left or not (a value typed into a box that
// showed its lowest value steps down from the typed value), and stop at
// the ends of the range; from a value outside the
// range (read from a file) a kept box steps into the range and an open box
// steps on freely.
//
// The box shows whatever value it is given, inside its range or not, so it
// always shows what the record holds: rounded to the digits it shows as
// the record rounds (TextConv::RoundToDigits, a half to the even
// neighbour), or, as a plain number (Control::PlainNumber), with all the
// digits of the single-precision value a record holds. A value typed into
// a box of whole numbers is taken as the whole number it shows (100.5 as
// 100), so that the box holds what it shows and the record stores it. A
// box over a single-precision field (Control::Single) is given back, once
// the model has taken a value, the single its record will hold, and shows
// that.
#pragma once

#include <QDoubleSpinBox>

namespace qmx {
class Control;
}

namespace qmx::ui {

class NumEditBox : public QDoubleSpinBox {
  Q_OBJECT

 public:
  explicit NumEditBox(QWidget* parent = nullptr);

  // The digits shown after the point (Control::PlainNumber: the value as
  // stored) and the unit shown after the value (with its leading blank,
  // " ms").
  void SetFormat(int digits, const QString& unit);
  int ShownDigits() const { return digits_; }
  // The range of the box and whether the box keeps a typed value inside it.
  void SetLimits(double lowest, double highest, bool kept);
  double Lowest() const { return lowest_; }
  double Highest() const { return highest_; }
  bool Kept() const { return kept_; }
  // Takes a numeric box control's digits, unit, range and step and its
  // value (a value that is no number leaves the one shown), setting only
  // what differs, so that a refresh leaves what the user is typing alone
  // unless the control changed.
  void Follow(const Control& c);
  // The text the box shows for a value, unit included.
  QString TextFor(double value) const;
  // Hands the form what the user typed and has not yet committed; text
  // that is still the shown value's changes nothing.
  void Commit();

 protected:
  QString textFromValue(double value) const override;
  double valueFromText(const QString& text) const override;
  QValidator::State validate(QString& text, int& pos) const override;
  void fixup(QString& text) const override;
  void stepBy(int steps) override;
  void keyPressEvent(QKeyEvent* event) override;
  StepEnabled stepEnabled() const override;

 private:
  // The number part of a text the box shows or the user typed: the unit
  // and the blanks around it taken off.
  QString numberPart(const QString& text) const;
  // The value an arrow step of `steps` gives from the value `held`.
  double stepped(int steps, double held) const;
  // The value the box's text gives as it stands, committed or not: the
  // value an arrow step starts from.
  double typedOrHeld() const;

  int digits_ = 0;
  double lowest_ = 0;
  double highest_ = 100;
  bool kept_ = true;
};

}  // namespace qmx::ui
