// Everything one make hands a module, for tests that call a module's
// CompileData on its own: an image, a header, source streams, symbols and a
// compiler, and the MakeContext over them.
#pragma once

#include <string>

#include "assembler/SymbolCollection.h"
#include "compiler/SourceStreams.h"
#include "compiler/StatementCompiler.h"
#include "image/MemImage.h"
#include "project/MakeContext.h"

namespace qmx::test {

struct MakeScratch {
  explicit MakeScratch(ProjectType type = ProjectType::Qmx710, int pass = 1) {
    Ctx.Type = type;
    Ctx.Pass = pass;
  }
  MakeScratch(const MakeScratch&) = delete;
  MakeScratch& operator=(const MakeScratch&) = delete;

  MemImage Mem;
  std::string Hdr;
  SourceStreams Streams;
  SymbolCollection Symbols;
  StatementCompiler Compiler{Symbols, &Streams};
  MakeContext Ctx{Mem, Hdr, Streams, Compiler, Symbols};
};

}  // namespace qmx::test
