// One logic sequence: its name, group and current-bubble option, its bubbles
// and transitions with their key counters, and the remembered place and size
// of its diagram window. It writes and reads its "Begin LogicSeq" section.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "logic/LogicList.h"
#include "logic/clsBubble.h"
#include "logic/clsBubbleTransition.h"

namespace qmx {

class clsLine;

class clsBubbleLogicSeq {
 public:
  // The longest sequence name kept: the logic window's name box takes no
  // more, and a longer stored name is read cut to it.
  static constexpr int kNameLength = 16;

  // A sequence with its start bubble "Key0".
  clsBubbleLogicSeq();

  float MyTop = 0;   // the icon's place on the project's work area, twips
  float MyLeft = 0;
  std::string MyName;
  int16_t MyGroup = 0;  // 1 to 9, or 0 for no group
  int16_t CurrentBubbleStringType = 0;    // 0-7: how the current-bubble text is made
  int16_t CurrentBubbleStringLength = 20;
  int16_t CurrentBubbleEnable = 0;        // 1: the sequence shows its current bubble
  LogicList<std::shared_ptr<clsBubble>> BubbleList;
  LogicList<std::shared_ptr<clsBubbleTransition>> TranList;
  int32_t LastBubbleMade = 1;  // number of the next bubble key
  int32_t LastTranMade = 0;    // number of the next transition key

  // The diagram window's remembered geometry, twips.
  int32_t MeTop = 300, MeLeft = 300, MeHeight, MeWidth, MeWindowState = 0;

  // Empties the bubble list (the start bubble made at creation goes);
  // everything else stays.
  void NewInit();
  // The assembly label of the start bubble: "SEQ", lkey without its first
  // character, "_" and the start bubble's key, upper case, and ":". With
  // several start bubbles the last in list order counts.
  std::string Get_Start_Bub_Name(const std::string& lkey) const;
  // The number of bubbles flagged as start bubble.
  int StartBubbleCount() const;

  // The whole section, CR LF lines from "Begin LogicSeq" to "End LogicSeq".
  std::string Data_Save() const;
  // One line of the section (the lines after "Begin LogicSeq", its "End"
  // line and empty lines included); lines after the "End LogicSeq" line are
  // ignored. Throws LogicLoadError for a line it cannot take (among them a
  // bubble or transition key read twice); the sequence is then to be
  // dropped.
  void Data_Load(clsLine& Line);
  // After the last line of a section: throws LogicLoadError when the text
  // stopped inside a bubble or transition block or before "End LogicSeq".
  void Finish() const;

 private:
  enum class Reading { None, Bubble, Transition };
  // Lists a transition just read in the transition lists of its end
  // bubbles, under its key, and in no other bubble's.
  void attach(clsBubbleTransition& t);
  // Takes a transition just read out of the bubbles' lists that its side
  // lines listed it in.
  static void detach(clsBubbleTransition& t);

  Reading reading_ = Reading::None;
  bool ended_ = false;  // the "End LogicSeq" line was read
  std::shared_ptr<clsBubble> bubble_;
  std::shared_ptr<clsBubbleTransition> transition_;
};

}  // namespace qmx
