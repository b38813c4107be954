// The graphical display module window without a window system: its section
// (written and read back), its memory block and declarations, the display
// type it keeps in the project, the screen name check, the data sheet, and
// the screen editors it opens and closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakePlatform.h"
#include "Qmx64TestSupport.h"
#include "assembler/SymbolCollection.h"
#include "base/forms/RecordingPrinter.h"
#include "base/text/mDupeNameCheck.h"
#include "compiler/SourceStreams.h"
#include "compiler/StatementCompiler.h"
#include "image/MemImage.h"
#include "modules/graphicdisplays/clsQMX64.h"
#include "modules/graphicdisplays/frmObjQMX64.h"
#include "modules/graphicdisplays/frmQMX64Setup.h"
#include "project/MakeContext.h"
#include "project/Project.h"
#include "workspace/ModuleFactory.h"

namespace qmx::test {
namespace {

// Little-endian words as the image holds them.
std::string Words(std::initializer_list<int> words) {
  std::string out;
  for (int w : words) {
    out += static_cast<char>(w & 0xFF);
    out += static_cast<char>((w >> 8) & 0xFF);
  }
  return out;
}

class Qmx64Window : public ::testing::Test {
 protected:
  Qmx64Window() {
    w.SetDoc(&doc);
    w.Init();
  }
  // Every line after the section's Begin line, its End line included, as
  // the project loader passes them.
  void LoadSection(const std::string& text) {
    clsFile f;
    f.SetFile(text);
    f.GetLine();  // "Begin GraphicalDisplay" is the loader's
    while (!f.Eof()) w.Data_Load(f.GetLine());
  }
  void AddSpeed() { MakeSpeed(w.AppendUnkeyed()); }
  // Makes the module into an image whose next block starts at word 0x200.
  std::string Make(std::string& hdr) {
    MemImage mem = MemImage::Start(544);
    while (mem.NextWord() < 0x200) mem.AppendWord(0);
    SourceStreams streams;
    SymbolCollection symbols;
    StatementCompiler compiler(symbols);
    MakeContext ctx{mem, hdr, streams, compiler, symbols};
    w.CompileData(ctx);
    EXPECT_FALSE(mem.Failed()) << mem.Error();
    EXPECT_EQ(mem.Read_Mem_Word(1), 0x200);
    return mem.Bytes().substr(0x400);
  }

