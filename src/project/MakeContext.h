// Everything a module's make step works on, handed to CompileData. One make
// owns the image, the header, the source streams, the symbols and the
// compiler for its run; a module reads and writes only what it is given
// here, so two makes in one process cannot leak into each other.
#pragma once

#include <cstdint>
#include <string>

#include "base/ProjectType.h"
#include "project/OwnerKind.h"

namespace qmx {

class MakeObserver;
class MemImage;
class SourceStreams;
class StatementCompiler;
class SymbolCollection;

struct MakeContext {
  // The memory image the module appends its block to.
  MemImage& Mem;
  // The header text the module appends its declaration lines to.
  std::string& Hdr;
  // The compiler's source streams (the Always window opens them, the logic
  // sequences fill them).
  SourceStreams& Streams;
  // The compiler of this make and its symbols (the logic windows read the
  // compiler's line counter when they lay out their code).
  StatementCompiler& Compiler;
  SymbolCollection& Symbols;
  // The project type the images are made for.
  ProjectType Type = ProjectType::Qmx710;
  // 1 for every module's first call; 2 for the master's second call, which
  // appends its runtime-variable block.
  int Pass = 1;
  // The owner kind of the channel records the module compiles.
  OwnerKind Owner = OwnerKind::Master;
  // True once a make has met a J1939 module (the master's second pass reads
  // the message list in type 707).
  bool J1939InProject = false;
  // Where the make reports.
  MakeObserver* Observer = nullptr;
};

}  // namespace qmx
