// The variable allocator: runs once per make, after every module window has
// appended its block and header lines, and places what the logic code
// declares.
//
// 1. The built-in declarations that the generated code needs are appended to
//    the declaration stream.
// 2. Every line of the declaration stream is read by its first word: DIM
//    lines get words (TIMER: a [link][value] pair on the timer list from
//    word 2; STRING: the text's bytes), STRING lines get their text, #BIT and
//    #DEFINE lines are copied to the header and CONST lines become #Define
//    lines. Each placed variable gets its header line.
// 3. The EEMEM block is built from the EEMEM stream.
// 4. The logic table is built from the project's logic sequences and groups.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/LogicTable.h"
#include "base/ProjectType.h"
#include "image/MemImage.h"

namespace qmx {

// Where a header line that the allocator writes comes from.
struct HeaderLineOrigin {
  enum Kind {
    Declaration,  // a line of the declaration stream (Line, 0-based)
    EEMEM,        // a line of the EEMEM stream (Line, 0-based)
    BuiltIn,      // a built-in declaration or a fixed line of the EEMEM block
  };
  Kind From = BuiltIn;
  int32_t Line = -1;
};
using HeaderLineOrigins = std::vector<HeaderLineOrigin>;

// The built-in declaration lines, each ending with CR LF.
std::string Get_Builtin_Decls();

// Places the declarations of DeclarationStream (the stream's text; the
// built-ins are appended to it, as the stream holds them afterwards) and
// EEMEMStream at the end of Mem, adds their header lines to Hdr and builds
// the EEMEM block (laid out for the project type) and the logic table. Returns the failure of an image that
// was refused, before or during the allocation (its text tells why). With
// origins, every header line written is also noted there, in order, with the
// stream line it comes from.
MemResult Allocate_Memory(MemImage& Mem, std::string& Hdr, std::string& DeclarationStream,
                          const std::string& EEMEMStream, const LogicGroupsInfo& Logic,
                          ProjectType type, HeaderLineOrigins* origins = nullptr);

// How many DIM lines without a name have been given a placeholder name
// ("0000VErr", "0001VErr", ...) since the program started.
int32_t Unnamed_Declaration_Count();

}  // namespace qmx
