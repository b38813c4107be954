/*
 * Loads a memory image file back into the master. Load_Mem_File picks and reads the file;
 * Load_Mem_Image runs Check_Mem_Image, has the master decode through a MemReader, and applies the
 * result only if neither the decoder nor the reader reported a fault. MemReader turns each
 * out-of-range read into 0 or "" and keeps the first such fault, so a decoder can run to its end
 * before the reader is asked.
 */
#include "image/MemImport.h"

#include <fstream>
#include <sstream>

#include "image/MemImage.h"
#include "base/text/TextConv.h"
#include "base/forms/Platform.h"

namespace qmx {

void MemReader::fault(const std::string& text) {
  if (fault_.empty()) fault_ = text;
}

int32_t MemReader::Word(int32_t n) {
  // The int64_t keeps n * 2 + 2 from overflowing when n is near the int32_t maximum.
  if (n < 0 || int64_t{n} * 2 + 2 > Length()) {
    fault("word " + TextConv::IntToText(n) + " lies past the end of the image, which holds " +
          TextConv::IntToText(WordCount()) + " words");
    return 0;
  }
  return Read_Mem_Word(n, image_);
}

int32_t MemReader::Byte(int32_t pos) {
  if (pos < 0 || pos >= Length()) {
    fault("byte " + TextConv::IntToText(pos) + " lies past the end of the image, which holds " +
          TextConv::IntToText(Length()) + " bytes");
    return 0;
  }
  return static_cast<unsigned char>(image_[static_cast<std::size_t>(pos)]);
}

std::string MemReader::Chars(int32_t pos, int32_t count) {
  if (count <= 0) return "";
  if (pos < 0 || int64_t{pos} + count > Length()) {
    fault("bytes " + TextConv::IntToText(pos) + " to " + TextConv::IntToText(int64_t{pos} + count - 1) +
          " lie past the end of the image, which holds " + TextConv::IntToText(Length()) + " bytes");
    return "";
  }
  return image_.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(count));
}

std::string Check_Mem_Image(const std::string& InMem) {
  const int32_t length = static_cast<int32_t>(InMem.size());
  if (length < 8)
    return "it holds " + TextConv::IntToText(length) + " bytes, fewer than the 8 of its fixed words";
  const int32_t words = length / 2;
  // Word 1 points to the master's front block, which follows the fixed words.
  int32_t n = 1;
  int32_t next = Read_Mem_Word(1, InMem);
  // Word 1 must lie at or past word 4, the first word after the fixed ones, and inside the image;
  // here a 0 is refused, while in the loop below a 0 ends the chain.
  if (next < 4 || next >= words)
    return "word 1 does not point to the master's block (it holds " + TextConv::IntToText(next) + ")";
  while (next != 0) {
    // Links must point forward, so the walk takes at most as many steps as there are words. In a
    // 10-word image with word 1 = 4 and word 4 = 4, it stops, broken at word 4.
    if (next <= n || next >= words)
      return "the module block chain is broken at word " + TextConv::IntToText(n);
    n = next;
    next = Read_Mem_Word(n, InMem);
  }
  return "";
}

bool Load_Mem_Image(const std::string& InMem, MemImageTarget& Master) {
  std::string fault = Check_Mem_Image(InMem);
  if (fault.empty()) {
    MemReader reader(InMem);
    fault = Master.Decode_Mem(reader);
    // A decoder may return "" after reading past the end; the reader's fault then takes its place.
    if (fault.empty() && reader.Failed()) fault = reader.Fault();
  }
  if (!fault.empty()) {
    platform().MsgBox("The memory image is not valid: " + fault + ".");
    return false;
  }
  Master.Apply_Decoded_Mem();
  return true;
}

bool Read_Binary_File(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return false;
  bytes = buffer.str();
  return true;
}

bool Load_Mem_File(MemImageTarget& Master, const std::string& folder) {
  FileDialogRequest request;
  request.Filter = "Import Mem files (*.IMF)|*.IMF|Mem files (*.MEM)|*.MEM";
  request.InitialDir = folder;
  std::string fileName;
  if (!platform().OpenFileDialog(request, fileName) || fileName.empty()) return false;
  std::string image;
  if (!Read_Binary_File(fileName, image)) {
    platform().MsgBox("The memory image file " + fileName + " cannot be read.");
    return false;
  }
  return Load_Mem_Image(image, Master);
}

}  // namespace qmx
