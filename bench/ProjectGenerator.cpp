/*
 * Builds benchmark project files as CR LF text from the built-in new project. GenerateProject
 * writes a header line, the master section cut from the template, an Always section and logic
 * sequences until enough lines are written, all through a Writer that collects text and counts
 * code lines. The other generators splice text into the template in one of three ways: they
 * replace its Always code, insert sections before "Begin Always", or append after its end. A
 * Writer's scale and dot are read on each Code, Logic or See call, so they must be set before the
 * first one.
 */
#include "ProjectGenerator.h"

#include <algorithm>

#include "workspace/frmProject.h"

namespace qmx::bench {

namespace {

// Every offset of 2 below that steps past a line break is this string's length.
const std::string kCrLf = "\r\n";

// The master's section of the built-in new project.
std::string MasterSection() {
  // Cuts from "Begin QMX-710" to the end of the first "End QMX-710" after it: the 11 is that
  // closing text's length, and the line break is added after it.
  const std::string& t = frmProject::NewProjectTemplate();
  const std::size_t begin = t.find("Begin QMX-710");
  const std::size_t end = t.find("End QMX-710", begin);
  return t.substr(begin, end + 11 - begin) + kCrLf;
}

// Collects CR LF text and counts code lines: codeLines counts every code line, padding included,
// while structureLines counts only the unpadded ones that GenerateProject's loop measures against
// its target.
class Writer {
 public:
  void Line(const std::string& s) {
    text += s;
    text += kCrLf;
  }
  void Code(const std::string& s) { Logic("         .Line   = ", s); }
  // One line of code behind prefix, then the padding lines of a scaled
  // project: comments and CONST declarations of names of their own.
  void Logic(const std::string& prefix, const std::string& s) {
    Line(prefix + s);
    ++codeLines;
    ++structureLines;
    for (int i = 1; i < scale; ++i) {
      const std::string k = std::to_string(++padding);
      Line(prefix + (i % 2 ? "' padding line " + k : "Const Pad" + k + " = " + std::to_string(padding % 1000)));
      ++codeLines;
    }
  }
  // A comment's reference to another word's field, the n-th of its kind
  // (" see Ana_1.K7"), where the project asks for dotted words.
  std::string See(const std::string& word, const std::string& field, int n) const {
    // Empty while dot is 0, so the comments carry no dotted word then; with dot '.', See("Ana_1",
    // "K", 7) gives " see Ana_1.K7".
    return dot == 0 ? std::string() : " see " + word + dot + field + std::to_string(n);
  }
  std::string text;
  char dot = 0;
  int codeLines = 0;
  int structureLines = 0;  // code lines without the padding
  int scale = 1;
  int padding = 0;
};

// One bubble's code, budget lines in all. The controller's program space
// holds 128 KB, so a project of many thousand lines is mostly declarations
// and comments around its statements; each bubble has a word of its own,
// six statements, an IF block, forty declared words and comments.
void BubbleCode(Writer& w, int seq, int bubble, int budget) {
  // The bubble's own word, such as "S3B2" for sequence 3, bubble 2.
  const std::string v = "S" + std::to_string(seq) + "B" + std::to_string(bubble);
  w.Line("      Begin Entry Code");
  w.Code("Dim " + v + " as Uint");
  w.Code(v + " = 0");
  w.Line("      End Entry Code");
  w.Line("      Begin Repeat Code");
  // The two entry code lines above count against the budget; left counts structural lines only,
  // since padding comes on top of each Code call.
  int left = budget - 2;
  auto code = [&](const std::string& s) {
    w.Code(s);
    --left;
  };
  code(v + " = " + v + " + 1");
  code("If (" + v + " > 100) Then");
  code(v + " = 0");
  code("End If");
  // SeqNCount is declared by the sequence's first bubble, which is written before this one.
  code("Seq" + std::to_string(seq) + "Count = " + v);
  code(v + "W0 = " + v);
  code(v + "W1 = " + v + "W0");
  // With a budget of 120, left is 118, 111 after the seven statements and 71 after the forty
  // declarations, which the comment loop then uses up: 2 + 7 + 40 + 71 = 120.
  for (int i = 0; i < 40 && left > 0; ++i) code("Dim " + v + "W" + std::to_string(i) + " as Uint");
  int c = 0;
  while (left > 0) {
    // The first reference cycles through Ana_1 to Ana_3 by c % 3.
    code("' note " + std::to_string(c) + " on bubble " + std::to_string(bubble) +
         w.See("Ana_" + std::to_string(1 + c % 3), "K", c) + w.See("Seq" + std::to_string(seq), "Key", bubble));
    ++c;
  }
  w.Line("      End Repeat Code");
}

}  // namespace

// lines receives codeLines, padding included, not the structural count.
std::string GenerateProject(const GeneratorOptions& options, int& lines) {
  // A scaled project is the smaller project's structure with padding.
  GeneratorOptions o = options;
  o.Scale = std::max(1, options.Scale);
  o.Lines = options.Lines / o.Scale;
  Writer w;
  w.scale = o.Scale;
  w.dot = o.Dot;
  w.Line("Save Format v.3.0");
  w.Line("");
  w.text += MasterSection();
  w.Line("");

  // The Always code: a tenth of the lines.
  const int alwaysLines = o.Lines / 10;
  w.Line("Begin Always");
  w.Line("   .Top  = 120");
  w.Line("   .Left = 1200");
  w.Line("   Begin Always Code");
  auto always = [&](const std::string& s) {
    w.Logic("      .Line  = ", s);
  };
  always("Dim Ticks as Uint");
  always("Dim Blink as Timer");
  // Starts at 2 because the two declarations are written. From i = 2: an increment, a comment at
  // 3, an increment at 4, the IF block at 5 (i to 8), an increment at 8, a comment at 9, the IF
  // block at 10. Each step writes as many lines as i advances, so exactly alwaysLines lines are
  // written when alwaysLines is at least 2.
  for (int i = 2; i < alwaysLines;) {
    if (i % 5 == 0 && i + 3 <= alwaysLines) {
      always("If (Ticks > 1000) Then");
      always("Ticks = 0");
      always("End If");
      i += 3;
    } else if (i % 2 == 0) {
      always("Ticks = Ticks + 1");
      ++i;
    } else {
      always("' always line " + std::to_string(i) + w.See("Dig_" + std::to_string(1 + i % 8), "Name", i));
      ++i;
    }
  }
  w.Line("   End Always Code");
  w.Line("End Always");
  w.Line("");

  const int perBubble = 120;
  int seq = 0;
  // structureLines already holds the Always lines, so sequences fill only what is left.
  while (w.structureLines < o.Lines) {
    // The last sequence takes only the bubbles the lines still ask for.
    const int wanted = (o.Lines - w.structureLines) / (perBubble + 1);
    const int bubbles = std::max(2, std::min(o.BubblesPerSequence, wanted));
    const int n = seq + 1;
    // Sequences at multiples of GroupEvery stay ungrouped: with GroupEvery 4, seq 0 gets 0, seq 1
    // gets 2, seq 2 gets 3, seq 4 gets 0 again. GroupEvery 0 leaves all at 0.
    const int group = o.GroupEvery > 0 && (seq % o.GroupEvery) != 0 ? 1 + (seq % 9) : 0;
    w.Line("Begin LogicSeq");
    w.Line("");
    w.Line("   .Name           = Seq" + std::to_string(n));
    w.Line("   .Group          = " + std::to_string(group));
    // Sequences lie in columns of 20, 480 apart.
    w.Line("   .Top            = " + std::to_string(600 + 480 * (seq % 20)));
    w.Line("   .Left           = " + std::to_string(600 + 480 * (seq / 20)));
    w.Line("   .LastBubble     = " + std::to_string(bubbles));
    w.Line("   .LastTransition = " + std::to_string(bubbles));
    w.Line("   .CurrentBubbleEnable = 0");
    w.Line("   .CurrentBubbleStringType = 0");
    w.Line("   .CurrentBubbleStringLength = 12");
    w.Line("");
    // The sequence's shared word is declared by its first bubble.
    for (int b = 0; b < bubbles; ++b) {
      w.Line("   Begin Bubble");
      w.Line("      .Key         = Key" + std::to_string(b));
      w.Line(std::string("      .Start       = ") + (b == 0 ? "True" : "False"));
      w.Line("      .Caption     = " + std::to_string(b + 1) +
             (o.DottedCaptions ? w.See("Seq" + std::to_string(n), "Key", b) : std::string()));
      w.Line("      .Top         = " + std::to_string(120 + 600 * (b % 8)));
      w.Line("      .Left        = " + std::to_string(120 + 900 * (b / 8)));
      w.Line("      .ShowDesc    = 0");
      w.Line("      Begin Description");
      w.Line("         .Line      = " + w.See("Seq" + std::to_string(n), "Key", b) + w.See("Uni_1", "Bit", b));
      w.Line("      End Description");
      // The first bubble only declares and increments the sequence's counter: two code lines, not
      // perBubble.
      if (b == 0) {
        w.Line("      Begin Entry Code");
        w.Code("Dim Seq" + std::to_string(n) + "Count as Uint");
        w.Line("      End Entry Code");
        w.Line("      Begin Repeat Code");
        w.Code("Seq" + std::to_string(n) + "Count = Seq" + std::to_string(n) + "Count + 1");
        w.Line("      End Repeat Code");
      } else {
        BubbleCode(w, n, b, perBubble);
      }
      w.Line("   End Bubble");
      w.Line("");
    }
    for (int b = 0; b < bubbles; ++b) {
      // The last bubble's transition leads back to Key0, closing the ring; the B condition for
      // bubble b is SeqNCount > 10 * (b + 1).
      const int to = (b + 1) % bubbles;
      w.Line("   Begin Transition");
      w.Line("      .Key          = Key" + std::to_string(b));
      w.Line("      .X1           = 0");
      w.Line("      .X2           = 0");
      w.Line("      .Y1           = 0");
      w.Line("      .Y2           = 0");
      w.Line("      .ShowDesc     = 0");
      w.Line("      Begin Description");
      w.Line("         .Line      = ");
      w.Line("      End Description");
      w.Line("      .ShowACond    = 0");
      w.Line("      .IsASideSet   = True");
      w.Line("      .TranACond    = ");
      w.Line("      .ASide        = Key" + std::to_string(b));
      w.Line("      .ShowBCond    = 0");
      w.Line("      .IsBSideSet   = True");
      w.Line("      .TranBCond    = Seq" + std::to_string(n) + "Count > " + std::to_string(10 * (b + 1)));
      w.Line("      .BSide        = Key" + std::to_string(to));
      w.Line("   End Transition");
      w.Line("");
      // Each transition counts as one code line in both counts, without padding.
      ++w.codeLines;
      ++w.structureLines;
    }
    w.Line("End LogicSeq");
    w.Line("");
    ++seq;
  }
  lines = w.codeLines;
  return w.text;
}

namespace {

// One instruction in both assembly languages: the controller's and PIC18's,
// alike in what they do and in the operands they name.
struct Twin {
  const char* Ours;
  const char* Peer;
};

// Eight pairs, taken in turn by the line index modulo their count.
constexpr Twin kTwins[] = {
    {"MOVI COUNTA, #5", "movlw 0x05"},         {"ADD COUNTA, COUNTB", "addwf CountA, f, a"},
    {"INC COUNTA", "incf CountA, f, a"},      {"CLR COUNTB", "clrf CountB, a"},
    {"MOV COUNTB, COUNTA", "movff CountA, CountB"}, {"BSET BITS, #3", "bsf Bits, 3, a"},
    {"SUBI COUNTA, #2", "sublw 0x02"},         {"NOP", "nop"},
};

}  // namespace

// Keeps the template through its "   Begin Always Code" line, then resumes it at the start of the
// line holding the first "End Always" after that opening (20 is the opening text's length), so the
// template's own Always lines are replaced by what is written here.
std::string GenerateAsmProject(int n, std::string& peer) {
  const std::string& t = frmProject::NewProjectTemplate();
  const std::size_t code = t.find("   Begin Always Code");
  const std::size_t end = t.find("End Always", code + 20);
  std::string project = t.substr(0, t.find(kCrLf, code) + 2);
  for (const char* d : {"Dim CountA as Uint", "Dim CountB as Uint", "Dim Bits as Uint"})
    project += std::string("      .Line  = ") + d + kCrLf;
  peer = "\tprocessor 18f67k22\r\n"
         "CountA\tequ 0x20\r\nCountB\tequ 0x21\r\nBits\tequ 0x22\r\n"
         "\torg 0\r\n";
  // Every hundredth line holds a label, and the line before the next label
  // jumps back to it: both assemblers resolve labels forwards and backwards.
  for (int i = 0; i < n; ++i) {
    std::string label;
    std::string ours;
    std::string theirs;
    if (i % 100 == 0) label = "L" + std::to_string(i / 100) + ":";
    if (i % 100 == 99) {
      ours = "JMP L" + std::to_string(i / 100);
      theirs = "goto L" + std::to_string(i / 100);
    } else {
      const Twin& twin = kTwins[i % std::size(kTwins)];
      ours = twin.Ours;
      theirs = twin.Peer;
    }
    // A label is followed by a space before the instruction on the controller's side; the peer
    // puts a tab between label and instruction, so unlabelled peer lines start with a tab.
    project += "      .Line  = #ASM    " + label + (label.empty() ? "" : " ") + ours + kCrLf;
    peer += label + "\t" + theirs + "\r\n";
  }
  peer += "\tend\r\n";
  project += "   End Always Code" + kCrLf;
  project += t.substr(t.rfind(kCrLf, end) + 2);
  return project;
}

std::string GenerateCodeLines(int n) {
  std::string code;
  // Reserves about 32 bytes a line.
  code.reserve(static_cast<std::size_t>(n) * 32);
  const char* head[] = {"Dim Ticks as Uint", "Dim Level as Uint", "Dim Greeting as String \"Pump ready\""};
  // Blocks of twenty lines: an IF block and comments, so that the program
  // of many thousand lines still fits the controller.
  for (int i = 0; i < n; ++i) {
    if (i > 0) code += kCrLf;
    const std::string number = std::to_string(i + 1);
    if (i < static_cast<int>(std::size(head))) {
      code += head[i];
    } else if (i < 20 || i - i % 20 + 20 > n) {
      // The lines after the declarations, and the last ones, too few for a
      // whole block: comments.
      code += "' line " + number;
    } else {
      // Offsets 0 to 4 hold the IF block, 6 a fixed comment, and 5 and 7 to 19 numbered comments.
      switch (i % 20) {
        case 0: code += "If (Level < 10) And (Ticks > 5) Then"; break;
        case 1: code += "    Level = Level + 2 ' rise \"slowly\""; break;
        case 2: code += "Else"; break;
        case 3: code += "    Level = 0"; break;
        case 4: code += "End If"; break;
        case 6: code += "' Level rises by two while Ticks is above five"; break;
        default: code += "' line " + number + " of the code"; break;
      }
    }
  }
  return code;
}

std::string GenerateAlwaysProject(int n) {
  const std::string& t = frmProject::NewProjectTemplate();
  const std::size_t code = t.find("   Begin Always Code");
  const std::size_t end = t.find("End Always", code + 20);
  // Same splice as GenerateAsmProject: the template's Always code is replaced by the generated
  // lines.
  std::string project = t.substr(0, t.find(kCrLf, code) + 2);
  const std::string lines = GenerateCodeLines(n);
  std::size_t from = 0;
  // The <= writes the last line, which has no line break after it, and gives n = 0 one empty
  // ".Line" entry; after the last line from is size + 2 and the loop ends.
  while (from <= lines.size()) {
    std::size_t to = lines.find(kCrLf, from);
    if (to == std::string::npos) to = lines.size();
    project += "      .Line  = " + lines.substr(from, to - from) + kCrLf;
    from = to + 2;
  }
  project += "   End Always Code" + kCrLf;
  project += t.substr(t.rfind(kCrLf, end) + 2);
  return project;
}

namespace {

// The new project with text inserted before its Always section.
std::string BeforeAlways(std::string project, const std::string& text) {
  // The line break in the searched text keeps "Begin Always Code" from matching, so the text goes
  // before the section's opening line.
  project.insert(project.find("Begin Always\r\n"), text);
  return project;
}

}  // namespace

std::string GenerateScriptProject(int n, bool gapped) {
  std::string s =
      "Begin GraphicalDisplay\r\n\r\n   .MyName  = Panel\r\n   .Node    = 64\r\n   .MyTop   = 1440\r\n"
      "   .MyLeft  = 2880\r\n   .MyBus   = 1\r\n   .DisplayType   = 1\r\n\r\n   Begin Screen\r\n"
      "      .Name      = Screen1\r\n      .Top       = 0\r\n      .Left      = 0\r\n      .Message\r\n";
  for (int i = 0; i < n; ++i) {
    const std::string k = std::to_string(i);
    s += "         .Line" + std::to_string(gapped ? 2 * (i + 1) : i + 1) + "  = 1-Text,x/1/,y/1/ see Seq" +
         std::to_string(i % 50) + ".Key" + k + " and Ana_1.K" + k + kCrLf;
  }
  for (int v = 1; v <= 24; ++v)
    s += "      .Variable" + std::to_string(v) +
         "\r\n         .Type   = 0\r\n         .X      = 1\r\n         .Y      = 1\r\n";
  s += "   End Screen\r\n\r\nEnd GraphicalDisplay\r\n\r\n";
  return BeforeAlways(frmProject::NewProjectTemplate(), s);
}

std::string GenerateSignatureProject(int n, char dot) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    const std::string k = std::to_string(i);
    s += "Begin Signature\r\n   .CompileTS  = 12/11/2026 09:30:00 see Seq" + k + dot + "Key" + k +
         "\r\n   .MemCS = 0 see Ana_1" + dot + "K" + k + "\r\n   .PgmCS = 0 see Dig_2" + dot + "Name" + k +
         "\r\nEnd Signature\r\n \r\n";
  }
  // Integer division: n = 3 gives 5 lines of Always code, n = 1 gives 1.
  return BeforeAlways(GenerateAlwaysProject(5 * n / 3), s);
}

