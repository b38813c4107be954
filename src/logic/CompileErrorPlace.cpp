#include "logic/CompileErrorPlace.h"

#include <algorithm>

#include "base/text/TextConv.h"
#include "logic/clsBubble.h"
#include "logic/clsBubbleTransition.h"
#include "logic/frmObjAlwaysBubble.h"
#include "logic/frmObjLogicSeq.h"
#include "project/ModuleCollection.h"

namespace qmx {

namespace {

// The 1-based line of a 0-based position in a text of CR LF lines.
int lineAt(const std::string& text, int position) {
  const std::size_t end = std::min(text.size(), static_cast<std::size_t>(std::max(position, 0)));
  int line = 1;
  for (std::size_t i = 0; i + 1 < text.size() && i < end; ++i)
    if (text[i] == '\r' && text[i + 1] == '\n') ++line;
  return line;
}

std::string quoted(const std::string& name) { return "\"" + TextConv::Shown(name) + "\""; }

}  // namespace

// The Always window as the display uses it, not loaded: its code box would
// hold its code, and the selection the display makes there is the place.
class CompileErrorPlace::AlwaysTarget : public AlwaysErrorWindow {
 public:
  AlwaysTarget(const frmObjAlwaysBubble& window, std::string& where) : window_(window), where_(where) {}
  std::string AlwaysCode() override { return window_.AlwaysCode; }
  void Reload() override {}
  std::string CodeBoxText() override { return window_.AlwaysCode; }
  void Select(long start, long length) override {
    // A selection of nothing is the caret alone, which the display puts
    // only at the end of the code.
    where_ = "In the " + window_.Caption + " window, " + (length == 0 ? "at the end of line " : "line ") +
             std::to_string(lineAt(window_.AlwaysCode, static_cast<int>(start))) + ".";
  }

 private:
  const frmObjAlwaysBubble& window_;
  std::string& where_;
};

// A logic window as the display uses it, not shown: the window places the
// error as it does before it opens the bubble or transition editor.
class CompileErrorPlace::LogicTarget : public LogicErrorWindow {
 public:
  LogicTarget(frmObjLogicSeq& window, std::string& where) : window_(window), where_(where) {}
  void ShowAgain() override { where_ = "In the logic sequence " + quoted(window_.MyName) + "."; }
  void PopupBadBubble(int16_t& badBubble, std::string& badCode, int& lineInBubble) override {
    window_.PlaceBadBubble(badBubble, badCode, lineInBubble);
    tell();
  }
  void PopupBadTransition(int16_t& badBubble, std::string& badCode, int& lineInBubble) override {
    window_.PlaceBadBubble(badBubble, badCode, lineInBubble, true);
    tell();
  }

 private:
  void tell() {
    const frmObjLogicSeq::ErrorPlace& place = window_.LastError;
    const std::string sequence = "In the logic sequence " + quoted(window_.MyName) + ", ";
    if (place.Box == frmObjLogicSeq::ErrorBox::Transition) {
      const auto t = window_.ClassPointer->TranList.Item(place.TransitionKey);
      if (!t) return;
      const auto caption = [](bool set, const clsBubble* b) {
        return set && b ? b->BubbleCaption() : std::string("no connection");
      };
      const std::string a = caption(t->IsASideSet, t->ASide());
      const std::string b = caption(t->IsBSideSet, t->BSide());
      // The condition box as the transition editor labels it.
      where_ = sequence + "Transition between " + TextConv::Shown(a) + " and " + TextConv::Shown(b) +
               ", its condition \"Transition to " + TextConv::Shown(place.ConditionBox == 3 ? a : b) + " when\".";
      return;
    }
    if (place.Box == frmObjLogicSeq::ErrorBox::None) return;
    const auto bubble = window_.ClassPointer->BubbleList.Item(place.BubbleKey);
    if (!bubble) return;
    const bool entry = place.Box == frmObjLogicSeq::ErrorBox::EntryCode;
    const std::string& code = entry ? bubble->BubbleEntryCode : bubble->BubbleAlwaysCode;
    where_ = sequence + "bubble " + quoted(bubble->BubbleCaption()) + ", " + (entry ? "Entry Code" : "Repeat Code") +
             " line " + std::to_string(lineAt(code, place.SelStart)) + ".";
  }

  frmObjLogicSeq& window_;
  std::string& where_;
};

CompileErrorPlace::CompileErrorPlace(const ModuleCollection& windows) : windows_(windows) {}
CompileErrorPlace::~CompileErrorPlace() = default;

void CompileErrorPlace::IncludedLine(const std::string& file, int line) {
  file_ = file;
  fileLine_ = line;
}

std::string CompileErrorPlace::Where() const {
  if (file_.empty()) return where_;
  const std::string inFile = "line " + std::to_string(fileLine_) + " of ";
  // Landed on the #INCLUDE line: the sentence goes on with the file.
  if (where_.size() > 1 && where_.back() == '.')
    return where_.substr(0, where_.size() - 1) + ", which includes " + quoted(file_) + ": " + inFile + "that file.";
  return "In " + inFile + "the included file " + quoted(file_) + ".";
}

AlwaysErrorWindow* CompileErrorPlace::AlwaysWindow() {
  auto* w = dynamic_cast<frmObjAlwaysBubble*>(windows_.Item("Always"));
  if (w == nullptr) return nullptr;
  always_ = std::make_unique<AlwaysTarget>(*w, where_);
  return always_.get();
}

LogicErrorWindow* CompileErrorPlace::LogicWindow(int16_t index) {
  auto* w = dynamic_cast<frmObjLogicSeq*>(windows_.Item("L" + TextConv::IntToText(index)));
  if (w == nullptr) return nullptr;
  logic_ = std::make_unique<LogicTarget>(*w, where_);
  return logic_.get();
}

}  // namespace qmx
