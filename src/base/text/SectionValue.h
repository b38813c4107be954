// The one reader of a project file's section values. Every module kind, the
// channels and the logic read a line's value through it, so that one rule
// holds for all of them: a value either fits the field it is read into, or
// the loader refuses the file at that line with a message that names the
// key, what the field holds and the value ("\".Node\" needs a whole number
// from 0 to 65535, not \"70000\"").
//
// Nothing here converts a double to a float or an integer unchecked: a
// single beyond the single-precision range, NaN and the infinities are
// refused, and so is a whole number outside its field's range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace qmx {

class clsLine;

// A value a field cannot hold. The project loader names the line: the line
// being read, or, for a refusal that can only be made once a block is whole
// (a memory word that depends on several of its lines), the line of the key
// the refusal names, when the block holds one.
//
// The text is kept as the user is shown it (TextConv::ShownMessage): what()
// is a C string, which a NUL of a quoted value would cut.
class SectionValueError : public std::runtime_error {
 public:
  explicit SectionValueError(const std::string& message);
  SectionValueError(const std::string& message, std::string key);
  // A record that contradicts itself for want of the key line lacks: the
  // loader names the line of its block that swallowed that line, if one
  // did.
  SectionValueError(const std::string& message, std::string key, std::string lacks);
  // A field of a record that its memory record cannot hold: "<record>:
  // <detail>", the record as messages name it ("Output group 2 (Boom)"),
  // key the field.
  static SectionValueError OfRecord(std::string record, std::string detail, std::string key);
  // The key whose value was refused, when it is not the line being read.
  const std::string& Key() const { return key_; }
  // The key line the record lacks; "" for a value refused.
  const std::string& Lacks() const { return lacks_; }
  // The record whose field was refused, "" where the refusal names none.
  const std::string& Record() const { return record_; }
  // The refusal as the make states it, naming the module the record
  // belongs to ("the master module") and saying what to do: "<record> of
  // <module>: <detail>: change it, then make the project again.".
  std::string InModule(std::string_view module) const;

 private:
  std::string key_;
  std::string lacks_;
  std::string record_;
  std::string detail_;
};

namespace SectionValue {

// The refusal of one value: "\"<key>\" needs <what>, not \"<value>\"".
SectionValueError Refusal(std::string_view key, std::string_view value, std::string_view what);

// Any number whose text the tool writes back as it reads it (a double).
double Number(std::string_view key, std::string_view value);
// A single-precision value: finite and inside the single range, so that its
// saved text reads back; held as the single its saved text reads back as
// (TextConv::StoredSingle), which a text of at most 7 significant digits
// already is.
float Single(std::string_view key, std::string_view value);
// A whole number from min to max; a fraction is rounded half to even first
// ("2.5" gives 2), as the tool's whole-number fields have always read.
int32_t Whole(std::string_view key, std::string_view value, int32_t min, int32_t max);
// A 16-bit integer field: a whole number from -32768 to 32767.
int16_t Int16(std::string_view key, std::string_view value);
// A 32-bit integer field: a whole number of the 32-bit range.
int32_t Int32(std::string_view key, std::string_view value);
// A memory word: -32768 to 65535. A negative value is kept as read; it is
// stored in two's complement (StoredWord) where the field becomes a word.
int32_t Word(std::string_view key, std::string_view value);
// A flag: 0 or 1.
bool Flag(std::string_view key, std::string_view value);
// A truth value: "True" or "False" in any letter case, or a number, true
// when it is not 0.
bool Truth(std::string_view key, std::string_view value);

// The same, from a section line's key and value.
double Number(const clsLine& line);
float Single(const clsLine& line);
int32_t Whole(const clsLine& line, int32_t min, int32_t max);
int16_t Int16(const clsLine& line);
int32_t Int32(const clsLine& line);
int32_t Word(const clsLine& line);
bool Flag(const clsLine& line);
bool Truth(const clsLine& line);
// A name: the line's value as it stands. Whether a name can be declared is
// the make's check of declared names, not the loader's.
const std::string& Name(const clsLine& line);

// A name that a box of length characters shows (a name box, the program
// name's box) is read as the box shows it, so that opening its window to
// look at it changes nothing that is saved or declared: a longer name keeps
// its first length characters. The blanks the cut leaves at the end go (a
// tab is a blank), as the next reading of the saved line would drop them.
std::string CutName(std::string_view name, std::size_t length);
// The line's name (its trimmed value) as a box of length characters shows
// it: CutName.
std::string BoxName(const clsLine& line, std::size_t length);
// A name that its reader keeps as written, blanks included (the J1939 byte
// names, the logger's variable names: the line's text), cut as a name box
// of length characters cuts it: a longer name keeps its first length
// characters, blanks and all.
std::string BoxNameAsWritten(const clsLine& line, std::size_t length);
// How a text keeps a line end of its own (a lone CR or LF inside one of its
// lines): a screen's line and a graphical screen's script line keep it as it
// stands (their text is saved back as it was read); a line of code or of a
// description breaks there into two lines, as their editors show it and the
// compiler reads it.
enum class LineEnds { Kept, Broken };

// A line of a text (a line of code, of a description, of a screen, of a
// script): the line's untrimmed text after "=" and the one blank or tab
// that follows it (FileLine::Text). Reading it here tells the loader that
// the line's value is a text, which may hold any character.
//
// A CR or LF inside it is the text's own, unless what follows it reads as a
// key, block or section line of the file: then the line has lost its own
// line end and swallowed the line after it, and it is refused. Broken:
// every lone CR or LF becomes CR LF, the text is built in scratch.
std::string_view TextLine(const clsLine& line, LineEnds ends, std::string& scratch);

// The refusal of a line whose text runs on into another line of the file
// at its line end at (FileLine::FindSwallowedLine).
SectionValueError SwallowedLine(std::string_view line, std::size_t at);

// The refusal of a line that holds, at at, a control character its reader
// did not take as part of a text; crLfLines: the text's lines end in CR LF,
// so that a lone CR or LF there runs the line on into the next.
std::string ControlRefusal(std::string_view line, std::size_t at, bool crLfLines);

// The refusal of a line of a record that its reader has read, where it holds
// a control character (a tab aside) that its reader did not take: in its
// key or framing, or in a value that is no line of a text. "" when it holds
// none. What is taken in through it reads back from the project file.
std::string UnreadControl(const clsLine& line);

// The word rule of every value a make turns into a memory word: the value
// rounded half to even, -32768 to 65535, kept as its low 16 bits (a negative
// value in two's complement). False for anything else (NaN included): a
// wrapped word would give the controller another value.
bool TryStoredWord(double value, uint16_t& out);
// The refusal of a value that fails TryStoredWord, as an error of record
// that names field as its key: "<record>: <field> gives the memory word <n>,
// which lies outside -32768 to 65535".
SectionValueError WordError(double value, std::string_view record, std::string_view field);
// The memory word of value by the word rule, as two characters, low byte
// first; a value the rule refuses throws WordError naming record and field.
std::string StoredWord(double value, std::string_view record, std::string_view field);

// The text of a number that the image holds in a field of width
// characters, padded with blanks to width: the value's own text (usual) when
// it fits; else the text with the most significant digits that fits, plain
// or in exponent form ("1.23E+08"), or where that loses more than 0.1 % of
// the value, in the shorter exponent form ("1.235E+8"). A value whose text
// in width characters cannot read back within 0.1 % of it throws a
// SectionValueError naming record and field (its key).
std::string StoredText(double value, std::string_view usual, int width, std::string_view record,
                       std::string_view field);

}  // namespace SectionValue
}  // namespace qmx
