/*
 * Simulates what a text display shows for a screen. Update splits the message into one text row
 * per display line, overlays each of the screen's variables as formatted text at its x, y place,
 * and stores the rows cut to the display width. Cell and Text then read those rows. Each sizing
 * rule (lines, width, working width, variable limit, cutting of long lines) comes from the display
 * family chosen at construction.
 */
#include "modules/textdisplays/ScreenTestDisplay.h"

#include <cstdlib>

#include "modules/textdisplays/ScreenTypeList.h"
#include "modules/textdisplays/clsScreen.h"

namespace qmx {

namespace {

// text right-aligned in width characters; a longer text keeps its last ones.
std::string right(const std::string& text, std::size_t width) {
  // Examples: ("12345", 3) gives "345" and ("7", 3) gives "  7".
  if (text.size() >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

// value / 10^decimals with exactly that many decimals, "0" before the point.
std::string scaled(int32_t value, int decimals) {
  const bool negative = value < 0;
  // The sign is kept apart and the magnitude widened to long long, so the most negative int32_t
  // does not overflow.
  const long long magnitude = std::llabs(static_cast<long long>(value));
  long long unit = 1;
  for (int k = 0; k < decimals; ++k) unit *= 10;
  std::string fraction = std::to_string(magnitude % unit);
  // Leading zeros pad the fraction: 5 with 3 decimals gives "5", then "005", so the result is
  // "0.005"; -1234 with 2 gives "-12.34".
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  return (negative ? "-" : "") + std::to_string(magnitude / unit) + "." + fraction;
}

}  // namespace

ScreenTestDisplay::ScreenTestDisplay(DisplayKind kind) : family_(&DisplayFamily::Of(kind)) {
  // Rows start as Lines blank strings of Width characters each.
  rows_.assign(static_cast<std::size_t>(family_->Lines),
               std::string(static_cast<std::size_t>(family_->Width), ' '));
}

std::string ScreenTestDisplay::Format_Value(int16_t code, int32_t value, int16_t state) {
  switch (code) {
    case 1: return right(std::to_string(value), 3);
    case 5: return right(std::to_string(value), 5);
    // Code 6 appends ".0" before right-aligning: 12 gives "12.0", and 123 gives "123.0" cut to
    // "23.0".
    case 6: return right(std::to_string(value) + ".0", 4);
    case 13: return right(scaled(value, 1), 6);
    case 14: return right(scaled(value, 2), 6);
    case 15: return right(scaled(value, 3), 6);
    case 16: return right(scaled(value, 4), 6);
    case 17: return "String";
    default: break;
  }
  // Other codes show the on or off text of their two-state type; any code that is not two-state
  // gives "", which Show_Variable skips.
  if (!ScreenTypeList::IsTwoState(code)) return "";
  for (int i = 0; i < ScreenTypeList::Count; ++i) {
    const ScreenType* t = ScreenTypeList::At(i);
    if (t->Code == code) return state != 0 ? t->OnText : t->OffText;
  }
  return "";
}

std::string ScreenTestDisplay::Pull_Str(std::string& rest) const {
  const std::size_t width = static_cast<std::size_t>(family_->Width);
  std::string line;
  if (const std::size_t at = rest.find("\r\n"); at != std::string::npos) {
    line = rest.substr(0, at);
    rest.erase(0, at + 2);
  } else if (rest.size() <= width || !family_->PiecesWithoutCrLf) {
    line = rest;
    rest.clear();
  } else {
    line = rest.substr(0, width);
    rest.erase(0, width);
  }
  return line;
}

std::string ScreenTestDisplay::Overlay_Text(const std::string& line, const std::string& text,
                                            int x, int width) {
  if (x < 1) x = 1;
  std::string shown = text;
  // Text that would run past the width shows as stars of its own length: x 19, width 20 and "123"
  // give 18 + 3 = 21 > 20, so "***".
  if ((x - 1) + static_cast<int>(text.size()) > width) shown.assign(text.size(), '*');
  // Characters are replaced in place; the line never grows.
  std::string out = line;
  for (std::size_t k = 0; k < shown.size(); ++k) {
    const std::size_t at = static_cast<std::size_t>(x - 1) + k;
    if (at >= out.size()) break;
    out[at] = shown[k];
  }
  return out;
}

void ScreenTestDisplay::Show_Variable(int i, const clsScreen& screen,
                                      std::vector<std::string>& working) const {
  const std::string text = Format_Value(ScreenTypeList::CaseChange(screen.VarType(i)),
                                        screen.Value(i), screen.BtnValue(i));
  if (text.empty()) return;
  const int row = screen.y(i);
  // Rows outside 1 to Lines and columns past Width are skipped; an x below 1 is raised to 1 by
  // Overlay_Text.
  if (row < 1 || row > family_->Lines) return;
  if (screen.x(i) > family_->Width) return;
  std::string& line = working[static_cast<std::size_t>(row - 1)];
  line = Overlay_Text(line, text, screen.x(i), family_->Width);
}

void ScreenTestDisplay::Update(const std::string& message, const clsScreen& screen) {
  const std::size_t working = static_cast<std::size_t>(family_->WorkingWidth);
  std::string rest = message;
  std::vector<std::string> lines;
  for (int r = 0; r < family_->Lines; ++r) {
    std::string line = Pull_Str(rest);
    // Each row is padded or cut to the working width before the overlay, then cut to the display
    // width when stored.
    line.resize(working, ' ');
    lines.push_back(line);
  }
  // No more than the family's variable limit are shown, even if the screen has more.
  for (int i = 0; i < family_->Vars && i < screen.VariableCount(); ++i) Show_Variable(i, screen, lines);
  for (std::size_t r = 0; r < lines.size(); ++r)
    rows_[r] = lines[r].substr(0, static_cast<std::size_t>(family_->Width));
}

char ScreenTestDisplay::Cell(int row, int column) const {
  // Any place outside the display reads as a space.
  if (row < 1 || row > family_->Lines || column < 1 || column > family_->Width) return ' ';
  return rows_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

std::string ScreenTestDisplay::Text() const {
  std::string s;
  // Every row ends with CR LF, the last one included.
  for (const std::string& r : rows_) s += r + "\r\n";
  return s;
}

}  // namespace qmx
