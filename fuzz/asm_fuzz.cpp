// Feeds arbitrary text to both assembler passes. The first byte picks the
// project type (with or without preamble); the rest is the assembly text.
// Besides crashes, leaks and hangs it checks that a program both passes
// accept encodes to exactly the size pass 1 counted.
#include <cstddef>
#include <cstdint>
#include <string>

#include "assembler/AssemblerPass1.h"
#include "assembler/AssemblerPass2.h"
#include "assembler/ProgramImage.h"
#include "base/forms/HeadlessPlatform.h"

namespace {

qmx::HeadlessPlatform& QuietPlatform() {
  static qmx::HeadlessPlatform* p = [] {
    auto* platform = new qmx::HeadlessPlatform;
    platform->EchoMessages = false;  // time warnings would flood the output
    qmx::SetPlatform(platform);
    return platform;
  }();
  return *p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietPlatform();
  if (size == 0) return 0;
  const qmx::ProjectType type = (data[0] & 1) ? qmx::ProjectType::Qmx707 : qmx::ProjectType::Qmx710;
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  qmx::SymbolCollection symbols;
  qmx::AsmResult pass1 = qmx::Assemble_Pass1(text, symbols);
  if (pass1.Code != 0) return 0;
  std::string image;
  qmx::AsmResult pass2 = qmx::Encode_Program(text, symbols, type, image);
  if (pass2.Code != 0) return 0;
  const std::size_t preamble = qmx::ProgramImage::PreambleFor(type).size();
  if (image.size() != preamble + static_cast<std::size_t>(pass1.LocationCounter)) __builtin_trap();
  return 0;
}
