#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageWords.h"
#include "image/MemHexDump.h"
#include "image/MemImage.h"
#include "image/ModuleBlock.h"

using namespace qmx;

namespace {

std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int c : b) s.push_back(static_cast<char>(c));
  return s;
}

}  // namespace

TEST(MemImageWords, ReadReturnsUnsignedWordsAndZeroPastTheEnd) {
  const std::string mem = bytes({0x34, 0x12, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0x7F, 0x05});
  EXPECT_EQ(Read_Mem_Word(0, mem), 0x1234);
  EXPECT_EQ(Read_Mem_Word(1, mem), 0x8000);  // link words up to 65535 read back
  EXPECT_EQ(Read_Mem_Word(2, mem), 0xFFFF);
  EXPECT_EQ(Read_Mem_Word(3, mem), 0x7FFF);
  EXPECT_EQ(Read_Mem_Word(4, mem), 0);  // only its low byte exists
  EXPECT_EQ(Read_Mem_Word(5, mem), 0);
  EXPECT_EQ(Read_Mem_Word(-1, mem), 0);
  EXPECT_EQ(Read_Mem_Word(0, ""), 0);
}

TEST(MemImageWords, WriteReplacesInPlaceAndNeverGrowsTheImage) {
  std::string mem = bytes({1, 2, 3, 4, 5});
  Write_Mem_Word(0xABCD, 1, mem);
  EXPECT_EQ(mem, bytes({1, 2, 0xCD, 0xAB, 5}));
  Write_Mem_Word(0x1FFFF, 0, mem);  // only the low 16 bits are stored
  EXPECT_EQ(mem, bytes({0xFF, 0xFF, 0xCD, 0xAB, 5}));
  Write_Mem_Word(7, 2, mem);  // half a word: left alone
  Write_Mem_Word(7, 9, mem);
  Write_Mem_Word(7, -1, mem);
  EXPECT_EQ(mem, bytes({0xFF, 0xFF, 0xCD, 0xAB, 5}));
}

TEST(MemImageWords, ToolVersionWord) {
  EXPECT_EQ(Tool_Version_Word(5, 4, 4), 544);
  EXPECT_EQ(Tool_Version_Word(5, 0, 0), 500);
  EXPECT_EQ(Tool_Version_Word(5, 1, 25), 512);   // 5.125 -> 512.5 -> even neighbour
  EXPECT_EQ(Tool_Version_Word(5, 1, 35), 514);   // 5.135 -> 513.5 -> 514
  EXPECT_EQ(Tool_Version_Word(5, 12, 3), 512);   // 5.123 -> 512.3
  EXPECT_EQ(MemImage::Start(544).Bytes(), bytes({0x20, 0x02, 0, 0, 0, 0, 0, 0}));
}

TEST(MemImageChain, BlocksAreLinkedInAppendOrder) {
  MemImage m = MemImage::Start(544);
  // The master's front block: word 1 points to it, then two words of its own.
  EXPECT_EQ(Begin_Front_Block(m), 4);
  m.AppendWord(0x1111);
  m.AppendWord(0x2222);
  EXPECT_EQ(Append_Module_Block(m, 60, 3, bytes({0xAA, 0xBB})), 7);
  EXPECT_EQ(Begin_Module_Block(m, 21, 5), 11);
  m.AppendWord(9);
  // A fourth block: only the third block's link word changes.
  std::vector<int32_t> before = test::AllWords(m);
  EXPECT_EQ(Append_Module_Block(m, 99, 64, bytes({0, 0})), 15);
  std::vector<int32_t> after = test::AllWords(m);
  before[11] = 15;
  before.insert(before.end(), {0, 99, 64, 0});
  EXPECT_EQ(after, before);
  EXPECT_EQ(after, (std::vector<int32_t>{544, 4, 0, 0,            // fixed words
                                         7, 0x1111, 0x2222,       // front block
                                         11, 60, 3, 0xBBAA,       // QMX60 block
                                         15, 21, 5, 9,            // QMX721 block
                                         0, 99, 64, 0}));         // simulator, last
  EXPECT_FALSE(m.Failed());
}

TEST(MemImageChain, FirstBlockOnAFreshImageStartsAtWordFour) {
  MemImage m = MemImage::Start(544);
  EXPECT_EQ(Begin_Module_Block(m, 99, 64), 4);
  EXPECT_EQ(test::AllWords(m), (std::vector<int32_t>{544, 4, 0, 0, 0, 99, 64}));
}

