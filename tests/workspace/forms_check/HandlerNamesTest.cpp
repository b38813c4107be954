// Every form the tool creates, opened as the tool opens it (after its load
// step, so that the controls it builds exist), registers only handler names
// that can run: each names a control of the form (any index of a control
// array) or the form itself, and an event the runtime raises for that
// control's kind. A misspelt handler never runs and nothing else reports it.
// The forms and how the tool opens them are the rows of FormTable.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "FormTable.h"

namespace qmx {
namespace {

using test::FormRow;
using test::Rows;
using test::Tool;

// Handlers spelt right whose event nothing raises yet. They are not
// misspellings, and each is reported to the owner of its form; an entry goes
// once its handler runs or is gone (the test says so when it no longer
// turns up).
struct NotRaised {
  const char* form;
  const char* handler;
  const char* why;
};
const std::vector<NotRaised> kNotRaisedYet = {};

std::string Joined(const std::vector<std::string>& names) {
  std::ostringstream s;
  for (const auto& n : names) s << "\n  " << n;
  return s.str();
}

class HandlerNames : public ::testing::TestWithParam<FormRow> {};

TEST_P(HandlerNames, NameAControlOfTheFormAndAnEventItRaises) {
  const FormRow& row = GetParam();
  Tool tool;
  Form& form = row.open(tool);
  EXPECT_EQ(form.Name(), row.name);
  // Opened far enough to hold its controls.
  EXPECT_FALSE(form.Controls().empty());
  std::vector<std::string> unknown = form.UnknownHandlers();
  for (const NotRaised& known : kNotRaisedYet) {
    if (row.name != known.form) continue;
    auto it = std::find(unknown.begin(), unknown.end(), known.handler);
    if (it == unknown.end()) {
      ADD_FAILURE() << row.name << "." << known.handler
                    << " runs now or is gone: take it off kNotRaisedYet";
    } else {
      unknown.erase(it);
    }
  }
  EXPECT_TRUE(unknown.empty()) << row.name << " registers handlers that can never run:"
                               << Joined(unknown);
}

INSTANTIATE_TEST_SUITE_P(EveryForm, HandlerNames, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<FormRow>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace qmx
