// Feeds arbitrary code to the compiler and then the assembler. The first
// byte picks the route: even, the rest is the Always code of a project (it
// passes the source streams, the allocator and a fixed header of built-ins
// before the compiler); odd, the rest is the whole source text. Whatever
// compiles must also pass both assembler passes unless the assembler reports
// an error of its own (it may refuse what the compiler copies through, such
// as #ASM lines).
#include <cstddef>
#include <cstdint>
#include <string>

#include "image/Allocator.h"
#include "assembler/AssemblerPass1.h"
#include "assembler/AssemblerPass2.h"
#include "compiler/SourceStreams.h"
#include "compiler/StatementCompiler.h"
#include "base/forms/HeadlessPlatform.h"
#include "base/text/clsStack.h"
#include "base/text/mDupeNameCheck.h"

namespace {

void QuietPlatform() {
  static qmx::HeadlessPlatform* p = [] {
    auto* platform = new qmx::HeadlessPlatform;
    platform->EchoMessages = false;  // compile errors and time warnings would flood the output
    qmx::SetPlatform(platform);
    return platform;
  }();
  (void)p;
}

std::string SourceFromAlwaysCode(qmx::SourceStreams& st, const std::string& code) {
  st.Init_Code_Streams();
  st.IncludeFolder = "/nonexistent-include-folder";
  st.CodeStream.AddLine("Begin AlwaysCode");
  st.CodeStream.AddLine("'?BUBBLE ALWAYS");
  qmx::clsStack names;
  st.Collect_Private_Names(code, names);
  st.Add_Code_To_Streams(code, 0, names, "ALWAYS_CODE_VAR_");
  st.CodeStream.AddLine("End");
  st.CodeStream.AddLine("");
  qmx::MemImage mem = qmx::MemImage::Start(544);
  std::string header = "Unsigned Int DIGBITS @01F0\r\n#Bit Start DIGBITS.0\r\n";
  std::string decl = st.DeclarationStream.File();
  qmx::Allocate_Memory(mem, header, decl, st.EEMEMStream.File(), qmx::LogicGroupsInfo{},
                       qmx::ProjectType::Qmx710);
  return header + "\r\n" + st.CodeStream.File();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietPlatform();
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  qmx::Init_Dupe_Check();
  qmx::SourceStreams streams;
  std::string source = (data[0] & 1) ? text : SourceFromAlwaysCode(streams, text);

  qmx::SymbolCollection symbols;
  qmx::StatementCompiler compiler(symbols, &streams);
  std::string assembly;
  if (compiler.Compile_Source(source, assembly) != 0) return 0;

  qmx::SymbolCollection asmSymbols;
  qmx::AsmResult pass1 = qmx::Assemble_Pass1(assembly, asmSymbols);
  if (pass1.Code != 0) return 0;
  std::string image;
  qmx::Encode_Program(assembly, asmSymbols, qmx::ProjectType::Qmx710, image);
  return 0;
}
