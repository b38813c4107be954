// The transition editor: description and the two conditions of one
// transition, each with its "Visible" switch. Every edit is written to the
// record at once and the diagram's label follows; the diagram refreshes the
// two condition labels (and the window caption) whenever the transition or
// its bubbles change.
#pragma once

#include <string>

#include "base/forms/Form.h"

namespace qmx {

class clsBubbleTransition;
class LogicDiagram;

class frmBubbleTransition : public Form {
 public:
  frmBubbleTransition(LogicDiagram& diagram, clsBubbleTransition& transition);

  clsBubbleTransition& TransitionClass;

  Control& TranDesc;
  Control& ShowDesc;
  Control& Cond1lbl;
  Control& TranACond;
  Control& ShowACond;
  Control& Cond2Lbl;
  Control& TranBCond;
  Control& ShowBCond;

  int FocusedBox = 0;  // 0 none, 2 description, 3 condition A, 4 condition B

  void Form_Load();
  // The condition labels and boxes from the ends' attachment, and the
  // caption.
  void RefreshSides();
  void Update_Caption();
  void RefreshFromRecord();
  // Selects in box 3 (condition A) or 4 (condition B), 0-based.
  void SelectIn(int box, int start, int length);

  void mnuEdit_Click();
  void mnuCut_Click();
  void mnuCopy_Click();
  void mnuPaste_Click();

 private:
  // The design places (twips): the condition boxes' left edge, the gap
  // between a condition label and its box, the "Visible" boxes' left edge,
  // the description box's width, the window's width and height, the
  // condition labels' height and tops, the condition boxes' tops and
  // height, and the widest a condition label grows before it wraps (a
  // condition box's width).
  static constexpr int kCondLeft = 1680;
  static constexpr int kLabelGap = 135;
  static constexpr int kVisibleLeft = 6120;
  static constexpr int kDescWidth = 4095;
  static constexpr int kDesignWidth = 7200;
  static constexpr int kDesignHeight = 2220;
  static constexpr int kLabelHeight = 195;
  static constexpr int kCond1Top = 840;
  static constexpr int kCond2Top = 1560;
  static constexpr int kCondATop = 720;
  static constexpr int kCondBTop = 1440;
  static constexpr int kCondBoxHeight = 615;
  static constexpr int kLabelMaxWidth = 4095;
  // Sizes the condition labels to their texts, wrapping a long one, and
  // moves the condition and "Visible" boxes clear of them, the window
  // growing and shrinking with them.
  void placeConditions();
  // The lines a label's caption takes when wrapped at a width (twips).
  static int wrappedLines(const Control& label, int width);
  Control* target();
  void conditionChanged(bool sideA);
  LogicDiagram& diagram_;
  bool loading_ = false;
};

}  // namespace qmx
