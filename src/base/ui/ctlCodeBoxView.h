// The code editor's widget: a plain-text edit area with a colour per
// character that serves as the editor's RichEditArea. It forwards the user's
// keys and mouse actions to the editor's handlers (ctlCodeBox), which do all
// the work; the editor's text is kept with CR LF line breaks and positions
// counted with each line break as two characters.
//
// The editor must outlive the view; the view hands the text back to the
// editor when it is destroyed.
#pragma once

#include <QPlainTextEdit>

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
  void insertRich(QTextCursor& cursor, const RichText& rich);
  void onContentsChange(int position, int removed, int added);
  void notify();

  ctlCodeBox& box_;
  bool programmatic_ = false;  // a change made through the RichEditArea interface
  bool losingFocus_ = false;   // the focus is leaving: the editor may not take it back
};

}  // namespace qmx
