// Shared plumbing of the input dialogs and the calculator window: controls
// that are (re)built with their initial state at every load, handlers that
// stay silent while that happens, the colours of enabled and disabled
// fields, and the display format of numeric boxes.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/forms/Form.h"

namespace qmx {

// How a numeric box shows its value: digits after the point and a unit text.
struct NumberFormat {
  int Digits = 0;
  std::string Unit;
  bool Plain = false;  // no format: the value as it is
  std::string Pattern;  // an explicit pattern such as "####"
};

class InputForm : public Form {
 public:
  static constexpr unsigned kBlack = 0x000000;
  static constexpr unsigned kGrey = 0x808080;          // grey text of a disabled label
  static constexpr unsigned kWhite = 0xFFFFFF;         // an enabled box
  static constexpr unsigned kDialogColor = 0xF0F0F0;   // a disabled box
  static constexpr double kFontSize = 8;               // the dialogs' small font

  explicit InputForm(std::string name) : Form(std::move(name)) {}

  // True between the load step and the close that destroys the window.
  bool IsLoaded() const { return loaded_; }

  // The display format of a numeric box (digits, unit, range checking).
  const NumberFormat& FormatOf(const std::string& name) const;
  bool RangeChecking(const std::string& name) const;
  // The text a numeric box shows for its value.
  std::string DisplayText(const std::string& name) const;

 protected:
  // Adds the control on first use, and on every call resets it to the
  // state it has when the window opens. No handler runs meanwhile.
  Control& Def(ControlKind kind, const std::string& name, int left, int top, int width,
               int height, const std::string& caption = "", const std::string& container = "");
  // A numeric box with its format, step and range.
  Control& DefNum(const std::string& name, int left, int top, int width, int height,
                  const std::string& container, int digits, const std::string& unit,
                  double step, double min, double max);
  void SetFormat(const std::string& name, NumberFormat format);
  void SetRangeChecking(const std::string& name, bool on);

  // Registers a handler that does nothing while controls are being built.
  void Handle(const std::string& handlerName, std::function<void()> fn);

  // A label turns black when enabled and grey when disabled.
  void SetLabel(const std::string& name, bool enabled);
  // A box gets a white background when enabled, the dialog's colour when not.
  void SetBox(const std::string& name, bool enabled);

  bool building_ = false;
  bool loaded_ = false;

 private:
  std::map<std::string, NumberFormat> formats_;
  std::map<std::string, bool> rangeChecking_;
};

}  // namespace qmx