std::string GenerateBubbleProject(int n, bool nineDigits) {
  // A place as written: whole, or with a fraction that makes 9 significant
  // digits of a place of 3 or 4 whole digits.
  const auto place = [nineDigits](int whole) {
    if (!nineDigits) return std::to_string(whole);
    std::string text = std::to_string(whole) + ".123456789";
    return text.substr(0, text.find('.') + 1 + (9 - text.find('.')));
  };
  Writer w;
  w.Line("Begin LogicSeq");
  w.Line("");
  w.Line("   .Name           = Ring");
  w.Line("   .Group          = 0");
  w.Line("   .Top            = 600");
  w.Line("   .Left           = 600");
  w.Line("   .LastBubble     = " + std::to_string(n));
  w.Line("   .LastTransition = " + std::to_string(n));
  w.Line("   .CurrentBubbleEnable = 0");
  w.Line("   .CurrentBubbleStringType = 0");
  w.Line("   .CurrentBubbleStringLength = 12");
  w.Line("");
  for (int b = 0; b < n; ++b) {
    w.Line("   Begin Bubble");
    w.Line("      .Key         = Key" + std::to_string(b));
    w.Line(std::string("      .Start       = ") + (b == 0 ? "True" : "False"));
    w.Line("      .Caption     = " + std::to_string(b + 1));
    w.Line("      .Top         = " + place(120 + 600 * (b % 8)));
    w.Line("      .Left        = " + place(120 + 900 * (b / 8)));
    w.Line("      .ShowDesc    = 0");
    w.Line("      Begin Description");
    w.Line("         .Line      = ");
    w.Line("      End Description");
    w.Line("      Begin Entry Code");
    w.Line("      End Entry Code");
    w.Line("      Begin Repeat Code");
    // This Writer keeps scale 1, so Code adds no padding.
    w.Code(b == 0 ? "Dim RingCount as Uint" : "RingCount = " + std::to_string(b));
    w.Line("      End Repeat Code");
    w.Line("   End Bubble");
    w.Line("");
  }
  for (int b = 0; b < n; ++b) {
    w.Line("   Begin Transition");
    w.Line("      .Key          = Key" + std::to_string(b));
    // Without nineDigits each end is written as 0; with it, ends follow the bubbles' grid.
    w.Line("      .X1           = " + place(nineDigits ? 120 + 600 * (b % 8) : 0));
    w.Line("      .X2           = " + place(nineDigits ? 720 + 600 * (b % 8) : 0));
    w.Line("      .Y1           = " + place(nineDigits ? 120 + 900 * (b / 8) : 0));
    w.Line("      .Y2           = " + place(nineDigits ? 1020 + 900 * (b / 8) : 0));
    w.Line("      .ShowDesc     = 0");
    w.Line("      Begin Description");
    w.Line("         .Line      = ");
    w.Line("      End Description");
    w.Line("      .ShowACond    = 0");
    w.Line("      .IsASideSet   = True");
    w.Line("      .TranACond    = ");
    w.Line("      .ASide        = Key" + std::to_string(b));
    w.Line("      .ShowBCond    = 0");
    w.Line("      .IsBSideSet   = True");
    // Bubble b moves on once RingCount exceeds b, and the last one leads back to Key0.
    w.Line("      .TranBCond    = RingCount > " + std::to_string(b));
    w.Line("      .BSide        = Key" + std::to_string((b + 1) % n));
    w.Line("   End Transition");
    w.Line("");
  }
  w.Line("End LogicSeq");
  w.Line("");
  return BeforeAlways(frmProject::NewProjectTemplate(), w.text);
}