TEST(MemImageChain, LinksWrittenByTheCallerAreFollowed) {
  // The master may write word 1 itself and append its link word: the next
  // block must be linked from the master's link word, not from word 1.
  MemImage m = MemImage::Start(544);
  m.Write_Mem_Word(4, 1);
  m.AppendWord(0);
  m.AppendWord(0x55);
  EXPECT_EQ(Begin_Module_Block(m, 80, 2), 6);
  EXPECT_EQ(test::AllWords(m), (std::vector<int32_t>{544, 4, 0, 0, 6, 0x55, 0, 80, 2}));

  // An image taken over from bytes finds its chain end once.
  MemImage copy(m.Bytes());
  EXPECT_EQ(Begin_Module_Block(copy, 1, 0), 9);
  EXPECT_EQ(copy.Read_Mem_Word(6), 9);
}

TEST(MemImageChain, ChainsPastWord32767StillLink) {
  MemImage m = MemImage::Start(544);
  m.AppendBytes(std::string(2 * 40000 - 8, '\0'));
  EXPECT_EQ(Begin_Module_Block(m, 60, 1), 40000);
  m.AppendBytes(std::string(2 * 10000 - 6, '\0'));
  EXPECT_EQ(Begin_Module_Block(m, 65, 2), 50000);
  EXPECT_EQ(m.Read_Mem_Word(1), 40000);
  EXPECT_EQ(m.Read_Mem_Word(40000), 50000);
  EXPECT_FALSE(m.Failed());
}

TEST(MemImageChain, ABlockPastWord65535IsRefusedNotTruncated) {
  MemImage m = MemImage::Start(544);
  m.AppendBytes(std::string(2 * 65536 - 8, '\0'));
  const std::string before = m.Bytes();
  EXPECT_EQ(Begin_Module_Block(m, 60, 1), -1);
  EXPECT_EQ(m.Bytes(), before);  // word 1 not overwritten with 0
  EXPECT_TRUE(m.Failed());
  EXPECT_EQ(m.Error(),
            "The memory image is too large: a module block would start at word 65536, past word "
            "65535, the last one a 16-bit address reaches.");
}

TEST(MemImageChain, ABrokenChainIsReportedInsteadOfFollowed) {
  MemImage m = MemImage::Start(544);
  m.Write_Mem_Word(1, 1);  // points to itself: a walk would never end
  m.AppendWord(0);
  EXPECT_EQ(Begin_Module_Block(m, 60, 1), -1);
  EXPECT_EQ(m.Error(), "The memory image is damaged: the module block chain is broken at word 1.");

  MemImage past = MemImage::Start(544);
  past.Write_Mem_Word(200, 1);  // points past the end
  EXPECT_EQ(Begin_Module_Block(past, 60, 1), -1);
  EXPECT_EQ(past.Error(), "The memory image is damaged: the module block chain is broken at word 1.");
}

// ---- hex listings -------------------------------------------------------------

TEST(MemImageHexDump, MemoryListingByWords) {
  std::string mem;
  for (int i = 0; i < 33; ++i) mem.push_back(static_cast<char>(i == 1 ? 0xAB : i));
  // 16 words on line 0000; the odd 33rd byte is not listed.
  EXPECT_EQ(Mem_Hex_Dump(mem),
            "0000: AB00 0302 0504 0706 0908 0B0A 0D0C 0F0E 1110 1312 1514 1716 1918 1B1A 1D1C 1F1E \r\n");
  EXPECT_EQ(Mem_Hex_Dump(mem.substr(0, 36 - 3) + std::string("\x01\x02\xFF", 3)),
            "0000: AB00 0302 0504 0706 0908 0B0A 0D0C 0F0E 1110 1312 1514 1716 1918 1B1A 1D1C 1F1E \r\n"
            "0010: 0120 FF02 \r\n");
  EXPECT_EQ(Mem_Hex_Dump(""), "");
  EXPECT_EQ(Mem_Hex_Dump("\x01"), "");
}

TEST(MemImageHexDump, LargeImagesAreListedWhole) {
  MemImage m;
  for (int i = 0; i < 40000; ++i) m.AppendWord(i);
  const std::string dump = Mem_Hex_Dump(m.Bytes());
  EXPECT_EQ(dump.size(), 2500u * (6 + 16 * 5 + 2));
  EXPECT_EQ(dump.substr(dump.size() - 88), "9C30: 9C30 9C31 9C32 9C33 9C34 9C35 9C36 9C37 9C38 9C39 9C3A 9C3B 9C3C 9C3D 9C3E 9C3F \r\n");
}

TEST(MemImageHexDump, ProgramListingByBytes) {
  std::string pgm;
  for (int i = 0; i < 33; ++i) pgm.push_back(static_cast<char>(i * 8));
  EXPECT_EQ(Pgm_Hex_Dump(pgm),
            "0000: 00 08 10 18 20 28 30 38 40 48 50 58 60 68 70 78 \r\n"
            "0010: 80 88 90 98 A0 A8 B0 B8 C0 C8 D0 D8 E0 E8 F0 F8 \r\n"
            "0020: 00 \r\n");
  EXPECT_EQ(Pgm_Hex_Dump(""), "");
}
