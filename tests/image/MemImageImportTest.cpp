/*
 * Checks Load_Mem_Image and Load_Mem_File against the FakeMaster target. The loader checks the
 * fixed words and the module block chain, then calls Decode_Mem with a MemReader that refuses
 * out-of-range reads. It calls Apply_Decoded_Mem only when the checks, the reader and the decoder
 * all report no fault. Each refusal is shown through the fake platform as a single message, and
 * FakeMaster's public fields keep their starting values. Load_Mem_File asks the platform for a
 * path and reads that file before taking the same steps.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "FakePlatform.h"
#include "image/MemImage.h"
#include "image/MemImport.h"
#include "image/ModuleBlock.h"

using namespace qmx;

namespace {

// A master stand-in: decodes two settings from its front block into copies
// and applies them only when asked.
class FakeMaster : public MemImageTarget {
 public:
  int32_t Setting = -1;
  std::string Name = "unchanged";
  int Decodes = 0;
  // How many words from the front block's start the setting lies; raising it makes the decoder
  // read past the end of the image.
  int32_t wordsWanted = 2;

  std::string Decode_Mem(MemReader& mem) override {
    ++Decodes;
    // Word 1 holds the front block's start. In goodImage that is 4, with the link word at 4 and
    // "ABCD" in words 5 and 6.
    const int32_t front = mem.Word(1);
    // With 2 wanted this reads word 5, which is "AB" taken little-endian: 0x4241.
    pendingSetting_ = mem.Word(front + wordsWanted - 1);
    // Byte 2 * 5 = 10 is where the four characters start.
    pendingName_ = mem.Chars(2 * (front + 1), 4);
    return "";
  }
  // The decoded values are copied over only here, so a refused load leaves Setting at -1 and Name
  // unchanged.
  void Apply_Decoded_Mem() override {
    Setting = pendingSetting_;
    Name = pendingName_;
  }

 private:
  int32_t pendingSetting_ = 0;
  std::string pendingName_;
};

std::string goodImage() {
  MemImage m = MemImage::Start(544);
  Begin_Front_Block(m);
  m.AppendBytes("ABCD");
  // A module block with no data bytes follows, linked from the front block's link word.
  Append_Module_Block(m, 60, 2, "");
  // The 4 fixed words, the 3 front block words and the 3 module block words make 20 bytes. These
  // 21 bytes bring the total to 41, which is 20 whole words.
  m.AppendBytes(std::string("\xFF\xFF++03/7/2024 9:05:07", 21));  // end mark and part of a trailer
  return m.Bytes();
}

std::string tempFile(const std::string& name, const std::string& bytes) {
  // gtest's TempDir ends with a separator, so the name is appended directly.
  const std::string path = testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

}  // namespace

TEST(MemImageImport, ASoundImageIsDecodedAndApplied) {
  test::FakePlatform fake;
  FakeMaster master;
  EXPECT_TRUE(Load_Mem_Image(goodImage(), master));
  EXPECT_EQ(master.Setting, 0x4241);  // "AB"
  EXPECT_EQ(master.Name, "ABCD");
  EXPECT_TRUE(fake.Messages.empty());
}

TEST(MemImageImport, MalformedImagesChangeNothingAndSayWhy) {
  struct Case {
    std::string image;
    std::string message;
  };
  std::string selfLink = goodImage();
  // The arguments are value, word index and bytes, so word 4 now holds 4 and points to itself.
  Write_Mem_Word(4, 4, selfLink);  // the front block links to itself
  std::string badFirst = goodImage();
  Write_Mem_Word(2, 1, badFirst);
  const Case cases[] = {
      {"", "The memory image is not valid: it holds 0 bytes, fewer than the 8 of its fixed words."},
      {std::string("\x20\x02\x04\x00\x00\x00\x00", 7),
       "The memory image is not valid: it holds 7 bytes, fewer than the 8 of its fixed words."},
      {std::string("\x20\x02\x04\x00\x00\x00\x00\x00", 8),
       "The memory image is not valid: word 1 does not point to the master's block (it holds 4)."},
      {badFirst, "The memory image is not valid: word 1 does not point to the master's block (it holds 2)."},
      {selfLink, "The memory image is not valid: the module block chain is broken at word 4."},
  };
  for (const Case& c : cases) {
    test::FakePlatform fake;
    FakeMaster master;
    EXPECT_FALSE(Load_Mem_Image(c.image, master));
    EXPECT_EQ(master.Decodes, 0);
    EXPECT_EQ(master.Setting, -1);
    EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{c.message});
  }
}

TEST(MemImageImport, ReadsPastTheEndAreRefusedAllOrNothing) {
  test::FakePlatform fake;
  FakeMaster master;
  master.wordsWanted = 40;  // the image is shorter than the master expects
  // The decoder wants word 4 + 40 - 1 = 43, past the 20 words. Decode ran once, but nothing was
  // applied.
  EXPECT_FALSE(Load_Mem_Image(goodImage(), master));
  EXPECT_EQ(master.Decodes, 1);
  EXPECT_EQ(master.Setting, -1);
  EXPECT_EQ(master.Name, "unchanged");
  EXPECT_EQ(fake.MessageTexts(),
            std::vector<std::string>{"The memory image is not valid: word 43 lies past the end of "
                                     "the image, which holds 20 words."});
}

TEST(MemImageImport, ReaderBoundsAndFirstFault) {
  const std::string image("\x01\x02\x03", 3);
  MemReader r(image);
  // Words are little-endian: bytes 01 02 give 0x0201.
  EXPECT_EQ(r.Word(0), 0x0201);
  EXPECT_EQ(r.Byte(2), 3);
  EXPECT_EQ(r.Chars(1, 2), std::string("\x02\x03", 2));
  EXPECT_FALSE(r.Failed());
  // From the first read past the end, reads return empty or zero, and Fault keeps the text of that
  // first fault.
  EXPECT_EQ(r.Chars(2, 2), "");
  EXPECT_EQ(r.Word(1), 0);
  EXPECT_EQ(r.Byte(-1), 0);
  EXPECT_EQ(r.Fault(), "bytes 2 to 3 lie past the end of the image, which holds 3 bytes");
}

TEST(MemImageImport, DecoderFaultIsShownAndNothingApplied) {
  class Refusing : public FakeMaster {
    // The decoder's text is placed into the standard message with a closing full stop.
    std::string Decode_Mem(MemReader&) override { return "the 3rd output group has an unknown mode 9"; }
  };
  test::FakePlatform fake;
  Refusing master;
  EXPECT_FALSE(Load_Mem_Image(goodImage(), master));
  EXPECT_EQ(master.Setting, -1);
  EXPECT_EQ(fake.MessageTexts(),
            std::vector<std::string>{"The memory image is not valid: the 3rd output group has an unknown mode 9."});
}

TEST(MemImageImport, FileCommand) {
  const std::string path = tempFile("import.IMF", goodImage());
  {
    test::FakePlatform fake;
    FakeMaster master;
    // An empty path, as a cancelled dialog returns, ends the command quietly, with no decode and
    // no message.
    fake.FileAnswers.push_back("");  // Cancel
    EXPECT_FALSE(Load_Mem_File(master));
    EXPECT_EQ(master.Decodes, 0);
    EXPECT_TRUE(fake.Messages.empty());
    ASSERT_EQ(fake.FileRequests.size(), 1u);
    EXPECT_EQ(fake.FileRequests[0].Filter, "Import Mem files (*.IMF)|*.IMF|Mem files (*.MEM)|*.MEM");
  }
  {
    test::FakePlatform fake;
    FakeMaster master;
    fake.FileAnswers.push_back(path);
    EXPECT_TRUE(Load_Mem_File(master));
    EXPECT_EQ(master.Name, "ABCD");
  }
  {
    test::FakePlatform fake;
    FakeMaster master;
    const std::string missing = testing::TempDir() + "no such file.MEM";
    fake.FileAnswers.push_back(missing);
    EXPECT_FALSE(Load_Mem_File(master));
    EXPECT_EQ(fake.MessageTexts(),
              std::vector<std::string>{"The memory image file " + missing + " cannot be read."});
  }
  std::remove(path.c_str());
}
