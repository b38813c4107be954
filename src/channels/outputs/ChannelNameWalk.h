// The names declared by a module that holds the master's set of channels
// (digital, analog and universal inputs, transfer functions and output
// groups), walked in the order the make's duplicate-name check registers
// them. The master and the mixed I/O module both check their channels this
// way; each says how a name is checked and which dialog shows a clash.
#pragma once

#include <string>

#include "channels/inputs/clsQMXAnaIn.h"
#include "channels/inputs/clsQMXDigIn.h"
#include "channels/inputs/clsQMXUniInput.h"
#include "channels/outputs/clsQMXIOFx.h"
#include "channels/outputs/clsQMXOutGroup.h"

namespace qmx {

// The kind of channel a name belongs to: which dialog opens on a clash.
enum class ChannelKind { Digital, Analog, Universal, OutGroup, IOFx };

// Calls visit(name, kind, index, box) for each channel's name, for the upper
// and lower names of an analog or universal input whose centre is enabled,
// and for each output group's two output names; box is the dialog's text box
// that holds the name. Stops at the first call that returns true and then
// returns true; false when every call returned false.
template <class Module, class Visit>
bool AnyChannelName(Module& m, Visit visit) {
  for (int i = 0; i < Module::kDigitalCount; ++i)
    if (visit(m.DigIn(i).MyName, ChannelKind::Digital, i, "txtName")) return true;
  auto centred = [&](const auto& in, ChannelKind kind, int i) {
    if (visit(in.MyName, kind, i, "txtName")) return true;
    if (in.CenterEnabled != 1) return false;
    return visit(in.UpperName, kind, i, "txtUpperName") ||
           visit(in.LowerName, kind, i, "txtLowerName");
  };
  for (int i = 0; i < Module::kAnalogCount; ++i)
    if (centred(m.AnaIn(i), ChannelKind::Analog, i)) return true;
  for (int i = 0; i < Module::kUniversalCount; ++i)
    if (centred(m.UniIn(i), ChannelKind::Universal, i)) return true;
  for (int i = 0; i < Module::kIOFxCount; ++i)
    if (visit(m.IOFx(i).MyName, ChannelKind::IOFx, i, "txtName")) return true;
  for (int i = 0; i < Module::kOutGroupCount; ++i) {
    const clsQMXOutGroup& g = m.OutGroup(i);
    if (visit(g.MyName, ChannelKind::OutGroup, i, "txtName") ||
        visit(g.OutAName, ChannelKind::OutGroup, i, "txtOutAName") ||
        visit(g.OutBName, ChannelKind::OutGroup, i, "txtOutBName"))
      return true;
  }
  return false;
}

}  // namespace qmx
