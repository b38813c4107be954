// The conversions the input records and dialogs use, over the tool's shared
// number and text routines: texts that fail to convert raise
// InputConversionError (the project loader's failure), and numbers written
// into the memory image's fixed-width texts are fitted to their width.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace qmx {

// Raised when a value text does not convert to its field's type.
class InputConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InputText {
 public:
  // General number format with at most `digits` significant digits: no
  // trailing zeros, exponent form ("1E-05", "1.234568E+07") for very large
  // or small values.
  static std::string General(double value, int digits);
  static std::string Single(float value);   // 7 significant digits
  static std::string Double(double value);  // 15 significant digits

  // A dialog box's whole text to number; throws InputConversionError when it
  // is not one. (Project-file values are read by SectionValue.)
  static double ToDouble(const std::string& text);
  // Rounded half to even; throws when outside -32768..32767.
  static int16_t ToInt16(const std::string& text);
  // A whole number from -32768 to 32767, a fraction refused: throws when
  // the text is no number, holds a fraction (4.5) or lies outside.
  static int16_t ToWholeInt16(const std::string& text);
  // The leading part of the text that forms a number, "." as the point;
  // 0 when there is none.
  static double Val(const std::string& text);

  // The text of a number that the image holds in width characters
  // (SectionValue::StoredText, from its 15-digit text); a value that no such
  // text holds throws SectionValueError naming the record and the field.
  static std::string FitNumber(double value, int width, const std::string& record, const char* field);

  // The name without spaces; when it held any, says so in a message box.
  static std::string RemoveSpaces(const std::string& name);

  // Nearest integer, a half going to the even neighbour.
  static double RoundEven(double value);

  static std::string Trim(const std::string& text);
  // Trimmed, padded with spaces or cut to width.
  static std::string Pad(const std::string& text, int width);
  // The memory word of a field, count rounded half to even, as two
  // characters: -32768 to 65535 is kept as its low 16 bits (a negative count
  // in two's complement); a count beyond cannot be stored and throws
  // SectionValueError naming the record and the field, where a wrapped
  // word would give the controller another value.
  static std::string StoredWord(double count, const std::string& record, const char* field);
  // How a record is named in a message: kind, number (index + 1) and the
  // trimmed name in brackets when it has one ("Analog input 2 (Ana_2)").
  static std::string RecordName(const std::string& kind, int index, const std::string& name);
  // Low 16 bits of value as two characters, low byte first.
  static std::string WordToChars(int64_t value);
  // Unsigned word at byte offset pos (0-based); throws std::out_of_range
  // when the text ends before it.
  static uint16_t CharsToWord(const std::string& text, size_t pos);
  // Four upper-case hexadecimal digits (more when the value needs them).
  static std::string Hex4(int64_t value);

};

}  // namespace qmx
