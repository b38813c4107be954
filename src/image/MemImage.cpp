/*
 * Holds the memory image as a byte string of little-endian words that grows only by appending.
 * Start lays down the four fixed words. Link_New_Block resumes the module block chain from the
 * remembered end, walks on through Find_Chain_End, writes the new index into the ending link and
 * appends a 0 link. Refusals go through Fail, which keeps only the first message, so callers can
 * check Failed or Error once at the end.
 */
#include "image/MemImage.h"

#include <utility>

#include "base/text/TextConv.h"

namespace qmx {

int32_t Read_Mem_Word(int32_t N, const std::string& Mem) {
  if (N < 0) return 0;
  const std::size_t low = static_cast<std::size_t>(N) * 2;
  // The whole word must fit, so a trailing odd byte never forms a word: in a 7-byte image, word 3
  // reads 0.
  if (low + 2 > Mem.size()) return 0;
  return static_cast<unsigned char>(Mem[low]) + 256 * static_cast<unsigned char>(Mem[low + 1]);
}

void Write_Mem_Word(int32_t Value, int32_t N, std::string& Mem) {
  if (N < 0) return;
  const std::size_t low = static_cast<std::size_t>(N) * 2;
  if (low + 2 > Mem.size()) return;
  Mem[low] = static_cast<char>(Value & 0xFF);
  Mem[low + 1] = static_cast<char>((Value >> 8) & 0xFF);
}

namespace {

int64_t digitCount(int64_t v) {
  int64_t d = 1;
  while (v >= 10) {
    v /= 10;
    ++d;
  }
  return d;
}

int64_t powerOfTen(int64_t n) {
  int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

}  // namespace

int32_t Tool_Version_Word(int32_t Major, int32_t Minor, int32_t Revision) {
  // major.minor revision as a fraction: the digits of minor followed by
  // those of revision, over a power of ten.
  const int64_t fraction = int64_t{Minor} * powerOfTen(digitCount(Revision)) + Revision;
  const int64_t scale = powerOfTen(digitCount(Minor) + digitCount(Revision));
  const int64_t hundredths = fraction * 100;
  int64_t whole = hundredths / scale;
  const int64_t rest = hundredths % scale;
  // Ties round to even. For 5, 4, 4 the fraction is 44 over 100, so hundredths is 4400, whole is
  // 44 and the word is 544. For 1, 1, 25 the fraction is 125 over 1000, so 12500 splits into 12
  // rest 500; that is exactly half and 12 is even, so the word is 112.
  if (rest * 2 > scale || (rest * 2 == scale && whole % 2 != 0)) ++whole;
  return static_cast<int32_t>(int64_t{Major} * 100 + whole);
}

MemImage::MemImage(std::string bytes) : bytes_(std::move(bytes)) {}

MemImage MemImage::Start(int32_t versionWord) {
  MemImage m;
  m.AppendWord(versionWord);
  m.AppendWord(0);
  m.AppendWord(0);
  m.AppendWord(0);
  return m;
}

void MemImage::AppendWord(int32_t value) {
  bytes_.push_back(static_cast<char>(value & 0xFF));
  bytes_.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void MemImage::AppendBytes(const std::string& bytes) { bytes_ += bytes; }

int32_t MemImage::Find_Chain_End(int32_t start, const std::string& chainName) {
  int32_t n = start;
  for (;;) {
    const int32_t next = Read_Mem_Word(n);
    if (next == 0) {
      // A link word past the end reads 0 as well, but cannot take a link.
      if (static_cast<std::size_t>(n) * 2 + 2 > bytes_.size()) {
        Fail(Broken_Chain_Message(chainName, n));
        return -1;
      }
      return n;
    }
    // Blocks are appended at the end, so every link points forward; a link
    // that does not, or that leaves the image, would loop or write nowhere.
    if (next <= n || next >= NextWord()) {
      Fail(Broken_Chain_Message(chainName, n));
      return -1;
    }
    n = next;
  }
}

int32_t MemImage::Link_New_Block() {
  const int32_t a = NextWord();
  if (!Check_Address(a, "a module block")) return -1;
  // The walk starts where the last link was written. On a fresh or taken-over image chainEnd_ is
  // still 0, so the walk starts at word 1.
  const int32_t end = Find_Chain_End(chainEnd_ > 0 ? chainEnd_ : 1, "module block chain");
  if (end < 0) return -1;
  // On either refusal above, nothing has been written; otherwise the old end takes the new index
  // before the block's own 0 link is appended.
  Write_Mem_Word(a, end);
  AppendWord(0);
  chainEnd_ = a;
  return a;
}

bool MemImage::Check_Address(int32_t index, const std::string& what) {
  if (index >= 0 && index <= MaxWordIndex) return true;
  Fail(Too_Large_Message(what, index));
  return false;
}

void MemImage::Fail(const std::string& message) {
  if (error_.empty()) error_ = message;
}

std::string Too_Large_Message(const std::string& what, int32_t index) {
  return "The memory image is too large: " + what + " would start at word " +
         TextConv::IntToText(index) + ", past word 65535, the last one a 16-bit address reaches.";
}

std::string Broken_Chain_Message(const std::string& chainName, int32_t word) {
  return "The memory image is damaged: the " + chainName + " is broken at word " +
         TextConv::IntToText(word) + ".";
}

}  // namespace qmx
