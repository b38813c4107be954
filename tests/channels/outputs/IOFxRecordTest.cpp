/*
 * Tests for clsQMXIOFx, an eight-point input output function. They cover its 24-word memory record
 * (a 16-character name, then eight X words and eight Y words) and how that record is decoded back
 * from a controller image. They also cover the text block that Data_Save writes and Data_Load
 * reads one line at a time, the header declarations, and the printed point list and graph. Points
 * are percentages stored on a 0 to 1023 scale, so a round trip through memory moves the inner
 * points slightly.
 */
#include <gtest/gtest.h>

#include "base/text/SectionValue.h"
#include "OutputsTestSupport.h"
#include "channels/outputs/clsQMXIOFx.h"
#include "base/forms/RecordingPrinter.h"

using namespace qmx;
using qmx::test::Parsed;
using qmx::test::Bound;
using qmx::test::Words;

namespace {
// Words for the default points 0, 20, 30, 40, 50, 60, 80 and 100 %, each scaled by 1023/100 and
// rounded. For example, 20 % gives 204.6, stored as 205, and 50 % gives 511.5, stored as 512.
const std::vector<int> kIdentityWords = {0, 205, 307, 409, 512, 614, 818, 1023};

// Feeds a saved block to Data_Load one line at a time, each without its \r\n. The last line must
// also end in \r\n, as Data_Save writes it.
void LoadBlock(clsQMXIOFx& f, const std::string& block) {
  size_t from = 0;
  while (from < block.size()) {
    size_t at = block.find("\r\n", from);
    f.Data_Load(Parsed(block.substr(from, at - from)));
    from = at + 2;
  }
}

// An image whose master block (word 4) holds function `index`'s record.
std::string ImageWithFunction(const std::string& rec, int index) {
  // The image holds 4 leading words, then 637 words before the first function record, then eight
  // records of 24 words (the 48 bytes of Mem) each, all doubled to give bytes.
  std::string img(2 * (4 + 637 + 24 * 8), '\0');
  // Byte 2 begins word 1, which the decoder reads as the word address of the master block; 4 puts
  // that block right after the leading words.
  img[2] = 4;
  img.replace(2 * (4 + 637 + 24 * index), rec.size(), rec);
  return img;
}
}  // namespace

TEST(IOFxRecord, NewRecordBlock) {
  EXPECT_EQ(clsQMXIOFx().Data_Save(), test::ReadFixture("new_transfer_function.txt"));
}

TEST(IOFxRecord, MemoryRecordOfFx1AndDecodeBack) {
  clsQMXIOFx f;
  f.MyName = " Fx_1 ";
  f.Index = 3;
  // Mem trims the record's own name in place, as the next check shows, and pads the stored copy to
  // 16 characters.
  std::string m = f.Mem();
  EXPECT_EQ(f.MyName, "Fx_1");
  ASSERT_EQ(m.size(), 48u);
  EXPECT_EQ(m.substr(0, 16), "Fx_1            ");
  // Words 8 to 15 hold X0..X7 and words 16 to 23 hold Y0..Y7.
  std::vector<int> w = Words(m);
  EXPECT_EQ(std::vector<int>(w.begin() + 8, w.begin() + 16), kIdentityWords);
  EXPECT_EQ(std::vector<int>(w.begin() + 16, w.end()), kIdentityWords);

  clsQMXIOFx r;
  r.Index = 3;
  r.xpoint[0] = 5;
  r.xpoint[7] = 95;
  ASSERT_TRUE(r.UnCodeMem(ImageWithFunction(m, 3)));
  EXPECT_EQ(r.MyName, "Fx_1");
  EXPECT_FLOAT_EQ(r.xpoint[0], 5);   // the end inputs are not read back
  EXPECT_FLOAT_EQ(r.xpoint[7], 95);
  // Decoding divides by 10.23, so 205 comes back as 20.0391 and 409 as 39.98045, not the 20 and 40
  // that went in.
  EXPECT_FLOAT_EQ(r.xpoint[1], 20.0391f);
  EXPECT_FLOAT_EQ(r.xpoint[3], 39.98045f);
  EXPECT_FLOAT_EQ(r.ypoint[0], 0);
  EXPECT_FLOAT_EQ(r.ypoint[7], 100);
  EXPECT_FLOAT_EQ(r.ypoint[1], 20.0391f);  // no cut on decoding
}

