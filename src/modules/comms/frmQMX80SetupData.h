// The J1939 extended default data dialog: splits one default value, a word
// or a long word, into its bytes and writes them, low byte first, into the
// default boxes of the data bytes chosen in the setup window that opened
// it. Nothing changes until "Ok"; "Cancel" closes it as it is.
#pragma once

#include <cstdint>
#include <vector>

#include "base/forms/Form.h"

namespace qmx {

class frmQMX80Setup;

class frmQMX80SetupData : public Form {
 public:
  static constexpr double kWordMax = 65535;
  static constexpr double kLongWordMax = 4294967295.0;

  frmQMX80SetupData();
  ~frmQMX80SetupData() override;

  // The setup window that opened the dialog.
  frmQMX80Setup* ParentFormPointer = nullptr;

  // Showing the dialog starts it afresh (Word, bytes 1 to 4, value 0).
  void Show(bool modal = false) override;
  void Form_Load();
  void SetWordLayout();
  void SetLongWordLayout();
  // The bytes of value, lowest first: two for a word, four for a long word.
  static std::vector<int32_t> SplitValue(double value, bool longWord);
  void cmdAccept_Click();
  void cmdCancel_Click();

 private:
  void buildControls();
  void registerHandlers();
  void applyLayout();
};

}  // namespace qmx
