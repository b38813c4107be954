// Who wrote each line of a make's header, as the statement compiler asks
// when a symbol is declared a second time: a message names both
// declarers, and a declaration that the allocator copied from a line of
// logic code leads the compiler to that line.
//
// The modules write the header in turn, each its own stretch of lines;
// then the allocator writes one line for each declaration of the source
// streams it places and for each built-in, noting which stream line each
// comes from (HeaderLineOrigins). The logic windows filled the streams in
// turn, and the streams note which lines a line of logic code put there
// (SourceStreams::CodeOf), so every allocator line leads to its logic
// window and, when it copies a line of code, to that line. Nothing is
// worked out until a question is asked: a make whose symbols are each
// declared once pays only for noting the stretches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/SourceStreams.h"
#include "image/Allocator.h"

namespace qmx {

class HeaderDeclarers {
 public:
  // Who wrote one line of the header.
  struct Source {
    int Declarer = -1;  // -1: no declarer was noted for the line
    // Where the line of logic code that the header line copies starts in
    // the source text (the header, CR LF, the code stream); -1 for a line
    // that copies none (a module's, a built-in, a window's own).
    int64_t CodeLine = -1;
  };

  // Forgets every declarer and stretch.
  void Clear();
  // A new declarer, as sentences name it ("the QMX 60 display"). Returns
  // its number.
  int Add(std::string name);
  const std::string& Name(int declarer) const { return names_.at(static_cast<std::size_t>(declarer)); }

  // The header from byte at on (up to the next stretch) is declarer's.
  void From(std::size_t at, int declarer);
  // The lines of the declaration stream [declBegin, declEnd) and of the
  // EEMEM stream [eeBegin, eeEnd) are those a logic window, declarer, put
  // there.
  void Streams(int declarer, int32_t declBegin, int32_t declEnd, int32_t eeBegin, int32_t eeEnd);
  // The allocator's lines begin at byte at of the header, one origin for
  // each in order; builtIn declares the built-ins and whatever no logic
  // window put into the streams. streams: the make's streams, which tell
  // the code copies of their lines (and must outlive the questions).
  void Allocated(std::size_t at, HeaderLineOrigins origins, int builtIn, const SourceStreams& streams);
  // The header's length: the code stream follows it after one CR LF.
  void HeaderEnds(std::size_t size) { headerSize_ = size; }
  std::size_t HeaderSize() const { return headerSize_; }

  // Who wrote the header line that holds byte at of header.
  Source Of(std::string_view header, std::size_t at) const;

  // The refusal of a symbol that the header lines at byte earlier and at
  // byte later of source both declare (symbol: as the tokenizer gives it),
  // naming both declarers; each is named by the stretch its line lies in.
  std::string Refusal(std::string_view source, std::size_t earlier, std::size_t later,
                      const std::string& symbol) const;

 private:
  struct Stretch {
    std::size_t At;
    int Declarer;
  };
  struct StreamLines {
    int Declarer;
    int32_t DeclBegin, DeclEnd, EEBegin, EEEnd;
  };

  std::vector<std::string> names_;
  std::vector<Stretch> stretches_;
  std::vector<StreamLines> logic_;
  std::size_t allocatedAt_ = static_cast<std::size_t>(-1);
  HeaderLineOrigins origins_;
  int builtIn_ = -1;
  const SourceStreams* streams_ = nullptr;
  std::size_t headerSize_ = 0;
  // Where each allocator line starts, found on the first question.
  mutable std::vector<std::size_t> allocatedStarts_;
  mutable bool indexed_ = false;
};

}  // namespace qmx
