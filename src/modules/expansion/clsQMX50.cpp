#include "modules/expansion/clsQMX50.h"

#include "base/text/TextConv.h"

namespace qmx {

clsQMX50::clsQMX50() {
  for (int k = 0; k < kMailOutputs; ++k) MailOutput[k] = "Mail_Output" + std::to_string(k + 1);
  for (int k = 0; k < kMailInputs; ++k) MailInput[k] = "Mail_Input" + std::to_string(k + 1);
  // Mail outputs 1-3 carry the demands of output groups 1-3, mail output 4
  // the speed of analog/pulse input 1.
  AsnUser = {23, 24, 25, 15, 0, 0, 0, 0};
  // Transfer function i takes analog input i, functions 5 and 6 the
  // analog/pulse inputs.
  AsnIn = {9, 10, 11, 12, 13, 14};
}

std::string clsQMX50::CoilType(int i) const {
  return TextConv::IntToText(coilType_.at(static_cast<std::size_t>(i)));
}

void clsQMX50::SetCoilType(int i, const std::string& value) {
  coilType_.at(static_cast<std::size_t>(i)) = TextConv::TextToInt16(value);
}

void clsQMX50::CopyAssignments(const clsQMX50& other) {
  MailInput = other.MailInput;
  AsnUser = other.AsnUser;
  MailOutput = other.MailOutput;
  AsnEnable = other.AsnEnable;
  AsnDir = other.AsnDir;
  AsnHSA = other.AsnHSA;
  AsnHSB = other.AsnHSB;
  AsnPSEL = other.AsnPSEL;
  AsnCommand = other.AsnCommand;
  AsnFeedback = other.AsnFeedback;
  AsnIn = other.AsnIn;
}

}  // namespace qmx
