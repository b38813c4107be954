// Writes project files of a chosen size for the benchmarks: the new
// project's master, Always code and many logic sequences of many bubbles,
// each bubble with entry and repeat code and a transition to the next.
#pragma once

#include <string>

namespace qmx::bench {

struct GeneratorOptions {
  // Lines of logic code to write (Always code and bubble code together).
  int Lines = 5000;
  // Bubbles per logic sequence.
  int BubblesPerSequence = 10;
  // Sequences per logic group (0: none grouped).
  int GroupEvery = 4;
  // Above 1, the project holds the statements of a project of Lines / Scale
  // lines, each code line followed by Scale - 1 lines of comments and CONST
  // declarations: as many lines, the same program, so that it still fits
  // the controller's program space and memory.
  int Scale = 1;
  // Where not 0, the comments and descriptions hold many different dotted
  // words ("Seq3.Key12", "Ana_1.K7", "Dig_2.Name5"), joined by this
  // character: '.' for the words a loader may take for keys, '_' for the
  // same file without them.
  char Dot = 0;
  // The bubbles' captions hold such words too: a caption is no text, so that
  // each sequence is saved once during its load to see whether a line of it
  // swallowed a key line.
  bool DottedCaptions = false;
};

// The project file text; lines is set to the number of code lines written.
std::string GenerateProject(const GeneratorOptions& options, int& lines);

// A new project whose Always code is a few declarations and then n lines of
// the controller's instructions ("#ASM" lines); peer is set to a PIC18
// assembly file of n equivalent instruction lines for a general assembler.
std::string GenerateAsmProject(int n, std::string& peer);

// n lines of logic code (CR LF between lines, none after the last) as the
// code editor colours them: declarations, IF blocks, assignments with
// trailing comments, comment lines and a quoted string now and then. The
// project it forms compiles.
std::string GenerateCodeLines(int n);

// A new project whose Always code is GenerateCodeLines(n).
std::string GenerateAlwaysProject(int n);

// The shapes a hand edit may leave, for the loader alone; each is the new
// project with one part grown to about n lines.
// - A graphic display whose one screen's script has n lines, each holding
//   dotted words ("Seq3.Key12"), keyed ".Line2", ".Line4", ... (gapped: as a
//   hand edit that dropped every other line leaves them) or ".Line1" to
//   ".Linen".
std::string GenerateScriptProject(int n, bool gapped);
// - n signature blocks of three lines, each line holding a dotted word
//   (dot '.') or the same word joined by '_', beside Always code of about
//   five lines for each three signature blocks.
std::string GenerateSignatureProject(int n, char dot);
// - One logic sequence of n bubbles in a ring, each with a line of code and
//   a transition to the next. With nineDigits, every place (a bubble's Top
//   and Left, a transition's ends) is written with 9 significant digits, as
//   a hand edit may leave it, where the tool writes at most 7.
std::string GenerateBubbleProject(int n, bool nineDigits = false);
// - n logic sequences of one bubble each, named "Seq1" to "Seqn"; with kept,
//   each followed by a section of a kind this tool does not know ("Begin
//   Gadget"), which the project keeps as read and writes back after it.
std::string GenerateSequencesProject(int n, bool kept);
// - The application simulator's section holding depth nested blocks of a
//   kind the tool does not know ("Begin Level"), with a key line at the
//   innermost that holds a dotted word (dot '.') or the same word joined by
//   '_' (a line the loader must look at once the section is read, or not).
std::string GenerateNestedProject(int depth, char dot);

}  // namespace qmx::bench
