// Copy and paste of a whole logic sequence through the system clipboard: the
// record is the tag line "LogicClipboard" followed by the sequence's section
// exactly as the project file holds it. A paste builds a new sequence window
// from that text the way the project loader builds one from a file, with its
// own key and number; the name, group, options, counters, bubbles and
// transitions come with the text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qmx {

class frmObjLogicSeq;

class LogicClipboard {
 public:
  static constexpr const char* Tag = "LogicClipboard";

  // Closes the window (its editors commit their edits) and puts its section
  // on the clipboard.
  static void Copy(frmObjLogicSeq& window);
  // True when the clipboard holds a logic sequence record.
  static bool HasRecord();

  // A new sequence window from the clipboard: Init, MyTag "L" & counter,
  // Index the counter, NewInit, then every line of the record; its icon goes
  // to top, left. The counter rises by one. When a line of the record cannot
  // be read, or the record stops inside a block or before its "End
  // LogicSeq" line, the user is told which line and why, nothing is made, the
  // counter stays and error holds the message; the result is then nullptr.
  static std::shared_ptr<frmObjLogicSeq> Paste(int16_t& windowCounter, float top, float left,
                                               std::string& error);
};

}  // namespace qmx
