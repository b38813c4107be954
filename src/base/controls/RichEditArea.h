// The edit component inside the code editor: a multi-line text with a colour
// per character, a selection given as start and length over the text with
// CR LF line breaks counted as two characters, insertion of rich text over
// the selection, and a notification for every change of its text, also for
// changes made by the program.
//
// The editor's rules (ctlCodeBox) work on this interface only: a window
// supplies a widget-backed implementation, tests and windowless use the
// in-memory one (MemoryEditArea).
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/controls/CodeColoring.h"
#include "base/controls/RichText.h"

namespace qmx {

class RichEditArea {
 public:
  virtual ~RichEditArea() = default;

  // The whole text, CR LF line breaks.
  virtual std::string Text() const = 0;
  // The length of Text(), and its character at pos ('\0' where there is
  // none): the editor reads a line with these, so an implementation should
  // answer them without building the whole text.
  virtual int TextLength() const { return static_cast<int>(Text().size()); }
  virtual char CharAt(int pos) const {
    const std::string t = Text();
    return pos >= 0 && pos < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(pos)] : '\0';
  }
  // The characters of Text() from from to to (clamped to the text): the
  // editor reads the lines of a pasted range with it at once.
  virtual std::string TextRange(int from, int to) const = 0;
  // A number that changes whenever the characters of the text may have
  // changed, and stays while only colours or the selection change.
  virtual uint64_t TextRevision() const = 0;
  // Replaces the whole text (any LF or lone CR becomes CR LF), plain colour; caret at 0.
  virtual void SetText(const std::string& text) = 0;
  virtual RichText GetRichText() const = 0;
  // Replaces the whole text with its colours; caret at 0.
  virtual void SetRichText(const RichText& rich) = 0;

  virtual int SelStart() const = 0;
  virtual int SelLength() const = 0;
  // Puts the caret at start (clamped to the text), selecting nothing.
  virtual void SetSelStart(int start) = 0;
  // Selects length characters from the selection start (clamped to the text).
  virtual void SetSelLength(int length) = 0;
  void Select(int start, int length) {
    SetSelStart(start);
    SetSelLength(length);
  }
  virtual std::string SelText() const = 0;
  virtual RichText SelRichText() const = 0;
  // Replaces the selection by text; new characters take the colour at the
  // insertion point. The caret ends after the new text.
  virtual void SetSelText(const std::string& text) = 0;
  // Replaces the selection by text with its own colours.
  virtual void SetSelRichText(const RichText& rich) = 0;
  // Colours the selected characters (a change of colour only: no notification).
  virtual void SetSelColor(uint32_t color) = 0;
  // Colours each run as SetSelColor colours a selection of it, the runs in
  // ascending order and apart from each other (FlattenColorSpans); the
  // selection stays as it was. An implementation should do it in one pass
  // over the text.
  virtual void PaintRuns(const std::vector<ColorSpan>& runs) {
    const int ss = SelStart(), sl = SelLength();
    for (const ColorSpan& r : runs) {
      Select(r.start, r.length);
      SetSelColor(r.color);
    }
    Select(ss, sl);
  }

  // ---- for the undo history, which keeps what changed ----
  // From now on, note which stretches of the text change.
  virtual void MarkKept() {}
  // The stretch at the start and the stretch at the end of the text that
  // have stayed as they were, characters and colours, since MarkKept. An
  // implementation may claim less than stayed, never more; nothing before
  // the first MarkKept.
  virtual SameEnds KeptSinceMark() const { return {}; }
  // The characters and colours from from to to (clamped to the text).
  virtual RichText RichRange(int from, int to) const {
    const RichText all = GetRichText();
    const int len = static_cast<int>(all.text.size());
    const int a = std::clamp(from, 0, len), b = std::clamp(to, a, len);
    return RichStretch(all, static_cast<std::size_t>(a), static_cast<std::size_t>(b));
  }
  // SetRichText, told that rich and the present text are the same in
  // their first same.head and last same.tail characters, so that only
  // what lies between need be looked at. rich is in the form GetRichText
  // gives (CR LF breaks of colour 0, a colour for every character).
  virtual void SetRichTextKnowing(const RichText& rich, SameEnds same) {
    (void)same;
    SetRichText(rich);
  }

  // Stops and resumes showing intermediate states while the text is replaced.
  virtual void SetShown(bool shown) = 0;
  virtual void SetFocus() = 0;

  // Called after every change of the text, including the program's own.
  std::function<void()> OnChange;

 protected:
  void changed() {
    if (OnChange) OnChange();
  }
};

}  // namespace qmx
