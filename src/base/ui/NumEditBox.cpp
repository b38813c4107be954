#include "base/ui/NumEditBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "base/forms/Control.h"
#include "base/text/TextConv.h"
#include "base/ui/KeyCodes.h"
#include "base/ui/TextCodec.h"

namespace qmx::ui {

namespace {

// A number as typed: a sign, digits, a point and digits after it, and an
// exponent (a box showing a value as stored may show "1E+08").
const QRegularExpression& numberText() {
  static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
  return re;
}

// The beginnings of a number that are no number yet: "", "-", "+", ".",
// "-.", and a number whose exponent is still to be typed ("1E", "1E-").
const QRegularExpression& numberStart() {
  static const QRegularExpression re(QStringLiteral("^[+-]?(\\.?|(\\d+\\.?\\d*|\\.\\d+)[eE][+-]?)$"));
  return re;
}

}  // namespace

NumEditBox::NumEditBox(QWidget* parent) : QDoubleSpinBox(parent) {
  // The spin box rounds every value it is given to its decimals: with all
  // the decimals a double has, it keeps the value whole, and the box's own
  // digits decide only what it shows. Its range holds any value a record
  // may hold; the box's own range is kept here.
  setDecimals(DBL_MAX_10_EXP + DBL_DIG);
  setRange(-DBL_MAX, DBL_MAX);
  setKeyboardTracking(false);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void NumEditBox::SetFormat(int digits, const QString& unit) {
  digits_ = std::max(Control::PlainNumber, digits);
  // Setting the unit shows the value again, in the new digits too.
  setSuffix(unit);
}

void NumEditBox::SetLimits(double lowest, double highest, bool kept) {
  lowest_ = lowest;
  highest_ = highest;
  kept_ = kept;
  update();  // the arrows may change
}

void NumEditBox::Follow(const Control& c) {
  if (const QString unit = TextCodec::ToQt(c.Suffix); ShownDigits() != std::max(Control::PlainNumber, c.Digits) || suffix() != unit)
    SetFormat(c.Digits, unit);
  if (Lowest() != c.Min || Highest() != c.Max || Kept() != c.KeepInRange) SetLimits(c.Min, c.Max, c.KeepInRange);
  if (singleStep() != c.Increment) setSingleStep(c.Increment);
  if (value() != c.Value() && !std::isnan(c.Value())) setValue(c.Value());
}

QString NumEditBox::TextFor(double value) const { return prefix() + textFromValue(value) + suffix(); }

void NumEditBox::Commit() {
  if (lineEdit()) interpretText();
}

QString NumEditBox::textFromValue(double value) const {
  // A plain number shows the value as its record holds it (single
  // precision: 2.5 shows "2.5", 0.1 "0.1"); a box of fixed digits shows it
  // rounded as the record stores it (100.5 shows "100", as it is stored).
  if (digits_ == Control::PlainNumber) return TextCodec::ToQt(TextConv::SingleToText(TextConv::ToSingle(value)));
  return TextCodec::ToQt(TextConv::DigitsText(value, digits_));
}

QString NumEditBox::numberPart(const QString& text) const {
  QString t = text;
  if (!prefix().isEmpty() && t.startsWith(prefix())) t.remove(0, prefix().size());
  const QString unit = suffix().trimmed();
  t = t.trimmed();
  if (!unit.isEmpty() && t.endsWith(unit)) t.chop(unit.size());
  return t.trimmed();
}

double NumEditBox::valueFromText(const QString& text) const {
  const double held = value();
  const QString n = numberPart(text);
  // The text the box shows for its value stands for that value, not for
  // the value its digits round to.
  if (n == textFromValue(held)) return held;
  bool ok = false;
  double v = n.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return held;
  // A box of whole numbers takes a typed value as the whole number it
  // shows, a half to the even neighbour, as its record stores it. A box of
  // decimals takes the value typed (a gain of 0.00001 in a box of four
  // decimals is kept) and shows it rounded as its record rounds it.
  if (digits_ == 0) v = TextConv::RoundToDigits(v, 0);
  if (kept_) v = std::clamp(v, lowest_, highest_);
  return v;
}

QValidator::State NumEditBox::validate(QString& text, int& pos) const {
  (void)pos;
  const QString n = numberPart(text);
  // A minus sign only where the box can take a value below 0.
  if (n.startsWith('-') && kept_ && lowest_ >= 0) return QValidator::Invalid;
  if (numberStart().match(n).hasMatch()) return QValidator::Intermediate;
  if (!numberText().match(n).hasMatch()) return QValidator::Invalid;
  bool ok = false;
  const double v = n.toDouble(&ok);
  return ok && std::isfinite(v) ? QValidator::Acceptable : QValidator::Intermediate;
}

void NumEditBox::fixup(QString& text) const {
  // Text that reads as no number gives the value held back.
  (void)text;
}

double NumEditBox::typedOrHeld() const {
  // valueFromText gives the value held back for text that reads as no
  // number, and for the text the box shows for it.
  return lineEdit() ? valueFromText(lineEdit()->text()) : value();
}

double NumEditBox::stepped(int steps, double held) const {
  double v = held + steps * singleStep();
  // A step leaves no binary remainder behind (0.1 + 0.2 is 0.3).
  v = QString::number(v, 'g', 12).toDouble();
  const bool inside = held >= lowest_ && held <= highest_;
  if (inside || kept_) v = std::clamp(v, lowest_, highest_);
  return v;
}

void NumEditBox::keyPressEvent(QKeyEvent* event) {
  // Tab reaches the box itself only where it found no other control to go
  // to (a box alone in its window, as the text display's Mac ID): the box
  // takes what is typed as leaving it would, and shows what it keeps.
  if (MovesFocus(event) && OnlyTabStop(this)) {
    Commit();
    selectAll();
    event->accept();
    return;
  }
  QDoubleSpinBox::keyPressEvent(event);
}

void NumEditBox::stepBy(int steps) {
  if (isReadOnly()) return;
  // What was typed counts first, as the step starts from it.
  interpretText();
  const double v = stepped(steps, value());
  if (v != value()) setValue(v);
  selectAll();
}

QAbstractSpinBox::StepEnabled NumEditBox::stepEnabled() const {
  if (isReadOnly() || !isEnabled()) return StepNone;
  // Whether a step is offered follows the value typed, not the value held
  // before it, which may sit at the end of the range the typed one is not
  // at.
  const double from = typedOrHeld();
  StepEnabled s = StepNone;
  if (stepped(1, from) > from) s |= StepUpEnabled;
  if (stepped(-1, from) < from) s |= StepDownEnabled;
  return s;
}

}  // namespace qmx::ui
