// The logger's message editor and its list file: reading, the sorted list,
// adding, deleting, editing, the number look-up, the typed search, and
// writing the list whenever the editor closes.
#include <gtest/gtest.h>

#include <filesystem>

#include "LoggerTestSupport.h"
#include "modules/comms/clsQMXMessageEdit.h"
#include "modules/comms/frmQMX_MessageEdit.h"
#include "project/Project.h"

namespace qmx::test {
namespace {

class MessageEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.HomeFolder = tmp.dir.string();
    doc.ProgramFolder = tmp.Path("user/program");
  }
  // Opens the editor on the list file `file` (a name in the temporary
  // folder; "" for a project with no list name).
  frmQMX_MessageEdit& Open(const std::string& file) {
    doc.TempFileName = file.empty() ? "" : tmp.Path(file);
    editor.Open(doc, "Message Editor ");
    return editor;
  }
  std::vector<std::string> Entries() const { return editor.Ctl("CmbMessage").Items; }
  void Type(const std::string& keys) {
    for (char k : keys) {
      EventArgs down;
      down.KeyCode = static_cast<unsigned char>(k);
      editor.RaiseFor("CmbMessage", -1, "KeyDown", down);
      EventArgs press;
      press.KeyAscii = static_cast<unsigned char>(k);
      editor.RaiseFor("CmbMessage", -1, "KeyPress", press);
    }
  }
  void Add(const std::string& number, const std::string& message) {
    editor.Ctl("txtMsgNum").SetText(number);
    editor.Ctl("txtMsg").SetText(message);
    editor.cmdAdd_Click();
  }
  int Select(const std::string& entry) {
    Control& list = editor.Ctl("CmbMessage");
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.List(i) == entry) {
        list.SetListIndex(i);
        return i;
      }
    ADD_FAILURE() << "no entry " << entry;
    return -1;
  }

  FakePlatform fake;
  TempFolder tmp;
  Project doc;
  frmQMX_MessageEdit editor;
};

TEST_F(MessageEditTest, ReadsTheListSortedAndWritesItBackWithoutEmptyEntries) {
  tmp.Put("PUMP.TXT", LoggerFixture("messages_unsorted.txt"));
  Open("PUMP.TXT");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"", "1, Default", "10,A", "2,B", "no comma here"}));
  EXPECT_TRUE(fake.FileRequests.empty());
  EXPECT_TRUE(editor.CmdOK_Click());
  EXPECT_FALSE(editor.Visible);
  EXPECT_EQ(tmp.Read("PUMP.TXT"), LoggerFixture("messages_sorted.txt"));
}

TEST_F(MessageEditTest, ListNamedInAnotherLetterCaseIsFound) {
  tmp.Put("pump.txt", "3,Pump on\r\n");
  Open("PUMP.TXT");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"3,Pump on"}));
  Add("4", "Pump off");
  editor.Unload(0);  // the close box writes as OK does
  EXPECT_EQ(tmp.Read("pump.txt"), "3,Pump on\r\n4,Pump off\r\n");
  EXPECT_FALSE(tmp.Exists("PUMP.TXT"));
}

TEST_F(MessageEditTest, NewProjectWithoutAListAsksForOneOnceAndStartsWithDefault) {
  Open("");
  ASSERT_EQ(fake.FileRequests.size(), 1u);
  EXPECT_EQ(fake.FileRequests[0].Filter, "Text files (*.txt)|*.txt");
  EXPECT_EQ(fake.FileRequests[0].FileName, tmp.Path("user/program") + "/new.txt");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"1, Default"}));
  EXPECT_TRUE(editor.CmdOK_Click());
  // The list of a project not yet saved lives in the user's own folder.
  EXPECT_EQ(tmp.Read("user/program/tempfile.txt"), "1, Default\r\n");
  EXPECT_EQ(doc.TmpOldFileName, tmp.Path("user/program") + "/tempfile.txt");
}

TEST_F(MessageEditTest, AChosenFileIsReadUnderItsTxtName) {
  tmp.Put("lists.v2/old.txt", "7,Low oil\r\n");
  fake.FileAnswers.push_back(tmp.Path("lists.v2/old.dat"));
  Open("MISSING.TXT");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"7,Low oil"}));
  // Reading another file does not change where the list is written.
  editor.CmdOK_Click();
  EXPECT_EQ(tmp.Read("MISSING.TXT"), "7,Low oil\r\n");

  // Load New replaces the list; a missing file or Cancel leaves it.
  tmp.Put("other.txt", "9,Other\r\n");
  Open("MISSING.TXT");
  fake.FileAnswers.push_back(tmp.Path("other"));
  editor.cmdLoadNew_Click();
  EXPECT_EQ(Entries(), (std::vector<std::string>{"9,Other"}));
  fake.FileAnswers.push_back(tmp.Path("nothing.txt"));
  editor.cmdLoadNew_Click();
  fake.FileAnswers.push_back("");
  editor.cmdLoadNew_Click();
  EXPECT_EQ(Entries(), (std::vector<std::string>{"9,Other"}));
  EXPECT_TRUE(fake.Messages.empty());
}

