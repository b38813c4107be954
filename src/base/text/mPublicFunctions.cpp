/*
 * Free routines with no state of their own, some acting through the platform's message box and
 * clipboard or through a form's controls. Set_Scroll_Bars lays out the frame and the bars, after
 * which the two scroll handlers move WorkArea by the bar values, all measured in 15-twip pixels.
 * Find_Error_Position builds on Clean_Text, and Get_Line_At builds on Find_Line_End.
 */
#include "base/text/mPublicFunctions.h"

#include <cmath>
#include <stdexcept>

#include "base/forms/Form.h"
#include "base/forms/Platform.h"
#include "base/forms/PrinterSurface.h"
#include "base/text/TextConv.h"

namespace qmx {

namespace {
constexpr int kTwipsPerPixel = 15;
}

std::string Remove_Spaces(const std::string& Name) {
  // Only the blank character is removed; tabs stay.
  if (Name.find(' ') == std::string::npos) return Name;
  platform().MsgBox("Space(s) are not allowed in names! I am removing them.");
  std::string out;
  out.reserve(Name.size());
  for (char c : Name)
    if (c != ' ') out += c;
  return out;
}

void Put_Clipboard_Data(const std::string& Tag, const std::string& Data) {
  platform().SetClipboardText(Tag + "\r\n" + Data);
}

std::string Get_Clipboard_Data(const std::string& Tag) {
  std::string c = platform().GetClipboardText();
  // The rest is returned as is, so a Put_Clipboard_Data record still starts with CR LF.
  if (c.size() < Tag.size() || c.compare(0, Tag.size(), Tag) != 0) return "";
  return c.substr(Tag.size());
}

void Set_Scroll_Bars(Form& Frm, int scaleWidth, int scaleHeight) {
  Control& border = Frm.Ctl("BorderPic");
  Control& work = Frm.Ctl("WorkArea");
  Control& vbar = Frm.Ctl("VScroll");
  Control& hbar = Frm.Ctl("HScroll");
  const int SW = scaleWidth, SH = scaleHeight;
  const int W = work.Width / kTwipsPerPixel, H = work.Height / kTwipsPerPixel;

  // A bar is needed when the area overflows that way; the other bar is then also needed when the
  // area overflows the room left after 19 pixels. Example: SW 400, SH 300, W 600, H 250 needs only
  // the horizontal bar, as 250 is not over 281.
  bool needH = false, needV = false;
  if (W > SW) {
    needH = true;
    needV = H > SH - 19;
  } else if (H > SH) {
    needV = true;
    needH = W > SW - 19;
  }

  int bh = border.Height / kTwipsPerPixel;
  int bw = border.Width / kTwipsPerPixel;
  // A bar takes 18 pixels of the window from the frame (bh 282 in the example); without a bar the
  // frame gets the window size plus 1 (bw 401). When the size is too small (19 or less with a bar,
  // 0 without), the frame keeps its own size.
  if (needH) {
    if (SH > 19) bh = SH - 18;
  } else if (SH != 0) {
    bh = SH + 1;
  }
  if (needV) {
    if (SW > 19) bw = SW - 18;
  } else if (SW != 0) {
    bw = SW + 1;
  }
  border.Height = bh * kTwipsPerPixel;
  border.Width = bw * kTwipsPerPixel;

  // Max is the area's overflow in pixels: 600 - 401 = 199 for the example's horizontal bar.
  vbar.Max = H - bh;
  hbar.Max = W - bw;

  if (needH) {
    hbar.Left = 0;
    hbar.Top = (bh + 1) * kTwipsPerPixel;
    hbar.Height = 17 * kTwipsPerPixel;
    // A bar spans one pixel more than the frame when both bars show, and one less otherwise.
    hbar.Width = (needV ? bw + 1 : bw - 1) * kTwipsPerPixel;
  }
  if (needV) {
    vbar.Left = (bw + 1) * kTwipsPerPixel;
    vbar.Top = 0;
    vbar.Width = 17 * kTwipsPerPixel;
    vbar.Height = (needH ? bh + 1 : bh - 1) * kTwipsPerPixel;
  }
  hbar.Visible = needH;
  vbar.Visible = needV;
  border.Left = 0;
  border.Top = 0;
}

void VScroll_Work_Area(Form& Frm) {
  // Negated, so a value of v pixels moves the area up by v.
  Frm.Ctl("WorkArea").Top = -static_cast<int>(Frm.Ctl("VScroll").Value()) * kTwipsPerPixel;
}

void HScroll_Work_Area(Form& Frm) {
  Frm.Ctl("WorkArea").Left = -static_cast<int>(Frm.Ctl("HScroll").Value()) * kTwipsPerPixel;
}

void Print_Form_Controls(Form& Frm, PrinterSurface& printer, double scaleWidth,
                         double printerWidthTwips) {
  if (scaleWidth <= 0) scaleWidth = Frm.Width;
  printer.Print("");  // opens the page
  printer.SetScaleWidth(scaleWidth);
  printer.SetScaleHeight(scaleWidth / printer.PageAspect());
  // Line widths and font sizes scale by page width over scale width: border 1, scale width 6120
  // and 12240 twips give 3 * 1 * 12240 / 6120 = 6.
  auto drawWidth = [&](int border) {
    return TextConv::RoundToInt32(3.0 * border * printerWidthTwips / scaleWidth);
  };
  for (const auto& c : Frm.Controls()) {
    if (!c->Visible) continue;
    switch (c->Kind()) {
      case ControlKind::LineShape:
        printer.DrawWidth = drawWidth(c->BorderWidth);
        printer.ForeColor = 0;
        printer.Line(c->X1, c->Y1, c->X2, c->Y2);
        break;
      case ControlKind::Shape: {
        printer.DrawWidth = drawWidth(c->BorderWidth);
        const double L = c->Left, T = c->Top, W = c->Width, H = c->Height;
        // Only shape kinds 0 (a black rectangle of four lines) and 3 (a centred circle of radius
        // half the width) print.
        if (c->ShapeKind == 0) {
          printer.ForeColor = 0;
          printer.Line(L, T, L, T + H);
          printer.Line(L, T + H, L + W, T + H);
          printer.Line(L + W, T + H, L + W, T);
          printer.Line(L + W, T, L, T);
        } else if (c->ShapeKind == 3) {
          printer.Circle(L + W / 2, T + H / 2, W / 2);
        }
        break;
      }
      case ControlKind::Label:
        printer.CurrentX = c->Left;
        printer.CurrentY = c->Top;
        printer.FontSize = c->FontSize * printerWidthTwips / scaleWidth;
        printer.Print(c->Caption);
        break;
      default:
        break;
    }
  }
  printer.EndDoc();
}

std::string Word_To_Chars(int32_t& Value) {
  // Example: -1 becomes 65535, which gives two characters of byte 255.
  Value &= 65535;
  std::string out(2, '\0');
  out[0] = static_cast<char>(Value & 0xFF);
  out[1] = static_cast<char>((Value >> 8) & 0xFF);
  return out;
}

int32_t Chars_To_Word(int32_t Pos, const std::string& Text) {
  if (Pos < 1 || static_cast<std::size_t>(Pos) + 1 > Text.size())
    throw std::out_of_range("the text ends before the word at " + std::to_string(Pos));
  auto at = [&](int32_t p) { return static_cast<int32_t>(static_cast<unsigned char>(Text[static_cast<std::size_t>(p - 1)])); };
  // Bytes are read unsigned: 0x34 then 0x12 give 0x1234.
  return at(Pos + 1) * 256 + at(Pos);
}

void Add_Bit(int32_t& Value, int BitNo) {
  if (BitNo < 0 || BitNo > 31) return;  // callers add bits of a 16-bit word
  // The sum is formed in 64 bits, so bit 31 works and an already set bit carries: Value 1 with
  // BitNo 0 gives 2.
  Value = static_cast<int32_t>(static_cast<int64_t>(Value) + (int64_t{1} << BitNo));
}

std::string Pad_String(std::string& Text, long Length) {
  Text = TextConv::Trim(Text);
  if (Length < 0) Length = 0;
  // Example: " ab" with Length 5 gives "ab   "; a negative Length gives "".
  std::string out = Text + std::string(32, ' ');
  if (out.size() > static_cast<std::size_t>(Length)) out.resize(static_cast<std::size_t>(Length));
  return out;
}

std::string To_Hex4(int32_t Value) {
  std::string h = TextConv::Hex(Value);
  // Example: 0x1A gives "001A".
  if (h.size() < 4) return std::string(4 - h.size(), '0') + h;
  if (h.size() <= 5) return h;
  return "";
}

std::string Clean_Text(std::string& Text, int16_t UpperCase, int16_t TabsToSpaces, int16_t TrimIt,
                       int16_t CollapseSpaces) {
  if (UpperCase == -1) Text = TextConv::UCase(Text);
  if (TabsToSpaces == -1) Text = TextConv::ReplaceAll(Text, "\t", " ");
  if (TrimIt == -1) Text = TextConv::Trim(Text);
  // A single pass: three or four blanks become two.
  if (CollapseSpaces == -1) Text = TextConv::ReplaceAll(Text, "  ", " ");
  return Text;
}

int32_t Find_Error_Position(std::string& Code, const std::string& BadLine, int BubbleLineCounter) {
  // Every line, the last included, now ends with CR LF.
  Code += "\r\n";
  const int N = BubbleLineCounter;
  if (N <= 0) return 1;

  // S: 0-based start of line N.
  std::size_t S = 0;
  // Skips N - 1 line ends: Code "A\r\nB" with N 2 gives S 3, where B starts. Running out of line
  // ends gives 0 when two or more are missing; otherwise S keeps the last line start found.
  for (int k = 1; k <= N - 1; ++k) {
    std::size_t q = Code.find("\r\n", S);
    if (q == std::string::npos) {
      if (k < N - 1) return 0;
      break;
    }
    S = q + 2;
  }

  std::size_t P;
  if (BadLine.empty()) {
    if (S >= Code.size()) return static_cast<int32_t>(S + 1);
    P = S;
  } else {
    P = Code.find(BadLine, S);
    // When BadLine does not appear from line N on, the result is line N's 1-based start.
    if (P == std::string::npos) return static_cast<int32_t>(S + 1);
  }

  // Both sides are compared spaced around "=", upper-cased and with blanks cleaned, so after the
  // first character neither spacing nor letter case matters.
  auto normal = [](std::string t) {
    t = TextConv::ReplaceAll(t, "=", " = ");
    return Clean_Text(t, -1, -1, -1, -1);
  };
  const std::string B = normal(BadLine);
  for (std::size_t j = P; j < Code.size(); ++j) {
    // An empty BadLine tries no place.
    if (BadLine.empty() || Code[j] != BadLine[0]) continue;
    // From j up to the character before the last one of Code.
    std::string A = normal(Code.substr(j, Code.size() - 1 - j));
    if (A.size() >= B.size() && A.compare(0, B.size(), B) == 0) return static_cast<int32_t>(j + 1);
  }
  return 0;
}

std::string Get_Line_At(int32_t Pos, const std::string& SearchText, const std::string& Text) {
  const int32_t len = static_cast<int32_t>(SearchText.size());
  auto crlfAt = [&](int32_t p) {  // 1-based p
    return p >= 1 && p + 1 <= len && SearchText[static_cast<std::size_t>(p - 1)] == '\r' &&
           SearchText[static_cast<std::size_t>(p)] == '\n';
  };
  int32_t L = 1;
  // Looks back from Pos for the CR LF that ends the previous line; when there is none, the line
  // starts at 1.
  for (int32_t i = Pos < len ? Pos : len; i >= 1; --i) {
    if (crlfAt(i)) {
      L = i + 2;
      break;
    }
  }
  int32_t E = Find_Line_End(Pos, SearchText);
  // Example: "AB\r\nCD" with Pos 5 gives L 5, E 7 and "CD"; a Pos on the CR gives "".
  if (E <= L || L > static_cast<int32_t>(Text.size())) return "";
  return Text.substr(static_cast<std::size_t>(L - 1), static_cast<std::size_t>(E - L));
}

int32_t Find_Line_End(int32_t Pos, const std::string& Text) {
  std::size_t from = Pos < 1 ? 0 : static_cast<std::size_t>(Pos - 1);
  // A Pos below 1 searches from the start; "AB\r\n" with Pos 1 gives 3.
  if (from > Text.size()) return static_cast<int32_t>(Text.size()) + 1;
  std::size_t q = Text.find("\r\n", from);
  return q == std::string::npos ? static_cast<int32_t>(Text.size()) + 1 : static_cast<int32_t>(q + 1);
}

// These are the ASCII codes of A-Z and a-z; every other code, accented letters included, counts as
// not a letter.
bool Not_A_Letter(int Code) { return !((Code >= 65 && Code <= 90) || (Code >= 97 && Code <= 122)); }

}  // namespace qmx