TEST(IOFxRecord, ShortImageChangesNothing) {
  clsQMXIOFx f;
  f.MyName = "Fx_8";
  f.Index = 7;
  std::string img = ImageWithFunction(f.Mem(), 7);
  // Dropping the last 2 bytes cuts the final word of function 7's record, so UnCodeMem refuses the
  // image before setting any field.
  img.resize(img.size() - 2);
  clsQMXIOFx r;
  r.Index = 7;
  EXPECT_FALSE(r.UnCodeMem(img));
  EXPECT_EQ(r.MyName, "");
}

TEST(IOFxRecord, PointsOutsideTheirWordAreRefusedNotWrapped) {
  // -1 % is stored as -10 in two's complement; -3204 % would reach the
  // controller as 32759, 6500 % as 965: such a point is refused with its
  // key; the largest point that fits still encodes.
  clsQMXIOFx f;
  f.Index = 2;
  f.MyName = "Fx_3";
  f.ypoint[0] = -1.0f;
  // -1 % times 10.23 is -10.23, which rounds to -10 and is stored as 65536 - 10.
  EXPECT_EQ(Words(f.Mem())[16], 65526);
  for (float y : {-3204.0f, 6500.0f}) {
    f.ypoint[0] = y;
    try {
      f.CheckMemoryWords();
      ADD_FAILURE() << y;
    } catch (const SectionValueError& e) {
      // The message numbers functions from 1, so Index 2 reads as function 3. Here -3204 × 10.23 =
      // -32776.9 rounds to -32777, and 6500 × 10.23 = 66495.
      EXPECT_EQ(std::string(e.what()), "Input output function 3 (Fx_3): .Y0 gives the memory word " +
                                           std::string(y < 0 ? "-32777" : "66495") +
                                           ", which lies outside -32768 to 65535");
    }
  }
  // 6406.1 × 10.23 = 65534.4, which still fits and is stored as 65534.
  f.ypoint[0] = 6406.1f;
  EXPECT_EQ(Words(f.Mem())[16], 65534);
}

TEST(IOFxRecord, Declarations) {
  auto f = Bound<clsQMXIOFx>(ProjectType::Qmx710, OwnerKind::Master);
  int32_t h = 112;
  // An unnamed function declares nothing, yet h still advances by 2.
  EXPECT_EQ(f.Hdr(h), "");
  EXPECT_EQ(h, 114);
  f.MyName = "  Fx_1 ";
  h = 112;
  EXPECT_EQ(f.Hdr(h), test::ReadFixture("fx1_decl.hdr"));
  EXPECT_EQ(h, 114);
  // The declared addresses follow Index, not h: with Index 7 they run from @0331 for X0 to @0340
  // for Y7.
  f.Index = 7;
  std::string last = f.Hdr(h);
  EXPECT_NE(last.find("Unsigned Int Fx_1.X0 @0331\r\n"), std::string::npos);
  EXPECT_NE(last.find("Unsigned Int Fx_1.Y7 @0340\r\n"), std::string::npos);
  // Bound to an owner of neither kind: nothing declared, the words still
  // counted.
  f.Owner = static_cast<OwnerKind>(0);
  h = 0;
  EXPECT_EQ(f.Hdr(h), "");
  EXPECT_EQ(h, 2);
}

TEST(IOFxRecord, LoadingCutsTheInnerPoints) {
  clsQMXIOFx f;
  f.Data_Load(Parsed("        .X3    = 33.37"));
  f.Data_Load(Parsed("        .X0    = 12.34"));
  f.Data_Load(Parsed("        .X7    = 99.99"));
  f.Data_Load(Parsed("        .Y5    = 33.3"));
  f.Data_Load(Parsed("        .X2    = 0.7"));
  f.Data_Load(Parsed("        .Y1    = -0.75"));
  // Loading changes inner points: 33.37 becomes 33.3 and -0.75 becomes -0.8, while 33.3 and 0.7
  // stay as they are. The end points X0 and X7 keep all their digits.
  EXPECT_FLOAT_EQ(f.xpoint[3], 33.3f);
  EXPECT_FLOAT_EQ(f.xpoint[0], 12.34f);
  EXPECT_FLOAT_EQ(f.xpoint[7], 99.99f);
  EXPECT_EQ(f.ypoint[5], 33.3f);
  EXPECT_EQ(f.xpoint[2], 0.7f);
  EXPECT_FLOAT_EQ(f.ypoint[1], -0.8f);
  // A value that does not convert throws, and Y2 keeps its default of 30.
  EXPECT_THROW(f.Data_Load(Parsed("        .Y2    = x")), std::exception);
  EXPECT_FLOAT_EQ(f.ypoint[2], 30);
}