TEST_F(MessageEditTest, AddSortsDuplicatesAskAndEmptyNumbersAreRefused) {
  tmp.Put("L.TXT", "5,Fan\r\n1, Default\r\n");
  Open("L.TXT");
  Add("2", "B");
  Add("10", "A");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"1, Default", "10,A", "2,B", "5,Fan"}));
  EXPECT_EQ(editor.Ctl("txtMsgNum").Text(), "");
  EXPECT_EQ(editor.Ctl("CmbMessage").Text(), "");

  fake.Answers.push_back(MsgResult::No);
  Add("5", "Pump");
  ASSERT_EQ(fake.Messages.size(), 1u);
  EXPECT_EQ(fake.Messages[0].Text,
            "Message List Can't contain duplicate Message Numbers.  Do you wish to modify the "
            "existing message?");
  EXPECT_EQ(fake.Messages[0].Title, "Duplicate Message Number");
  EXPECT_EQ(fake.Messages[0].Buttons, MsgButtons::YesNo);
  EXPECT_EQ(Entries().back(), "5,Fan");
  fake.Answers.push_back(MsgResult::Yes);
  editor.cmdAdd_Click();  // the boxes still hold 5 and Pump
  EXPECT_EQ(Entries(), (std::vector<std::string>{"1, Default", "10,A", "2,B", "5,Pump"}));

  fake.Messages.clear();
  Add("", "Nothing");
  EXPECT_EQ(fake.MessageTexts(),
            std::vector<std::string>{"No Message Number Listed.  Messages can't be added to the "
                                     "list if Message Number is left blank"});
  EXPECT_EQ(fake.Messages[0].Title, "No Message Number");
  EXPECT_EQ(Entries().size(), 4u);
}

TEST_F(MessageEditTest, NumberLookUpIsExact) {
  tmp.Put("L.TXT", "10,Ten\r\n1, Default\r\n");
  Open("L.TXT");
  editor.Ctl("txtMsgNum").SetText("1");
  editor.Raise("txtMsgNum_LostFocus");
  EXPECT_EQ(editor.Search->There, "1");
  EXPECT_EQ(editor.Ctl("CmbMessage").Text(), "1, Default");
  editor.Ctl("txtMsgNum").SetText("100");
  editor.Raise("txtMsgNum_LostFocus");
  EXPECT_EQ(editor.Search->There, "0");
}

TEST_F(MessageEditTest, DeleteAsksFirst) {
  tmp.Put("L.TXT", "1, Default\r\n2,Pump\r\n");
  Open("L.TXT");
  editor.cmdDelete_Click();  // nothing selected
  EXPECT_TRUE(fake.Messages.empty());
  Select("2,Pump");
  fake.Answers.push_back(MsgResult::No);
  editor.cmdDelete_Click();
  EXPECT_EQ(Entries().size(), 2u);
  ASSERT_EQ(fake.Messages.size(), 1u);
  EXPECT_EQ(fake.Messages[0].Text, "Are you sure you wish to delete this message?");
  EXPECT_EQ(fake.Messages[0].Title, "Delete Message");
  EXPECT_EQ(fake.Messages[0].Icon, MsgIcon::Question);
  editor.cmdDelete_Click();  // Yes
  EXPECT_EQ(Entries(), (std::vector<std::string>{"1, Default"}));
  EXPECT_EQ(editor.Focus(), &editor.Ctl("txtMsgNum"));
}

TEST_F(MessageEditTest, EditKeepsTheWholeMessage) {
  tmp.Put("L.TXT", "4,\"Hi, there\"\r\n5,Hi, there, all\r\nlonely\r\n");
  Open("L.TXT");
  struct Case {
    std::string entry, number, message;
  } cases[] = {
      {"4,\"Hi, there\"", "4", "\"Hi, there\""},
      {"5,Hi, there, all", "5", "Hi, there, all"},
      {"lonely", "lonely", ""},
  };
  for (const auto& c : cases) {
    Select(c.entry);
    editor.cmdEdit_Click();
    EXPECT_EQ(editor.Ctl("txtMsgNum").Text(), c.number) << c.entry;
    EXPECT_EQ(editor.Ctl("txtMsg").Text(), c.message) << c.entry;
  }
  // Edit, change and Add (Yes) replaces the message.
  Select("5,Hi, there, all");
  editor.cmdEdit_Click();
  editor.Ctl("txtMsg").SetText("Hello, all");
  editor.cmdAdd_Click();
  EXPECT_EQ(Entries(), (std::vector<std::string>{"4,\"Hi, there\"", "5,Hello, all", "lonely"}));
}

