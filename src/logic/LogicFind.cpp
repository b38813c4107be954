#include "logic/LogicFind.h"

#include "logic/LogicDiagram.h"
#include "logic/clsBubbleLogicSeq.h"
#include "logic/frmObjAlwaysBubble.h"
#include "logic/frmObjLogicSeq.h"
#include "base/text/TextConv.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

void LogicFind::FindIn(const std::string& text, const std::string& find, const std::string& prefix,
                       const Hit& kind, const Sink& sink) {
  const std::string U = TextConv::UCase(text);
  const std::string F = TextConv::UCase(find);
  const std::size_t N = U.size();
  std::size_t i = 1;
  while (i <= N) {
    const std::size_t p0 = U.find(F, i - 1);
    if (p0 == std::string::npos) break;
    const std::size_t p = p0 + 1;
    Hit h = kind;
    h.Start = static_cast<int32_t>(p);
    h.Length = static_cast<int32_t>(F.size());
    h.Line = prefix + Get_Line_At(h.Start, U, text);
    sink(h);
    const std::size_t br = U.find("\r\n", p - 1);
    i = (br == std::string::npos ? N + 1 : br + 1) + 1;
  }
}

void LogicFind::ReplaceIn(std::string& text, const std::string& find, const std::string& replace,
                          const std::string& prefix, const Hit& kind, bool alwaysStyle, const Sink& sink) {
  if (find.empty()) return;
  const std::string F = TextConv::UCase(find);
  std::string U = TextConv::UCase(text);
  std::size_t q = 1;
  for (;;) {
    const std::size_t p0 = U.find(F, q - 1);
    if (p0 == std::string::npos) break;
    const std::size_t p = p0 + 1;
    text = text.substr(0, p0) + replace + text.substr(p0 + find.size());
    U = TextConv::UCase(text);
    q = p + replace.size();
    Hit h = kind;
    h.Start = static_cast<int32_t>(p);
    h.Length = static_cast<int32_t>(replace.size());
    if (alwaysStyle && replace.empty() && p > 1) h.Start = static_cast<int32_t>(p - 1);
    h.Line = prefix + Get_Line_At(h.Start, U, text);
    sink(h);
  }
}

namespace {

std::string captionOr(bool set, const clsBubble* b) { return set && b ? b->BubbleCaption() : "?"; }

}  // namespace

void LogicFind::FindInSequence(frmObjLogicSeq& window, const std::string& find, const Sink& sink) {
  clsBubbleLogicSeq& seq = *window.ClassPointer;
  for (const auto& [k, b] : seq.BubbleList) {
    const std::string prefix = seq.MyName + ", " + b->BubbleCaption() + " -> ";
    FindIn(b->BubbleEntryCode, find, prefix, Hit{0, 0, "", 100, 90, b.get()}, sink);
    FindIn(b->BubbleAlwaysCode, find, prefix, Hit{0, 0, "", 100, 80, b.get()}, sink);
  }
  for (const auto& [k, t] : seq.TranList) {
    const std::string a = captionOr(t->IsASideSet, t->ASide());
    const std::string b = captionOr(t->IsBSideSet, t->BSide());
    FindIn(t->TranACond, find, seq.MyName + ", From: " + b + " To: " + a + " -> ", Hit{0, 0, "", 101, 85, t.get()},
           sink);
    FindIn(t->TranBCond, find, seq.MyName + ", From: " + a + " To: " + b + " -> ", Hit{0, 0, "", 101, 86, t.get()},
           sink);
  }
}

void LogicFind::ReplaceInSequence(frmObjLogicSeq& window, const std::string& find, const std::string& replace,
                                  const Sink& sink) {
  if (find.empty()) return;
  clsBubbleLogicSeq& seq = *window.ClassPointer;
  for (const auto& [k, b] : seq.BubbleList) {
    const std::string prefix = seq.MyName + ", " + b->BubbleCaption() + " -> ";
    ReplaceIn(b->BubbleEntryCode, find, replace, prefix, Hit{0, 0, "", 100, 90, b.get()}, false, sink);
    ReplaceIn(b->BubbleAlwaysCode, find, replace, prefix, Hit{0, 0, "", 100, 80, b.get()}, false, sink);
  }
  for (const auto& [k, t] : seq.TranList) {
    const std::string a = captionOr(t->IsASideSet, t->ASide());
    const std::string b = captionOr(t->IsBSideSet, t->BSide());
    ReplaceIn(t->TranACond, find, replace, seq.MyName + ", From: " + b + " To: " + a + " -> ",
              Hit{0, 0, "", 101, 85, t.get()}, false, sink);
    ReplaceIn(t->TranBCond, find, replace, seq.MyName + ", From: " + a + " To: " + b + " -> ",
              Hit{0, 0, "", 101, 86, t.get()}, false, sink);
  }
  // Open editors show the new texts; their next commit keeps them.
  LogicDiagram& d = window.Diagram();
  d.RefreshEditors();
  if (d.Loaded) d.Form_Load();
}

void LogicFind::ShowInSequence(frmObjLogicSeq& window, const Hit& hit) {
  window.Show(false);
  LogicDiagram& d = window.Diagram();
  if (!d.Loaded) d.Form_Load();
  clsBubbleLogicSeq& seq = *window.ClassPointer;
  if (hit.ObjType == 100) {
    for (const auto& [k, b] : seq.BubbleList)
      if (b.get() == hit.SubObj) d.ShowBubbleHit(*b, hit.Location, hit.Start, hit.Length);
  } else if (hit.ObjType == 101) {
    for (const auto& [k, t] : seq.TranList)
      if (t.get() == hit.SubObj) d.ShowTransitionHit(*t, hit.Location, hit.Start, hit.Length);
  }
}

void LogicFind::FindInAlways(frmObjAlwaysBubble& window, const std::string& find, const Sink& sink) {
  FindIn(window.AlwaysCode, find, "Always Bubble -> ", Hit{}, sink);
}

void LogicFind::ReplaceInAlways(frmObjAlwaysBubble& window, const std::string& find, const std::string& replace,
                                const Sink& sink) {
  if (find.empty()) return;
  ReplaceIn(window.AlwaysCode, find, replace, "Always Bubble -> ", Hit{}, true, sink);
  // The code box shows the new code, so its next edit starts from it.
  if (window.txtAlways.Text() != window.AlwaysCode) {
    window.txtAlways.SetText(window.AlwaysCode);
    window.NotifyChanged();
  }
}

void LogicFind::ShowInAlways(frmObjAlwaysBubble& window, const Hit& hit) {
  window.Show(false);
  window.Select(hit.Start - 1, hit.Length);
  window.NotifyChanged();
}

}  // namespace qmx
