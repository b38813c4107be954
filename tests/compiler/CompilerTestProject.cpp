/*
 * Turns a fixture text into a TestProject and runs one compile the way a make does. Parse splits
 * the @@ directives into header text, Always code and the sequences with their bubbles and
 * transitions. FillStreams writes the Always block and then each sequence's bubbles into a
 * SourceStreams. AllocatedHeader runs the allocator over those streams. CompileProject joins the
 * allocated header and the code stream into one source text, compiles it, and records the result,
 * the assembly, the error texts and the notes. FillStreams must run before AllocatedHeader,
 * because the allocator reads the declaration and EEMEM streams that FillStreams fills.
 */
#include "CompilerTestProject.h"

#include <fstream>
#include <sstream>

#include "image/Allocator.h"
#include "compiler/SourceStreams.h"
#include "base/text/TextConv.h"
#include "base/text/clsStack.h"
#include "base/text/mDupeNameCheck.h"

namespace qmx::test {

std::string ReadFixture(const std::string& relativePath) {
  // Binary mode keeps CR LF bytes as they are stored, so golden comparisons are byte for byte.
  std::ifstream in(std::string(QMX_FIXTURES_DIR) + "/" + relativePath, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TestProject TestProject::Parse(const std::string& text) {
  TestProject p;
  std::string* target = nullptr;
  bool conditionNext = false;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // A CR left by a CR LF fixture would otherwise end up in directive words and conditions; each
    // kept line gets CR LF back when it is appended below.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The line right after @@TRANSITION is taken whole as its condition, even if it starts with
    // @@.
    if (conditionNext) {
      p.Sequences.back().Bubbles.back().Transitions.back().Condition = line;
      conditionNext = false;
      continue;
    }
    // Only the first word after @@ picks the directive; an unknown one is skipped and leaves the
    // current target as it was.
    if (line.rfind("@@", 0) == 0) {
      std::istringstream words(line.substr(2));
      std::string d;
      words >> d;
      if (d == "HEADER") {
        target = &p.Header;
      } else if (d == "ALWAYS") {
        target = &p.Always;
      } else if (d == "SEQUENCE") {
        // SEQUENCE, BUBBLE and TRANSITION clear the target, so lines between them and the next
        // ENTRY or REPEAT are dropped.
        TestSequence s;
        words >> s.Index >> s.Name;
        p.Sequences.push_back(s);
        target = nullptr;
      } else if (d == "BUBBLE") {
        // BUBBLE, ENTRY, REPEAT and TRANSITION act on the last sequence or bubble, so each must
        // follow one.
        TestBubble b;
        words >> b.Key;
        p.Sequences.back().Bubbles.push_back(b);
        target = nullptr;
      } else if (d == "ENTRY") {
        target = &p.Sequences.back().Bubbles.back().Entry;
      } else if (d == "REPEAT") {
        target = &p.Sequences.back().Bubbles.back().Repeat;
      } else if (d == "TRANSITION") {
        TestTransition t;
        words >> t.To;
        p.Sequences.back().Bubbles.back().Transitions.push_back(t);
        conditionNext = true;
        target = nullptr;
      }
      continue;
    }
    // Lines before the first directive, or while no target is set, are dropped; a repeated @@ENTRY
    // for one bubble appends to the same code.
    if (target != nullptr) *target += line + "\r\n";
  }
  return p;
}

TestProject TestProject::Load(const std::string& path) { return Parse(ReadFixture(path)); }

void TestProject::FillStreams(SourceStreams& st, const std::string& includeFolder) const {
  // Clearing the streams first lets one SourceStreams be filled again for a new make.
  st.Init_Code_Streams();
  st.IncludeFolder = includeFolder;
  // The Always window.
  st.CodeStream.AddLine("Begin AlwaysCode");
  st.CodeStream.AddLine("'?BUBBLE ALWAYS");
  // Names are collected before the code is added, so a PRIVATE declared further down still
  // prefixes the lines above it.
  clsStack names;
  st.Collect_Private_Names(Always, names);
  // Entry code 0 gives the four-blank indent of repeat code; -1, used for entry code below, gives
  // eight blanks.
  st.Add_Code_To_Streams(Always, 0, names, "ALWAYS_CODE_VAR_");
  st.CodeStream.AddLine("End");
  st.CodeStream.AddLine("");
  // The logic windows.
  for (const TestSequence& s : Sequences) {
    const std::string seq = "Seq" + std::to_string(s.Index);
    // There is one _Init flag per sequence, shared by all its bubbles.
    st.DeclarationStream.AddLine("Dim " + seq + "_Init as Uint");
    // Private names come from every bubble's entry and repeat code before any bubble is written,
    // so a name declared in one bubble is prefixed in all of them; transition conditions add no
    // names.
    clsStack privateNames;
    for (const TestBubble& b : s.Bubbles) {
      st.Collect_Private_Names(b.Entry, privateNames);
      st.Collect_Private_Names(b.Repeat, privateNames);
    }
    const std::string prefix = s.Name + ".";
    for (const TestBubble& b : s.Bubbles) {
      // For example, index 2 and key 3 give the label Seq2_Key3, and a transition with To 5 writes
      // Transition (Seq2_Key5).
      const std::string label = seq + "_Key" + std::to_string(b.Key);
      st.CodeStream.AddLine("Begin " + label);
      st.CodeStream.AddLine("'?BUBBLE " + label);
      st.CodeStream.AddLine("");
      const bool entryBlock = !b.Entry.empty();
      // Entry code runs once per visit: the guard sets _Init True, and a transition clears it
      // again only when the bubble has entry code.
      if (entryBlock) {
        st.CodeStream.AddLine("    If (" + seq + "_Init = False) Then");
        st.CodeStream.AddLine("        " + seq + "_Init = True");
        st.Add_Code_To_Streams(b.Entry, -1, privateNames, prefix);
        st.CodeStream.AddLine("    End If");
        st.CodeStream.AddLine("");
      }
      st.Add_Code_To_Streams(b.Repeat, 0, privateNames, prefix);
      auto writeTransition = [&](const TestTransition& t, const std::string& condition) {
        st.CodeStream.AddLine("    If (" + condition + ") Then");
        if (entryBlock) st.CodeStream.AddLine("        " + seq + "_Init = False");
        st.CodeStream.AddLine("        Transition (" + seq + "_Key" + std::to_string(t.To) + ")");
        st.CodeStream.AddLine("    End If");
        st.CodeStream.AddLine("");
      };
      for (const TestTransition& t : b.Transitions) {
        // ELSE and ALWAYS, in any letter case and with surrounding blanks, become the always-true
        // 1 = 1 and are written before all conditional transitions.
        const std::string u = TextConv::UCase(TextConv::Trim(t.Condition));
        if (u == "ELSE" || u == "ALWAYS") writeTransition(t, "1 = 1");
      }
      st.CodeStream.AddLine("");
      for (const TestTransition& t : b.Transitions) {
        const std::string u = TextConv::UCase(TextConv::Trim(t.Condition));
        // Prefix_Private_Names can return a leading blank (count > 5 becomes " Pump.COUNT > 5"),
        // which Trim removes.
        if (u != "ELSE" && u != "ALWAYS")
          writeTransition(t, TextConv::Trim(SourceStreams::Prefix_Private_Names(t.Condition, privateNames, prefix)));
      }
      st.CodeStream.AddLine("");
      st.CodeStream.AddLine("End");
      st.CodeStream.AddLine("");
    }
  }
}

std::string TestProject::AllocatedHeader(const SourceStreams& st) const {
  MemImage mem = MemImage::Start(544);
  // Header is copied, so the allocator edits the copy and the project stays unchanged; the
  // returned text is that edited copy.
  std::string header = Header;
  std::string decl = st.DeclarationStream.File();
  LogicGroupsInfo logic;
  // One logic group per sequence, numbered by its position in Sequences.
  for (std::size_t i = 0; i < Sequences.size(); ++i) logic.Sequences.push_back({0, static_cast<int32_t>(i)});
  Allocate_Memory(mem, header, decl, st.EEMEMStream.File(), logic,
                  ProjectType::Qmx710);
  return header;
}

CompileRun CompileProject(const TestProject& project, CompileErrorWindows* windows,
                          const std::string& includeFolder) {
  CompileRun run;
  // Called before the streams are filled, ahead of every compile.
  Init_Dupe_Check();
  SourceStreams streams;
  project.FillStreams(streams, includeFolder.empty() ? std::string(QMX_FIXTURES_DIR) + "/compiler"
                                                     : includeFolder);
  const std::string header = project.AllocatedHeader(streams);
  // The CR LF joins the header's last line to the code stream's first line.
  run.Source = header + "\r\n" + streams.CodeStream.File();
  SymbolCollection symbols;
  StatementCompiler compiler(symbols, &streams);
  compiler.Windows = windows;
  // As the make: an error in code with #INCLUDE lines is traced to its line.
  const std::size_t codeStart = header.size() + 2;
  compiler.LineOrigin = [&streams, codeStart](std::size_t at) -> std::optional<SourceStreams::LineOrigin> {
    if (at < codeStart) return std::nullopt;
    return streams.OriginAt(at - codeStart);
  };
  // The hooks append to run, which the function returns once Compile_Source is done.
  compiler.Hooks.ErrorText = [&](const std::string& t) { run.ErrorTexts.push_back(t); };
  compiler.Hooks.ErrorNote = [&](const std::string& t) { run.Notes.push_back(t); };
  run.Result = compiler.Compile_Source(run.Source, run.Assembly);
  return run;
}

}  // namespace qmx::test
