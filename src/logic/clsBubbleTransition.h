// One transition of a logic sequence: the two bubbles it joins (side A and
// side B), one condition for each direction, a description and the line's
// end points on the diagram. It writes and reads its own "Begin Transition"
// block of the project file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "logic/LogicList.h"
#include "base/text/clsFile.h"

namespace qmx {

class clsBubble;
class clsLine;
class Form;

class clsBubbleTransition {
 public:
  // The owning sequence's bubbles, set while the block is read, to find the
  // bubbles the side keys name.
  const LogicList<std::shared_ptr<clsBubble>>* BubbleList = nullptr;
  int16_t ShowDesc = 0;
  int16_t ShowACond = 0;
  int16_t ShowBCond = 0;
  std::string TranDesc;
  // Condition A: while side B's bubble is current, go to side A's bubble.
  std::string TranACond;
  // Condition B: while side A's bubble is current, go to side B's bubble.
  std::string TranBCond;
  bool IsASideSet = false;
  bool IsBSideSet = false;
  Form* TranForm = nullptr;  // the transition's open editor window, if any
  std::string Key;
  float X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;  // end points, pixels (X1, Y1 at side A)

  clsBubble* ASide() const { return aSide_; }
  // Sets the A-side bubble and marks side A as set.
  void SetASide(clsBubble* bubble);
  clsBubble* BSide() const { return bSide_; }
  void SetBSide(clsBubble* bubble);

  // Closes the transition's editor window when one is open.
  void UnloadForm();

  // A bubble whose transition list a side line read listed the transition
  // in, and the key it was listed under (the transition's key as read so
  // far).
  struct Listing {
    clsBubble* Bubble;
    std::string Key;
  };
  // The listings the side lines made since the last call, in their order:
  // the sequence that reads the block sets them right once it is read.
  std::vector<Listing> TakeListings() { return std::exchange(listings_, {}); }

  // The transition block, CR LF lines from "   Begin Transition" to
  // "   End Transition".
  std::string Data_Save() const;
  // One line of a transition block. A side key attaches the transition to
  // that bubble's list. Throws LogicLoadError for a value it cannot read, a
  // side key that names no bubble, or a text line outside the description.
  void Data_Load(clsLine& Line);

 private:
  clsBubble* aSide_ = nullptr;
  clsBubble* bSide_ = nullptr;
  std::unique_ptr<clsFile> descFile_;
  std::vector<Listing> listings_;
  // Lists the transition in bubble's list under its key as read so far,
  // where that key is free there.
  void listIn(clsBubble& bubble);
};

}  // namespace qmx