  FakePlatform fake;
  Project doc;
  frmObjQMX64 w;
};

TEST_F(Qmx64Window, InitSetsTheDefaults) {
  doc.DisplayType = 0;
  w.Init();
  EXPECT_EQ(w.MyName, "GraphicalDisplay");
  EXPECT_EQ(w.Node, 64);
  EXPECT_EQ(w.MyBus, 0);
  EXPECT_EQ(doc.DisplayType, 1);
  EXPECT_EQ(w.Tag, "Count");
  EXPECT_EQ(w.MyType(), "GraphicalDisplay");
  EXPECT_EQ(w.PrintName(), "GraphicalDisplay: GraphicalDisplay, Data");
  EXPECT_EQ(w.DiagramName(), "GraphicalDisplay: GraphicalDisplay, Diagram");
  // The project makes this window for the kind.
  EXPECT_NE(dynamic_cast<frmObjQMX64*>(CreateModuleWindow(ModuleKind::GraphicalDisplay).get()), nullptr);
}

TEST_F(Qmx64Window, SectionWrittenWhole) {
  w.MyName = "Panel";
  w.MyTop = 1440;
  w.MyLeft = 2880.5f;
  w.AppendUnkeyed().MyName = "Screen1";
  AddSpeed();
  EXPECT_EQ(w.Data_Save(), Qmx64Fixture("section.txt"));
  EXPECT_EQ(w.MyBus, 1);
}

TEST_F(Qmx64Window, SectionReadBack) {
  LoadSection(Qmx64Fixture("section.txt"));
  ASSERT_EQ(w.ScreenCount(), 2);
  EXPECT_EQ(w.MyName, "Panel");
  EXPECT_EQ(w.MyTop, 1440);
  EXPECT_EQ(w.MyLeft, 2880.5f);
  EXPECT_EQ(w.MyBus, 1);
  EXPECT_EQ(w.Screen(1).MyName, "Speed");
  EXPECT_EQ(w.Screen(1).y(0), 3);
  EXPECT_EQ(w.Data_Save(), Qmx64Fixture("section.txt"));
}

TEST_F(Qmx64Window, DisplayTypeFromTheSection) {
  std::string text = Qmx64Fixture("section.txt");
  const std::string one = "   .DisplayType   = 1\r\n";
  for (const auto& [value, kept] : std::vector<std::pair<std::string, int>>{{"0", 0}, {"1", 1}, {"5", 0}, {"-1", 0}}) {
    w.Init();
    ASSERT_EQ(doc.DisplayType, 1);
    std::string t = text;
    t.replace(t.find(one), one.size(), "   .DisplayType   = " + value + "\r\n");
    LoadSection(t);
    EXPECT_EQ(doc.DisplayType, kept) << value;
    EXPECT_NE(w.Data_Save().find("   .DisplayType   = " + std::to_string(kept) + "\r\n"), std::string::npos);
  }
}

TEST_F(Qmx64Window, ValuesTheSectionCannotHoldAreReported) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"   .MyTop   = high", "\".MyTop\" needs a number of the single-precision range, not \"high\""},
      {"   .MyBus   = ", "\".MyBus\" needs a number of the single-precision range, not \"\""},
      {"   .Node    = 6x", "\".Node\" needs a whole number from -2147483648 to 2147483647, not \"6x\""},
      {"   .DisplayType   = 99999", "\".DisplayType\" needs a whole number from -32768 to 32767, not \"99999\""},
      {"   .Index   = one", "\".Index\" needs a whole number from -2147483648 to 2147483647, not \"one\""},
  };
  for (const auto& [line, message] : cases) {
    try {
      Feed(w, line);
      ADD_FAILURE() << "accepted: " << line;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
  // A screen line it cannot hold is reported the same way.
  Feed(w, "   Begin Screen");
  EXPECT_THROW(Feed(w, "         .X      = wide"), std::runtime_error);
  // ".Index" is otherwise accepted and changes nothing.
  Feed(w, "   .Index   = 7");
}

TEST_F(Qmx64Window, LinesOutsideAScreenBlockAreIgnored) {
  Feed(w, "   .Name = Lost");
  Feed(w, "   Begin Screen");
  Feed(w, "      .Name      = Found");
  Feed(w, "   End Screen");
  Feed(w, "      .Top       = 99");
  ASSERT_EQ(w.ScreenCount(), 1);
  EXPECT_EQ(w.Screen(0).MyName, "Found");
  EXPECT_EQ(w.Screen(0).Top, 0);
}

TEST_F(Qmx64Window, EmptyModuleBlockAndDeclarations) {
  std::string hdr;
  const std::string block = Make(hdr);
  std::string expected = Words({0, 64, 1});
  expected.append(72, '\0');
  EXPECT_EQ(Hex(block), Hex(expected));  // 39 words
  EXPECT_EQ(hdr, Qmx64Fixture("header_empty.txt"));
}

TEST_F(Qmx64Window, PendantNodeWord) {
  doc.DisplayType = 0;
  std::string hdr;
  const std::string block = Make(hdr);
  EXPECT_EQ(block.substr(0, 6), Words({0, 64, 0}));
  EXPECT_EQ(hdr, Qmx64Fixture("header_empty.txt"));
}

TEST_F(Qmx64Window, ScreensCompiledAfterTheHead) {
  w.MyName = "Panel";
  w.AppendUnkeyed().MyName = "Screen1";
  AddSpeed();
  std::string hdr;
  const std::string block = Make(hdr);
  std::string expected = Words({0, 64, 1});
  expected.append(72, '\0');
  for (int i = 0; i < 24; ++i) expected += std::string("aA\0\0", 4);
  expected += std::string("\x01\0", 2);
  expected += FromHex(Qmx64Fixture("speed_screen.hex"));
  EXPECT_EQ(Hex(block), Hex(expected));
  EXPECT_EQ(hdr, Qmx64Fixture("header_two_screens.txt"));
  // The rows were lowered for the image only.
  EXPECT_EQ(w.Screen(1).y(0), 3);
}

TEST_F(Qmx64Window, AFieldTheDescriptorCannotHoldStopsTheMake) {
  clsQMX64& s = w.AppendUnkeyed();
  s.MyName = "Main";
  s.x(2) = 300;  // only an edited file can hold this
  MemImage mem = MemImage::Start(544);
  std::string hdr;
  SourceStreams streams;
  SymbolCollection symbols;
  StatementCompiler compiler(symbols);
  MakeContext ctx{mem, hdr, streams, compiler, symbols};
  w.CompileData(ctx);
  EXPECT_TRUE(mem.Failed());
  EXPECT_NE(mem.Error().find("variable V3 on field 300"), std::string::npos);
  EXPECT_EQ(mem.Length(), 8);
  EXPECT_EQ(hdr, "");
}

TEST_F(Qmx64Window, DuplicateScreenNamesOpenTheSecondEditor) {
  w.AppendUnkeyed().MyName = "Main";
  w.AppendUnkeyed().MyName = "Main";
  Init_Dupe_Check();
  EXPECT_TRUE(w.DupeNameCheck());
  ASSERT_EQ(fake.MessageTexts().size(), 1u);
  EXPECT_EQ(fake.MessageTexts()[0], "Main is a duplicate Name");
  ASSERT_NE(w.Screen(1).FormPointer, nullptr);
  EXPECT_EQ(w.Screen(0).FormPointer, nullptr);
  frmQMX64Setup& editor = *w.Screen(1).FormPointer;
  EXPECT_EQ(editor.Caption, frmObjQMX64::kEditorTitle);
  const Control& name = editor.Ctl("txtName");
  EXPECT_EQ(editor.Focus(), &name);
  EXPECT_EQ(name.SelStart, 0);
  EXPECT_EQ(name.SelLength, 4);
  // The module's own name is registered first: every word of the display
  // is declared under it.
  Init_Dupe_Check();
  w.Screen(1).MyName = "Other";
  w.MyName = "Panel";
  EXPECT_FALSE(w.DupeNameCheck());
  EXPECT_TRUE(Check_Dupe_Name("PANEL"));
}

TEST_F(Qmx64Window, DataSheet) {
  AddSpeed();
  w.Data_Print();
  RecordingPrinter* p = fake.LastPrintJob();
  ASSERT_NE(p, nullptr);
  ASSERT_GE(p->Texts.size(), 6u);
  EXPECT_EQ(p->Texts[0], "");
  EXPECT_EQ(p->Texts[1], "");
  EXPECT_EQ(p->Texts[2], "Program Name:           GraphicalDisplay: ");
  EXPECT_EQ(p->Texts[3], "");
  EXPECT_EQ(p->Texts[4], "Mac ID: 64");
  EXPECT_EQ(p->Texts[5], "");
  EXPECT_EQ(p->Texts[6], "");
  EXPECT_EQ(p->Texts[7], "Screen: Speed");
  EXPECT_EQ(p->Texts[10], "     \"1-Label,x/5/,y/5/,tx\"");
  EXPECT_TRUE(p->Ended);
  w.Diagram_Print();
  EXPECT_EQ(fake.LastPrintJob()->Texts, std::vector<std::string>{""});
}

TEST_F(Qmx64Window, EditorsFollowTheWorkspace) {
  w.Show(false);
  w.ClickX = 3000;
  w.ClickY = 3000;
  w.Raise("mnuAddScreen_Click");
  ASSERT_EQ(w.ScreenCount(), 1);
  clsQMX64& s = w.Screen(0);
  EXPECT_EQ(s.MyName, "Screen1");
  EventArgs dbl;
  dbl.Index = 1;
  w.Raise("IconObj_DblClick", dbl);
  frmQMX64Setup* editor = s.FormPointer;
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->IsLoaded());
  // A second double click brings the same editor forward.
  const int front = editor->FrontRequests();
  w.Raise("IconObj_DblClick", dbl);
  EXPECT_EQ(s.FormPointer, editor);
  EXPECT_EQ(editor->FrontRequests(), front + 1);
  // Renaming the screen renames its icon's label.
  editor->Ctl("txtName").SetText("Pumps");
  EXPECT_EQ(w.Ctl("IconLbl", 1).Caption, "Pumps");
  // With a field error, copying asks; closing the module asks nothing.
  editor->txtmessage.SetText("Text,a/1");
  fake.Answers.push_back(MsgResult::OK);
  w.SelectedIcon = 1;
  w.Raise("mnuCopyScreen_Click");
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{frmQMX64Setup::kCloseQuestion});
  EXPECT_EQ(s.FormPointer, editor);  // kept open by the answer
  EXPECT_NE(fake.GetClipboardText().find("QMX64Clipboard\r\n   Begin Screen\r\n      .Name      = Pumps"),
            std::string::npos);
  w.Unload(0);
  EXPECT_EQ(s.FormPointer, nullptr);
  EXPECT_EQ(fake.MessageTexts().size(), 1u);
  EXPECT_TRUE(w.OpenEditors().empty());
  // Reopened, the icons are rebuilt and the editor shows the record.
  w.Show(false);
  w.Raise("IconObj_DblClick", dbl);
  ASSERT_NE(s.FormPointer, nullptr);
  EXPECT_EQ(s.FormPointer->txtmessage.Text(), "1-Text,a/1");
  // Deleting the screen closes its editor without a question.
  w.SelectedIcon = 1;
  w.Raise("mnuDeleteIcon_Click");
  EXPECT_EQ(w.ScreenCount(), 0);
  EXPECT_EQ(fake.MessageTexts().size(), 1u);
  EXPECT_TRUE(w.OpenEditors().empty());
}

