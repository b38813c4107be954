// Find and replace in logic code: the bubbles' entry and repeat code and the
// transitions' conditions of a sequence, and the Always code. Matching
// ignores letter case; each line of a text gives at most one hit on Find;
// Replace All runs left to right and never searches a replacement again.
// After a replace the open editors show the new texts, so that their next
// commit cannot put the old text back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qmx {

class frmObjLogicSeq;
class frmObjAlwaysBubble;

class LogicFind {
 public:
  // One hit: 1-based Start in the searched text, Length, the listed line,
  // what holds it (100 bubble, 101 transition, 0 Always) and where (90 entry
  // code, 80 repeat code, 85 condition A, 86 condition B).
  struct Hit {
    int32_t Start = 0;
    int32_t Length = 0;
    std::string Line;
    int32_t ObjType = 0;
    int32_t Location = 0;
    void* SubObj = nullptr;
  };
  using Sink = std::function<void(const Hit&)>;

  // Hits of find in text; prefix goes in front of each listed line.
  static void FindIn(const std::string& text, const std::string& find, const std::string& prefix,
                     const Hit& kind, const Sink& sink);
  // Replaces every match in text; one hit per replacement. alwaysStyle
  // records an empty replacement past position 1 one character earlier.
  static void ReplaceIn(std::string& text, const std::string& find, const std::string& replace,
                        const std::string& prefix, const Hit& kind, bool alwaysStyle, const Sink& sink);

  // The sequence's texts in search order.
  static void FindInSequence(frmObjLogicSeq& window, const std::string& find, const Sink& sink);
  // An empty find text is refused (it would never end): nothing changes.
  static void ReplaceInSequence(frmObjLogicSeq& window, const std::string& find, const std::string& replace,
                                const Sink& sink);
  // Opens the editor of a hit with the text selected.
  static void ShowInSequence(frmObjLogicSeq& window, const Hit& hit);

  // The same for the Always code; after a replace an open Always window
  // shows the new code.
  static void FindInAlways(frmObjAlwaysBubble& window, const std::string& find, const Sink& sink);
  static void ReplaceInAlways(frmObjAlwaysBubble& window, const std::string& find, const std::string& replace,
                              const Sink& sink);
  static void ShowInAlways(frmObjAlwaysBubble& window, const Hit& hit);
};

}  // namespace qmx
