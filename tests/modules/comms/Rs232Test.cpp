// The RS232 input module: its section, the block and declarations of each
// input type, the name check, the window's list and caption, its data
// sheet, and what a section may not hold.
#include "DeviceNetTestSupport.h"
#include "modules/comms/frmObjNMEA.h"
#include "workspace/AddMenu.h"

namespace qmx::test {
namespace {


using Rs232 = ModuleTest<frmObjNMEA>;

TEST_F(Rs232, SectionOfANewModuleAndOfARead) {
  EXPECT_EQ(w.MyType(), "RS232");
  EXPECT_EQ(w.Tag, "Count");
  EXPECT_EQ(w.MyName, "RS232");
  // The work-area menu names a new module.
  const AddMenuItem* item = AddMenu::ItemFor("mnuAddRS232");
  ASSERT_NE(item, nullptr);
  // NameFor builds the new module's name from the menu item and 101; the expected save below shows
  // that this gives "RS232Input".
  w.MyName = AddMenu::NameFor(*item, 101);
  w.MyTop = 120;
  w.MyLeft = 4800.5f;
  // No line here sets Node or MyBus, yet the save writes node 81 and MyBus 1, and MyLeft keeps its
  // fraction, 4800.5.
  EXPECT_EQ(w.Data_Save(), "Begin RS232\r\n   .MyName  = RS232Input\r\n   .Node    = 81\r\n"
                           "   .MyTop   = 120\r\n   .MyLeft  = 4800.5\r\n   .MyBus   = 1\r\n"
                           "End RS232\r\n");

  // A section with MyBus 0, another node number and a nested block: the
  // nested lines change nothing, and the save writes MyBus 1.
  frmObjNMEA read;
  read.Init();
  // The Screen block's .Name and .Top must not reach the module, so the name stays LCS rather than
  // Other.
  LoadSection(read, "Begin RS232\r\n   .MyName  = LCS\r\n   .Node    = 5\r\n   .MyBus   = 0\r\n"
                    "   Begin Screen\r\n      .Name = Other\r\n      .Top = 99\r\n   End Screen\r\n"
                    "   .Index = 3\r\n   .MyTop   = 2400\r\n   .MyLeft  = 3600\r\nEnd RS232\r\n");
  // This is checked before the save, because the save itself changes MyBus.
  EXPECT_EQ(read.MyBus, 0);
  std::string expected = Rs232Fixture("lcs.section");
  // ".Node    = 81" is 13 characters long, so the fixture's node line is swapped whole for the
  // node 5 that this section read.
  expected.replace(expected.find(".Node    = 81"), 13, ".Node    = 5");
  EXPECT_EQ(read.Data_Save(), expected);
  // Data_Save sets the field itself, not only the text it writes.
  EXPECT_EQ(read.MyBus, 1);
}

TEST_F(Rs232, EachInputTypeHasItsBlockAndDeclarations) {
  struct Case {
    std::string name;
    int32_t type, words;
    std::string hdr;
  } cases[] = {
      {"LCS", 1, 37, "lcs_at100.hdr"},
      {"NMEA0183", 3, 89, "nmea0183_at100.hdr"},
      {"NMEA", 2, 89, "nmea_at100.hdr"},
  };
  for (const auto& c : cases) {
    w.MyName = c.name;
    EXPECT_EQ(w.InputType(), c.type) << c.name;
    MemImage image;
    // Each input type compiles its declarations at word 100 and is compared with its own header
    // fixture.
    EXPECT_EQ(Compiled(100, &image), Rs232Fixture(c.hdr)) << c.name;
    // For LCS the block takes 37 words, so the next word is 137; the two NMEA types take 89 words
    // and end at 189.
    EXPECT_EQ(image.NextWord(), 100 + c.words) << c.name;
    EXPECT_EQ(image.Read_Mem_Word(1), 100);
    // Every word of the block is zero except words 1 to 3, which hold node 81, 64 and the input
    // type.
    std::vector<int32_t> block(static_cast<std::size_t>(c.words), 0);
    block[1] = 81;
    block[2] = 64;
    block[3] = c.type;
    EXPECT_EQ(Words(image, 100, c.words), block) << c.name;
  }
}

TEST_F(Rs232, ANewModuleCompilesAsNmeaBufferUnderItsName) {
  // Added from the menu and never opened; the case of the name counts.
  for (const char* name : {"RS232Input", "lcs", "nmea"}) {
    w.MyName = name;
    const std::vector<std::string> lines = CrLfLines(Compiled(100));
    // Four lines, then names .1 to .82, make 86 lines. Status sits at 0x68, which is 104; .1 sits
    // at 0x6B, which is 107; .82 sits at 0xBC, which is 188, the last word of an 89-word block at
    // 100.
    ASSERT_EQ(lines.size(), 86u) << name;
    EXPECT_EQ(lines[1], "Unsigned Int " + std::string(name) + ".Status @0068");
    EXPECT_EQ(lines[4], "Unsigned Int " + std::string(name) + ".1  @006B");
    EXPECT_EQ(lines[85], "Unsigned Int " + std::string(name) + ".82  @00BC");
    // "lcs" and "nmea" differ in case from "LCS" and "NMEA", so they fall to type 3 like any other
    // name.
    EXPECT_EQ(w.InputType(), 3) << name;
  }
}

TEST_F(Rs232, NameCheckRegistersWhatIsDeclared) {
  w.MyName = "LCS";
  // The count taken before the check lets the slice below hold only the names this check added.
  const std::size_t before = Dupe_Declared_Names().size();
  EXPECT_FALSE(w.DupeNameCheck());
  const std::vector<std::string> registered(Dupe_Declared_Names().begin() + static_cast<long>(before),
                                            Dupe_Declared_Names().end());
  EXPECT_EQ(registered,
            (std::vector<std::string>{"RS232InputType", "LCS.Status", "LCS.Msgrcv", "LCS.length",
                                      "LCS.MsgID", "LCS.spare", "LCS.A", "LCS.B", "LCS.C", "LCS.D",
                                      "LCS.E", "LCS.F", "LCS.G", "LCS.H", "LCS.I", "LCS.J"}));
  EXPECT_TRUE(fake.Messages.empty());

  // Another module that declares one of these names is caught.
  Init_Dupe_Check();
  Add_Name("LCS.Status");
  EXPECT_TRUE(w.DupeNameCheck());
  EXPECT_EQ(fake.MessageTexts(), (std::vector<std::string>{"LCS.Status is a duplicate Name"}));
  // On a duplicate the window is shown with the name box focused, ready for a new name.
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.Focus(), &w.Ctl("txtName"));
}

TEST_F(Rs232, ListFollowsTheNameAndSetsIt) {
  w.MyName = "RS232Input";
  w.Show();
  EXPECT_EQ(w.Caption, "RS232: RS232Input");
  EXPECT_EQ(w.Ctl("txtName").Items, (std::vector<std::string>{"NMEA0183", "LCS"}));
  // "RS232Input" is not in the list, so nothing is selected and the name is left as it is.
  EXPECT_EQ(w.Ctl("txtName").ListIndex(), -1);
  EXPECT_EQ(w.Ctl("lblInterface").Caption, "RS232 Connected Interface");
  EXPECT_EQ(w.MyName, "RS232Input");

  Control label(nullptr, ControlKind::Label, "IconLbl", 3);
  label.Caption = "RS232Input";
  w.DescPointer = &label;
  // Item 1 is "LCS"; choosing it sets the name and caption but not the label behind DescPointer.
  w.Ctl("txtName").SetListIndex(1);
  EXPECT_EQ(w.MyName, "LCS");
  EXPECT_EQ(w.Caption, "RS232: LCS");
  // The icon keeps its caption until the project is read again.
  EXPECT_EQ(label.Caption, "RS232Input");
  // The window is unloaded so that the next Show builds the list again from the new name.
  w.Unload(0);

  w.MyName = "NMEA0183";
  w.Show();
  EXPECT_EQ(w.Ctl("txtName").ListIndex(), 0);
  EXPECT_EQ(w.Caption, "RS232: NMEA0183");
  EXPECT_EQ(w.Width, 6780);
  EXPECT_EQ(w.Height, 2760);
  EXPECT_EQ(w.Ctl("WorkArea").Width, 19200);
  EXPECT_EQ(w.Ctl("WorkArea").Height, 14400);
}

TEST_F(Rs232, DataSheetIsItsHeading) {
  w.MyName = "NMEA0183";
  EXPECT_EQ(w.PrintName(), "RS232: NMEA0183, Data");
  // There is no diagram sheet to offer.
  EXPECT_EQ(w.DiagramName(), "");
  RecordingPrinter p;
  w.Print_Data_Sheet(p);
  // The sheet prints "RS232: " without the module's name.
  EXPECT_EQ(p.Texts, (std::vector<std::string>{"", "", "Program Name:           RS232: ", ""}));
  EXPECT_EQ(p.FontSize, 8);
  EXPECT_TRUE(p.Ended);
}

TEST_F(Rs232, BadSectionValuesRefuseTheFileAndSpacesStopTheMake) {
  const std::string section = Rs232Fixture("lcs.section");
  // Each entry holds the line to replace, its replacement and the refusal expected. 4294967295 is
  // beyond a signed 32-bit node, and 1e40 is beyond single precision.
  ExpectEachRefused(section, {
      {"   .Node    = 81", "   .Node    = eighty", "\".Node\" needs a whole number"},
      {"   .Node    = 81", "   .Node    = 4294967295", "\".Node\" needs a whole number"},
      {"   .MyLeft  = 3600", "   .MyLeft  = 1e40", "\".MyLeft\" needs a number"},
      {"   .MyBus   = 1", "   .MyBus   = bus", "\".MyBus\" needs a number"},
  });
  // The unedited section loads and saves back unchanged.
  ExpectLoadsAsWritten<frmObjNMEA>(section, "RS232");

  // A space passes the load but stops the make through CheckDeclaredNames.
  w.MyName = "My Port";
  EXPECT_EQ(CheckDeclaredNames(w).Message,
            "The RS232 input \"My Port\": its name \"My Port\" holds a space, which a declared name "
            "may not hold. Remove the space and make again.");
}

}  // namespace
}  // namespace qmx::test
