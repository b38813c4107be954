/*
 * Copies and pastes a whole logic sequence through the clipboard. Copy closes a shown window
 * first, then stores the sequence's saved section under the LogicClipboard tag. Paste builds a
 * fresh window and feeds it the stored lines one by one through the same Data_Load the project
 * loader uses. It refuses a line holding a control character no project file holds, and refuses a
 * record that ends too soon (Finish throws). Any refusal shows one message box and returns
 * nullptr, and windowCounter is left unchanged.
 */
#include "logic/LogicClipboard.h"

#include <exception>
#include <stdexcept>

#include "logic/frmObjLogicSeq.h"
#include "base/forms/Platform.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsFile.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

void LogicClipboard::Copy(frmObjLogicSeq& window) {
  // Unloading a shown window first makes its editors commit, so Data_Save sees the latest edits.
  if (window.Visible) window.Unload(1);
  Put_Clipboard_Data(Tag, window.Data_Save());
}

bool LogicClipboard::HasRecord() { return !Get_Clipboard_Data(Tag).empty(); }

std::shared_ptr<frmObjLogicSeq> LogicClipboard::Paste(int16_t& windowCounter, float top, float left,
                                                      std::string& error) {
  error.clear();
  auto window = std::make_shared<frmObjLogicSeq>();
  window->Init();
  window->MyTag = "L" + TextConv::IntToText(windowCounter);
  window->SetIndex(windowCounter);
  window->NewInit();

  clsFile text;
  // Line ends are made CR LF before the clipboard text is split into lines for the loop below.
  text.SetFile(TextConv::ToCrLf(Get_Clipboard_Data(Tag)));
  const std::string prefix = "The logic sequence on the clipboard could not be pasted: ";
  try {
    while (!text.Eof()) {
      clsLine& line = text.GetLine();
      window->Data_Load(line);
      // What a project file cannot hold is refused here, not at its next
      // opening.
      if (std::string refused = SectionValue::UnreadControl(line); !refused.empty())
        throw std::runtime_error(refused);
    }
  } catch (const std::exception& e) {
    // CurrentLine is the line being read when the throw happened, so the message points at the
    // offending line.
    error = prefix + "line " + TextConv::IntToText(text.CurrentLine()) +
            " of the clipboard text: " + e.what() + ".";
  }
  if (error.empty()) {
    // A record cut short is refused as a whole, as the loader refuses a
    // section cut short.
    try {
      // Finish runs only when every line was read, and it throws when the record stops inside a
      // block or before its end line.
      window->ClassPointer->Finish();
    } catch (const std::exception& e) {
      error = prefix + "the clipboard text ends too soon: " + e.what() + ".";
    }
  }
  if (!error.empty()) {
    platform().MsgBox(error, MsgButtons::OK);
    return nullptr;
  }
  // The icon's place is set only on success, after the record is complete.
  window->MyTop = top;
  window->MyLeft = left;
  window->SyncToRecord();
  // The counter rises only here, so a failed paste leaves the next window number free.
  ++windowCounter;
  return window;
}

}  // namespace qmx
