/*
 * Reads the scramble offset and closing field from the settings store on every call, then uses the
 * offset both to test whether password characters fit a byte and to build each password's fixed
 * 16-character field.
 */
#include "modules/master/MasterPasswords.h"

#include "base/forms/Platform.h"
#include "base/text/TextConv.h"

namespace qmx {

int MasterPasswords::Offset() {
  const std::string text = platform().GetSetting(kApp, kSection, kOffsetKey,
                                                 std::to_string(kDefaultOffset));
  int32_t value = 0;
  // Text that does not parse, or lies outside 0 to 255, gives the default.
  if (!TextConv::TryTextToInt32(text, value) || value < 0 || value > 255) return kDefaultOffset;
  return value;
}

std::string MasterPasswords::ClosingField() {
  std::string text = platform().GetSetting(kApp, kSection, kClosingKey, kDefaultClosingField);
  text.resize(kFieldWidth, ' ');
  return text;
}

// With offset 23, code 232 gives 255 and is storable; code 233 gives 256 and is not.
bool MasterPasswords::Storable(unsigned char c, int offset) { return c + offset <= 255; }

std::size_t MasterPasswords::FirstUnstorable(const std::string& text) {
  // The setting is read once, so every character is judged by the same offset.
  const int offset = Offset();
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!Storable(static_cast<unsigned char>(text[i]), offset)) return i;
  return std::string::npos;
}

std::string MasterPasswords::Field(const std::string& password) {
  const int offset = Offset();
  std::string out;
  for (char ch : password) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (Storable(c, offset)) out += static_cast<char>(c + offset);
  }
  out = TextConv::Trim(out);
  out.resize(kFieldWidth, ' ');
  return out;
}

}  // namespace qmx
