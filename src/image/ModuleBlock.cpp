/*
 * Builds module blocks on Link_New_Block. An ordinary block adds its type and node words after its
 * link, while the front block is the link alone; on -1, nothing is appended.
 */
#include "image/ModuleBlock.h"

namespace qmx {

int32_t Begin_Module_Block(MemImage& Mem, int32_t Type, int32_t Node) {
  const int32_t start = Mem.Link_New_Block();
  if (start < 0) return -1;
  Mem.AppendWord(Type);
  Mem.AppendWord(Node);
  return start;
}

int32_t Append_Module_Block(MemImage& Mem, int32_t Type, int32_t Node, const std::string& Body) {
  const int32_t start = Begin_Module_Block(Mem, Type, Node);
  if (start >= 0) Mem.AppendBytes(Body);
  return start;
}

int32_t Begin_Front_Block(MemImage& Mem) { return Mem.Link_New_Block(); }

}  // namespace qmx
