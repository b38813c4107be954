// The edit area without a widget: text, colours and selection in memory.
// Used by the code editor when no window shows it, and by tests.
#pragma once

#include "base/controls/RichEditArea.h"

namespace qmx {

class MemoryEditArea : public RichEditArea {
 public:
  std::string Text() const override { return rich_.text; }
  int TextLength() const override { return static_cast<int>(rich_.text.size()); }
  char CharAt(int pos) const override {
    return pos >= 0 && pos < TextLength() ? rich_.text[static_cast<std::size_t>(pos)] : '\0';
  }
  std::string TextRange(int from, int to) const override;
  uint64_t TextRevision() const override { return revision_; }
  void SetText(const std::string& text) override;
  RichText GetRichText() const override { return rich_; }
  void SetRichText(const RichText& rich) override;

  int SelStart() const override { return selStart_; }
  int SelLength() const override { return selLength_; }
  void SetSelStart(int start) override;
  void SetSelLength(int length) override;
  std::string SelText() const override;
  RichText SelRichText() const override;
  void SetSelText(const std::string& text) override;
  void SetSelRichText(const RichText& rich) override;
  void SetSelColor(uint32_t color) override;
  void PaintRuns(const std::vector<ColorSpan>& runs) override;

  void MarkKept() override;
  SameEnds KeptSinceMark() const override;
  RichText RichRange(int from, int to) const override;
  void SetRichTextKnowing(const RichText& rich, SameEnds same) override;

  void SetShown(bool shown) override { Shown = shown; }
  void SetFocus() override { HasFocus = true; }

  bool Shown = true;
  bool HasFocus = false;

 private:
  void replaceSelection(const RichText& rich);
  int boundary(int pos) const;
  // Colours the characters from from to to (clamped to the text).
  void paint(int from, int to, uint32_t color);
  // Notes that gone characters from at, in a text of length characters,
  // are replaced.
  void noteChange(int at, int gone, int length);

  RichText rich_;
  uint64_t revision_ = 0;
  int selStart_ = 0;
  int selLength_ = 0;
  // What has stayed as it was since MarkKept (nothing before it).
  int keptHead_ = 0;
  int keptTail_ = 0;
};

// A rich text with every line break made CR LF and its colours 0.
RichText NormaliseRichText(const RichText& rich);
// Whether rich is so already: a colour for every character, every CR in a
// CR LF pair and every break of colour 0.
bool IsNormalRichText(const RichText& rich);

}  // namespace qmx