TEST_F(Qmx64Window, PasteOfABadRecordAddsNothing) {
  w.Show(false);
  fake.SetClipboardText("QMX64Clipboard\r\n   Begin Screen\r\n      .Name      = P\r\n      .Top       = x\r\n   End Screen\r\n");
  w.Raise("mnuPasteScreen_Click");
  EXPECT_EQ(w.ScreenCount(), 0);
  ASSERT_EQ(fake.MessageTexts().size(), 1u);
  EXPECT_NE(fake.MessageTexts()[0].find("\".Top\" needs a number of the single-precision range, not \"x\""), std::string::npos);
  // A good one is pasted at the click point with its name.
  clsQMX64 r;
  r.MyName = "Copied";
  fake.SetClipboardText("QMX64Clipboard\r\n" + r.Data_Save());
  w.ClickX = 2400;
  w.ClickY = 1200;
  w.Raise("mnuPasteScreen_Click");
  ASSERT_EQ(w.ScreenCount(), 1);
  EXPECT_EQ(w.Screen(0).MyName, "Copied");
  EXPECT_EQ(w.Screen(0).Left, 2400);
  EXPECT_EQ(w.Screen(0).Top, 1200);
}

TEST_F(Qmx64Window, NameBoxAndCaption) {
  Control label(nullptr, ControlKind::Label, "desc");
  w.DescPointer = &label;
  w.Show(false);
  EXPECT_EQ(w.Ctl("txtName").Text(), "GraphicalDisplay");
  EXPECT_EQ(w.Ctl("Label1").Caption, "RS232 Connected Graphical Display");
  EXPECT_EQ(w.Ctl("Check2").Value(), 1);
  w.Ctl("txtName").SetText("Dash");
  EXPECT_EQ(w.MyName, "Dash");
  EXPECT_EQ(w.Caption, "Graphical Display: Dash");
  EXPECT_EQ(label.Caption, "Dash");
  // The hidden display kind boxes set the project's display type.
  w.Ctl("Check1").SetValue(1);
  EXPECT_EQ(doc.DisplayType, 0);
  EXPECT_EQ(w.Ctl("Check2").Value(), 0);
  EXPECT_EQ(w.Ctl("Label1").Caption, "RS232 Connected Pendant");
  w.Ctl("Check2").SetValue(1);
  EXPECT_EQ(doc.DisplayType, 1);
  EXPECT_EQ(w.Ctl("Check1").Value(), 0);
}

}  // namespace
}  // namespace qmx::test
