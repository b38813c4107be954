// Who declared each line of a make's header, and the one check that no
// symbol is declared twice.
//
// The compiler keeps the first declaration of a name and drops a later word
// line or constant of the same name without a word, so code meant for one
// module would read another's word. The make therefore notes, line by line,
// which module wrote the header (the allocator's lines by the logic window
// whose declaration they place, or the built-ins), and refuses a symbol that
// two declarations give, letter case aside, before anything is written.
// Declarations of the logic code among themselves stay the compiler's: a
// second DIM is its "Duplicate Name Declared", a second #DEFINE keeps the
// first.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qmx {

class HeaderDeclarers {
 public:
  // A new declarer, as messages name it ("the QMX 60 display"); logic: its
  // declarations come from logic code. Returns its number.
  int Add(std::string name, bool logic);
  // The next header line was written by declarer; dim: it places a DIM of
  // the logic code, which the compiler itself refuses when the name
  // registry already holds the name.
  void Line(int declarer, bool dim = false);
  // Forgets every declarer and line.
  void Clear();

  // The refusal of the first symbol of header that two declarations give,
  // "" when every symbol is declared once. Lines beyond those noted count as
  // the last declarer's.
  std::string DoubleDeclaration(const std::string& header) const;

 private:
  struct Declarer {
    std::string Name;
    bool Logic = false;
  };
  struct Origin {
    int Declarer = 0;
    bool Dim = false;
  };
  std::vector<Declarer> declarers_;
  std::vector<Origin> lines_;
};

}  // namespace qmx