TEST_F(MessageEditTest, SplitAroundQuotes) {
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"7,\"Low, oil\"", {"7", "\"Low, oil\""}},
      {"a,b,c", {"a", "b", "c"}},
      {"no comma", {"no comma"}},
      {"1,\"open, quote, rest", {"1", "\"open, quote, rest"}},
      {"\"x,y\",\"z,w\",v", {"\"x,y\"", "\"z,w\"", "v"}},
      {"", {""}},
  };
  for (auto c : cases) {
    std::string text = c.text;
    EXPECT_EQ(frmQMX_MessageEdit::SplitAroundQuotes(text, ","), c.pieces) << c.text;
  }
  std::string text = "7,\"Low, oil\"";
  frmQMX_MessageEdit::SplitAroundQuotes(text, ",");
  EXPECT_EQ(text, "7\x01\"Low, oil\"");
}

TEST_F(MessageEditTest, TypedSearch) {
  tmp.Put("L.TXT", "1, Default\r\n12,Twelve\r\n120,More\r\n2,Two\r\n3.5,Half\r\n");
  Open("L.TXT");
  Control& list = editor.Ctl("CmbMessage");
  fake.Clock = 100000;
  Type("1");
  EXPECT_EQ(list.Text(), "1, Default");
  EXPECT_TRUE(editor.DroppedDown);  // the first search key drops the list
  fake.Clock += 5000;
  Type("2");
  EXPECT_EQ(list.Text(), "12,Twelve");
  EXPECT_EQ(editor.Search->strText, "12");
  // Enter takes the entry and closes the list.
  Type("\r");
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_FALSE(editor.DroppedDown);
  EXPECT_EQ(list.SelStart, 9);

  // More than 20 s later a new search starts after the selected entry.
  fake.Clock += 21000;
  Type("1");
  EXPECT_EQ(list.Text(), "120,More");
  // A full stop never extends the search, but is typed.
  fake.Clock += 1000;
  int key = editor.Search->KeyPress('.');
  EXPECT_EQ(key, '.');
  EXPECT_EQ(editor.Search->strText.back(), '.');

  // Nothing found: the typed text stands in the box, no entry selected.
  editor.Search->MyString();
  fake.Clock += 30000;
  Type("9");
  EXPECT_EQ(list.Text(), "9");
  EXPECT_EQ(list.ListIndex(), -1);
  // Backspace (key down, then the key) takes back the last character.
  Type("\b");
  EXPECT_EQ(editor.Search->strText, "");

  // Navigation keys end the search's run of keys.
  Select("2,Two");
  editor.Search->KeyDown(40);
  editor.Raise("CmbMessage_LostFocus");
  EXPECT_EQ(list.Text(), "2,Two");
}

TEST_F(MessageEditTest, SearchClientAndTimeLimit) {
  clsQMXMessageEdit search;
  EXPECT_EQ(search.TimeLimit(), 20000);
  EXPECT_TRUE(search.AutoDropdown);
  search.SetTimeLimit(-5);
  EXPECT_EQ(search.TimeLimit(), 0);
  Control box(nullptr, ControlKind::TextBox, "txtMsg");
  Control combo(nullptr, ControlKind::ComboBox, "CmbMessage");
  search.SetClient(&combo);
  try {
    search.SetClient(&box);
    ADD_FAILURE() << "a text box was taken as the client";
  } catch (const ComboSearchError& e) {
    EXPECT_STREQ(e.what(), "Client property must be of type ComboBox.");
    EXPECT_EQ(ComboSearchError::Number, 0x80040001u);
    EXPECT_STREQ(ComboSearchError::Source, "CComboSearch.Client");
  }
  EXPECT_EQ(search.Client(), &combo);
}

TEST_F(MessageEditTest, AFailedWriteIsReportedAndTheEditorStaysOpen) {
  tmp.Put("L.TXT", "1, Default\r\n");
  Open("L.TXT");
  Add("2", "Pump");
  // The list's folder has gone while the editor was open.
  doc.TempFileName = tmp.Path("gone/L.TXT");
  EXPECT_FALSE(editor.CmdOK_Click());
  EXPECT_TRUE(editor.Visible);
  EXPECT_EQ(fake.MessageTexts(),
            std::vector<std::string>{"The message list could not be written to " +
                                     tmp.Path("gone/L.TXT") + ".\r\nError # 76  Path not found"});
  EXPECT_EQ(fake.Messages[0].Title, "Message Editor");
  // The close box is refused the same way; the list is still there.
  EXPECT_FALSE(editor.Unload(0));
  EXPECT_TRUE(editor.Visible);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"1, Default", "2,Pump"}));
  // Once the file can be written, OK writes it.
  doc.TempFileName = tmp.Path("L.TXT");
  EXPECT_TRUE(editor.CmdOK_Click());
  EXPECT_EQ(tmp.Read("L.TXT"), "1, Default\r\n2,Pump\r\n");
}

}  // namespace
}  // namespace qmx::test
