// The project that holds every module kind (projects/all_kinds.qmx) with
// one value changed, or a few lines put in, and loaded as the tool loads a
// file: for tests that a value its field cannot hold stops the load at its
// line, and that a value the field holds loads and saves back as written.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "CrLfLines.h"
#include "FileText.h"
#include "FirstWindow.h"
#include "MakeScratch.h"
#include "base/text/TextConv.h"
#include "image/MemImage.h"
#include "project/ModuleWindow.h"
#include "workspace/ProjectLoader.h"

namespace qmx::test {

struct EditedProject {
  std::string Text;
  // The 1-based number of the line changed (or of the first line put in);
  // -1 when the section or the key was not found.
  int Line = -1;
};

inline std::string AllKindsProject() {
  return TextConv::ToCrLf(FixtureText("projects", "all_kinds.qmx"));
}

// The index of the first line of "Begin <section>" .. "End <section>" whose
// key (the trimmed text before "=") is key; -1 when there is none.
inline int KeyLineIndex(const std::vector<std::string>& lines, const std::string& section,
                        const std::string& key) {
  bool inside = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "Begin " + section) inside = true;
    else if (lines[i] == "End " + section) inside = false;
    else if (inside && TextConv::Trim(lines[i].substr(0, lines[i].find('='))) == key)
      return static_cast<int>(i);
  }
  return -1;
}

// text with the value of that line (everything after its "= ") replaced.
inline EditedProject WithEditedValue(const std::string& text, const std::string& section,
                               const std::string& key, const std::string& value) {
  std::vector<std::string> lines = CrLfLines(text);
  const int i = KeyLineIndex(lines, section, key);
  if (i < 0) return {text, -1};
  std::string& line = lines[static_cast<std::size_t>(i)];
  line = line.substr(0, line.find('=')) + "= " + value;
  return {JoinCrLf(lines), i + 1};
}

// A line of a record's block: the line of key in the block-th (0-based)
// "Begin <block>" block of a section, or in the section itself when block
// is empty; value is what the line holds after "= ".
struct BlockLine {
  const char* Section;
  const char* Block;
  int BlockNo;
  const char* Key;
  const char* Value;
};

// text with the value of that line replaced.
inline EditedProject WithBlockValue(const std::string& text, const BlockLine& at) {
  std::vector<std::string> lines = CrLfLines(text);
  const std::string block = at.Block;
  bool inSection = false, inBlock = false;
  int blocks = 0;  // the blocks of the section begun so far
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string trimmed = TextConv::Trim(lines[i]);
    if (lines[i] == std::string("Begin ") + at.Section) inSection = true;
    else if (lines[i] == std::string("End ") + at.Section) inSection = false;
    else if (!inSection) continue;
    else if (!block.empty() && trimmed == "Begin " + block) inBlock = ++blocks == at.BlockNo + 1;
    else if (!block.empty() && trimmed == "End " + block) inBlock = false;
    else if ((block.empty() || inBlock) &&
             TextConv::Trim(lines[i].substr(0, lines[i].find('='))) == at.Key) {
      lines[i] = lines[i].substr(0, lines[i].find('=')) + "= " + at.Value;
      return {JoinCrLf(lines), static_cast<int>(i) + 1};
    }
  }
  return {text, -1};
}

// text with added put in after that line.
inline EditedProject WithLinesAfter(const std::string& text, const std::string& section,
                                    const std::string& key, const std::vector<std::string>& added) {
  std::vector<std::string> lines = CrLfLines(text);
  const int i = KeyLineIndex(lines, section, key);
  if (i < 0) return {text, -1};
  lines.insert(lines.begin() + i + 1, added.begin(), added.end());
  return {JoinCrLf(lines), i + 2};
}

inline LoadResult LoadText(const std::string& text) {
  // A fresh counter a load: thousands of loads would run a shared one out.
  int16_t counter = 0;
  return ProjectLoader::Load(text, false, counter);
}

