// The three text displays as one family: the 4 x 20 QMX60, the 2 x 24 serial
// QMX65 and the 10 x 40 Virtual Display (QMX66). Their screen records, screen
// editors, test displays and module windows share one design; this table
// holds everything in which the members differ, so that no code asks which
// display it serves where a value from here answers.
#pragma once

#include <cstdint>

namespace qmx {

enum class DisplayKind { QMX60, QMX65, QMX66 };

// How a screen's printed listing lays out its message and variables.
enum class ListingStyle {
  Grid,     // "Message", 20-wide lines, "Variables", "Var 1  (x,y) Type: ", 3 empty lines
  Plain,    // the same with "Var 1 (x,y) Type: " and 1 empty line
  SideBySide  // "Message ... Variables" heading, "Var  1 Type: ", 1 empty line
};

struct DisplayFamily {
  DisplayKind Kind;

  // ---- the display ----------------------------------------------------------
  int Lines;   // rows of the display
  int Width;   // characters a row
  int Vars;    // variable fields of a screen

  // ---- the screen record ----------------------------------------------------
  int SavedLines;     // message lines written and read (".Line<k>" lines)
  int FirstLineKey;   // k of the first message line: ".Line1" or ".Line0"
  int32_t DefaultValue;       // a new variable's test value
  bool BackLightMessages;     // the two-byte messages 30,0 and 31,0 compile as they are
  bool WideValOfVariable2;    // variable 2's ".Val" line is indented ten blanks, not nine
  ListingStyle Listing;
  const char* ClipboardTag;   // the tag line of a copied screen

  // ---- the test display -----------------------------------------------------
  int WorkingWidth;        // a row is built this wide before it is cut
  bool PiecesWithoutCrLf;  // a long last line continues on the next row
  const char* TestFont;
  double TestFontSize;
  const char* TestFrameCaption;

  // ---- the screen editor ----------------------------------------------------
  const char* EditorForm;
  const char* EditorCaption;
  bool NameSelectsOnFocus;  // the name box selects its text on getting the focus
  const char* ValueLabel;   // caption of the test-value labels
  bool MessageControl;      // the message box is the multi-line message control
  const char* MessageFont;
  double MessageFontSize;
  bool MessageFontBold;

  // ---- the module window ----------------------------------------------------
  const char* WindowForm;   // "frmObjQMX60"
  const char* Caption;      // window caption, also names the module in messages
  const char* DefaultName;  // MyName the window's load sets
  const char* TagWord;      // the window's Tag and MyType
  const char* Section;      // after "Begin " and "End "
  int32_t TypeWord;         // the block's type word
  int RuntimeWords;         // zero words behind the block's node word
  const char* DeclPrefix;   // "QMX60." ...
  bool PaddedVariableNames; // "V1  @" to "V9  @": names padded to three characters
  bool KeyConstants;        // the 31 key, indicator and backlight constants
  bool NodeBox;             // the "Mac ID" box is shown and ".Node" written and read
  int32_t DefaultNode;
  int IconWidth, IconHeight;  // twips of the screen icons
  const char* SheetLabel;   // after the program name on the data sheet
  const char* PrintPrefix;  // PrintName: prefix, MyName, ", Data"

  // The default column and row (1-based) of variable i (0-based).
  int DefaultX(int i) const;
  int DefaultY(int i) const;

  static const DisplayFamily& Of(DisplayKind kind);
};

}  // namespace qmx
