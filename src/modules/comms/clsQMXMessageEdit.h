// The message editor's search over its sorted message list: typing into the
// list jumps to the first entry that begins with the characters typed
// (within TimeLimit of each other), Enter takes the entry found, and a
// message number is looked up exactly ("1," finds "1, Default" but not an
// entry for 10). The list is the editor's combo box; its drop-down state is
// reached through the two functions the editor gives.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace qmx {

class Control;

// The error of giving the search a client that is no combo box.
class ComboSearchError : public std::runtime_error {
 public:
  ComboSearchError();
  static constexpr uint32_t Number = 0x80040001u;
  static constexpr const char* Source = "CComboSearch.Client";
};

class clsQMXMessageEdit {
 public:
  clsQMXMessageEdit() = default;

  // The list served; throws ComboSearchError (the client stays as it was)
  // for a control that is no combo box.
  Control* Client() const { return m_List; }
  void SetClient(Control* client);

  // Milliseconds after which typed characters start a new search; a value
  // below 0 is stored as 0.
  int32_t TimeLimit() const { return timeLimit_; }
  void SetTimeLimit(int32_t ms) { timeLimit_ = ms < 0 ? 0 : ms; }
  // Drop the list down at the first search character.
  bool AutoDropdown = true;
  // The list's drop-down state, as the editor keeps it.
  std::function<bool()> DroppedState;
  std::function<void(bool)> ShowDropDown;

  // The message number to look up; "1" or "0" after a look-up.
  std::string MsgNumber;
  std::string There = "0";
  // Every key typed into the list since it was last cleared.
  std::string strText;

  // Clears the typed text.
  void MyString();
  // Looks up MsgNumber followed by ",": selects its entry and sets There.
  void FMyString();

  // One key typed into the list; returns the key the list takes in its
  // place (0: none).
  int KeyPress(int KeyAscii);
  // The list's other events.
  void KeyDown(int KeyCode);
  void Click();
  void LostFocus();

  // The first entry after start (from the top when start is -1, going on
  // from the top after the last entry) that begins with text without
  // regard to case; -1 when none does.
  static int FindString(const Control& list, int start, const std::string& text);

 private:
  bool dropped() const { return DroppedState ? DroppedState() : false; }
  void dropDown(bool down) {
    if (ShowDropDown) ShowDropDown(down);
  }
  // Puts the caret at the end of the list's text with nothing selected.
  void caretToEnd();

  Control* m_List = nullptr;
  int32_t timeLimit_ = 20000;
  std::string search_;       // the prefix being searched
  bool active_ = false;      // a search is under way
  int64_t lastSecond_ = 0;   // when the last search key came, in whole seconds
  int lastIndex_ = -1;       // the list's selected index after the last key
  bool searchKey_ = false;   // the last key took part in the search
  bool backspace_ = false;   // the key going down was Backspace
};

}  // namespace qmx
