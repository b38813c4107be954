#include "compiler/SourceStreams.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "compiler/Tokenizer.h"
#include "base/text/TextConv.h"

namespace qmx {

namespace fs = std::filesystem;

namespace {

bool IsDeclarationWord(const std::string& f) {
  return f == "#BIT" || f == "CONST" || f == "#DEFINE" || f == "DIM" || f == "UNSIGNED" || f == "STRING" ||
         f == "PRIVATE";
}

// Splits a file's bytes into lines ended by CR LF or LF.
std::vector<std::string> SplitFileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t lf = bytes.find('\n', pos);
    std::size_t end = lf == std::string::npos ? bytes.size() : lf;
    std::size_t len = end - pos;
    if (len > 0 && bytes[end - 1] == '\r') --len;
    lines.push_back(bytes.substr(pos, len));
    if (lf == std::string::npos) break;
    pos = lf + 1;
  }
  return lines;
}

std::string FailureKey(const std::string& line) { return TextConv::UCase(TextConv::Trim(line)); }

// Whether the first token of line is "#INCLUDE". Most lines hold no "#" at
// all, so they are not tokenized.
bool IsIncludeLine(const std::string& line, TokenList& tokens) {
  if (line.find('#') == std::string::npos) return false;
  Tokenize_Line(tokens, line);
  return tokens.front() == "#INCLUDE";
}

}  // namespace

void SourceStreams::Init_Code_Streams() {
  CodeStream = clsFile();
  DeclarationStream = clsFile();
  EEMEMStream = clsFile();
  includeFailures_.clear();
}

void SourceStreams::RecordFailure(const std::string& line, const std::string& message) {
  includeFailures_.emplace(FailureKey(line), message);
}

std::string SourceStreams::IncludeFailure(const std::string& line) const {
  auto it = includeFailures_.find(FailureKey(line));
  return it == includeFailures_.end() ? std::string() : it->second;
}

std::string SourceStreams::ResolveInclude(const std::string& name) const {
  std::string path = TextConv::ReplaceAll(name, "\\", "/");
  if (path.empty()) return "";
  fs::path start;
  if (path[0] == '/') {
    start = "/";
  } else {
    start = IncludeFolder.empty() ? fs::path(".") : fs::path(TextConv::ReplaceAll(IncludeFolder, "\\", "/"));
  }
  std::error_code ec;
  fs::path exact = start / fs::path(path[0] == '/' ? path.substr(1) : path);
  if (fs::is_regular_file(exact, ec)) return exact.string();

  // Walk the name folder by folder, taking a name that differs only in
  // letter case where the exact one is missing.
  fs::path current = start;
  std::stringstream parts(path);
  std::string part;
  std::vector<std::string> components;
  while (std::getline(parts, part, '/'))
    if (!part.empty() && part != ".") components.push_back(part);
  for (std::size_t i = 0; i < components.size(); ++i) {
    const std::string& c = components[i];
    fs::path candidate = current / c;
    if (c == ".." || fs::exists(candidate, ec)) {
      current = candidate;
      continue;
    }
    bool found = false;
    for (fs::directory_iterator it(current, ec), end; !ec && it != end; it.increment(ec)) {
      if (TextConv::EqualsNoCase(it->path().filename().string(), c)) {
        current = it->path();
        found = true;
        break;
      }
    }
    if (!found) return "";
  }
  return fs::is_regular_file(current, ec) ? current.string() : std::string();
}

clsFile SourceStreams::Expand_Includes(const std::string& code) {
  clsFile in;
  in.SetFile(code);
  clsFile out;
  TokenList tokens;
  while (!in.Eof()) {
    const std::string line = in.GetLine().Line();
    if (!IsIncludeLine(line, tokens)) {
      out.AddLine(line);
      continue;
    }
    const std::size_t open = line.find('"');
    const std::size_t close = open == std::string::npos ? std::string::npos : line.find('"', open + 1);
    if (close == std::string::npos) {
      RecordFailure(line, "#INCLUDE file name without closing quote: " + TextConv::Trim(line));
      out.AddLine(line);
      continue;
    }
    const std::string name = line.substr(open + 1, close - open - 1);
    const std::string path = ResolveInclude(name);
    std::ifstream file;
    if (!path.empty()) file.open(path, std::ios::binary);
    if (!file.is_open()) {
      RecordFailure(line, "Cannot read #INCLUDE file \"" + name + "\"");
      out.AddLine(line);
      continue;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    for (const std::string& included : SplitFileLines(bytes.str())) {
      // Included lines are copied as they are: one level only. An #INCLUDE
      // among them is not expanded, and the compiler stops at it.
      if (IsIncludeLine(included, tokens))
        RecordFailure(included, "#INCLUDE inside the included file \"" + name + "\" is not allowed");
      out.AddLine(included);
    }
  }
  return out;
}

void SourceStreams::Collect_Private_Names(const std::string& code, clsStack& privateNames) {
  clsFile lines;
  lines.SetFile(Expand_Includes(code).File());
  while (!lines.Eof()) {
    const clsLine& line = lines.GetLine();
    if (TextConv::UCase(line.word(0)) == "PRIVATE" && TextConv::UCase(line.word(2)) == "AS" &&
        TextConv::UCase(line.word(3)) != "EEMEM")
      privateNames.AddItem(TextConv::UCase(line.word(1)));
  }
}

void SourceStreams::Add_Code_To_Streams(const std::string& code, int16_t entryCode, clsStack& privateNames,
                                        const std::string& prefix) {
  clsFile lines;
  lines.SetFile(Expand_Includes(code).File());
  const std::string indent = entryCode == -1 ? "        " : "    ";
  while (!lines.Eof()) {
    clsLine line;
    line.privateuse = -1;
    line.SetLine(lines.GetLine().Line());

    const std::string first = TextConv::UCase(line.word(0));
    if (IsDeclarationWord(first)) {
      if (first == "PRIVATE") {
        line.SetWord(0, "DIM");
        line.SetWord(1, prefix + line.word(1));
      }
      if (first == "DIM" && TextConv::UCase(line.word(3)) == "EEMEM") {
        EEMEMStream.AddLine(line.Line());
      } else {
        DeclarationStream.AddLine(line.Line());
      }
    }

    for (int n = 0; n < privateNames.ListCount(); ++n) {
      const std::string name = privateNames.List(n);
      for (int i = 0; i < line.WordCount(); ++i) {
        const std::string w = line.word(i);
        if (!w.empty() && w[0] == '\'') break;
        if (TextConv::UCase(w) == name) line.SetWord(i, prefix + name);
      }
    }
    CodeStream.AddLine(indent + line.Line());
  }
}

std::string SourceStreams::Prefix_Private_Names(const std::string& text, const clsStack& privateNames,
                                                const std::string& prefix) {
  clsLine line;
  line.SetLine(text);
  for (int n = 0; n < privateNames.ListCount(); ++n) {
    const std::string name = privateNames.List(n);
    for (int i = 0; i < line.WordCount(); ++i)
      if (TextConv::UCase(line.word(i)) == name) line.SetWord(i, prefix + name);
  }
  return line.Line();
}

}  // namespace qmx
