#include <gtest/gtest.h>

#include <stdexcept>

#include "WorkAreaTestSupport.h"

using namespace qmx;
using qmx::test::Seq;
using qmx::test::WorkAreaTest;

namespace {

std::vector<std::string> TagsOf(const std::vector<LogicGroupSet::Member>& g) {
  std::vector<std::string> t;
  for (const auto& m : g) t.push_back(m.Tag);
  return t;
}

}  // namespace

class LogicGroupsTest : public WorkAreaTest {
 protected:
  void SetUp() override {
    WorkAreaTest::SetUp();
    // Three sequences in a row, 1200 twips apart; their icon centres are
    // at x 420, 1620, 2820 and y 420.
    for (int k = 0; k < 3; ++k) icons.push_back(IconOf(AddAt("mnuAddLogic", 120 + 1200 * k, 120)));
  }
  // The connector line of an icon as "x1,y1-x2,y2", "hidden" or "none".
  std::string LineOf(int icon) const {
    const Control* l = p->Find("GroupLine", icon);
    if (!l) return "none";
    if (!l->Visible) return "hidden";
    return std::to_string(l->X1) + "," + std::to_string(l->Y1) + "-" + std::to_string(l->X2) +
           "," + std::to_string(l->Y2);
  }
  std::vector<int> icons;
};

TEST_F(LogicGroupsTest, JoiningDrawsAChainInJoiningOrder) {
  EXPECT_EQ(p->Get_MAX_GROUPS(), 9);
  Group(icons[0], 4);
  EXPECT_EQ(TagsOf(p->get_group(4)), std::vector<std::string>{"L0"});
  EXPECT_EQ(LineOf(icons[0]), "hidden");  // one member: no line
  EXPECT_EQ(p->Ctl("IconObj", icons[0]).Picture, "imgBubbleGroup4");
  EXPECT_EQ(Seq(p->colIcons.Item("L0")).MyGroup(), 4);
  EXPECT_TRUE(p->Is_Logic_Icon(icons[0]));

  Group(icons[2], 4);
  Group(icons[1], 4);
  EXPECT_EQ(TagsOf(p->get_group(4)), (std::vector<std::string>{"L0", "L2", "L1"}));
  EXPECT_EQ(LineOf(icons[2]), "420,420-2820,420");
  EXPECT_EQ(LineOf(icons[1]), "2820,420-1620,420");
  EXPECT_EQ(p->Ctl("GroupLine", icons[1]).BorderWidth, 4);

  // In the icon menu of a member, its own group is closed and Remove open.
  IconMenu(icons[1]);
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(p->Ctl("mnuGroupAdd", n).Enabled, n != 4) << n;
  EXPECT_TRUE(p->Ctl("mnuGroupRemove").Enabled);

  // Removing the first member leaves a chain from the old second to the third.
  Ungroup(icons[0]);
  EXPECT_EQ(TagsOf(p->get_group(4)), (std::vector<std::string>{"L2", "L1"}));
  EXPECT_EQ(LineOf(icons[0]), "none");
  EXPECT_EQ(LineOf(icons[2]), "hidden");
  EXPECT_EQ(LineOf(icons[1]), "2820,420-1620,420");
  EXPECT_EQ(p->Ctl("IconObj", icons[0]).Picture, "imgBubble");
  EXPECT_EQ(Seq(p->colIcons.Item("L0")).MyGroup(), 0);
  EXPECT_TRUE(p->Is_Logic_Icon(icons[0]));
  // Leaving when in no group changes nothing.
  Ungroup(icons[0]);
  EXPECT_EQ(TagsOf(p->get_group(4)), (std::vector<std::string>{"L2", "L1"}));

  // The allocator's view: sequences in project order, members by icon.
  LogicGroupsInfo info = p->Logic_Groups_Info();
  ASSERT_EQ(info.Sequences.size(), 3u);
  EXPECT_EQ(info.Sequences[0].MyGroup, 0);
  EXPECT_EQ(info.Sequences[1].MyGroup, 4);
  EXPECT_EQ(info.Sequences[2].Index, icons[2]);
  ASSERT_EQ(info.Groups.size(), 9u);
  EXPECT_EQ(info.Groups[3], (std::vector<int32_t>{icons[2], icons[1]}));
}

