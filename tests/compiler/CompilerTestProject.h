// A small project description for the compiler tests, read from a fixture
// (.src): the header lines of module windows, the Always code and logic
// sequences with their bubbles, and a driver that fills the source streams
// the way the Always and logic windows do, runs the allocator and compiles.
//
// Fixture format, one directive per line starting with "@@":
//   @@HEADER                 lines that follow are module header lines
//   @@ALWAYS                 lines that follow are the Always code
//   @@SEQUENCE n Name        a logic sequence with index n and name Name
//   @@BUBBLE k               a bubble with key "Key" & k in that sequence
//   @@ENTRY / @@REPEAT       lines that follow are its entry / repeat code
//   @@TRANSITION k           the next line is the condition of a transition
//                            from the bubble to bubble k
#pragma once

#include <string>
#include <vector>

#include "compiler/SourceStreams.h"
#include "compiler/StatementCompiler.h"

namespace qmx::test {

struct TestTransition {
  int To = 0;
  std::string Condition;
};

struct TestBubble {
  int Key = 0;
  std::string Entry;
  std::string Repeat;
  std::vector<TestTransition> Transitions;
};

struct TestSequence {
  int Index = 0;
  std::string Name;
  std::vector<TestBubble> Bubbles;
};

struct TestProject {
  std::string Header;
  std::string Always;
  std::vector<TestSequence> Sequences;

  static TestProject Parse(const std::string& text);
  static TestProject Load(const std::string& path);

  // Fills the source streams as the windows do in a make (the Always window
  // first, then each sequence).
  void FillStreams(SourceStreams& st, const std::string& includeFolder) const;
  // Header after the allocator ran on the streams.
  std::string AllocatedHeader(const SourceStreams& st) const;
};

// The outcome of compiling a project.
struct CompileRun {
  int Result = 0;
  std::string Source;
  std::string Assembly;
  std::vector<std::string> ErrorTexts;  // progress window texts, in order
  std::vector<std::string> Notes;       // note label captions, in order
};

// Fills the streams, allocates, builds the source text and compiles it with
// windows (may be nullptr) as the error display's targets.
CompileRun CompileProject(const TestProject& project, CompileErrorWindows* windows = nullptr,
                          const std::string& includeFolder = "");

std::string ReadFixture(const std::string& relativePath);

}  // namespace qmx::test
