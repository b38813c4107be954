// The model of one named control of a form: what the control shows and how
// it may be used, with no widget behind it. The Qt view makes one widget per
// control and copies this state into it; core code reads and writes it.
//
// Setting a value from code raises the same event the control would raise on
// a user's edit, as forms have always behaved: SetText raises <name>_Change,
// SetListIndex and a check box's or option button's SetValue raise
// <name>_Click, a numeric box's or slide's SetValue raises <name>_ValueChanged
// with the new and the previous value (the handler may replace the new one),
// a slide's SetPointer raises <name>_ValueChanged with the pointer's number.
//
// A name box (ControlKind::NameBox) is the one-line box in which a name is
// typed. Its text and keys go through the name box's own rules
// (ctlTextInput): only the characters of a name get through the keyboard,
// up to MaxLength (16 unless the host sets another), no control character
// is taken in, every leading space goes at once, and <name>_Change is raised
// after every change of its text (a text set with two leading spaces raises
// it three times, each time with the corrected text).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qmx {

class Form;
class ctlTextInput;
struct EventArgs;

enum class ControlKind {
  Label,
  TextBox,
  CommandButton,
  CheckBox,
  OptionButton,
  ComboBox,
  ListBox,
  Frame,
  NumEdit,
  Slide,
  TabStrip,
  ProgressBar,
  MenuItem,
  Timer,
  PictureBox,
  Shape,
  LineShape,
  Image,
  ScrollBar,
  NameBox,  // a text box of a name (see above)
  Custom,  // drawn by a widget of its own, found by name
};

enum class Alignment { Left, Right, Center };

class Control {
 public:
  Control(Form* owner, ControlKind kind, std::string name, int index = -1);
  ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form* Owner() const { return owner_; }
  ControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  // Index in a control array; -1 for a control that is not part of one.
  int Index() const { return index_; }
  // "Name" or "Name(3)".
  std::string FullName() const;

  // Geometry in twips, relative to the container (or the form).
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  bool Enabled = true;
  int TabIndex = 0;
  std::string ToolTipText;
  // The frame, picture area or tab that contains this control ("" for the form).
  std::string Container;
  int ContainerIndex = -1;

  // Label, button, check box, option button, frame, menu item caption.
  std::string Caption;
  // Text box, name box and combo box text (CR LF line breaks for
  // multi-line boxes).
  const std::string& Text() const;
  void SetText(const std::string& text);  // raises _Change when it differs
  // A character key the user typed into the control (args.KeyAscii), as a
  // view forwards it: raises <name>_KeyPress, whose handler may replace the
  // key or swallow it (0). A name box first runs its own key filter (the
  // characters of a name, within MaxLength); its host sees the filtered key.
  void KeyPressed(EventArgs& args);
  // The user changed the text in the control's widget (typing, pasting,
  // cutting, deleting): text is the widget's whole text, caret the caret's
  // place in it. A name box runs its change handling on it; another box
  // takes the text as SetText does.
  void TextEdited(const std::string& text, int caret);
  // Sets the caption from code; a label raises <name>_Change when its
  // caption changes, so that its form can place it anew.
  void SetCaption(const std::string& caption);
  bool MultiLine = false;
  bool Locked = false;
  bool PasswordMask = false;
  int MaxLength = 0;  // 0: no limit (a name box starts at 16)
  // Combo box: 0 drop-down with an editable text, 2 drop-down list.
  // List box: 0 plain, 1 with a check box per item.
  int Style = 0;
  // List box: 0 single selection, 1 simple and 2 extended multi-selection.
  int MultiSelect = 0;
  int SelStart = 0;
  int SelLength = 0;
  Alignment Align = Alignment::Left;
  // A label whose text wraps within its own width: the view lets it grow
  // downward only, never wider (a label otherwise widens to its longest
  // line where its window has room).
  bool WordWrap = false;