// Sequences are appended after the template's end, not inserted before its Always section.
std::string GenerateSequencesProject(int n, bool kept) {
  Writer w;
  for (int i = 1; i <= n; ++i) {
    const std::string k = std::to_string(i);
    w.Line("Begin LogicSeq");
    w.Line("   .Name           = Seq" + k);
    w.Line("   .Group          = 0");
    w.Line("   .Top            = " + std::to_string(600 + 480 * (i % 16)));
    // Top cycles through 16 rows and Left through 16 columns, so positions repeat after 256
    // sequences.
    w.Line("   .Left           = " + std::to_string(600 + 960 * (i / 16 % 16)));
    w.Line("   .LastBubble     = 1");
    w.Line("   .LastTransition = 0");
    w.Line("   Begin Bubble");
    w.Line("      .Key         = Key0");
    w.Line("      .Start       = True");
    w.Line("      .Caption     = 1");
    w.Line("      Begin Entry Code");
    w.Line("      End Entry Code");
    w.Line("      Begin Repeat Code");
    w.Line("      End Repeat Code");
    w.Line("   End Bubble");
    w.Line("End LogicSeq");
    w.Line("");
    // Without kept no Gadget sections are written; with it, each Gadget's Size is the sequence's
    // number.
    if (!kept) continue;
    w.Line("Begin Gadget");
    w.Line("   .Size  = " + k);
    w.Line("   .Owner = Seq" + k);
    w.Line("End Gadget");
    w.Line("");
  }
  return frmProject::NewProjectTemplate() + kCrLf + w.text;
}

// depth 0 leaves the note line directly inside the QMX-99 section; otherwise it sits within depth
// nested Level blocks, closed in the same count.
std::string GenerateNestedProject(int depth, char dot) {
  Writer w;
  w.Line("Begin QMX-99");
  w.Line("   .MyTop   = 360");
  w.Line("   .MyLeft  = 4800");
  for (int i = 0; i < depth; ++i) w.Line("   Begin Level");
  w.Line(std::string("      .Note = see Seq1") + dot + "Key2");
  for (int i = 0; i < depth; ++i) w.Line("   End Level");
  w.Line("End QMX-99");
  w.Line("");
  return frmProject::NewProjectTemplate() + kCrLf + w.text;
}

}  // namespace qmx::bench
