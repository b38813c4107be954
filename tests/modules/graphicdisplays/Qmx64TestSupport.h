// Shared helpers of the graphical display tests: fixture files, lines fed
// to a record (RecordLines.h), hex text of bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "RecordLines.h"
#include "modules/graphicdisplays/clsQMX64.h"

namespace qmx::test {

inline std::string Qmx64Fixture(const std::string& name) {
  std::ifstream in(std::string(QMX_FIXTURES_DIR) + "/qmx64/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The screen of the worked example: a label, an empty line and a numeric
// whose value field (field 3 of line 3) variable 1 fills as a 5-digit word.
inline void MakeSpeed(clsQMX64& r) {
  r.MyName = "Speed";
  r.Top = 1822.5f;
  r.Left = 1440;
  r.Message = "1-Label,x/5/,y/5/,txt/Speed/\r\n2-\r\n3-Numeric,x/5/,y/30/,val/0/";
  r.VarType(0) = 2;
  r.x(0) = 3;
  r.y(0) = 3;
}

// Bytes as two-digit hex numbers, 16 a line, for readable comparisons.
inline std::string Hex(const std::string& bytes) {
  std::string out;
  char buf[4];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(buf, sizeof buf, "%02x", static_cast<unsigned char>(bytes[i]));
    out += buf;
    out += (i % 16 == 15) ? '\n' : ' ';
  }
  return out;
}

// Bytes from hex numbers separated by white space.
inline std::string FromHex(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  for (std::string h; in >> h;) out += static_cast<char>(std::stoi(h, nullptr, 16));
  return out;
}

}  // namespace qmx::test
