#include "logic/LogicFind.h"

#include <algorithm>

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

namespace {

// The line that holds 1-based position pos of a text being replaced: done,
// the text with its replacements so far, followed by the rest of original
// from rest on. Read as Get_Line_At reads the whole text (a position on a
// line's CR gives ""), without the whole text being put together.
std::string lineBeingReplaced(const std::string& done, const std::string& original, std::size_t rest,
                              int32_t pos) {
  const std::size_t len = done.size() + original.size() - rest;
  const auto at = [&](std::size_t i) { return i < done.size() ? done[i] : original[rest + i - done.size()]; };
  const auto crlfAt = [&](std::size_t p) {  // 1-based p
    return p >= 1 && p + 1 <= len && at(p - 1) == '\r' && at(p) == '\n';
  };
  std::size_t L = 1;
  for (std::size_t i = std::min(static_cast<std::size_t>(std::max(pos, 0)), len); i >= 1; --i) {
    if (crlfAt(i)) {
      L = i + 2;
      break;
    }
  }
  const std::size_t from = pos < 1 ? 0 : static_cast<std::size_t>(pos - 1);
  std::size_t E = len + 1;
  if (from <= len) {
    for (std::size_t j = from; j + 1 < len; ++j) {
      if (at(j) == '\r' && at(j + 1) == '\n') {
        E = j + 1;
        break;
      }
    }
  }
  if (E <= L || L > len) return "";
  std::string line;
  for (std::size_t i = L - 1; i < E - 1; ++i) line += at(i);
  return line;
}

}  // namespace

void LogicFind::ReplaceIn(std::string& text, const std::string& find, const std::string& replace,
                          const std::string& prefix, const Hit& kind, bool alwaysStyle, const Sink& sink) {
  if (find.empty()) return;
  // One pass over the text: the search goes on after each replacement in
  // the text that follows it, which is still the original's, so the new
  // text is put together once rather than copied at every match.
  const std::string F = TextConv::UCase(find);
  const std::string U = TextConv::UCase(text);
  std::string done;
  done.reserve(text.size());
  std::size_t rest = 0;  // the original's text from here on is not yet in done
  for (;;) {
    const std::size_t hit = U.find(F, rest);
    if (hit == std::string::npos) break;
    done.append(text, rest, hit - rest);
    const std::size_t p = done.size() + 1;
    done += replace;
    rest = hit + find.size();
    Hit h = kind;
    h.Start = static_cast<int32_t>(p);
    h.Length = static_cast<int32_t>(replace.size());
    if (alwaysStyle && replace.empty() && p > 1) h.Start = static_cast<int32_t>(p - 1);
    h.Line = prefix + lineBeingReplaced(done, text, rest, h.Start);
    sink(h);
  }
  if (rest == 0) return;  // nothing matched
  done.append(text, rest, std::string::npos);
  text = std::move(done);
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
