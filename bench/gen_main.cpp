// qmxgen LINES FILE.QMX: writes a generated project of about LINES lines of
// logic code.
#include <fstream>
#include <iostream>
#include <string>

#include "ProjectGenerator.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: qmxgen LINES FILE.QMX\n";
    return 2;
  }
  qmx::bench::GeneratorOptions o;
  o.Lines = std::stoi(argv[1]);
  int lines = 0;
  const std::string text = qmx::bench::GenerateProject(o, lines);
  std::ofstream out(argv[2], std::ios::binary);
  out << text;
  if (!out) {
    std::cerr << "cannot write " << argv[2] << "\n";
    return 1;
  }
  std::cout << lines << " lines of code\n";
  return 0;
}
