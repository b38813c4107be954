// Lines of a saved block handed to a record's (or a window's) Data_Load, as
// the project loader hands them on.
#pragma once

#include <string>

#include "base/text/clsFile.h"
#include "base/text/clsLine.h"

namespace qmx::test {

// One line of text as the loader parses it.
inline clsLine Parsed(const std::string& text) {
  clsLine l;
  l.SetLine(text);
  return l;
}

// One line to record's Data_Load.
template <class Record>
void Feed(Record& record, const std::string& text) {
  clsLine l = Parsed(text);
  record.Data_Load(l);
}

// Every line of text, in order, to record's Data_Load.
template <class Record>
void LoadBlock(Record& record, const std::string& text) {
  clsFile f;
  f.SetFile(text);
  while (!f.Eof()) record.Data_Load(f.GetLine());
}

}  // namespace qmx::test
