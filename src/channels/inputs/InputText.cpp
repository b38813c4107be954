/*
 * Wraps the shared TextConv, SectionValue and text routines under the names the input records and
 * dialogs call. The To… parsers turn a failed conversion into InputConversionError. The word
 * helpers keep the low 16 bits and count byte positions from 0.
 */
#include "channels/inputs/InputText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

std::string InputText::Single(float value) { return TextConv::SingleToText(value); }

std::string InputText::Double(double value) { return TextConv::DoubleToText(value); }

std::string InputText::General(double value, int digits) { return TextConv::GeneralText(value, digits); }

std::string InputText::FitNumber(double value, int width, const std::string& record, const char* field) {
  return SectionValue::StoredText(value, Double(value), width, record, field);
}

// The whole text must convert. A failed TryTextToDouble becomes InputConversionError with the text
// quoted in the message.
double InputText::ToDouble(const std::string& text) {
  double v = 0;
  if (!TextConv::TryTextToDouble(text, v))
    throw InputConversionError("Overflow or type mismatch: \"" + text + "\"");
  return v;
}

int16_t InputText::ToInt16(const std::string& text) {
  int16_t v = 0;
  if (!TextConv::TryTextToInt16(text, v)) throw InputConversionError("Overflow or type mismatch: \"" + text + "\"");
  return v;
}

// The text is parsed as a double first so that a fraction can be told apart. "4.5" fails the trunc
// test, "40000" fails the range test, and "-32768" passes and narrows without loss.
int16_t InputText::ToWholeInt16(const std::string& text) {
  double v = 0;
  if (!TextConv::TryParseNumber(text, v) || v != std::trunc(v) || v < -32768 || v > 32767)
    throw InputConversionError("Overflow or type mismatch: \"" + text + "\"");
  return static_cast<int16_t>(v);
}

double InputText::Val(const std::string& text) { return TextConv::Val(text); }

std::string InputText::RemoveSpaces(const std::string& name) { return Remove_Spaces(name); }

double InputText::RoundEven(double value) { return TextConv::RoundHalfEven(value); }

std::string InputText::Trim(const std::string& text) { return TextConv::Trim(text); }

// Pad_String is given a local copy, not the caller's const text.
std::string InputText::Pad(const std::string& text, int width) {
  std::string t = text;
  return Pad_String(t, width);
}

std::string InputText::StoredWord(double count, const std::string& record, const char* field) {
  return SectionValue::StoredWord(count, record, field);
}

// Index is 0-based but shown 1-based. A name that is all blanks drops the brackets, so index 0
// with "  " gives "Analog input 1".
std::string InputText::RecordName(const std::string& kind, int index, const std::string& name) {
  const std::string n = Trim(name);
  return kind + " " + std::to_string(index + 1) + (n.empty() ? std::string() : " (" + n + ")");
}

// Masks to the low 16 bits before narrowing, so -1 gives 65535 and 70000 gives 4464.
std::string InputText::WordToChars(int64_t value) {
  int32_t v = static_cast<int32_t>(value & 0xFFFF);
  return Word_To_Chars(v);
}

// Chars_To_Word counts positions from 1, so the 0-based pos is shifted by one.
uint16_t InputText::CharsToWord(const std::string& text, size_t pos) {
  return static_cast<uint16_t>(Chars_To_Word(static_cast<int32_t>(pos + 1), text));
}

std::string InputText::Hex4(int64_t value) { return To_Hex4(static_cast<int32_t>(value)); }

}  // namespace qmx
