// Reading a memory image file back into the master's settings.
//
// The image is checked for its fixed words and a sound module block chain,
// then handed to the master window, which decodes every setting into copies
// through a bounded reader. Only when everything decoded are the copies
// applied; otherwise a message names what is wrong and no setting changes.
#pragma once

#include <cstdint>
#include <string>

namespace qmx {

// Bounded reads of an image: a read past its end yields 0 (or "") and
// records what was asked for, so a decoder can finish and then be told.
class MemReader {
 public:
  explicit MemReader(const std::string& image) : image_(image) {}

  const std::string& Image() const { return image_; }
  int32_t Length() const { return static_cast<int32_t>(image_.size()); }
  int32_t WordCount() const { return Length() / 2; }

  // Word n as an unsigned 16-bit value; 0 and a recorded fault past the end.
  int32_t Word(int32_t n);
  // The byte at 0-based offset pos; 0 and a recorded fault past the end.
  int32_t Byte(int32_t pos);
  // count bytes from 0-based offset pos; "" and a recorded fault when they
  // do not all exist.
  std::string Chars(int32_t pos, int32_t count);

  bool Failed() const { return !fault_.empty(); }
  // The first read past the end, in words the user can follow.
  const std::string& Fault() const { return fault_; }

 private:
  void fault(const std::string& text);
  const std::string& image_;
  std::string fault_;
};

// What the window that takes an imported image provides (the master).
class MemImageTarget {
 public:
  virtual ~MemImageTarget() = default;
  // Decodes the settings from the image into copies; nothing the user sees
  // changes yet. Returns "" when all decoded, else what is wrong.
  virtual std::string Decode_Mem(MemReader& Mem) = 0;
  // Applies the copies of the last successful Decode_Mem.
  virtual void Apply_Decoded_Mem() = 0;
};

// Checks an image's fixed words and block chain; "" when sound, else what is
// wrong.
std::string Check_Mem_Image(const std::string& InMem);

// Checks the image, has Master decode it and applies it when everything
// decoded. On a fault shows "The memory image is not valid: " and what is
// wrong, applies nothing and returns false.
bool Load_Mem_Image(const std::string& InMem, MemImageTarget& Master);

// The File menu's "Load Mem File" command: asks for an .IMF or .MEM file
// (the box opening in folder when one is given), reads it whole as raw bytes
// and loads it. Cancel changes nothing; a file that cannot be read is
// reported. Returns true when an image was applied.
bool Load_Mem_File(MemImageTarget& Master, const std::string& folder = "");

// Reads a whole file as raw bytes; false when it cannot be read.
bool Read_Binary_File(const std::string& path, std::string& bytes);

}  // namespace qmx
