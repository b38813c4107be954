// Helpers of the logic tests: fixtures read as CR LF text, sections fed to a
// window line by line as the project loader feeds them, and streams that
// record what code generation writes.
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "logic/LogicStreams.h"
#include "logic/frmObjLogicSeq.h"
#include "project/ModuleWindow.h"
#include "base/text/TextConv.h"
#include "base/text/clsFile.h"
#include "base/text/clsStack.h"

namespace qmx::test {

inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(QMX_FIXTURES_DIR) + "/logic/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return TextConv::ToCrLf(s.str());
}

// Every line of text after its first ("Begin ..." belongs to the loader) to
// Data_Load, then the empty line reading yields past the end.
inline void FeedSection(ModuleWindow& window, const std::string& text) {
  clsFile f;
  f.SetFile(text);
  f.GetLine();
  while (!f.Eof()) window.Data_Load(f.GetLine());
}

// Logic window L1 made new and then given the section's lines.
inline std::unique_ptr<frmObjLogicSeq> LoadedSequence(const std::string& section) {
  auto w = std::make_unique<frmObjLogicSeq>();
  w->Init();
  w->MyTag = "L1";
  w->SetIndex(1);
  w->NewInit();
  FeedSection(*w, section);
  return w;
}

// The sections of a text: each starts at a line "Begin LogicSeq" or
// "Begin Always" and runs to the next one.
inline std::vector<std::string> SplitSections(const std::string& text) {
  std::vector<std::string> sections;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t next = std::string::npos;
    for (const char* begin : {"\r\nBegin LogicSeq\r\n", "\r\nBegin Always\r\n"}) {
      const std::size_t p = text.find(begin, from + 1);
      if (p != std::string::npos && (next == std::string::npos || p < next)) next = p;
    }
    if (next == std::string::npos) {
      sections.push_back(text.substr(from));
      break;
    }
    sections.push_back(text.substr(from, next + 2 - from));
    from = next + 2;
  }
  return sections;
}

// Streams that keep each stream as text. Code is added line by line with its
// indentation and two indentation-only lines after it; declaration lines
// (first word DIM, PRIVATE as DIM of the prefixed name) go to the
// declaration stream; private names are prefixed word by word.
class RecordingStreams : public LogicStreams {
 public:
  std::string Code, Declarations;
  int Starts = 0;

  void Init_Code_Streams() override {
    Code.clear();
    Declarations.clear();
    ++Starts;
  }
  void AddDeclaration(const std::string& line) override { Declarations += line + "\r\n"; }
  void AddCode(const std::string& line) override { Code += line + "\r\n"; }
  void Collect_Private_Names(const std::string& code, clsStack& names) override {
    clsFile f;
    f.SetFile(code);
    for (int i = 0; i < f.linecount(); ++i) {
      clsLine& l = f.Line(i);
      if (TextConv::UCase(l.word(0)) == "PRIVATE" && TextConv::UCase(l.word(2)) == "AS" &&
          TextConv::UCase(l.word(3)) != "EEMEM")
        names.AddItem(TextConv::UCase(l.word(1)));
    }
  }
  void Add_Code_To_Streams(const std::string& code, int16_t entryCode, clsStack& names,
                           const std::string& prefix) override {
    const std::string indent(entryCode == -1 ? 8 : 4, ' ');
    clsFile f;
    f.SetFile(code);
    for (int i = 0; i < f.linecount(); ++i) {
      std::string line = f.Line(i).Line();
      clsLine l;
      l.SetLine(line);
      if (TextConv::UCase(l.word(0)) == "PRIVATE") {
        line = " DIM " + prefix + l.word(1) + " AS " + l.word(3);
        Declarations += line + "\r\n";
      } else {
        if (TextConv::UCase(l.word(0)) == "DIM") Declarations += line + "\r\n";
        line = Prefix_Private_Names(line, names, prefix);
      }
      Code += indent + line + "\r\n";
    }
    Code += indent + "\r\n" + indent + "\r\n";
  }
  std::string Prefix_Private_Names(const std::string& text, const clsStack& names,
                                   const std::string& prefix) override {
    clsLine l;
    l.SetLine(text);
    bool changed = false;
    std::string out;
    for (const std::string& w : l.Words()) {
      std::string word = w;
      for (int i = 0; i < names.ListCount(); ++i)
        if (TextConv::UCase(w) == names.List(i)) {
          word = prefix + names.List(i);
          changed = true;
        }
      out += " " + word;
    }
    return changed ? out : text;
  }
  const std::string& CodeText() const override { return Code; }
};

}  // namespace qmx::test
