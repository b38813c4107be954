// qmxgen [--scale K] LINES FILE.QMX: writes a generated project of about
// LINES lines of logic code (with --scale, the statements of LINES / K lines
// padded with comments and CONST declarations to LINES lines).
// qmxgen --asm N FILE.QMX PEER.ASM: writes a project whose Always code holds
// N instruction lines, and a PIC18 file of N equivalent lines for gpasm.
// qmxgen --always N FILE.QMX: writes a new project whose Always code holds
// N lines of code.
// qmxgen --shape SHAPE N FILE.QMX: writes one of the shapes of the loader's
// benchmarks at size N: "kept" (N sequences, each followed by a section the
// tool does not know), "sequences" (the same without them), "nested" (N
// nested blocks of an unknown kind around a line holding a dotted word),
// "nested-plain" (the same word without its dot), "bubbles" (one sequence
// of N bubbles in a ring).
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "ProjectGenerator.h"

namespace {

int usage() {
  std::cerr << "usage: qmxgen [--scale K] LINES FILE.QMX\n"
               "       qmxgen --asm N FILE.QMX PEER.ASM\n"
               "       qmxgen --always N FILE.QMX\n"
               "       qmxgen --shape kept|sequences|nested|nested-plain|bubbles N FILE.QMX\n";
  return 2;
}

bool write(const std::string& name, const std::string& text) {
  std::ofstream out(name, std::ios::binary);
  out << text;
  if (out) return true;
  std::cerr << "cannot write " << name << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 4 && args[0] == "--asm") {
      std::string peer;
      const std::string project = qmx::bench::GenerateAsmProject(std::stoi(args[1]), peer);
      if (!write(args[2], project) || !write(args[3], peer)) return 1;
      std::cout << args[1] << " instruction lines\n";
      return 0;
    }
    if (args.size() == 3 && args[0] == "--always") {
      if (!write(args[2], qmx::bench::GenerateAlwaysProject(std::stoi(args[1])))) return 1;
      std::cout << args[1] << " lines of Always code\n";
      return 0;
    }
    if (args.size() == 4 && args[0] == "--shape") {
      const int n = std::stoi(args[2]);
      std::string text;
      if (args[1] == "kept" || args[1] == "sequences")
        text = qmx::bench::GenerateSequencesProject(n, args[1] == "kept");
      else if (args[1] == "nested" || args[1] == "nested-plain")
        text = qmx::bench::GenerateNestedProject(n, args[1] == "nested" ? '.' : '_');
      else if (args[1] == "bubbles") text = qmx::bench::GenerateBubbleProject(n);
      else return usage();
      if (!write(args[3], text)) return 1;
      std::cout << args[1] << " " << n << "\n";
      return 0;
    }
    qmx::bench::GeneratorOptions o;
    if (args.size() == 4 && args[0] == "--scale") {
      o.Scale = std::stoi(args[1]);
      args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() != 2) return usage();
    o.Lines = std::stoi(args[0]);
    int lines = 0;
    if (!write(args[1], qmx::bench::GenerateProject(o, lines))) return 1;
    std::cout << lines << " lines of code\n";
    return 0;
  } catch (const std::exception&) {
    return usage();
  }
}
