// The shared text, number and image routines the output records use, named
// for what the records do with them. Each forwards to the one shared
// implementation, so the records follow the same rules as everything else.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "image/MemImage.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/mPublicFunctions.h"

namespace qmx::outtext {

// Rounded half to even to a whole number (0 for a value that is no number).
inline int64_t RoundEven(double v) {
  double r = TextConv::RoundHalfEven(v);
  if (!(r > -9.2e18 && r < 9.2e18)) return 0;
  return static_cast<int64_t>(r);
}

// A single-precision field as the project file and data sheets write it.
inline std::string SingleText(float f) { return TextConv::SingleToText(f); }

// One memory word: the low 16 bits, low byte first.
inline std::string Word(int64_t v) {
  int32_t w = static_cast<int32_t>(v & 0xFFFF);
  return Word_To_Chars(w);
}

inline std::string Trim(const std::string& s) { return TextConv::Trim(s); }

// The memory word of a field, v rounded half to even, low byte first:
// -32768 to 65535 is kept as its low 16 bits (a negative value in two's
// complement). A value beyond cannot be stored: a wrapped word would give
// the controller another value, so it throws SectionValueError naming the
// record and the field.
inline std::string StoredWord(double v, const std::string& record, const char* field) {
  return SectionValue::StoredWord(v, record, field);
}

// How a record is named in a message: kind, number (index + 1) and the
// trimmed name in brackets when it has one ("Output group 1 (PWM_1)").
inline std::string RecordName(const std::string& kind, int index, const std::string& name) {
  const std::string n = TextConv::Trim(name);
  return kind + " " + std::to_string(index + 1) + (n.empty() ? std::string() : " (" + n + ")");
}

inline std::string Pad(const std::string& s, long len) {
  std::string t = s;
  return Pad_String(t, len);
}

inline std::string Hex4(int64_t v) { return To_Hex4(static_cast<int32_t>(v)); }

// The word at 1-based character position pos (0 to 65535).
inline uint16_t CharsToWord(size_t pos, const std::string& text) {
  return static_cast<uint16_t>(Chars_To_Word(static_cast<int32_t>(pos), text));
}

inline int ReadMemWord(int n, const std::string& mem) { return Read_Mem_Word(n, mem); }

inline std::string RemoveSpaces(const std::string& name) { return Remove_Spaces(name); }

}  // namespace qmx::outtext