TEST(IOFxRecord, SavedBlockLoadsBackAndTemplateBlockKeepsTheEnds) {
  clsQMXIOFx f;
  f.MyName = "Curve";
  f.Index = 5;
  float xs[8] = {0, 10.5f, 20.1f, 33.3f, 50, 66.6f, 90.9f, 100};
  float ys[8] = {5, 7.5f, 12.2f, 40, 45.5f, 70, 99.9f, 100};
  for (int k = 0; k < 8; ++k) f.xpoint[k] = xs[k], f.ypoint[k] = ys[k];
  clsQMXIOFx r;
  LoadBlock(r, f.Data_Save());
  // The two saves are compared whole, index included, so r takes f's index before saving.
  r.Index = 5;
  EXPECT_EQ(r.Data_Save(), f.Data_Save());

  clsQMXIOFx t;
  // A block that sets only X1 leaves every other point at its default, including the ends at 0 and
  // 100.
  LoadBlock(t, "    Begin Input Output Function\r\n        .Index = 0\r\n        .Name  = Fx\r\n"
               "        .X1    = 25\r\n    End Input Output Function\r\n");
  EXPECT_FLOAT_EQ(t.xpoint[0], 0);
  EXPECT_FLOAT_EQ(t.xpoint[7], 100);
  EXPECT_FLOAT_EQ(t.xpoint[1], 25);
}

TEST(IOFxRecord, DataSheetPointList) {
  RecordingPrinter p;
  p.CurrentX = 300;
  clsQMXIOFx f;
  f.MyName = "Fx_1";
  std::string text = f.Data_Print(p);
  // Points go two to a line, each "n. (x, y)" entry padded to 15 characters and numbered from 1,
  // with a tab between the pair and an empty line at the end.
  EXPECT_EQ(text,
            "1: Fx_1\r\n"
            "1. (0, 0)      \t2. (20, 20)    \r\n"
            "3. (30, 30)    \t4. (40, 40)    \r\n"
            "5. (50, 50)    \t6. (60, 60)    \r\n"
            "7. (80, 80)    \t8. (100, 100)  \r\n"
            "\r\n");
  EXPECT_EQ(p.Texts, (std::vector<std::string>{"1: Fx_1", "1. (0, 0)      \t2. (20, 20)    ",
                                               "3. (30, 30)    \t4. (40, 40)    ",
                                               "5. (50, 50)    \t6. (60, 60)    ",
                                               "7. (80, 80)    \t8. (100, 100)  ", ""}));
  // The first recorded call prints at 0, even though CurrentX was left at 300.
  EXPECT_EQ(p.Calls[0].rfind("Print 0,", 0), 0u);

  // A decoded point is cut to 15 characters.
  f.xpoint[0] = 20.0391f;
  f.ypoint[0] = 20.0391f;
  // "1. (20.0391, 20.0391)" is cut to its first 15 characters.
  EXPECT_NE(f.Data_Print(p).find("1. (20.0391, 20\t"), std::string::npos);
}

TEST(IOFxRecord, PrintedGraphLines) {
  RecordingPrinter p;
  p.SetScaleWidth(850);
  p.SetScaleHeight(1100);
  clsQMXIOFx f;
  f.PrintDrawGraph(p, 1);
  EXPECT_EQ(p.DrawWidth, 2);
  // Scale 2, top edge 85: (x, y) lies at (2(100 + x), 2(85 + (100 - y)/2)).
  std::vector<std::string> expected = {
      "Line 200,270,240,250", "Line 240,250,260,240", "Line 260,240,280,230",
      "Line 280,230,300,220", "Line 300,220,320,210", "Line 320,210,360,190",
      "Line 360,190,400,170",
      "Line 200,270,200,170", "Line 200,170,400,170", "Line 400,170,400,270",
      "Line 400,270,200,270",
      "Line 240,270,240,275", "Line 280,270,280,275", "Line 320,270,320,275",
      "Line 360,270,360,275",
      "Line 200,250,190,250", "Line 200,230,190,230", "Line 200,210,190,210",
      "Line 200,190,190,190"};
  // The drawing is seven segments joining the eight default points, then the four box edges, four
  // ticks below the X axis at 20, 40, 60 and 80, and four ticks left of the Y axis. For example,
  // the point (20, 20) lands at (240, 250).
  EXPECT_EQ(p.Calls, expected);
}
