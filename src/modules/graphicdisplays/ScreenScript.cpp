/*
 * Processes screen script text, whose lines end in CR LF and hold fields of the form name/value/.
 * Check scans the text with a four-state walk and reports the first malformed field. Compress
 * turns the script into a short form of keyword codes and bare values, and moves variable rows up
 * past the lines it drops. Renumber, NextLineNumber and AppendLine keep the editor's "n-" line
 * numbers in order. MarkVariable puts a "*V<n>*" marker in one field's value. Templates and
 * Offered give the starting lines a display type can add. Compress's output separates its lines
 * with CR alone, not CR LF.
 */
#include "modules/graphicdisplays/ScreenScript.h"

#include <algorithm>
#include <string_view>

namespace qmx {

namespace {

const std::string kCrLf = "\r\n";

bool isBreak(char c) { return c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length of a run of three or more digits and "-" at j (the number
// the editor gives a line from 100 on); 0 when none stands there.
std::size_t longNumberPrefix(std::string_view t, std::size_t j) {
  std::size_t k = j;
  while (k < t.size() && isDigit(t[k])) ++k;
  // For example, "123-Text" at 0 gives 4, "12-" gives 0 because the run is too short, and "1234"
  // with no "-" after it gives 0.
  return k - j >= 3 && k < t.size() && t[k] == '-' ? k - j + 1 : 0;
}

// How many characters of the line that starts at j form its old number:
// one or two characters and "-" (whatever they are, as long as they do not
// run into the next line), or a longer run of digits and "-".
std::size_t numberPrefix(const std::string& t, std::size_t j) {
  const std::size_t n = t.size();
  // For example, "7-" or "a-" gives 2 and "12-" gives 3, while "123-" falls through to the long
  // form and gives 4.
  if (j + 1 < n && t[j + 1] == '-' && !isBreak(t[j])) return 2;
  if (j + 2 < n && t[j + 2] == '-' && !isBreak(t[j]) && !isBreak(t[j + 1])) return 3;
  return longNumberPrefix(t, j);
}

}  // namespace

// ---- the checker --------------------------------------------------------------

std::string ScreenScript::Check(const std::string& script) {
  if (script.empty()) return kNoErrors;
  // LineStart skips everything up to the line's first quote, which opens a comment, or its first
  // comma. InField counts slashes until the field's second one. AfterField lets spaces through and
  // then needs a comma for the next field or a CR. Comment waits for a CR. The line number, the
  // keyword and the LF are never looked at.
  enum { LineStart = 1, InField = 2, AfterField = 3, Comment = 4 };
  int state = LineStart;
  // Only lines that reach a comma or a quote are counted, so the error carries that count, not the
  // physical line number. A keyword-only line such as "Text" is not counted.
  long lines = 0;
  int slashes = 0;
  for (char ch : script) {
    switch (state) {
      case LineStart:
        if (ch == '\'') {
          ++lines;
          state = Comment;
        } else if (ch == ',') {
          ++lines;
          slashes = 0;
          state = InField;
        }
        break;
      case InField:
        // Any two slashes close the field, even across a CR: "x/1" at the end of one line and "/"
        // on the next close it together.
        if (ch == '/' && ++slashes == 2) state = AfterField;
        break;
      case AfterField:
        if (ch == ' ') break;
        if (ch == ',') {
          slashes = 0;
          state = InField;
        } else if (ch == '\r') {
          state = LineStart;
        } else {
          return kFieldError + std::to_string(lines);
        }
        break;
      case Comment:
        if (ch == '\r') state = LineStart;
        break;
    }
  }
  // Only LineStart and AfterField pass. A script ending in an unclosed field, such as
  // "1-Text,x/1", or on a comment with no CR after it, returns the error with the last counted
  // line.
  if (state == LineStart || state == AfterField) return kNoErrors;
  return kFieldError + std::to_string(lines);
}

// ---- the compressor -----------------------------------------------------------

const std::vector<ScreenScript::Keyword>& ScreenScript::Keywords() {
  // Compress takes the first word here that begins the line, so longer words that share a start
  // come first: TextNumericText, then TextNumeric, then Text; ButtonArray and ButtonNumeric before
  // Button; GaugeMultiValue before Gauge. A line whose word is not listed, such as Ellipse from
  // the templates, keeps only its first character.
  static const std::vector<Keyword> table{
      {"TextNumericText", "TNT"}, {"TextNumeric", "TN"}, {"Label", "TL"},
      {"Text", "T"},              {"Numeric", "N"},      {"Image", "I"},
      {"FixedButtons", "FB"},     {"ButtonArray", "BA"}, {"ButtonNumeric", "BN"},
      {"Button", "B"},            {"BitmapButton", "BM"}, {"GaugeMultiValue", "GM"},
      {"Gauge", "G"},             {"GroupBox", "GB"},    {"Thermometer", "TH"},
      {"Scale", "SS"},            {"Slider", "S"},       {"Line", "L"},
      {"Log", "LOG"},             {"Rectangle", "R"},    {"Tachometer", "TA"},
      {"VerticalText", "VT"},     {"TrendChart", "CH"},  {"ListBox", "LB"},
      {"CheckBox", "CB"},         {"QMX61", "61"},       {"QMX62", "62"},
      {"VirtualDisplay", "VD"},
  };
  return table;
}

std::string ScreenScript::Compress(const std::string& script, Rows& rows) {
  if (script.empty()) return "";
  const std::size_t npos = std::string::npos;
  const std::size_t size = script.size();

  // Where each line of the script begins, to know the line of any position.
  std::vector<std::size_t> starts{0};
  // starts[i] is the index where line i + 1 begins, e.g. "A\r\nB" gives {0, 3}.
  for (std::size_t at = script.find(kCrLf); at != npos; at = script.find(kCrLf, at + 2))
    starts.push_back(at + 2);
  auto lineOf = [&starts](std::size_t pos) {
    return static_cast<long>(std::upper_bound(starts.begin(), starts.end(), pos) - starts.begin());
  };

  std::string out;
  std::vector<long> dropped;  // the lines left out, numbered from 1
  bool lineDone = false;      // a line was emitted: the next one follows a CR
  std::size_t pos = 0;

  auto finish = [&]() {
    for (int16_t& row : rows) {
      // A variable on a dropped line is lowered too, like every row at or
      // after a dropped line (the unbound variables' row 1 included).
      const auto below = std::count_if(dropped.begin(), dropped.end(), [row](long l) { return l <= row; });
      row = static_cast<int16_t>(row - below);
    }
    return out;
  };

  while (pos < size) {
    const long lineNo = lineOf(pos);
    std::size_t end = script.find(kCrLf, pos);
    if (end == npos) end = size;
    const std::size_t next = end == size ? size : end + 2;
    // The editor's line number: a "-" among the line's first three
    // characters, or, from line 100 on, a longer run of digits and "-".
    bool numbered = false;
    // Only the first three characters are searched, so "12-Text" loses "12-". In "150-Text" the
    // "-" is too far, so that line goes through longNumberPrefix, whose view ends at this line's
    // CR LF.
    for (std::size_t k = pos; k < end && k < pos + 3; ++k)
      if (script[k] == '-') {
        pos = k + 1;
        numbered = true;
        break;
      }
    if (!numbered) pos += longNumberPrefix(std::string_view(script).substr(0, end), pos);
    const std::string_view line(script.data() + pos, end - pos);
    const std::size_t comma = line.find(',');
    const std::size_t quote = line.find('\'');
    // Empty lines and comment lines are left out, and their line numbers are kept for finish. A
    // comment line has a quote before its first comma, or a quote and no comma at all.
    if (line.empty() || (quote != npos && (comma == npos || quote < comma))) {
      dropped.push_back(lineNo);
      pos = next;
      continue;
    }
    // CR is written before every emitted line except the first, so the output has no trailing
    // separator.
    if (lineDone) out += '\r';
    lineDone = true;
    const Keyword* keyword = nullptr;
    for (const Keyword& k : Keywords())
      if (line.substr(0, std::char_traits<char>::length(k.Word)) == k.Word) {
        keyword = &k;
        break;
      }
    if (keyword) out += keyword->Code;
    else out += line[0];
    // A line without a comma yields its code alone, e.g. "Text" gives "T".
    if (comma == npos) {
      pos = next;
      continue;
    }
    out += ',';
    pos += comma + 1;
    // Fields: the name up to the first "/", the value up to the next "/";
    // both may run on past the line's end when a "/" is missing.
    for (;;) {
      // Field names are skipped and only the text between a field's two slashes is copied, so
      // "Text,x/1/,y/2/,clr/w/" compresses to "T,1,2,w".
      const std::size_t open = script.find('/', pos);
      if (open == npos) {
        // With no further slash, the rest of the script is copied unchanged and the result is
        // returned at once, with the rows still adjusted.
        out.append(script, pos, npos);
        return finish();
      }
      const std::size_t close = script.find('/', open + 1);
      if (close == npos) {
        out.append(script, open + 1, npos);
        return finish();
      }
      out.append(script, open + 1, close - open - 1);
      pos = close + 1;
      const std::size_t c = script.find(',', pos);
      const std::size_t e = script.find(kCrLf, pos);
      // Only a comma before the line's CR LF starts another field. Any text between the closing
      // slash and that comma is not copied.
      if (c != npos && (e == npos || c < e)) {
        out += ',';
        pos = c + 1;
        continue;
      }
      pos = e == npos ? size : e + 2;
      break;
    }
  }
  return finish();
}

// ---- line numbers ---------------------------------------------------------------

std::string ScreenScript::Renumber(const std::string& text) {
  if (text.empty()) return text;
  std::string t = text;
  // One trailing and one leading CR LF are dropped so that no empty first or last line gets a
  // number.
  if (t.size() >= 2 && t.compare(t.size() - 2, 2, kCrLf) == 0) t.erase(t.size() - 2);
  if (t.compare(0, 2, kCrLf) == 0) t.erase(0, 2);

  // Old numbers go: the first line's, then each line's after a CR LF that
  // more than one character follows.
  const std::size_t length = t.size();
  // p is bounded by both the starting length and the current size, because erasing numbers
  // shortens t while the loop runs.
  for (std::size_t p = 0; p < length && p < t.size(); ++p) {
    if (p == 0) {
      t.erase(0, numberPrefix(t, 0));
      continue;
    }
    if (t.compare(p, 2, kCrLf) != 0) continue;
    const std::size_t j = p + 2;
    // A last line of one character or none is left as it is, and the scan stops.
    if (j + 1 >= t.size()) break;
    t.erase(j, numberPrefix(t, j));
  }

  std::string out;
  out.reserve(t.size() + 8);
  int number = 1;
  // For example, "5-Text\r\n12-Line" loses "5-" and "12-" above and comes out as
  // "1-Text\r\n2-Line".
  out += "1-";
  for (std::size_t at = 0, from = 0;; from = at + 2) {
    at = t.find(kCrLf, from);
    if (at == std::string::npos) {
      out.append(t, from, std::string::npos);
      break;
    }
    out.append(t, from, at + 2 - from);
    out += std::to_string(++number) + "-";
  }
  return out;
}

std::string ScreenScript::NextLineNumber(const std::string& message) {
  if (message.empty()) return "1-";
  long breaks = 0;
  for (std::size_t at = message.find(kCrLf); at != std::string::npos; at = message.find(kCrLf, at + 2))
    ++breaks;
  // N lines hold N - 1 breaks and the next line is N + 1, so "1-A\r\n2-B" gives "3-".
  return std::to_string(breaks + 2) + "-";
}

std::string ScreenScript::AppendLine(const std::string& message, const std::string& templateText) {
  std::string m = message;
  // The trailing CR LF is dropped first. Otherwise "1-A\r\n" would count as two lines, the new
  // line would get "3-", and an empty line would come before it.
  if (m.size() >= 2 && m.compare(m.size() - 2, 2, kCrLf) == 0) m.erase(m.size() - 2);
  const std::string line = NextLineNumber(m) + templateText;
  return m.empty() ? line : m + kCrLf + line;
}

// ---- variable markers -------------------------------------------------------------

void ScreenScript::MarkVariable(std::string& display, int number, int fieldNo, int lineNo) {
  std::string& d = display;
  // A display without any CR LF gets one at its end, so a one-line display has a line end for the
  // field search.
  if (d.find(kCrLf) == std::string::npos) d += kCrLf;
  // Positions from here on count from 1; 0 stands for "not found".
  auto inStr = [&d](std::size_t start, const std::string& what) -> std::size_t {
    const std::size_t at = d.find(what, start == 0 ? 0 : start - 1);
    return at == std::string::npos ? 0 : at + 1;
  };
  std::size_t start = 1;
  // Walks to line lineNo. Comment lines, which start with a quote, are passed without counting,
  // and later empty lines count. An empty first line, or too few lines, leaves the display
  // unchanged.
  for (int n = lineNo; n > 1;) {
    const std::size_t p = inStr(start, kCrLf);
    if (p == 0) return;
    if (p > start && d[start - 1] == '\'') {
      start = p + 2;  // a comment line is not counted
      continue;
    }
    if (p == 1) return;
    --n;
    start = p + 2;
  }
  std::size_t e = inStr(start, kCrLf);
  if (e == 0) e = d.size();
  // A negative fieldNo returns here; the display may already have gained its CR LF.
  if (fieldNo < 0) return;
  std::size_t limit = 0;
  // Field 0 is the part before the first comma and field 1 is the first name/value pair after it.
  // limit ends at the comma that closes field fieldNo, or just past the line's end for the line's
  // last field.
  for (int k = 0; k <= fieldNo; ++k) {
    std::size_t q = inStr(start, ",");
    if (q == 0 || q > e) q = e;
    if (q <= 1) return;
    if (k < fieldNo) start = q + 1;
    else limit = q == e ? e + 1 : q;
  }
  const std::size_t s1 = inStr(start, "/");
  if (s1 == 0 || s1 >= limit) return;
  const std::size_t s2 = inStr(s1 + 1, "/");
  if (s2 == 0 || s2 >= limit) return;
  d = d.substr(0, s1) + "*V" + std::to_string(number) + "*" + d.substr(s2 - 1);
}

// ---- templates -----------------------------------------------------------------------

const std::vector<ScreenScript::Template>& ScreenScript::Templates() {
  // Each row ends in the line a new element starts from, with its default values between slashes
  // in the form Check accepts. The Shown value decides which display types Offered lists the row
  // for.
  static const std::vector<Template> table{
      {"Button", "Button", Shown::Graphical, "Button,key/1/,x/1/,y/1/,clr/w/,lbl/1/,w/10/,h/10/"},
      {"ButtonArray", "ButtonArray", Shown::Graphical, "ButtonArray,lokey/1/,col/5/,row/2/,x/10/,y/10/,clr/w/,w/10/,h/10/,t1/ /,t2/ /,t3/ /,t4/ /,t5/ /,t6/ /,t7/ /,t8/ /,t9/ /,t10/ /,t11/ /,t12/ /"},
      {"BitmapButton", "ButtonBitmap", Shown::Graphical, "BitmapButton,key/1/,x/1/,y/1/,clr/r/"},
      {"ButtonNumeric", "ButtonNumeric", Shown::Both, "ButtonNumeric,key/1/,x/1/,y/1/,clr/w/,lbl/1/,value/10/,w/10/,h/10/"},
      {"CheckBox", "CheckBox", Shown::Both, "CheckBox,key/1/,x/1/,y/1/,clr/w/,state/1/,lbl/1/,w/10/,h/10/"},
      {"FixedButtons", "FixedButtons", Shown::Graphical, "FixedButtons,w/25/,h/20/,clr/w/,t1/<1/,t2/<2/,t3/<3/,t4/<4/,t5/<5/,t6/6>/,t7/7>/,t8/8>/,t9/9>/,t10/10>/"},
      {"Gauge", "Gauge", Shown::Graphical, "Gauge,x/1/,y/1/,clr/w/,value/512/,w/20/,h/40/,min/0/,max/1023/"},
      {"GaugeMultiValue", "Gauge Multi Value", Shown::Graphical, "GaugeMultiValue,x/1/,y/1/,w/20/,h/100/,c1/r/,c2/b/,c3/g/,v1/30/,v2/30/,v3/30/"},
      {"GroupBox", "GroupBox", Shown::Graphical, "GroupBox,x/1/,y/1/,clr/w/,lbl/Title/,w/10/,h/10/"},
      {"Ellipse", "Ellipse", Shown::Both, "Ellipse,x/1/,y/1/,clr/w/,w/10/,h/10/"},
      {"mnuImage", "Image", Shown::Graphical, "Image,x/1/,y/1/,clr/T/,imageno/0/,w/10/,h/10/"},
      {"Label", "Label", Shown::Graphical, "Label,x/1/,y/1/,clr/w/,text/..../,w/30/,h/20/,size/10/,justify/c/"},
      {"Line", "Line", Shown::Both, "Line,x1/1/,y1/1/,x2/10/,y2/10/,clr/b/,w/30/"},
      {"ListBox", "ListBox", Shown::Graphical, "ListBox,key/1/,x/1/,y/1/,clr/w/,text/..../,w/100/,h/20/,size/10/"},
      {"Log", "Log", Shown::Pendant, "Log,Record/1/,L1/name/,f1/ /,L2/name/,f2/ /,L3/name/,f3/ /,L4/name/,f4/ /,L5/name/,f5/ /,L6/name/,f6/ /,L7/name/,f7/ /,L8/name/,f8/ /,L9/name/,f9/ /,L10/name/,f10/ /,L11/name/,f11/ /,L12/name/,f12/ /"},
      {"Numeric", "Numeric", Shown::Graphical, "Numeric,x/1/,y/1/,clr/w/,value/0/,w/30/,h/20/,size/10/,justify/c/"},
      {"Rectangle", "Rectangle", Shown::Both, "Rectangle,x/1/,y/1/,clr/w/,w/30/,h/20/"},
      {"mnuScale", "Scale", Shown::Graphical, "Scale,x/1/,y/1/,clr/b/,lng/20/,min/0/,max/100/,size/10/,side/l/"},
      {"Slider", "Slider", Shown::Both, "Slider,key/1/,x/1/,y/1/,clr/b/,min/0/,max/100/,value/50/,w/30/,h/20/,dir/v/"},
      {"Tachometer", "Tachometer", Shown::Graphical, "Tachometer,x/1/,y/1/,clr/w/,value/10/,min/0/,max/100/,radius/10/,w/30/"},
      {"Text", "Text", Shown::Both, "Text,x/1/,y/1/,txtclr/w/,backclr/T/,text/..../,angle/0/,w/30/,h/20/,size/10/,justify/c/"},
      {"TextNumeric", "Text=Numeric", Shown::Both, "TextNumeric,x/1/,y/1/,clr/w/,text/..../,value/0/,w/30/,h/20/,size/10/,justify/c/"},
      {"Text_Numeric_Text", "Text_Numeric_Text", Shown::Both, "TextNumericText,x/1/,y/1/,clr/w/,text/..../,value/0/,text/.../,w/30/,h/20/,size/10/,justify/c/"},
      {"TrendChart", "TrendChart", Shown::Graphical, "TrendChart,clear/0/,x/1/,y/1/,clr/r/,min/0/,max/100/,pts/10/,flag/0/,data/100/,w/10/,h/20/"},
      {"VerticalText", "VerticalText", Shown::Graphical, "VerticalText,x/1/,y/1/,clr/w/,text/..../,w/30/,h/20/,size/10/"},
      {"VirtualDisplay", "VirtualDisplay", Shown::Graphical, "VirtualDisplay,x/1/,y/1/,clr/w/,w/100/,h/100/"},
  };
  return table;
}

bool ScreenScript::Offered(const Template& t, int16_t displayType) {
  // Display type 0 offers Pendant and Both templates, such as Log and Text. Any other type offers
  // Graphical and Both templates, e.g. Gauge and Text.
  switch (t.On) {
    case Shown::Both: return true;
    case Shown::Pendant: return displayType == 0;
    case Shown::Graphical: break;
  }
  return displayType != 0;
}

}  // namespace qmx
