// The bubble editor: caption, description with its "Visible" switch, entry
// code and repeat code of one bubble, each code in a code box whose undo
// history belongs to the bubble (it goes on across closing and reopening
// the editor). Every edit reaches the bubble record at once, so a save, make,
// print or find never reads an older text than the editor shows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/controls/ctlCodeBox.h"
#include "base/forms/Form.h"

namespace qmx {

class clsBubble;
class LogicDiagram;

class frmBubble : public Form {
 public:
  frmBubble(LogicDiagram& diagram, clsBubble& bubble);
  ~frmBubble() override;

  clsBubble& BubbleClass;

  Control& LabelName;   // the caption box
  Control& BubbleDesc;  // the description box
  Control& ShowDesc;    // "Visible"
  Control& EntryCodeCtl;
  Control& BubbleCodeCtl;
  Control& lblRepeat;
  // The two code editors. A view that shows one keeps it alive (shared)
  // until the view goes, which may be after the editor window object.
  std::shared_ptr<ctlCodeBox> EntryCodeBox = std::make_shared<ctlCodeBox>();
  std::shared_ptr<ctlCodeBox> BubbleCodeBox = std::make_shared<ctlCodeBox>();
  ctlCodeBox& EntryCode;   // the entry code
  ctlCodeBox& BubbleCode;  // the repeat code

  // 0 none, 1 caption, 2 description, 3 entry code, 4 repeat code.
  int FocusedBox = 0;
  int EditTarget = 0;
  bool FirstActivation = false;

  void Form_Load();
  // The first activation colours the code and hands the boxes the bubble's
  // undo histories.
  void Form_Activate();
  void Form_Unload();
  void Form_Resize();
  void setthewindow();
  void getthewindow();
  // Moves the boundary between the two code boxes to y (twips).
  void Move_Splitter(float y);

  // The bubble's texts into the boxes (after a replace changed the record).
  void RefreshFromRecord();
  // Selects in box 3 (entry code) or 4 (repeat code), 0-based, growing
  // over nothing: start and length as given.
  void SelectIn(int box, int start, int length);
  // Writes the two code boxes into the record; an empty entry code becomes
  // CR LF.
  void CommitCode();

  // Run first when the editor object goes: a view that shows its code boxes
  // stops sending it their events.
  std::function<void()> OnDestroy;

  // Edit menu on the focused box: a code box's history and selection, or
  // the caption's or description's selected text (Cut, Copy, Paste and
  // Select All; a plain box keeps no history, so Undo and Redo stay off).
  void mnuEdit_Click();
  void mnuUndo_Click();
  void mnuRedo_Click();
  void mnuCut_Click();
  void mnuCopy_Click();
  void mnuPaste_Click();
  void mnuSelectAll_Click();

 private:
  ctlCodeBox* targetBox();
  Control* plainTarget();
  // Each code box's text into the record, noting the box's text revision.
  void commitEntry();
  void commitRepeat();
  // Replaces the selection of a one-line box; the caret follows the text.
  void replaceSelection(Control& box, const std::string& text);
  LogicDiagram& diagram_;
  bool loading_ = false;
  // The code boxes' text revisions last copied into the record.
  uint64_t entryCopied_ = ~uint64_t{0};
  uint64_t repeatCopied_ = ~uint64_t{0};
};

}  // namespace qmx
