// Helpers for the work-area tests: a started project window with modules
// added from the work-area menu at chosen points, and look-ups of icons.
#pragma once

#include <string>

#include "../ProjectTestSupport.h"

namespace qmx::test {

class WorkAreaTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    Start();
    p->PopupMenu = [this](const std::string& menu) { popups.push_back(menu); };
  }
  // Adds a module through its work-area menu item with the right-click at
  // (left, top); returns its key.
  std::string AddAt(const std::string& item, float left, float top) {
    EventArgs e;
    e.Button = 2;
    e.X = left;
    e.Y = top;
    p->Raise("WorkArea_MouseDown", e);
    const std::string key = "L" + std::to_string(p->WindowCounter);
    p->Raise(item + "_Click");
    return key;
  }
  // Loads a file as Open does, answering No to the question whether to save
  // the changed project first.
  void Reload(const std::string& path) {
    fake.Answers.push_back(MsgResult::No);
    Load(path);
    fake.Answers.clear();
  }
  // The visible icon whose Tag is key, -1 when none.
  int IconOf(const std::string& key) const {
    for (const auto& [i, tag] : p->IconTag)
      if (tag == key && p->Has("IconObj", i) && p->Ctl("IconObj", i).Visible) return i;
    return -1;
  }
  void Mouse(const std::string& event, int icon, int button, float x, float y) {
    EventArgs e;
    e.Index = icon;
    e.Button = button;
    e.X = x;
    e.Y = y;
    p->Raise("IconObj_" + event, e);
  }
  // Opens the icon menu of an icon (a right-button press on it).
  void IconMenu(int icon) { Mouse("MouseDown", icon, 2, 10, 10); }
  void Group(int icon, int group) {
    IconMenu(icon);
    EventArgs e;
    e.Index = group;
    p->Raise("mnuGroupAdd_Click", e);
  }
  void Ungroup(int icon) {
    IconMenu(icon);
    p->Raise("mnuGroupRemove_Click");
  }
  std::vector<std::string> popups;
};

}  // namespace qmx::test
