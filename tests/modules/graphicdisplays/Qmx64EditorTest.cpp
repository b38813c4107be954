// The graphical screen script editor without a window: it works in place
// on the record (the script kept numbered, the live check, the variable
// markers), offers its Objects items by the project's display type, cuts,
// copies and pastes plain text through the clipboard, and asks about a
// script error only when the user closes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakePlatform.h"
#include "modules/graphicdisplays/ScreenScript.h"
#include "modules/graphicdisplays/clsQMX64.h"
#include "modules/graphicdisplays/frmQMX64Setup.h"
#include "project/Project.h"

namespace qmx::test {
namespace {

class Qmx64Editor : public ::testing::Test {
 protected:
  // Opens an editor on record as the module window does.
  frmQMX64Setup& Open(int16_t displayType = 1) {
    doc.DisplayType = displayType;
    editor = std::make_unique<frmQMX64Setup>();
    editor->ClassPointer = &record;
    editor->DocPointer = &doc;
    editor->LabelPointer = &label;
    record.FormPointer = editor.get();
    editor->Show(false);
    return *editor;
  }
  // Types text over the edit box's selection, as the keyboard would.
  void Type(const std::string& text) { editor->txtmessage.SetSelText(text); }
  std::string Error() { return editor->Ctl("error").Caption; }

