// The code editor's widget: a plain-text edit area with a colour per
// character that serves as the editor's RichEditArea. It forwards the user's
// keys and mouse actions to the editor's handlers (ctlCodeBox), which do all
// the work; the editor's text is kept with CR LF line breaks and positions
// counted with each line break as two characters. Tab and Shift+Tab are
// the editor's (it indents with them); Ctrl+Tab and Ctrl+Shift+Tab take the
// focus on to the next control and back, and reach no handler. A box set
// to pass Tab on (setTabChangesFocus) leaves with Tab as well.
//
// The document holds a line as a block and its break as one character;
// an editor position is found by a binary search over the blocks (each
// block before the one sought adds one character), and the line last read
// is kept until the text changes, so reading a line character by character,
// moving the caret or selecting costs no walk over the text. Colours are
// painted in one forward pass. The characters and colours are also kept as
// a copy, updated from each change of the document, from which the editor's
// text is made in one copy. The view notes which stretch of the document
// changes after a mark, so that the undo history takes and puts back only
// that stretch. Putting a whole text back (an undo) replaces only the lines
// that differ, and the view stays where it was.
//
// The editor must outlive the view; the view hands the text back to the
// editor when it is destroyed.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <string>

#include "base/controls/RichEditArea.h"

class QKeyEvent;
class QMouseEvent;
class QFocusEvent;

namespace qmx {

class ctlCodeBox;

class ctlCodeBoxView : public QPlainTextEdit, public RichEditArea {
  Q_OBJECT

 public:
  explicit ctlCodeBoxView(ctlCodeBox& box, QWidget* parent = nullptr);
  ~ctlCodeBoxView() override;

  ctlCodeBox& Box() { return box_; }

  // RichEditArea
  std::string Text() const override;
  std::string TextRange(int from, int to) const override;
  int TextLength() const override;
  uint64_t TextRevision() const override;
  char CharAt(int pos) const override;
  void SetText(const std::string& text) override;
  RichText GetRichText() const override;
  void SetRichText(const RichText& rich) override;
  int SelStart() const override;
  int SelLength() const override;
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
  void SetShown(bool shown) override;
  void SetFocus() override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  // Positions: the editor's (CR LF as two) to the document's and back. An
  // editor position inside a CR LF pair goes before the break, or after it
  // with afterBreak.
  int toDoc(int pos, bool afterBreak = false) const;
  int fromDoc(int pos) const;
  // The line that holds editor position pos (clamped to the text).
  struct Line {
    int number = -1;      // block number; -1: none held
    int modelStart = 0;   // editor position of its first character
    int docStart = 0;     // document position of its first character
    int length = 0;       // characters, without the break
    bool last = false;    // no break follows
    QString text;
  };
  const Line& lineAt(int pos) const;
  // The document changed: the line held is stale.
  void forget() const;
  // The editor's text of a stretch of the document (breaks as CR LF).
  static std::string modelText(const QString& widgetText);
  // The characters (a break as LF) and colours of document positions from
  // to to (at most to the end, without the final break).
  void readDoc(int from, int to, std::string& text, std::vector<uint32_t>& colors) const;
  // The copy of the document below, read whole unless it is held.
  void mirror() const;
  // In the copy, gone characters from at replaced by text with its colours.
  void splice(int at, int gone, const std::string& text, const std::vector<uint32_t>& colors) const;
  // The editor's text, built from the copy after each change of its characters.
  const std::string& heldText() const;
  // The editor's rich text of document positions from to to (the text
  // alone without colors).
  RichText richOf(int from, int to, bool colors) const;
  void insertRich(QTextCursor& cursor, const RichText& rich);
  // Colours runs with the cursor, in one edit block; the cursor's
  // selection is left on the last run.
  void paintRuns(QTextCursor& cursor, const std::vector<ColorSpan>& runs);
  // Ctrl+V: the clipboard's plain text replaces the selection (false: the
  // widget is read-only and leaves the key to its own handling).
  bool pasteText();
  void onContentsChange(int position, int removed, int added);
  void notify();

  ctlCodeBox& box_;
  mutable Line line_;
  // The document's characters and colours, one each for every character
  // (a break as LF, colour 0), kept up to date from every change of the
  // document: the editor's text and every undo snapshot are made from it.
  mutable std::string docText_;
  mutable std::vector<uint32_t> docColors_;
  mutable bool mirrored_ = false;
  // A change being made puts itself into the copy.
  bool ownCopy_ = false;
  // Counts the changes of the copy's characters; the editor's text is built
  // from the copy again only after one.
  mutable uint64_t copyRevision_ = 0;
  mutable std::string text_;
  mutable uint64_t textBuiltFrom_ = ~uint64_t{0};
  // What has stayed as it was since MarkKept, in document characters at
  // the start and at the end (nothing before the first MarkKept), and the
  // document's length after the last change, by which each change is
  // checked.
  int keptHeadDoc_ = 0;
  int keptTailDoc_ = 0;
  int docLength_ = 0;
  bool programmatic_ = false;  // a change made through the RichEditArea interface
  bool losingFocus_ = false;   // the focus is leaving: the editor may not take it back
  // The editor took the press of a Tab (as an indent): its release is the
  // editor's too. The release of the Tab that brought the focus here is not.
  bool tabPressed_ = false;
};

}  // namespace qmx
