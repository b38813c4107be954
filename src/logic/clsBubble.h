// One bubble (state) of a logic sequence: its key and caption, whether it is
// the start bubble, its place on the diagram, its description, entry code
// and repeat code, the transitions attached to it, and the remembered place
// and size of its editor window. It writes and reads its own "Begin Bubble"
// block of the project file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "logic/LogicList.h"
#include "base/text/clsFile.h"

namespace qmx {

class clsBubbleTransition;
class clsLine;
class Form;

class clsBubble {
 public:
  clsBubble();

  // The transitions with an end attached to this bubble, under their keys.
  LogicList<clsBubbleTransition*> TranList;
  std::string BubbleDesc;        // the description, CR LF lines
  std::string BubbleEntryCode;   // runs once each time the bubble is entered
  std::string BubbleAlwaysCode;  // the repeat code: runs on every pass
  float Clicked_X = 0, Clicked_Y = 0;
  int32_t Clicked_Top = 0, Clicked_Left = 0;
  int16_t ShowDesc = 0;          // 1: the description is shown on the diagram
  Form* BubForm = nullptr;       // the bubble's open editor window, if any
  bool StartPoint = false;       // the sequence's start bubble
  float mLeft = 0, mTop = 0;     // the circle's place on the work area, pixels
  int16_t ObjIndex = 0;          // index of the circle in the diagram's arrays
  std::string OnlyBubbleCaption;
  std::string Key;

  // The bubble editor's remembered geometry, twips.
  float MeMid = 2400;
  int32_t MeTop = 300, MeLeft = 300, MeHeight, MeWidth, MeWindowState = 0;

  float Top() const { return mTop; }
  void SetTop(float v) { mTop = v; }
  float Left() const { return mLeft; }
  void SetLeft(float v) { mLeft = v; }
  const std::string& BubbleCaption() const { return OnlyBubbleCaption; }
  void SetBubbleCaption(const std::string& text) { OnlyBubbleCaption = text; }

  // Closes the bubble's editor window when one is open.
  void UnloadForm();

  // The bubble block, CR LF lines from "   Begin Bubble" to "   End Bubble".
  std::string Data_Save() const;
  // Appends the text Data_Save gives to out.
  void AppendSave(std::string& out) const;
  // One line of a bubble block. Throws LogicLoadError for a value it cannot
  // read or a text line outside a text block.
  void Data_Load(clsLine& Line);
  // A bubble read whole from a block that holds no entry code block: its
  // entry code is read as that of an empty block (a line break), as the
  // block's save writes one and the file then gives it back, so that the
  // block makes what its saved file makes.
  void EntryCodeAsRead() {
    if (BubbleEntryCode.empty()) BubbleEntryCode = "\r\n";
  }

 private:
  // Collects the lines of the text block being read.
  std::unique_ptr<clsFile> AFile;
};

}  // namespace qmx
