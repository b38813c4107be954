// One screen of the graphical display module: a named screen script (one
// drawing or control object a line, see ScreenScript) and 24 bound
// variables, each tying a runtime value to one field of one script line.
//
// The record writes and reads its block of the project file ("   Begin
// Screen" ... "   End Screen"), compiles itself into the bytes the display
// reads (24 descriptors of 4 bytes, then the compressed script with its
// terminator), and prints its part of the module's data sheet.
//
// While the script editor is open on the record, FormPointer names it; the
// editor changes the record in place.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "modules/graphicdisplays/ScreenScript.h"

namespace qmx {

class clsLine;
class frmQMX64Setup;

class clsQMX64 {
 public:
  static constexpr int kVariables = ScreenScript::kVariables;
  // The entries of the editor's type list.
  static constexpr int kTypeCount = 18;
  // The rows and fields whose descriptor byte a record can hold (the row as
  // compiled, after the compression has lowered it).
  static constexpr int kMinRow = -96, kMaxRow = 159, kMinField = -64, kMaxField = 191;

  clsQMX64();
  ~clsQMX64();
  clsQMX64(const clsQMX64&) = delete;
  clsQMX64& operator=(const clsQMX64&) = delete;

  // Index of the screen's icon in the owner window's icon arrays.
  int16_t IconIndex = 0;
  // The icon's place on the owner's work area, twips.
  float Top = 0;
  float Left = 0;
  // The screen script, CR LF lines.
  std::string Message;
  // The screen's open editor, or nullptr.
  frmQMX64Setup* FormPointer = nullptr;
  // The screen's name, also its "#DEFINE" name in the header.
  std::string MyName;

  // Variable i (0 to 23); std::out_of_range for any other index.
  int16_t& VarType(int i) { return varType_.at(at(i)); }  // position in the type list
  int16_t& x(int i) { return x_.at(at(i)); }              // field, 1 = first after the keyword
  int16_t& y(int i) { return y_.at(at(i)); }              // script line, 1 = first
  int16_t& BtnValue(int i) { return btn_.at(at(i)); }
  int32_t& Value(int i) { return value_.at(at(i)); }
  int16_t VarType(int i) const { return varType_.at(at(i)); }
  int16_t x(int i) const { return x_.at(at(i)); }
  int16_t y(int i) const { return y_.at(at(i)); }
  int16_t BtnValue(int i) const { return btn_.at(at(i)); }
  int32_t Value(int i) const { return value_.at(at(i)); }

  // Closes the open editor as its close box does: the editor may ask about
  // a script error and stay open.
  void UnloadForm();
  // Closes the open editor without any question (the screen is deleted or
  // its module window closes).
  void CloseEditor();

  // The screen's block of the project file, CR LF lines.
  std::string Data_Save() const;
  // Applies one parsed line of a screen block. A ".Top", ".Left", ".Type",
  // ".X" or ".Y" value that is not a number (or a whole number that does
  // not fit 16 bits) throws std::runtime_error; earlier lines stay applied.
  void Data_Load(clsLine& Line);
  // The compiled screen, one character a byte, always of even length. The
  // rows are lowered for the compression only; the record keeps its own.
  std::string Static_Mem() const;
  // Why the screen cannot be compiled: a variable whose row (as compiled)
  // or field does not fit its descriptor byte; "" when all fit.
  std::string DescriptorFault() const;

  // The script checker's verdict on message.
  std::string Checkmsg(const std::string& message) const;
  // The compressed message; lowers the record's rows past dropped lines.
  std::string Simplifymsg(const std::string& message);

  // The type code the display reads, and the name on the data sheet, of a
  // type list position (0 and "" outside the list).
  static int16_t CaseChange(int16_t InCase);
  static std::string CasePrint(int16_t InCase);
  // The type list's entry text (0 to 17).
  static std::string TypeListText(int16_t InCase);

  // The screen's part of the data sheet, CR LF lines.
  std::string Data_Print() const;

 private:
  std::size_t at(int i) const;
  std::string descriptors(const ScreenScript::Rows& rows) const;

  std::array<int16_t, kVariables> varType_{}, x_{}, y_{}, btn_{};
  std::array<int32_t, kVariables> value_{};
  // The variable the last ".Variable<n>" line selected.
  int16_t currentVariable_ = 0;
};

}  // namespace qmx
