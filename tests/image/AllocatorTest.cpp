/*
 * Drives Allocate_Memory and Build_EEMEM_Block on small images and text streams, then checks the
 * words placed, the header lines written and the refusals. The golden cases compare whole images,
 * headers and declaration streams against fixture files read through readText and readWords. The
 * other cases build images directly with MemImage::Start and check chosen words, bytes or header
 * lines. Allocate_Memory writes into the image, header and declaration streams, so allocate keeps
 * all three in an Allocation and each test reads them back from there. A refusal leaves result.Ok
 * false with its Message; when a module block was already refused, the image and header are also
 * left untouched.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ImageWords.h"
#include "FakePlatform.h"
#include "image/Allocator.h"
#include "image/EEMEMBlock.h"
#include "image/MemImage.h"
#include "image/ModuleBlock.h"

using namespace qmx;

namespace {

// QMX_FIXTURES_DIR comes from the build, and every fixture name below is joined to this folder.
const std::string kDir = std::string(QMX_FIXTURES_DIR) + "/compiler/mem/";

// A fixture file as the streams hold text: every line ends with CR LF.
std::string readText(const std::string& name) {
  // Opened in binary so the stream does not alter line ends before they are normalised below.
  std::ifstream in(kDir + name, std::ios::binary);
  // EXPECT rather than ASSERT, because gtest's ASSERT needs a void function; a missing file gives
  // an empty string, and the comparison that uses it then fails.
  EXPECT_TRUE(in.good()) << name;
  std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string out;
  for (char c : raw) {
    // Each CR is dropped and each LF becomes CR LF, so a fixture saved with either line end gives
    // the same text.
    if (c == '\r') continue;
    if (c == '\n') out += "\r\n";
    else out += c;
  }
  return out;
}

// A ".words" fixture: hex words from word 0, "#" starts a comment.
std::vector<int32_t> readWords(const std::string& name) {
  std::istringstream lines(readText(name));
  std::vector<int32_t> words;
  std::string line;
  while (std::getline(lines, line)) {
    // find returns npos on a line without '#', and substr then keeps the whole line. The CR left
    // by getline counts as whitespace, so >> skips it.
    line = line.substr(0, line.find('#'));
    std::istringstream tokens(line);
    std::string t;
    while (tokens >> t) words.push_back(static_cast<int32_t>(std::stoul(t, nullptr, 16)));
  }
  return words;
}

// The image as the make hands it to the allocator: the fixed words and a
// master front block of two words of its own, so allocation starts at 7.
MemImage masterImage() {
  // Words 0 to 3 are the fixed words, with 544 in word 0. Begin_Front_Block points word 1 at word
  // 4 and puts its link word there, so the two words below land at 5 and 6.
  MemImage m = MemImage::Start(544);
  Begin_Front_Block(m);
  m.AppendWord(0x1234);
  m.AppendWord(0x5678);
  return m;
}

// Keeps the image and both text streams together, because Allocate_Memory writes into all three
// and the test reads them back afterwards.
struct Allocation {
  MemImage mem;
  std::string hdr;
  std::string decl;
  MemResult result;
};

Allocation allocate(MemImage mem, const std::string& decl, const std::string& eemem = "",
                    const LogicGroupsInfo& logic = {}, const std::string& hdr = "",
                    ProjectType type = ProjectType::Qmx710) {
  // result starts empty and is set by the call; mem is taken by value and moved in, so the
  // caller's image is not changed.
  Allocation a{std::move(mem), hdr, decl, {}};
  a.result = Allocate_Memory(a.mem, a.hdr, a.decl, eemem, logic, type);
  return a;
}

}  // namespace

// ---- golden cases: streams in, image and header lines out ----------------

TEST(AllocatorGolden, ProjectWithoutLogicCode) {
  // The header already holds one line, and the allocator's lines must follow it rather than
  // replace it.
  const Allocation a = allocate(masterImage(), readText("builtins.decl"), readText("builtins.eemem"),
                                {}, "Unsigned Int DIGBITS @0005\r\n");
  ASSERT_TRUE(a.result.Ok) << a.result.Message;
  EXPECT_EQ(test::AllWords(a.mem), readWords("builtins.words"));
  EXPECT_EQ(a.hdr, "Unsigned Int DIGBITS @0005\r\n" + readText("builtins.hdr"));
  EXPECT_EQ(a.decl, Get_Builtin_Decls());  // the stream now holds the built-ins
}

TEST(AllocatorGolden, DeclarationsEEMEMAndLogicTable) {
  LogicGroupsInfo logic;
  logic.Sequences = {{0, 1}, {2, 2}, {0, 3}};
  // Nine groups, of which only group 1 holds an entry.
  logic.Groups.resize(9);
  logic.Groups[1] = {2};
  const std::string decl = readText("declarations.decl");
  const Allocation a = allocate(masterImage(), decl, readText("declarations.eemem"), logic);
  ASSERT_TRUE(a.result.Ok) << a.result.Message;
  EXPECT_EQ(test::AllWords(a.mem), readWords("declarations.words"));
  EXPECT_EQ(a.hdr, readText("declarations.hdr"));
  // The built-in declarations are appended after the stream's own lines.
  EXPECT_EQ(a.decl, decl + Get_Builtin_Decls());
}

TEST(AllocatorGolden, BuiltinDeclarationText) {
  const std::string d = Get_Builtin_Decls();
  // 88 is the exact length of the first four lines: 21 + 22 + 22 + 23 characters, each with its CR
  // LF.
  EXPECT_EQ(d.substr(0, 88),
            "Dim LEFTBIT as Uint\r\nDim RIGHTBIT as Uint\r\nDim MATHTEMP as Uint\r\nDim MATHTEMP2 as Uint\r\n");
  EXPECT_NE(d.find("#BIT IFTEST MathTemp2.1\r\n#BIT BREG0 MathTemp2.2\r\n"), std::string::npos);
  EXPECT_NE(d.find("#BIT BREG9 MathTemp2.11\r\nDim MATHTEMP3 as Uint\r\n#BIT False MathTemp3.1\r\n"
                   "#BIT True MathTemp3.0\r\n#BIT Off MathTemp3.1\r\n#BIT On MathTemp3.0\r\n"
                   "Dim INIT as Uint\r\nDim WREG0 as Uint\r\n"),
            std::string::npos);
  // 19 is the length of the final line, so the text must end with WREG9.
  EXPECT_EQ(d.substr(d.size() - 19), "Dim WREG9 as Uint\r\n");
}

// ---- strings, constants and placeholders -----------------------------------

TEST(AllocatorStrings, DimStringReachedAtWord300) {
  // There is no front block here. The 4 fixed words plus 296 zero words make the image 300 words
  // long, so the string is placed at word 300.
  MemImage m = MemImage::Start(544);
  m.AppendBytes(std::string(2 * 296, '\0'));
  const Allocation a = allocate(std::move(m), "DIM Msg AS STRING \"Hi\"\r\n");
  ASSERT_TRUE(a.result.Ok);
  // The header is cut at the first #BIT line, so only the string and the first four built-ins are
  // compared. "Hi" plus its NUL is 3 bytes, padded to 4, which is two words, so LEFTBIT follows at
  // 302 = 0x12E.
  EXPECT_EQ(a.hdr.substr(0, a.hdr.find("#BIT")),
            "#DEFINE Msg  300 ' \"Hi\"\r\n"
            "Unsigned Int LEFTBIT @012E\r\n"  // next allocation at 302
            "Unsigned Int RIGHTBIT @012F\r\nUnsigned Int MATHTEMP @0130\r\nUnsigned Int MATHTEMP2 @0131\r\n");
  // Word 300 starts at byte 600.
  EXPECT_EQ(a.mem.Bytes().substr(600, 4), std::string("Hi\0\0", 4));
}

TEST(AllocatorStrings, TextsTakeWholeWords) {
  struct Case {
    std::string line;
    std::string header;
    std::string bytes;
  };
  // Each text is stored at word 7 (byte 14) with a NUL after it and padded to a whole word. "abc"
  // takes 4 bytes, "" takes 2, and "it's" takes 5 rounded up to 6. Only the first quoted text of Q
  // is kept.
  const Case cases[] = {
      {"STRING T = \"abc\"", "#DEFINE T  7", std::string("abc\0", 4)},
      {"STRING E = \"\"", "#DEFINE E  7", std::string("\0\0", 2)},
      {"String Two = \"a b\"", "#DEFINE Two  7", std::string("a b\0", 4)},
      {"STRING Q = \"x\" \"y\"", "#DEFINE Q  7", std::string("x\0", 2)},
      {"Dim W as string \"it's\"", "#DEFINE W  7 ' \"it's\"", std::string("it's\0\0", 6)},
      // Without a pair of double quotes there is no text: an empty string is
      // stored and the compiler reports the line.
      {"STRING N = abc", "#DEFINE N  7", std::string("\0\0", 2)},
      {"DIM M AS STRING \"open", "#DEFINE M  7 ' \"open", std::string("\0\0", 2)},
  };
  for (const Case& c : cases) {
    const Allocation a = allocate(masterImage(), c.line + "\r\n");
    ASSERT_TRUE(a.result.Ok) << c.line;
    // Only the DIM form repeats the quoted text after the address as a comment; the STRING form
    // does not.
    EXPECT_EQ(a.hdr.substr(0, a.hdr.find("\r\n")), c.header) << c.line;
    EXPECT_EQ(a.mem.Bytes().substr(14, c.bytes.size()), c.bytes) << c.line;
    // The next word is 7 plus the string's words: 6 bytes give 7 + 3 = 000A, 4 bytes give 0009,
    // and 2 bytes give 0008. The 26 characters reach through the four hex digits.
    EXPECT_EQ(a.hdr.substr(a.hdr.find("\r\n") + 2, 26),
              "Unsigned Int LEFTBIT @" + std::string(c.bytes.size() == 6 ? "000A" : c.bytes.size() == 4 ? "0009" : "0008"))
        << c.line;
  }
}

TEST(AllocatorConstants, AllWaysOfWritingAConstant) {
  // Spaces around '=' are optional, a doubled '=' is skipped, and only the first token after it is
  // kept. The form with no spaces at all leaves a trailing space in the header.
  const std::pair<std::string, std::string> cases[] = {
      {"CONST LIMIT = 5", "#Define LIMIT 5"},   {"CONST LIMIT =5", "#Define LIMIT 5"},
      {"CONST LIMIT= 5", "#Define LIMIT 5"},    {"const LIMIT=5", "#Define LIMIT 5 "},
      {"CONST LIMIT= =5", "#Define LIMIT 5"},   {"CONST X = 1 + 2", "#Define X 1"},
      {"Const  Big   =   $FF", "#Define Big $FF"},
  };
  for (const auto& [line, header] : cases) {
    const Allocation a = allocate(masterImage(), line + "\r\n");
    EXPECT_EQ(a.hdr.substr(0, a.hdr.find("\r\n")), header) << line;
    // A constant yields only a header line, so the image ends at the same word whichever way the
    // constant is written.
    EXPECT_EQ(a.mem.NextWord(), masterImage().NextWord() + 16 + 5 + 4) << line;  // nothing placed
  }
}

TEST(AllocatorDeclarations, UnnamedDimGetsAPlaceholderName) {
  // The count of unnamed declarations persists across calls, so the expected names are built from
  // its value before this run.
  const int32_t before = Unnamed_Declaration_Count();
  char first[5], second[5];
  // A placeholder name is the count in four upper-case hex digits followed by VErr; a buffer of 5
  // holds the four digits and the NUL.
  std::snprintf(first, sizeof first, "%04X", static_cast<unsigned>(before));
  std::snprintf(second, sizeof second, "%04X", static_cast<unsigned>(before + 1));
  // A bare DIM and a DIM followed only by spaces each get a fresh name and a word, at 7 and 8.
  const Allocation a = allocate(masterImage(), "DIM\r\nDim   \r\n");
  const std::string expected = "Unsigned Int " + std::string(first) + "VErr @0007\r\nUnsigned Int " +
                               std::string(second) + "VErr @0008\r\n";
  EXPECT_EQ(a.hdr.substr(0, expected.size()), expected);
  EXPECT_EQ(Unnamed_Declaration_Count(), before + 2);
}

TEST(AllocatorDeclarations, Mathtemp3StartsAtOneOnlyByItsExactName) {
  // Only the exact upper-case MATHTEMP3 starts at 1; the lower-case one at word 7 stays 0.
  const Allocation a = allocate(masterImage(), "DIM mathtemp3 AS UINT\r\nDIM MATHTEMP3 AS WORD\r\n");
  EXPECT_EQ(a.mem.Read_Mem_Word(7), 0);
  EXPECT_EQ(a.mem.Read_Mem_Word(8), 1);
}

TEST(AllocatorDeclarations, AStreamWithoutAFinalLineEndKeepsItsLastLine) {
  // The final line has no CR LF and is still allocated, at word 7.
  const Allocation a = allocate(masterImage(), "DIM Last AS UINT");
  const std::string expected = "Unsigned Int Last @0007\r\nUnsigned Int LEFTBIT @0008\r\n";
  EXPECT_EQ(a.hdr.substr(0, expected.size()), expected);
}

// ---- the EEMEM block in the other project types ------------------------------

TEST(AllocatorEEMEM, NamesPaddedTo32CharactersOutsideType710) {
  // Both types give the same layout, so one loop checks them both.
  for (ProjectType type : {ProjectType::Qmx10, ProjectType::Qmx707}) {
    MemImage m = masterImage();
    std::string hdr;
    // The leading and doubled spaces in the second line do not change the name BC.
    ASSERT_TRUE(Build_EEMEM_Block(m, hdr, "DIM A AS EEMEM\r\n  DIM  BC AS EEMEM\r\n", type));
    EXPECT_EQ(m.Read_Mem_Word(4), 7);  // linked from the front block
    std::vector<int32_t> w = test::AllWords(m);
    // Words 7 to 12 hold the block's numbers, with 2, one per variable, at word 10. The header
    // places EECommand at word 9 and the variables at 11 and 12.
    EXPECT_EQ(std::vector<int32_t>(w.begin() + 7, w.begin() + 13), (std::vector<int32_t>{0, 1, 0, 2, 0, 0}));
    // Byte 26 is word 13. Each name is padded with spaces to 32 characters, and two NULs close the
    // block.
    EXPECT_EQ(m.Bytes().substr(26), "A" + std::string(31, ' ') + "BC" + std::string(30, ' ') + std::string(2, '\0'));
    EXPECT_EQ(hdr,
              "Unsigned Int EECommand @0009\r\n#Define EEWrite 85\r\n#Define EERead 170\r\n"
              "Unsigned Int A @000B\r\nUnsigned Int BC @000C\r\n");
  }
}

TEST(AllocatorEEMEM, NamePaddingInType710) {
  MemImage m = masterImage();
  std::string hdr;
  ASSERT_TRUE(Build_EEMEM_Block(m, hdr, "DIM AB AS EEMEM\r\n", ProjectType::Qmx710));
  // 0, 1, 0, N = 1, one word, one more word, then "AB" NUL (odd) and one NUL.
  EXPECT_EQ(m.Bytes().substr(14), std::string("\0\0\1\0\0\0\1\0\0\0\0\0AB\0\0", 16));
}

// ---- refusals ------------------------------------------------------------------

TEST(AllocatorMessages, AnImagePastWord65535IsRefusedWithItsReason) {
  struct Case {
    int32_t startWords;  // image length in words before the allocator runs
    std::string decl;
    std::string eemem;
    std::string message;
  };
  const std::string tail = ", past word 65535, the last one a 16-bit address reaches.";
  // Each case sizes the image so that the named item would land on word 65536. With no
  // declarations, the built-ins from LEFTBIT to INIT fill words 65530 to 65535, so WREG0 would
  // take 65536.
  const Case cases[] = {
      {65530, "", "", "The memory image is too large: variable WREG0 would start at word 65536" + tail},
      {65535, "DIM T AS TIMER\r\n", "", "The memory image is too large: timer T would start at word 65536" + tail},
      {65536, "STRING S = \"x\"\r\n", "", "The memory image is too large: string S would start at word 65536" + tail},
      {65520, "", "", "The memory image is too large: the EEMEM block would start at word 65536" + tail},
      {65515, "", "DIM A AS EEMEM\r\nDIM B AS EEMEM\r\n",
       "The memory image is too large: the EEMEM block's last variable would start at word 65536" + tail},
      {65515, "", "", "The memory image is too large: the logic table would start at word 65536" + tail},
      {65514, "", "", "The memory image is too large: it holds 65539 words" + tail},
  };
  for (const Case& c : cases) {
    MemImage m = MemImage::Start(544);
    // Start gives 4 words, so startWords - 4 zero words make the image exactly startWords long;
    // there is no front block.
    m.AppendBytes(std::string(2 * (c.startWords - 4), '\0'));
    const Allocation a = allocate(std::move(m), c.decl, c.eemem);
    EXPECT_FALSE(a.result.Ok) << c.message;
    // The message names the first item that does not fit.
    EXPECT_EQ(a.result.Message, c.message);
  }
}

TEST(AllocatorMessages, ARefusedModuleBlockStopsTheAllocation) {
  MemImage m = MemImage::Start(544);
  m.AppendBytes(std::string(2 * 65532, '\0'));
  // The image is already 65536 words long, so the module block is refused and the image records
  // that failure.
  ASSERT_EQ(Begin_Module_Block(m, 60, 1), -1);
  const std::string before = m.Bytes();
  // The allocator finds the recorded failure, reports its message and writes nothing to the image
  // or the header.
  const Allocation a = allocate(std::move(m), "DIM X AS UINT\r\n");
  EXPECT_FALSE(a.result.Ok);
  EXPECT_EQ(a.result.Message,
            "The memory image is too large: a module block would start at word 65536, past word 65535, the "
            "last one a 16-bit address reaches.");
  EXPECT_EQ(a.mem.Bytes(), before);
  EXPECT_EQ(a.hdr, "");
}

TEST(AllocatorMessages, ABrokenTimerListIsReported) {
  MemImage m = masterImage();
  m.Write_Mem_Word(5, 2);  // word 2 already points into the master's block
  m.Write_Mem_Word(5, 5);  // which points to itself
  // Placing a timer walks the timer list; a word that points to itself is reported instead of
  // being followed.
  const Allocation a = allocate(std::move(m), "DIM T AS TIMER\r\n");
  EXPECT_FALSE(a.result.Ok);
  EXPECT_EQ(a.result.Message, "The memory image is damaged: the timer list is broken at word 5.");
}
