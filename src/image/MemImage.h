// The memory image: the data half of a make, one character per byte.
//
// Bytes pair into 16-bit little-endian words; word n is made of the bytes at
// 0-based offsets 2n (low) and 2n+1 (high), and a word's index is also its
// address. Word 0 holds the tool version word, word 1 heads the chain of
// module blocks, word 2 the timer list and word 3 points to the logic table.
//
// Writers append words at the end; apart from appending, the image changes
// only by replacing existing words in place. The image also remembers the
// link word that ends its module block chain, so that appending a block does
// not walk the whole chain again, and the first reason it was refused (an
// address past what a 16-bit word address reaches, or a broken chain), so
// that the make can stop with that text instead of writing a corrupt image.
#pragma once

#include <cstdint>
#include <string>

namespace qmx {

// Result of a stage that builds or reads an image: Ok, or the message that
// tells the user what went wrong.
struct MemResult {
  bool Ok = true;
  std::string Message;
};

// Word n of an image as an unsigned 16-bit value (0 to 65535); 0 when the
// word lies wholly or partly beyond the end of the image or n is negative.
int32_t Read_Mem_Word(int32_t N, const std::string& Mem);

// Replaces word n in place with Value (its low 16 bits), low byte first; the
// image keeps its length. A word that does not exist is left alone.
void Write_Mem_Word(int32_t Value, int32_t N, std::string& Mem);

// The tool version word: the version read as the decimal number
// major "." minor revision (5, 4, 4 read as 5.44), times 100, rounded to
// the nearest whole number with a halfway value going to the even neighbour.
int32_t Tool_Version_Word(int32_t Major, int32_t Minor, int32_t Revision);

class MemImage {
 public:
  // The highest word index a 16-bit word address reaches.
  static constexpr int32_t MaxWordIndex = 0xFFFF;

  MemImage() = default;
  // Takes over an existing image; its chain end is found when first needed.
  explicit MemImage(std::string bytes);

  // A new image: the tool version word followed by three zero words.
  static MemImage Start(int32_t versionWord);

  const std::string& Bytes() const { return bytes_; }
  int32_t Length() const { return static_cast<int32_t>(bytes_.size()); }
  // Index of the next free word: the length divided by 2.
  int32_t NextWord() const { return Length() / 2; }

  // Appends one word (its low 16 bits), low byte first.
  void AppendWord(int32_t value);
  // Appends bytes as they are (a record built with Word_To_Chars, a text).
  void AppendBytes(const std::string& bytes);
  MemImage& operator+=(const std::string& bytes) {
    AppendBytes(bytes);
    return *this;
  }

  int32_t Read_Mem_Word(int32_t n) const { return qmx::Read_Mem_Word(n, bytes_); }
  void Write_Mem_Word(int32_t value, int32_t n) { qmx::Write_Mem_Word(value, n, bytes_); }

  // Links a new block that starts at the next free word into the module
  // block chain (the link word that ends the chain receives its index) and
  // appends the new block's own link word, 0. Returns the block's index, or
  // -1 when the image refuses it (see Failed); nothing is linked then.
  int32_t Link_New_Block();

  // Follows a chain of link words from word start (word 1 for the module
  // blocks, word 2 for the timers) to the word that ends it (holds 0).
  // Links must point forward inside the image; -1 when one does not, after
  // recording the failure.
  int32_t Find_Chain_End(int32_t start, const std::string& chainName);

  // Records that an address must be stored in a word or a header line:
  // true when index is addressable; otherwise records the failure ("what"
  // names the thing that would start there) and returns false.
  bool Check_Address(int32_t index, const std::string& what);

  // Records a failure; only the first one is kept.
  void Fail(const std::string& message);
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

 private:
  std::string bytes_;
  // Word index of the link word that ends the module block chain; 0 while
  // not yet known. The chain is followed on from there, so a link written
  // behind the image's back (the master writes word 1 itself) is honoured.
  int32_t chainEnd_ = 0;
  std::string error_;
};

// Message texts of a refused image.
std::string Too_Large_Message(const std::string& what, int32_t index);
std::string Broken_Chain_Message(const std::string& chainName, int32_t word);

}  // namespace qmx
