// The cases of the checks that render every form in each project type:
// a row of the form table with the project type it is opened in, named in
// test lists and failures as "<form> <type>".
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "FormTable.h"

namespace qmx::test {

struct FormCase {
  FormRow row;
  ProjectType type;
};

inline std::string TypeName(ProjectType type) {
  switch (type) {
    case ProjectType::Qmx710: return "710";
    case ProjectType::Qmx707: return "707";
    default: return "10";
  }
}

inline void PrintTo(const FormCase& c, std::ostream* os) { *os << c.row.name << " " << TypeName(c.type); }

// Every row that checked accepts, in each project type in turn.
inline std::vector<FormCase> FormCases(const std::function<bool(const FormRow&)>& checked) {
  std::vector<FormCase> cases;
  for (ProjectType type : {ProjectType::Qmx710, ProjectType::Qmx707, ProjectType::Qmx10})
    for (const FormRow& row : Rows())
      if (checked(row)) cases.push_back({row, type});
  return cases;
}

// The name of a case in a test list: "<form>_<type>".
inline std::string FormCaseName(const ::testing::TestParamInfo<FormCase>& info) {
  return info.param.row.name + "_" + TypeName(info.param.type);
}

}  // namespace qmx::test
