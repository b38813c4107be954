// The screen script of the graphical display: one drawing or control object
// a line, an object keyword followed by fields written ",name/value/". The
// tool does not interpret the objects (the display does); it checks the
// field syntax, compresses a script into the text the display reads, and
// helps the script editor keep its lines numbered ("1-", "2-", ...), append
// object templates and show which field each screen variable fills.
//
// Scripts are CR LF lines. Every function here works on text alone.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qmx {

class ScreenScript {
 public:
  // The number of screen variables a graphical screen binds.
  static constexpr int kVariables = 24;
  using Rows = std::array<int16_t, kVariables>;

  static constexpr const char* kNoErrors = "No Script Errors";
  static constexpr const char* kFieldError = "Script Field error in line ";

  // The field syntax verdict: "No Script Errors", or "Script Field error in
  // line " and the count of lines, up to the faulty one, in which a comment
  // or a first field began. Lines end at CR; the editor passes its script
  // with one CR appended so that the last line counts as finished.
  static std::string Check(const std::string& script);

  // The compressed script: for each object line its code (the keyword's
  // short code, or the line's first character when no keyword starts it),
  // then "," and each field's value, lines joined by a single CR. Line
  // numbers ("7-", "42-", "105-") are removed; empty lines and comment
  // lines (a "'" before the line's first ",") are dropped, and each row in
  // rows is lowered by the number of lines dropped at or before it (rows
  // count the script's lines from 1). A line without fields gives its code
  // alone. A field without its closing "/" takes the rest of the script as
  // it stands, and the compression ends there.
  static std::string Compress(const std::string& script, Rows& rows);

  // The object keywords in the order they are tested (every keyword comes
  // before the keywords it begins with) and their codes.
  struct Keyword {
    const char* Word;
    const char* Code;
  };
  static const std::vector<Keyword>& Keywords();

  // ---- the editor's line numbers --------------------------------------------
  // The text with one CR LF at its end and one at its start removed, every
  // line's old number ("7-", "42-", and any longer run of digits before
  // "-") removed and every line numbered from 1.
  static std::string Renumber(const std::string& text);
  // The number and "-" of a line appended to message.
  static std::string NextLineNumber(const std::string& message);
  // message with one more line, the next number and the template.
  static std::string AppendLine(const std::string& message, const std::string& templateText);

  // Puts the marker "*V<number>*" between the two "/" of the field that a
  // variable fills: fieldNo counts the fields after the keyword from 1,
  // lineNo the script's lines from 1 (comment lines that begin with "'"
  // are passed over). A text without CR LF gets one appended first. Nothing
  // is marked when the line or field does not exist or the field lacks its
  // two "/".
  static void MarkVariable(std::string& display, int number, int fieldNo, int lineNo);

  // ---- object templates -----------------------------------------------------
  enum class Shown { Both, Graphical, Pendant };
  struct Template {
    const char* Item;     // the menu item's control name
    const char* Caption;  // the menu item's caption
    Shown On;             // the display kinds that offer it
    const char* Text;     // the line inserted after its number
  };
  static const std::vector<Template>& Templates();
  // Whether a template is offered with the project's display type (0
  // pendant, any other value graphical display).
  static bool Offered(const Template& t, int16_t displayType);
};

}  // namespace qmx
