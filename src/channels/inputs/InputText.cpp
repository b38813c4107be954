#include "channels/inputs/InputText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "workspace/forms/Platform.h"

namespace qmx {

namespace {

void stripZeros(std::string& digits) {
  if (digits.find('.') == std::string::npos) return;
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (!digits.empty() && digits.back() == '.') digits.pop_back();
}

}  // namespace

std::string InputText::General(double value, int digits) {
  if (digits < 1) digits = 1;
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*E", digits - 1, value);
  std::string s(buf);
  size_t epos = s.find('E');
  int exponent = std::atoi(s.c_str() + epos + 1);
  if (exponent >= -5 + 1 && exponent < digits) {
    std::snprintf(buf, sizeof buf, "%.*f", digits - 1 - exponent, value);
    std::string fixed(buf);
    stripZeros(fixed);
    return fixed;
  }
  std::string mantissa = s.substr(0, epos);
  stripZeros(mantissa);
  char ebuf[16];
  std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return mantissa + ebuf;
}

double InputText::ToDouble(const std::string& text) {
  std::string t = Trim(text);
  if (t.empty()) throw InputConversionError("Type mismatch: \"" + text + "\"");
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || std::isnan(v) || std::isinf(v) ||
      t.find_first_of("xXnN") != std::string::npos)
    throw InputConversionError("Type mismatch: \"" + text + "\"");
  if (errno == ERANGE && std::fabs(v) > 1) throw InputConversionError("Overflow: \"" + text + "\"");
  return v;
}

float InputText::ToSingle(const std::string& text) {
  double v = ToDouble(text);
  if (std::fabs(v) > 3.402823466e38) throw InputConversionError("Overflow: \"" + text + "\"");
  return static_cast<float>(v);
}

int16_t InputText::ToInt16(const std::string& text) {
  double v = RoundEven(ToDouble(text));
  if (v < -32768 || v > 32767) throw InputConversionError("Overflow: \"" + text + "\"");
  return static_cast<int16_t>(v);
}

bool InputText::ToBoolean(const std::string& text) {
  std::string t = Trim(text);
  if (t == "True") return true;
  if (t == "False") return false;
  double v = ToDouble(t);
  return v != 0;
}

double InputText::Val(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digitsStart = i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  }
  if (i == digitsStart || (i == digitsStart + 1 && text[digitsStart] == '.')) return 0;
  size_t mantEnd = i;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    size_t expDigits = j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    if (j > expDigits) mantEnd = j;
  }
  return std::strtod(text.substr(start, mantEnd - start).c_str(), nullptr);
}

std::string InputText::FitNumber(double value, int width) {
  std::string text = Double(value);
  for (int digits = 14; static_cast<int>(text.size()) > width && digits >= 1; --digits)
    text = General(value, digits);
  return Pad(text, width);
}

std::string InputText::RemoveSpaces(const std::string& name) {
  if (name.find(' ') == std::string::npos) return name;
  platform().MsgBox("Space(s) are not allowed in names! I am removing them.", MsgButtons::OK);
  std::string out;
  for (char c : name)
    if (c != ' ') out += c;
  return out;
}

double InputText::RoundEven(double value) { return std::nearbyint(value); }

std::string InputText::Trim(const std::string& text) {
  size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  size_t e = text.find_last_not_of(' ');
  return text.substr(b, e - b + 1);
}

std::string InputText::Pad(const std::string& text, int width) {
  std::string t = Trim(text);
  t.resize(static_cast<size_t>(width), ' ');
  return t;
}

std::string InputText::WordToChars(int64_t value) {
  uint16_t w = static_cast<uint16_t>(value & 0xFFFF);
  std::string out(2, '\0');
  out[0] = static_cast<char>(w & 0xFF);
  out[1] = static_cast<char>(w >> 8);
  return out;
}

uint16_t InputText::CharsToWord(const std::string& text, size_t pos) {
  if (pos + 1 >= text.size()) throw std::out_of_range("memory image ends before the record");
  return static_cast<uint16_t>(static_cast<unsigned char>(text[pos]) |
                               (static_cast<unsigned char>(text[pos + 1]) << 8));
}

std::string InputText::Hex4(int64_t value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04llX", static_cast<unsigned long long>(value));
  return buf;
}

}  // namespace qmx
