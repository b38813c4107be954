/*
 * Builds the EEMEM block with Begin_Module_Block and appends its count, zero words and names to
 * Mem. It writes the matching header lines in step and notes each line's origin in the same order.
 */
#include "image/EEMEMBlock.h"

#include "image/ModuleBlock.h"
#include "base/text/clsFile.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

bool Build_EEMEM_Block(MemImage& Mem, std::string& Hdr, const std::string& EEStream,
                       ProjectType type, HeaderLineOrigins* origins) {
  clsFile stream;
  stream.SetFile(EEStream);
  const int32_t n = stream.linecount();
  const int32_t b = Mem.NextWord();
  // Every variable's word goes into a header line: the last one must be
  // addressable too.
  if (!Mem.Check_Address(b, "the EEMEM block")) return false;
  // The variables' words run from b+4 to b+3+n, so with n = 2 they are b+4 and b+5.
  if (!Mem.Check_Address(b + 3 + n, "the EEMEM block's last variable")) return false;
  if (Begin_Module_Block(Mem, EEMEMBlockType, 0) < 0) return false;
  Mem.AppendWord(n);
  Hdr += "Unsigned Int EECommand @" + To_Hex4(b + 2) + "\r\n";
  Hdr += "#Define EEWrite 85\r\n";
  Hdr += "#Define EERead 170\r\n";
  if (origins) origins->insert(origins->end(), 3, HeaderLineOrigin{HeaderLineOrigin::BuiltIn, -1});

  for (int32_t i = 1; i <= n; ++i) {
    Mem.AppendWord(0);
    Hdr += "Unsigned Int " + stream.Line(i - 1).word(1) + " @" + To_Hex4(b + 3 + i) + "\r\n";
    if (origins) origins->push_back({HeaderLineOrigin::EEMEM, i - 1});
  }

  const bool type101 = type == ProjectType::Qmx710;
  if (type101)
    for (int32_t i = 0; i < n; ++i) Mem.AppendWord(0);

  std::string names;
  for (int32_t i = 0; i < n; ++i) {
    std::string name = stream.Line(i).word(1);
    if (type101) {
      names += name;
      names += '\0';
    } else {
      names += Pad_String(name, 32);
    }
  }
  // In type 101, the names "AB" give "AB\0", which is 3 bytes and odd, so one NUL makes 4. Every
  // other case, type 101 with an even total included, gets two NULs.
  if (type101 && names.size() % 2 != 0)
    names += '\0';
  else
    names.append(2, '\0');
  Mem.AppendBytes(names);
  return true;
}

}  // namespace qmx