// The loader's message for a file refused at line for the reason why.
inline std::string RefusedAt(int line, const std::string& why) {
  return "The file being loaded could not be read at line " + std::to_string(line) + ": " + why +
         ".  Loading will be terminated.";
}

// The text a loaded project saves; "" when it was refused.
inline std::string SavedText(const std::string& text) {
  const LoadResult r = LoadText(text);
  EXPECT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  return r.Doc ? r.Doc->Build_Save_Text() : std::string();
}

// A value its field cannot hold, and what the refusal says the field holds.
struct RefusedValue {
  const char* section;
  const char* key;
  const char* value;
  const char* needs;
};

// Each value, put in project on its own, stops the load at its line with
// the refusal that names its key, what the field needs and the value. Call
// it in ASSERT_NO_FATAL_FAILURE: a key not found ends the test.
inline void ExpectEachRefusedAtItsLine(const std::string& project,
                                       const std::vector<RefusedValue>& cases) {
  for (const RefusedValue& c : cases) {
    const EditedProject edited = WithEditedValue(project, c.section, c.key, c.value);
    ASSERT_GT(edited.Line, 0) << c.section << " " << c.key;
    const LoadResult r = LoadText(edited.Text);
    EXPECT_EQ(r.Status, LoadStatus::Failed) << c.section << " " << c.key << " = " << c.value;
    EXPECT_EQ(r.Message, RefusedAt(edited.Line, std::string("\"") + c.key + "\" needs " + c.needs +
                                                     ", not \"" + c.value + "\""))
        << c.section;
  }
}

// A screen block put in after that line of section, whose word key holds
// 70000, stops the load at the word's line. Call it in
// ASSERT_NO_FATAL_FAILURE.
inline void ExpectScreenWordRefused(const std::string& project, const std::string& section,
                                    const std::string& after, const std::string& key) {
  const EditedProject screen = WithLinesAfter(
      project, section, after,
      {"   Begin Screen", "      .Name      = Extra", "         " + key + "      = 70000", "   End Screen"});
  ASSERT_GT(screen.Line, 0);
  const LoadResult r = LoadText(screen.Text);
  EXPECT_EQ(r.Status, LoadStatus::Failed);
  EXPECT_EQ(r.Message,
            RefusedAt(screen.Line + 2, "\"" + key + "\" needs a whole number from -32768 to 32767, not \"70000\""));
}

// A value its field holds.
struct HeldValue {
  const char* section;
  const char* key;
  const char* value;
};

// Each value, put in project on its own, loads and is saved as written, and
// that save loads and saves to the same text. Call it in
// ASSERT_NO_FATAL_FAILURE: a key not found ends the test.
inline void ExpectEachSavedBackAsWritten(const std::string& project,
                                         const std::vector<HeldValue>& cases) {
  for (const HeldValue& c : cases) {
    const EditedProject edited = WithEditedValue(project, c.section, c.key, c.value);
    ASSERT_GT(edited.Line, 0) << c.section << " " << c.key;
    const std::string saved = SavedText(edited.Text);
    const std::vector<std::string> lines = CrLfLines(saved);
    const int at = KeyLineIndex(lines, c.section, c.key);
    ASSERT_GE(at, 0) << c.section << " " << c.key;
    const std::string& line = lines[static_cast<std::size_t>(at)];
    EXPECT_EQ(line.substr(line.find('=') + 2), c.value) << c.section << " " << c.key;
    EXPECT_EQ(SavedText(saved), saved) << c.section << " " << c.key;
  }
}

// The first count words of the block a window makes on an image that holds
// words 0 to 3 only (so its block begins at word 4).
inline std::vector<int32_t> BlockWords(ModuleWindow& w, int count) {
  MakeScratch make;
  for (int k = 0; k < 4; ++k) make.Mem.AppendWord(0);
  w.CompileData(make.Ctx);
  std::vector<int32_t> words;
  for (int k = 0; k < count; ++k) words.push_back(make.Mem.Read_Mem_Word(4 + k));
  return words;
}

}  // namespace qmx::test
