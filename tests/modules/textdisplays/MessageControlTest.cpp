// The multi-line message control without a widget: every key reaches the
// text, change follows every change, the stored properties and the ruler
// text of a freshly loaded control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/textdisplays/ctlTextInputForScreens.h"

namespace qmx {
namespace {

struct Recorder {
  explicit Recorder(ctlTextInputForScreens& c) {
    c.change = [this] { ++changes; };
    c.PropertyChanged = [this](const std::string& name) { properties.push_back(name); };
  }
  int changes = 0;
  std::vector<std::string> properties;
};

TEST(MessageControl, EveryKeyReachesTheText) {
  ctlTextInputForScreens c;
  Recorder r(c);
  std::vector<int> keys;
  c.KeyPress = [&keys](int16_t& k) { keys.push_back(k); };
  for (char ch : std::string(" a,;'\"!")) c.TypeKey(ch);
  c.TypeKey(13);
  c.TypeKey('z');
  EXPECT_EQ(c.Text(), " a,;'\"!\r\nz");
  EXPECT_EQ(r.changes, 9);  // once an edit
  EXPECT_EQ(keys.size(), 9u);
  // Backspace takes a line break as a whole.
  c.TypeKey(8);
  c.TypeKey(8);
  EXPECT_EQ(c.Text(), " a,;'\"!");
  // The host may swallow a key.
  c.KeyPress = [](int16_t& k) { k = 0; };
  c.TypeKey('q');
  EXPECT_EQ(c.Text(), " a,;'\"!");

  // Long texts stay whole.
  const std::string longText(700, 'x');
  c.SetText(longText);
  EXPECT_EQ(c.Text(), longText);
}

TEST(MessageControl, SettingTheTextRaisesChangeWhenItDiffers) {
  ctlTextInputForScreens c;
  Recorder r(c);
  c.SetText("Line 1\r\nLine 2");
  EXPECT_EQ(r.changes, 1);
  c.SetText("Line 1\r\nLine 2");
  EXPECT_EQ(r.changes, 1);
  EXPECT_EQ(r.properties, (std::vector<std::string>{"Text", "Text"}));
}

TEST(MessageControl, PropertiesAndTheInnerBox) {
  ctlTextInputForScreens c;
  Recorder r(c);
  c.SetForeColor(0xFF);
  c.SetBackStyle(1);
  c.SetBorderStyle(1);
  c.Refresh();
  EXPECT_EQ(c.ForeColor(), 0xFFu);
  EXPECT_EQ(c.Text1.FontName, "");  // nothing of these reaches the box
  ScreenFont f;
  f.Name = "Courier";
  f.Size = 15;
  f.Bold = true;
  f.Italic = true;
  c.SetFont(f);
  EXPECT_EQ(c.Text1.FontName, "Courier");
  EXPECT_EQ(c.Text1.FontSize, 15);
  EXPECT_TRUE(c.Text1.FontBold);
  c.SetBackColor(0x00C0C0);
  EXPECT_EQ(c.BackColor(), 0x00C0C0u);
  c.SetEnabled(false);
  EXPECT_FALSE(c.Text1.Enabled);
  c.TypeKey('a');
  EXPECT_EQ(c.Text(), "");
  EXPECT_EQ(r.properties, (std::vector<std::string>{"ForeColor", "BackStyle", "BorderStyle", "Font",
                                                    "BackColor", "Enabled"}));
  c.Resize(2895, 1125);
  EXPECT_EQ(c.Text1.Width, 2895);
  EXPECT_EQ(c.Text1.Height, 1125);
}

TEST(MessageControl, HighLightSelectsTheWholeText) {
  ctlTextInputForScreens c;
  c.HighLight();
  EXPECT_TRUE(c.Text1.HasFocus);
  EXPECT_EQ(c.Text1.SelLength, 0);
  c.SetText("two\r\nlines");
  c.HighLight();
  EXPECT_EQ(c.Text1.SelStart, 0);
  EXPECT_EQ(c.Text1.SelLength, 10);
}

TEST(MessageControl, ALoadedControlShowsTheRulerInItsFont) {
  const std::string ruler = ctlTextInputForScreens::RulerText();
  ASSERT_EQ(ruler.size(), 440u);
  EXPECT_EQ(ruler.substr(0, 80),
            "0000000001111111111222222222233333333334"
            "1234567890123456789012345678901234567890");
  EXPECT_EQ(ruler.substr(80, 40), std::string(40, '2'));
  EXPECT_EQ(ruler.substr(400), std::string(40, 'a'));

  ctlTextInputForScreens saved;
  ScreenFont f;
  f.Name = "Courier New";
  f.Size = 11.25;
  saved.SetFont(f);
  saved.SetText("saved text");
  saved.SetForeColor(12);
  saved.SetEnabled(false);
  ScreenFont ambient;
  ctlTextInputForScreens c;
  c.ReadProperties(saved.WriteProperties(), ambient);
  EXPECT_EQ(c.Text(), ruler);
  EXPECT_EQ(c.ForeColor(), 12u);
  EXPECT_EQ(c.Text1.FontName, "Courier New");
  EXPECT_EQ(c.Text1.FontSize, 11.25);
  // The stored Enabled reaches the control, which keeps its box out of reach.
  EXPECT_FALSE(c.Enabled());
  EXPECT_TRUE(c.Text1.Enabled);

  // Absent properties take their defaults.
  ctlTextInputForScreens d;
  d.ReadProperties({}, ambient);
  EXPECT_EQ(d.BackColor(), ctlTextInputForScreens::kWindowBackground);
  EXPECT_TRUE(d.Enabled());
  EXPECT_EQ(d.Text1.FontName, ambient.Name);
}

}  // namespace
}  // namespace qmx
