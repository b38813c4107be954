// Feeds a saved block back into a record line by line, as an owner does.
#pragma once

#include <string>

#include "channels/inputs/InputText.h"

namespace qmx::test {

template <class Record>
void LoadBlock(Record& r, const std::string& block) {
  size_t start = 0;
  while (start < block.size()) {
    size_t e = block.find("\r\n", start);
    if (e == std::string::npos) e = block.size();
    std::string line = block.substr(start, e - start);
    size_t eq = line.find('=');
    if (eq != std::string::npos)
      r.Data_Load(InputText::Trim(line.substr(0, eq)), InputText::Trim(line.substr(eq + 1)));
    start = e + 2;
  }
}

}  // namespace qmx::test