TEST_F(LogicGroupsTest, AddingToAnotherGroupMovesTheSequence) {
  Group(icons[0], 2);
  Group(icons[1], 2);
  Group(icons[2], 5);
  Group(icons[1], 5);
  EXPECT_EQ(TagsOf(p->get_group(2)), std::vector<std::string>{"L0"});
  EXPECT_EQ(TagsOf(p->get_group(5)), (std::vector<std::string>{"L2", "L1"}));
  EXPECT_EQ(p->Ctl("IconObj", icons[1]).Picture, "imgBubbleGroup5");
  EXPECT_EQ(Seq(p->colIcons.Item("L1")).MyGroup(), 5);
  EXPECT_EQ(LineOf(icons[1]), "2820,420-1620,420");
}

TEST_F(LogicGroupsTest, GroupNumbersOutsideOneToNine) {
  Group(icons[0], 3);
  // A number outside 1 to 9 leaves the icon out of every group.
  for (int bad : {0, 10, -1}) {
    Group(icons[0], bad);
    EXPECT_EQ(p->Ctl("IconObj", icons[0]).Picture, "imgBubble");
    EXPECT_EQ(Seq(p->colIcons.Item("L0")).MyGroup(), 0);
    EXPECT_EQ(LineOf(icons[0]), "none");
  }
  for (int n = 1; n <= 9; ++n) EXPECT_TRUE(p->get_group(n).empty());
  EXPECT_THROW(p->get_group(0), std::out_of_range);
  EXPECT_THROW(p->get_group(10), std::out_of_range);
}

TEST_F(LogicGroupsTest, DraggingAndDeletingRedrawTheChain) {
  for (int i : icons) Group(i, 1);
  // Drag the middle one 1200 down: both lines touching it follow.
  Mouse("MouseDown", icons[1], 1, 0, 0);
  Mouse("MouseMove", icons[1], 1, 0, 1200);
  EXPECT_EQ(LineOf(icons[1]), "420,420-1620,1620");
  EXPECT_EQ(LineOf(icons[2]), "1620,1620-2820,420");
  Mouse("MouseUp", icons[1], 1, 0, 1200);

  // Deleting it leaves its group first.
  IconMenu(icons[1]);
  p->Raise("mnuDeleteIcon_Click");
  EXPECT_EQ(TagsOf(p->get_group(1)), (std::vector<std::string>{"L0", "L2"}));
  EXPECT_EQ(LineOf(icons[1]), "none");
  EXPECT_EQ(LineOf(icons[2]), "420,420-2820,420");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "Always", "L0", "L2"}));
}

TEST_F(LogicGroupsTest, GroupsComeBackFromTheFileInProjectOrder) {
  Group(icons[2], 3);
  Group(icons[0], 3);
  Group(icons[1], 7);
  const std::string path = Put("GROUPS.QMX", p->Build_Save_Text());
  Reload(path);
  // The sequences are L3, L4, L5 now; group 3 in project order.
  EXPECT_EQ(TagsOf(p->get_group(3)), (std::vector<std::string>{"L3", "L5"}));
  EXPECT_EQ(TagsOf(p->get_group(7)), std::vector<std::string>{"L4"});
  const int a = IconOf("L3"), b = IconOf("L4"), c = IconOf("L5");
  EXPECT_EQ(p->Ctl("IconObj", a).Picture, "imgBubbleGroup3");
  EXPECT_EQ(p->Ctl("IconObj", b).Picture, "imgBubbleGroup7");
  EXPECT_EQ(LineOf(a), "hidden");
  EXPECT_EQ(LineOf(c), "420,420-2820,420");
  // The old project's lines are gone.
  for (int i : icons) EXPECT_EQ(LineOf(i), "none");

  // A load starts from empty groups: the new project holds none.
  Reload(Put("PLAIN.QMX", frmProject::NewProjectTemplate()));
  for (int n = 1; n <= 9; ++n) EXPECT_TRUE(p->get_group(n).empty());
  EXPECT_EQ(LineOf(c), "none");
}

TEST_F(LogicGroupsTest, APastedGroupMemberJoinsTheEndOfItsGroup) {
  Group(icons[0], 4);
  Group(icons[1], 4);
  IconMenu(icons[0]);
  p->Raise("mnuCopyLogicSequence_Click");
  const std::string key = AddAt("mnuPasteLogicSequence", 1200, 2400);
  const int pasted = IconOf(key);
  ASSERT_GE(pasted, 0);
  EXPECT_EQ(TagsOf(p->get_group(4)), (std::vector<std::string>{"L0", "L1", key}));
  EXPECT_EQ(p->Ctl("IconObj", pasted).Picture, "imgBubbleGroup4");
  EXPECT_EQ(LineOf(pasted), "1620,420-1500,2700");
  EXPECT_EQ(Seq(p->colIcons.Item(key)).MyGroup(), 4);
}
