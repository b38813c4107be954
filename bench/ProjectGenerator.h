// Writes project files of a chosen size for the benchmarks: the new
// project's master, Always code and many logic sequences of many bubbles,
// each bubble with entry and repeat code and a transition to the next.
#pragma once

#include <string>

namespace qmx::bench {

struct GeneratorOptions {
  // Lines of logic code to write (Always code and bubble code together).
  int Lines = 5000;
  // Bubbles per logic sequence.
  int BubblesPerSequence = 10;
  // Sequences per logic group (0: none grouped).
  int GroupEvery = 4;
};

// The project file text; lines is set to the number of code lines written.
std::string GenerateProject(const GeneratorOptions& options, int& lines);

}  // namespace qmx::bench
