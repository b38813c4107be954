#include "base/controls/clsCodeBoxQueue.h"

#include <stdexcept>

#include "base/text/TextConv.h"

namespace qmx {

clsCodeBoxQueue::clsCodeBoxQueue() {
  qmax_ = 500;
  qndex = next(0);
  Slot& s = slot(qndex);
  s.text = RichText();
  s.selStart = 0;
  s.lastLineStart = -1;
  s.lastLineEnd = -1;
  s.lastLineEdited = false;
  s.clearCurrentLine = false;
  if (qndex == qhead) qhead = next(qhead);
  qtail = qndex;
}

void clsCodeBoxQueue::set_qmax(int16_t value) {
  if (value < 0 || value >= kSlots) throw std::out_of_range("Subscript out of range");
  qmax_ = value;
}

clsCodeBoxQueue::Slot& clsCodeBoxQueue::slot(int i) {
  if (i < 0 || i >= kSlots) throw std::out_of_range("Subscript out of range");
  return slots_[static_cast<std::size_t>(i)];
}

const clsCodeBoxQueue::Slot& clsCodeBoxQueue::slot(int i) const {
  if (i < 0 || i >= kSlots) throw std::out_of_range("Subscript out of range");
  return slots_[static_cast<std::size_t>(i)];
}

const RichText& clsCodeBoxQueue::qString(int i) const { return slot(i).text; }
void clsCodeBoxQueue::set_qString(int i, RichText value) { slot(i).text = std::move(value); }

std::string clsCodeBoxQueue::qSelStart(int i) const { return TextConv::IntToText(slot(i).selStart); }
void clsCodeBoxQueue::set_qSelStart(int i, const std::string& value) {
  slot(i).selStart = TextConv::TextToInt32(value, 0);
}

int32_t clsCodeBoxQueue::qlast_line_start(int i) const { return slot(i).lastLineStart; }
void clsCodeBoxQueue::set_qlast_line_start(int i, int32_t value) { slot(i).lastLineStart = value; }

std::string clsCodeBoxQueue::qlast_line_end(int i) const { return TextConv::IntToText(slot(i).lastLineEnd); }
void clsCodeBoxQueue::set_qlast_line_end(int i, const std::string& value) {
  slot(i).lastLineEnd = TextConv::TextToInt32(value, 0);
}

bool clsCodeBoxQueue::qlast_line_edited(int i) const { return slot(i).lastLineEdited; }
void clsCodeBoxQueue::set_qlast_line_edited(int i, bool value) { slot(i).lastLineEdited = value; }

bool clsCodeBoxQueue::qclear_current_line(int i) const { return slot(i).clearCurrentLine; }
void clsCodeBoxQueue::set_qclear_current_line(int i, bool value) { slot(i).clearCurrentLine = value; }

}  // namespace qmx
