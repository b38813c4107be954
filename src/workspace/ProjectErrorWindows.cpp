/*
 * Lets the compiler's error handling reach the open project: its find dialog, its Always window
 * and its logic sequence windows. Windows are looked up in colIcons under the key "Always" or "L"
 * followed by the sequence number. A window that already implements the error interface is
 * returned as it is. Otherwise a frmObjAlwaysBubble or frmObjLogicSeq window is wrapped in an
 * adapter kept in always_ or logic_. Each new adapter replaces the last one of its kind, so a
 * pointer from an earlier call lasts only until the next call of the same kind.
 */
#include "workspace/ProjectErrorWindows.h"

#include <string>

#include "logic/frmObjAlwaysBubble.h"
#include "logic/frmObjLogicSeq.h"
#include "project/ModuleWindow.h"
#include "workspace/frmFind.h"
#include "workspace/frmProject.h"


namespace qmx {

namespace {

// A logic sequence window.
class LogicWindowAdapter : public LogicErrorWindow {
 public:
  // Holds a reference only, so the window must outlive the adapter.
  explicit LogicWindowAdapter(frmObjLogicSeq& window) : window_(window) {}
  void ShowAgain() override {
    if (window_.Visible) window_.Unload(1);
    window_.Show(false);
  }
  void PopupBadBubble(int16_t& badBubble, std::string& badCode, int& lineInBubble) override {
    window_.PopupBadBubble(badBubble, badCode, lineInBubble);
  }
  void PopupBadTransition(int16_t& badBubble, std::string& badCode, int& lineInBubble) override {
    window_.PopupBadTransition(badBubble, badCode, lineInBubble);
  }

 private:
  frmObjLogicSeq& window_;
};

class AlwaysWindowAdapter : public AlwaysErrorWindow {
 public:
  explicit AlwaysWindowAdapter(frmObjAlwaysBubble& window) : window_(window) {}
  // Returns the window's stored code, which can differ from CodeBoxText, the code box's current
  // text.
  std::string AlwaysCode() override { return window_.AlwaysCode; }
  void Reload() override { window_.Reload(); }
  std::string CodeBoxText() override { return window_.txtAlways.Text(); }
  void Select(long start, long length) override { window_.Select(start, length); }

 private:
  frmObjAlwaysBubble& window_;
};

}  // namespace

ProjectErrorWindows::ProjectErrorWindows(frmProject& project) : project_(project) {}
ProjectErrorWindows::~ProjectErrorWindows() = default;

void ProjectErrorWindows::ShowFindDialog() { project_.FindWindow().FindMode(); }

// Fills in the search text and presses Find, as the user would. If there are hits, it selects the
// first and double-clicks it to open that window; with no hits nothing is opened.
void ProjectErrorWindows::FindAndOpenFirst(const std::string& text) {
  frmFind& find = project_.FindWindow();
  find.txtFind.SetText(text);
  find.cmdFind_Click();
  if (find.FindList.ListCount() == 0) return;
  find.FindList.SetListIndex(0);
  find.FindList_DblClick();
}

AlwaysErrorWindow* ProjectErrorWindows::AlwaysWindow() {
  ModuleWindow* window = project_.colIcons.Item("Always");
  if (window == nullptr) return nullptr;
  if (auto* own = dynamic_cast<AlwaysErrorWindow*>(window)) return own;
  if (auto* always = dynamic_cast<frmObjAlwaysBubble*>(window)) {
    // Replacing always_ destroys the previous adapter.
    always_ = std::make_unique<AlwaysWindowAdapter>(*always);
    return always_.get();
  }
  return nullptr;
}

LogicErrorWindow* ProjectErrorWindows::LogicWindow(int16_t index) {
  // For example, index 3 looks up the key "L3".
  ModuleWindow* window = project_.colIcons.Item("L" + std::to_string(index));
  // A window of another kind stored under that key gives null, not a wrong adapter.
  if (window == nullptr || window->Kind != ModuleKind::LogicSeq) return nullptr;
  if (auto* own = dynamic_cast<LogicErrorWindow*>(window)) return own;
  auto* sequence = dynamic_cast<frmObjLogicSeq*>(window);
  if (sequence == nullptr) return nullptr;
  // Replacing logic_ destroys the adapter returned by the previous call.
  logic_ = std::make_unique<LogicWindowAdapter>(*sequence);
  return logic_.get();
}

}  // namespace qmx
