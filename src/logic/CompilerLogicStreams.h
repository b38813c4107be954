// The logic windows' view of the compiler's own source streams: every call
// goes to the make's SourceStreams.
#pragma once

#include "logic/LogicStreams.h"

namespace qmx {

class SourceStreams;

class CompilerLogicStreams : public LogicStreams {
 public:
  explicit CompilerLogicStreams(SourceStreams& streams) : streams_(streams) {}

  void Init_Code_Streams() override;
  void AddDeclaration(const std::string& line) override;
  void AddCode(const std::string& line) override;
  void Collect_Private_Names(const std::string& code, clsStack& privateNames) override;
  void Add_Code_To_Streams(const std::string& code, int16_t entryCode, clsStack& privateNames,
                           const std::string& prefix) override;
  std::string Prefix_Private_Names(const std::string& text, const clsStack& privateNames,
                                   const std::string& prefix) override;
  const std::string& CodeText() const override;

 private:
  SourceStreams& streams_;
};

}  // namespace qmx
