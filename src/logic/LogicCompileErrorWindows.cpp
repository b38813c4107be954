/*
 * Adapters let the compiler's error display reach the Always window and the logic sequence windows
 * without knowing their types. Each lookup finds the window by its key in the project's collection
 * ("Always", or "L" & index) and checks its type with dynamic_cast. Each kind has one adapter
 * object, which is re-pointed on every lookup. An earlier returned pointer therefore follows the
 * latest lookup of that kind. The find-dialog calls do nothing until the project window sets the
 * hooks.
 */
#include "logic/LogicCompileErrorWindows.h"

#include "logic/frmObjAlwaysBubble.h"
#include "logic/frmObjLogicSeq.h"
#include "project/ModuleCollection.h"
#include "base/text/TextConv.h"

namespace qmx {

class LogicCompileErrorWindows::AlwaysTarget : public AlwaysErrorWindow {
 public:
  frmObjAlwaysBubble* Window = nullptr;
  std::string AlwaysCode() override { return Window->AlwaysCode; }
  void Reload() override { Window->Reload(); }
  std::string CodeBoxText() override { return Window->txtAlways.Text(); }
  void Select(long start, long length) override { Window->Select(start, length); }
};

class LogicCompileErrorWindows::LogicTarget : public LogicErrorWindow {
 public:
  frmObjLogicSeq* Window = nullptr;
  // An open window is closed first, so showing it again rebuilds it from its record.
  void ShowAgain() override {
    if (Window->Visible) Window->Unload(1);
    Window->setthewindow();
    Window->Show(false);
  }
  void PopupBadBubble(int16_t& badBubble, std::string& badCode, int& lineInBubble) override {
    Window->PopupBadBubble(badBubble, badCode, lineInBubble);
  }
  void PopupBadTransition(int16_t& badBubble, std::string& badCode, int& lineInBubble) override {
    Window->PopupBadTransition(badBubble, badCode, lineInBubble);
  }
};

LogicCompileErrorWindows::LogicCompileErrorWindows(const ModuleCollection& windows)
    : windows_(windows),
      always_(std::make_unique<AlwaysTarget>()),
      logic_(std::make_unique<LogicTarget>()) {}

LogicCompileErrorWindows::~LogicCompileErrorWindows() = default;

void LogicCompileErrorWindows::ShowFindDialog() {
  if (OnShowFindDialog) OnShowFindDialog();
}

void LogicCompileErrorWindows::FindAndOpenFirst(const std::string& text) {
  if (OnFindAndOpenFirst) OnFindAndOpenFirst(text);
}

AlwaysErrorWindow* LogicCompileErrorWindows::AlwaysWindow() {
  // A missing key, or an item that is not an Always window, gives nullptr and leaves the adapter
  // unchanged.
  auto* w = dynamic_cast<frmObjAlwaysBubble*>(windows_.Item("Always"));
  if (w == nullptr) return nullptr;
  // The single adapter is re-aimed, not replaced, so its address stays the same across lookups.
  always_->Window = w;
  return always_.get();
}

LogicErrorWindow* LogicCompileErrorWindows::LogicWindow(int16_t index) {
  // Sequence windows are keyed "L" followed by their number, the same key Paste gives a new
  // window.
  auto* w = dynamic_cast<frmObjLogicSeq*>(windows_.Item("L" + TextConv::IntToText(index)));
  if (w == nullptr) return nullptr;
  logic_->Window = w;
  return logic_.get();
}

}  // namespace qmx
