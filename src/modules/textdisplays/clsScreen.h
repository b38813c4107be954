// One screen of a text display: message lines and typed variable fields.
//
// The record writes and reads its block of the project file ("   Begin
// Screen" ... "   End Screen"), compiles itself into the bytes the display
// reads (four bytes of position and type a variable, then the message lines
// with their cursor codes), and prints its listing for the module's data
// sheet. The three displays' records (clsQMX60, clsQMX65, clsQMX66) differ
// only by their family's values. Every field is stored as given: nothing
// checks or limits a position or a value here; the make checks that each
// position fits the byte it is compiled into (PositionFault).
//
// While a screen editor is open on the record, FormPointer names it; the
// editor changes the record in place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "modules/textdisplays/DisplayFamily.h"

namespace qmx {

class clsLine;
class frmScreenSetup;

class clsScreen {
 public:
  // The longest screen name kept: the screen editor's name box takes no
  // more, and a longer stored name is read cut to it.
  static constexpr int kNameLength = 16;

  explicit clsScreen(DisplayKind kind);
  virtual ~clsScreen();
  clsScreen(const clsScreen&) = delete;
  clsScreen& operator=(const clsScreen&) = delete;

  const DisplayFamily& Family() const { return *family_; }
  int VariableCount() const { return family_->Vars; }

  // Index of the screen's icon in the owner window's icon arrays; 0: none.
  int16_t IconIndex = 0;
  // The icon's place on the owner's work area, twips.
  float Top = 0;
  float Left = 0;
  // The message lines joined by CR LF.
  std::string Message;
  // The screen's name; the owner declares it as a constant of the header.
  std::string MyName;
  // The screen's open editor, or nullptr.
  frmScreenSetup* FormPointer = nullptr;

  // Variable i (0-based); std::out_of_range outside 0 to VariableCount() - 1.
  int16_t& VarType(int i) { return varType_.at(at(i)); }  // position in the ScreenTypeList
  int16_t& x(int i) { return x_.at(at(i)); }              // 1-based column
  int16_t& y(int i) { return y_.at(at(i)); }              // 1-based row
  int16_t& BtnValue(int i) { return btn_.at(at(i)); }     // test state: -1 true, 0 false
  int32_t& Value(int i) { return value_.at(at(i)); }      // test value
  int16_t VarType(int i) const { return varType_.at(at(i)); }
  int16_t x(int i) const { return x_.at(at(i)); }
  int16_t y(int i) const { return y_.at(at(i)); }
  int16_t BtnValue(int i) const { return btn_.at(at(i)); }
  int32_t Value(int i) const { return value_.at(at(i)); }

  // Sets IconIndex to 0 and closes the open editor, if any.
  void UnloadForm();
  // The screen's block of the project file, CR LF lines.
  std::string Data_Save() const;
  // Applies one parsed line of a screen block. A value that is not a number
  // or does not fit its field throws std::runtime_error; fields set by
  // earlier lines keep their values.
  void Data_Load(clsLine& Line);
  // The compiled screen, one character a byte; always of even length.
  std::string Static_Mem() const;
  // The type code and listing text of a ScreenTypeList position.
  static int16_t CaseChange(int16_t InCase);
  static std::string CasePrint(int16_t InCase);
  // The printed listing, CR LF lines.
  std::string Data_Print() const;

  // The message split at CR LF (at least one, possibly empty, line).
  static std::vector<std::string> MessageLines(const std::string& message);
  // Why the screen cannot be compiled: a variable whose row or column code
  // does not fit in one byte; "" when every position fits. moduleCaption
  // names the module in the text.
  std::string PositionFault(const std::string& moduleCaption) const;
  // The lowest and highest row and column whose code fits in one byte.
  static constexpr int kMinRow = -47, kMaxRow = 208, kMinColumn = -64, kMaxColumn = 191;

 private:
  std::size_t at(int i) const;

  const DisplayFamily* family_;
  std::vector<int16_t> varType_, x_, y_, btn_;
  std::vector<int32_t> value_;
  // The variable the last ".Variable<n>" line selected.
  int16_t CurrentVariable = 0;
};

}  // namespace qmx