  FakePlatform fake;
  Project doc;
  clsQMX64 record;
  Form owner{"owner"};
  Control& label = owner.Add(ControlKind::Label, "IconLbl", 1);
  std::unique_ptr<frmQMX64Setup> editor;
};

TEST_F(Qmx64Editor, OpeningNumbersTheScriptAndShowsMarkers) {
  record.Message = "Text,x/1/\r\nButton,key/1/,x/1/";
  record.MyName = "Main";
  record.VarType(2) = 4;  // "T, F"
  record.x(2) = 1;
  record.y(2) = 2;
  Open();
  EXPECT_EQ(record.Message, "1-Text,x/1/\r\n2-Button,key/1/,x/1/");
  EXPECT_EQ(editor->txtmessage.Text(), record.Message);
  EXPECT_EQ(editor->Script.Text(), "1-Text,x/1/\r\n2-Button,key/*V3*/,x/1/");
  EXPECT_EQ(Error(), "No Script Errors");
  EXPECT_EQ(editor->Ctl("txtName").Text(), "Main");
  EXPECT_EQ(editor->Ctl("lstType", 2).ListIndex(), 4);
  EXPECT_EQ(editor->Ctl("txtY", 2).Value(), 2);
  EXPECT_TRUE(editor->Ctl("txtX", 2).Enabled);
  EXPECT_FALSE(editor->Ctl("txtX", 0).Enabled);  // "None"
  EXPECT_EQ(record.FormPointer, editor.get());
  // The record is unchanged otherwise.
  EXPECT_EQ(record.VarType(2), 4);
  EXPECT_EQ(record.x(2), 1);
}

TEST_F(Qmx64Editor, VariableRowsMoveTheMarkers) {
  record.Message = "1-Text,x/1/\r\n2-Button,key/1/,x/1/";
  Open();
  Control& type = editor->Ctl("lstType", 1);
  type.SetListIndex(2);  // V2: "5 Digit Uint"
  EXPECT_EQ(record.VarType(1), 2);
  EXPECT_EQ(editor->Script.Text(), "1-Text,x/*V2*/\r\n2-Button,key/1/,x/1/");
  editor->Ctl("txtY", 1).SetValue(2);
  editor->Ctl("txtX", 1).SetValue(2);
  EXPECT_EQ(record.x(1), 2);
  EXPECT_EQ(record.y(1), 2);
  EXPECT_EQ(editor->Script.Text(), "1-Text,x/1/\r\n2-Button,key/1/,x/*V2*/");
  // V5 on the same field shows instead of V2.
  editor->Ctl("lstType", 4).SetListIndex(17);
  editor->Ctl("txtX", 4).SetValue(2);
  editor->Ctl("txtY", 4).SetValue(2);
  EXPECT_EQ(editor->Script.Text(), "1-Text,x/1/\r\n2-Button,key/1/,x/*V5*/");
  // "None" takes the marker away and disables the boxes.
  editor->Ctl("lstType", 4).SetListIndex(0);
  EXPECT_FALSE(editor->Ctl("txtX", 4).Enabled);
  EXPECT_FALSE(editor->Ctl("txtY", 4).Enabled);
  EXPECT_EQ(editor->Script.Text(), "1-Text,x/1/\r\n2-Button,key/1/,x/*V2*/");
  // A field past the line's last or a line past the script's last: no marker.
  editor->Ctl("txtX", 1).SetValue(3);
  EXPECT_EQ(editor->Script.Text(), "1-Text,x/1/\r\n2-Button,key/1/,x/1/");
  // The record's script never holds a marker.
  EXPECT_EQ(record.Message, "1-Text,x/1/\r\n2-Button,key/1/,x/1/");
}

TEST_F(Qmx64Editor, FieldBoxTakesOneToTwoHundred) {
  // A box shows the value its record holds: 195 inside the range, and 250
  // from an edited file outside it, which opening leaves in the record.
  record.VarType(0) = 4;
  record.x(0) = 195;
  record.VarType(1) = 4;
  record.x(1) = 250;
  Open();
  EXPECT_EQ(editor->Ctl("txtX", 0).Min, 1);
  EXPECT_EQ(editor->Ctl("txtX", 0).Max, 200);
  EXPECT_EQ(editor->Ctl("txtY", 0).Min, 1);
  EXPECT_EQ(editor->Ctl("txtY", 0).Max, 100);
  EXPECT_EQ(editor->Ctl("txtX", 0).Value(), 195);
  EXPECT_EQ(editor->Ctl("txtX", 1).Value(), 250);
  EXPECT_EQ(record.x(0), 195);
  EXPECT_EQ(record.x(1), 250);
}

TEST_F(Qmx64Editor, TypingRenumbersTheRecordAndChecksLive) {
  Open();
  Type("Text,a/1/");
  EXPECT_EQ(record.Message, "1-Text,a/1/");
  EXPECT_EQ(Error(), "No Script Errors");
  Type("\r\nText,b/2");
  EXPECT_EQ(record.Message, "1-Text,a/1/\r\n2-Text,b/2");
  EXPECT_EQ(Error(), "Script Field error in line 2");
  // The edit box keeps the text as typed until the next refresh.
  EXPECT_EQ(editor->txtmessage.Text(), "Text,a/1/\r\nText,b/2");
  Type("/");
  EXPECT_EQ(Error(), "No Script Errors");
  // A final comment line is no error.
  Type("\r\n'the end");
  EXPECT_EQ(Error(), "No Script Errors");
  EXPECT_EQ(record.Message, "1-Text,a/1/\r\n2-Text,b/2/\r\n3-'the end");
  // A refresh (a change of the name) shows the numbered script.
  editor->Ctl("txtName").SetText("Pump");
  EXPECT_EQ(editor->txtmessage.Text(), record.Message);
  EXPECT_EQ(Error(), "No Script Errors");
  EXPECT_EQ(record.MyName, "Pump");
  EXPECT_EQ(label.Caption, "Pump");
}

TEST_F(Qmx64Editor, TheDisplayBoxCannotBeEdited) {
  record.Message = "1-Text,x/1/";
  Open();
  editor->Script.SetSelStart(0);
  editor->Script.SetSelText("junk");
  EXPECT_EQ(editor->Script.Text(), "1-Text,x/1/");
  EXPECT_EQ(record.Message, "1-Text,x/1/");
}

TEST_F(Qmx64Editor, TemplatesAppendNumberedLines) {
  Open();
  editor->Raise("Objects_Click");
  editor->Raise("Line_Click");
  EXPECT_EQ(record.Message, "1-Line,x1/1/,y1/1/,x2/10/,y2/10/,clr/b/,w/30/");
  EXPECT_EQ(editor->txtmessage.SelStart(), static_cast<int32_t>(record.Message.size()));
  record.Message = "1-A\r\n2-B\r\n3-C";
  editor->Raise("Objects_Click");
  editor->Raise("Rectangle_Click");
  EXPECT_EQ(record.Message, "1-A\r\n2-B\r\n3-C\r\n4-Rectangle,x/1/,y/1/,clr/w/,w/30/,h/20/");
  EXPECT_EQ(editor->txtmessage.Text(), record.Message);
  // Opening the menu numbers the lines typed since.
  Type("\r\nEllipse");
  editor->Raise("Objects_Click");
  EXPECT_EQ(editor->txtmessage.Text(), record.Message);
  editor->Raise("Text_Numeric_Text_Click");
  EXPECT_NE(record.Message.find("\r\n6-TextNumericText,x/1/"), std::string::npos);
}

TEST_F(Qmx64Editor, ObjectsOfferedByDisplayType) {
  Open(0);
  int enabled = 0;
  for (const auto& t : ScreenScript::Templates()) enabled += editor->Ctl(t.Item).Enabled;
  EXPECT_EQ(enabled, 10);
  EXPECT_TRUE(editor->Ctl("Log").Enabled);
  EXPECT_FALSE(editor->Ctl("Gauge").Enabled);
  EXPECT_TRUE(editor->Ctl("Slider").Enabled);
  editor->CloseWithoutQuestion();
  Open(1);
  enabled = 0;
  for (const auto& t : ScreenScript::Templates()) enabled += editor->Ctl(t.Item).Enabled;
  EXPECT_EQ(enabled, 25);
  EXPECT_FALSE(editor->Ctl("Log").Enabled);
  EXPECT_TRUE(editor->Ctl("mnuImage").Enabled);
}

TEST_F(Qmx64Editor, CutCopyPastePlainText) {
  record.Message = "1-Text,a/1/";
  Open();
  fake.SetClipboardText("");
  editor->Raise("mnuEdit_Click");
  EXPECT_FALSE(editor->Ctl("mnuCopy").Enabled);
  EXPECT_FALSE(editor->Ctl("mnuCut").Enabled);
  EXPECT_FALSE(editor->Ctl("mnuPaste").Enabled);
  editor->txtmessage.SetSelStart(2);
  editor->txtmessage.SetSelLength(4);
  editor->Raise("mnuEdit_Click");
  EXPECT_TRUE(editor->Ctl("mnuCopy").Enabled);
  EXPECT_TRUE(editor->Ctl("mnuCut").Enabled);
  editor->Raise("mnuCopy_Click");
  EXPECT_EQ(fake.GetClipboardText(), "Text");
  editor->Raise("mnuCut_Click");
  EXPECT_EQ(record.Message, "1-,a/1/");
  editor->Raise("mnuEdit_Click");
  EXPECT_TRUE(editor->Ctl("mnuPaste").Enabled);
  editor->Raise("mnuPaste_Click");
  EXPECT_EQ(record.Message, "1-Text,a/1/");
  editor->txtmessage.SetSelStart(static_cast<int32_t>(editor->txtmessage.Text().size()));
  fake.SetClipboardText("\r\nLine,x1/1/");
  editor->Raise("mnuPaste_Click");
  EXPECT_EQ(record.Message, "1-Text,a/1/\r\n2-Line,x1/1/");
}

TEST_F(Qmx64Editor, NameSpacesRemovedWhenLeavingTheBox) {
  Open();
  editor->Ctl("txtName").SetText("Main Screen");
  EXPECT_EQ(record.MyName, "Main Screen");
  editor->Raise("txtName_Validate");
  EXPECT_EQ(record.MyName, "MainScreen");
  EXPECT_EQ(label.Caption, "MainScreen");
  ASSERT_EQ(fake.Messages.size(), 1u);
  EXPECT_EQ(fake.Messages[0].Text, "Space(s) are not allowed in names! I am removing them.");
}

TEST_F(Qmx64Editor, ClosingWithAFieldErrorAsks) {
  record.Message = "1-Text,a/1/\r\n2-Text,b/2";
  Open();
  ASSERT_EQ(Error(), "Script Field error in line 2");
  fake.Answers.push_back(MsgResult::OK);  // stay open
  EXPECT_FALSE(editor->Unload(0));
  ASSERT_EQ(fake.Messages.size(), 1u);
  EXPECT_EQ(fake.Messages[0].Text, frmQMX64Setup::kCloseQuestion);
  EXPECT_EQ(fake.Messages[0].Buttons, MsgButtons::OKCancel);
  EXPECT_EQ(record.FormPointer, editor.get());
  EXPECT_FALSE(editor->IsClosed());
  fake.Answers.push_back(MsgResult::Cancel);  // close
  EXPECT_TRUE(editor->Unload(0));
  EXPECT_EQ(record.FormPointer, nullptr);
  EXPECT_TRUE(editor->IsClosed());
}

TEST_F(Qmx64Editor, ClosedByItsRecordWithoutAQuestion) {
  record.Message = "1-Text,a/1";
  Open();
  // The module window closes: no question can keep the editor.
  record.CloseEditor();
  EXPECT_TRUE(editor->IsClosed());
  EXPECT_EQ(record.FormPointer, nullptr);
  EXPECT_TRUE(fake.Messages.empty());
  // The screen is deleted while its editor is open.
  auto doomed = std::make_unique<clsQMX64>();
  doomed->Message = "1-Text,a/1";
  frmQMX64Setup other;
  other.ClassPointer = doomed.get();
  doomed->FormPointer = &other;
  other.Show(false);
  doomed.reset();
  EXPECT_TRUE(other.IsClosed());
  EXPECT_EQ(other.ClassPointer, nullptr);
  EXPECT_TRUE(fake.Messages.empty());
  // Its handlers now write nowhere.
  other.txtmessage.SetText("x");
  other.Raise("Line_Click");
}

}  // namespace
}  // namespace qmx::test