  // Fonts: size in points, "" for the form's default face.
  std::string FontName;
  double FontSize = 0;
  bool FontBold = false;
  unsigned ForeColor = 0x000000;   // 0xBBGGRR
  unsigned BackColor = 0xFFFFFFFF;  // 0xFFFFFFFF: the widget's default

  // Check box: 0 unchecked, 1 checked, 2 grey. Option button: 0 or 1 (True).
  // Numeric box, slide, progress bar, scroll bar, tab strip: the value.
  double Value() const { return value_; }
  void SetValue(double value);  // raises the kind's event when it differs
  double Min = 0, Max = 100;
  double Increment = 1;
  // Numeric box: true when it keeps its value within Min to Max (a value
  // typed outside comes to the nearer end); false when it takes any value
  // typed, and only its arrows stop at the ends of the range.
  bool KeepInRange = true;
  // Numeric box: the digits after the point shown, the value rounded to
  // them as TextConv::RoundToDigits rounds (a half to the even neighbour),
  // so that a whole-number box shows the whole number its record stores;
  // PlainNumber shows the value as stored, all its digits.
  int Digits = 0;
  static constexpr int PlainNumber = -1;
  // Numeric box over a single-precision field: every value it takes, typed,
  // stepped or set, becomes the single its record will hold, the single its
  // 7-digit file text reads back as (TextConv::StoredSingle), so that the
  // box shows once left what every later opening shows (2.675 is held as
  // the single 2.67499995 and shows "2.67" in hundredths, as it will when
  // the record is opened again; 0.214999989 is held as the single of
  // "0.215", the text the file will hold, and shows "0.22").
  bool Single = false;
  std::string Suffix;      // numeric box: unit text shown after the value (" mA")
  bool Checked = false;    // menu item check mark
  std::string Shortcut;    // menu item key, e.g. "Ctrl+N"
  bool Default = false;    // command button taking Enter
  bool Cancel = false;     // command button taking Escape

  // Combo and list box items with their ItemData, the selected index
  // (-1 for none), and the multi-selection of a list box.
  std::vector<std::string> Items;
  std::vector<long> ItemData;
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);  // raises _Click when it differs
  void AddItem(const std::string& item, int at = -1);
  void RemoveItem(int at);
  void Clear();
  int ListCount() const { return static_cast<int>(Items.size()); }
  std::string List(int i) const;
  std::vector<bool> Selected;  // list box with multi-select
  bool Sorted = false;

  // Slide pointers. A slide with no more than one pointer keeps its pointer
  // in Value(); a multi-pointer slide keeps one value a pointer here.
  std::vector<double> Pointers;
  double Pointer(int i) const;
  void SetPointer(int i, double value);  // raises _ValueChanged with EventArgs::Pointer
  // Slide: true for a slide that runs bottom (Min) to top (Max).
  bool Vertical = false;

  // Tab strip tab captions; Value is the selected tab (1-based as tabs are).
  std::vector<std::string> Tabs;

  // Timer interval in milliseconds (0 stops it); Enabled runs it.
  int Interval = 0;

  // Picture: a name the view resolves to an image of the tool's own.
  std::string Picture;

  // Shape: 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle;
  // LineShape uses X1..Y2.
  int ShapeKind = 0;
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int BorderWidth = 1;

  // Sets the input focus to this control (recorded on the form).
  void SetFocus();

  // Raises an event of this control by its short name ("Click", "Change"...).
  void Raise(const std::string& event);

 private:
  Form* owner_;
  ControlKind kind_;
  std::string name_;
  int index_;
  // A name box's text, selection and limit live in its ctlTextInput while
  // its rules run; SelStart, SelLength and MaxLength are handed over at each
  // step.
  // The value a numeric box holds for a value it is given (the single of
  // it where the box is over a single-precision field).
  double held(double value) const;
  void toNameBox();
  void fromNameBox();

  std::string text_;
  std::unique_ptr<ctlTextInput> nameBox_;
  double value_ = 0;
  int listIndex_ = -1;
};

}  // namespace qmx
