/*
 * Incremental search over a combo box's entries: KeyPress builds the typed prefix and selects the
 * first entry that begins with it. KeyDown, Click and LostFocus set the flags and remembered index
 * that KeyPress and the restore steps read. KeyDown must come before KeyPress for a Backspace to
 * stay out of strText. FMyString is a separate exact look-up by message number.
 */
#include "modules/comms/clsQMXMessageEdit.h"

#include "base/forms/Control.h"
#include "base/forms/Platform.h"
#include "base/text/TextConv.h"

namespace qmx {

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kFullStop = 46;

bool beginsWith(const std::string& entry, const std::string& text) {
  return entry.size() >= text.size() &&
         TextConv::EqualsNoCase(std::string_view(entry).substr(0, text.size()), text);
}

// Time is kept in whole seconds only, so the time limit is checked to the second.
int64_t nowSecond() { return platform().Milliseconds() / 1000; }

}  // namespace

ComboSearchError::ComboSearchError()
    : std::runtime_error("Client property must be of type ComboBox.") {}

void clsQMXMessageEdit::SetClient(Control* client) {
  if (!client || client->Kind() != ControlKind::ComboBox) throw ComboSearchError();
  m_List = client;
}

void clsQMXMessageEdit::MyString() { strText.clear(); }

int clsQMXMessageEdit::FindString(const Control& list, int start, const std::string& text) {
  const int n = list.ListCount();
  if (n == 0) return -1;
  if (start < -1 || start >= n) start = -1;
  for (int k = 1; k <= n; ++k) {
    // The search begins after start and wraps around. With 5 entries and start 3 it tries 4, 0, 1,
    // 2, 3; with start -1 it tries 0 to 4.
    const int i = (start + k) % n;
    if (beginsWith(list.List(i), text)) return i;
  }
  return -1;
}

void clsQMXMessageEdit::FMyString() {
  if (!m_List) return;
  // The look-up starts after entry 0, so that entry is tried last.
  const int found = FindString(*m_List, 0, MsgNumber + ",");
  if (found < 0) {
    There = "0";
    return;
  }
  m_List->SetListIndex(found);
  There = "1";
}

void clsQMXMessageEdit::caretToEnd() {
  m_List->SelStart = static_cast<int>(m_List->Text().size());
  m_List->SelLength = 0;
}

int clsQMXMessageEdit::KeyPress(int KeyAscii) {
  if (!m_List) return KeyAscii;
  Control& list = *m_List;
  const int64_t now = nowSecond();
  if (active_ && static_cast<double>(now - lastSecond_) > timeLimit_ / 1000.0) active_ = false;

  int start = -1;
  // A new search begins after the selected entry. While the search continues, start stays -1, so
  // each longer prefix is searched from the top.
  if (!active_ || !searchKey_) {
    search_.clear();
    active_ = true;
    start = list.ListIndex();
  }

  bool isSearchKey = false;
  if (KeyAscii == kBackspace) {
    if (!strText.empty()) {
      strText.pop_back();
      search_ = strText;
      isSearchKey = true;
    }
  } else if (KeyAscii == kEnter) {
    list.SetListIndex(lastIndex_);
    caretToEnd();
    dropDown(false);
    active_ = false;
  } else if (KeyAscii >= 32 && KeyAscii != kFullStop) {
    search_ += static_cast<char>(KeyAscii);
    isSearchKey = true;
  }
  // Every key except a flagged Backspace is added here, Enter and full stop included.
  if (!backspace_) strText += static_cast<char>(KeyAscii);
  searchKey_ = isSearchKey;

  int result = KeyAscii;
  if (!search_.empty() && isSearchKey) {
    if (AutoDropdown && !dropped()) dropDown(true);
    const int found = FindString(list, start, search_);
    if (found < 0) {
      // The text typed stands in the box; no entry is selected by it.
      list.SetListIndex(-1);
      list.SetText(strText);
      caretToEnd();
    } else {
      list.SetListIndex(found);
    }
    lastSecond_ = now;
    // A key used for the search returns 0 so the list does not act on it too.
    result = 0;
  }
  lastIndex_ = list.ListIndex();
  backspace_ = false;
  return result;
}

void clsQMXMessageEdit::KeyDown(int KeyCode) {
  switch (KeyCode) {
    // These keys end the search, so the next character typed starts a new one.
    case 35: case 36: case 37: case 38: case 39: case 40:
      searchKey_ = false;
      break;
    case kBackspace:
      backspace_ = true;
      break;
    default:
      break;
  }
}

void clsQMXMessageEdit::Click() {
  if (m_List && m_List->ListIndex() >= 0) lastIndex_ = m_List->ListIndex();
}

void clsQMXMessageEdit::LostFocus() {
  if (m_List && searchKey_) m_List->SetListIndex(lastIndex_);
  searchKey_ = false;
}

}  // namespace qmx
