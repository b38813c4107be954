// Routines shared by every part of the tool: name cleaning for name boxes,
// the tagged clipboard record, work-area scrolling and pinout-sheet
// printing of form models, the byte/word/hex encodings of the memory image,
// and helpers for code text.
//
// Several routines write to their caller's variable (reference arguments);
// each comment says how.
#pragma once

#include <cstdint>
#include <string>

namespace qmx {

class Form;
class PrinterSurface;

// Name with every blank removed; when it holds one, shows once the message
// "Space(s) are not allowed in names! I am removing them." (OK, no title).
std::string Remove_Spaces(const std::string& Name);

// Puts the tag line (Tag, CR LF) and Data on the clipboard, replacing what
// was there.
void Put_Clipboard_Data(const std::string& Tag, const std::string& Data);
// The clipboard text after Tag when the text begins with Tag exactly (letter
// case counts): for a record made by Put_Clipboard_Data that is CR LF and the
// block. "" for any other clipboard text.
std::string Get_Clipboard_Data(const std::string& Tag);

// Sizes the frame BorderPic of a window with a large WorkArea inside it and
// shows the scroll bars VScroll and HScroll only when they are needed.
// scaleWidth and scaleHeight are the window's inner size in pixels; control
// geometry is in twips (15 a pixel) and the bars' Max in pixels, which is
// how far WorkArea can be moved.
void Set_Scroll_Bars(Form& Frm, int scaleWidth, int scaleHeight);
// WorkArea's top follows the vertical bar's value (pixels).
void VScroll_Work_Area(Form& Frm);
// WorkArea's left follows the horizontal bar's value (pixels).
void HScroll_Work_Area(Form& Frm);

// Prints the visible lines, rectangles, circles and labels of a form model
// (a pinout sheet) as a one-page drawing on printer, scaled so that the
// form's width (scaleWidth in the form's units, its Width when 0) fills the
// page width, and ends the document. printerWidthTwips is the page width
// the line widths and label sizes are scaled by.
void Print_Form_Controls(Form& Frm, PrinterSurface& printer, double scaleWidth = 0,
                         double printerWidthTwips = 12240);

// The two characters (low byte, high byte) of a 16-bit word; first reduces
// Value to its low 16 bits in the caller's variable (-1 becomes 65535).
std::string Word_To_Chars(int32_t& Value);
// The word whose low byte is the character at 1-based Pos of Text and whose
// high byte the character after it. Throws std::out_of_range when the text
// ends before the word (an image cut short).
int32_t Chars_To_Word(int32_t Pos, const std::string& Text);
// Value = Value + 2^BitNo, an addition (adding a set bit carries).
void Add_Bit(int32_t& Value, int BitNo);
// Trims Text's blanks in the caller's variable and returns its first Length
// characters followed by 32 blanks, cut to Length: padded or cut to a width.
std::string Pad_String(std::string& Text, long Length);
// Upper-case hex of Value with zeros in front up to four digits; five digits
// are kept; six or more (negative values included) give "".
std::string To_Hex4(int32_t Value);

// Normalises Text in the caller's variable and returns it: for each flag that
// is -1, in this order, upper case, tabs to blanks, trim blanks, and one
// left-to-right pass turning each pair of blanks into one.
std::string Clean_Text(std::string& Text, int16_t UpperCase, int16_t TabsToSpaces, int16_t TrimIt,
                       int16_t CollapseSpaces);
// The 1-based position in Code of the failing statement BadLine, which the
// compiler found on line BubbleLineCounter of the block (1 when that is 0 or
// less, 0 when not found). Appends CR LF to the caller's Code.
int32_t Find_Error_Position(std::string& Code, const std::string& BadLine, int BubbleLineCounter);
// The line of Text at 1-based position Pos, the line bounds found in
// SearchText (an upper-cased copy of Text).
std::string Get_Line_At(int32_t Pos, const std::string& SearchText, const std::string& Text);
// The 1-based position of the first CR LF at or after Pos, Len(Text) + 1 when none.
int32_t Find_Line_End(int32_t Pos, const std::string& Text);
// True when Code is not a letter A-Z or a-z.
bool Not_A_Letter(int Code);

}  // namespace qmx
