// What a project-type switch sets in the master's records and what its way
// back gives back, kept in this one place. The way back of a switch is the
// switch back to the type it came from; every other switch is a first
// switch. A first switch to 707 gives the third output group the fixed
// high-side pair of a 707 and universal inputs 1 and 2 the 0 to 5 V range
// (universal input 3 follows input 2 while input 2 is in quadrature, as the
// master's window makes it follow); a first switch to 710 or 10 sets
// nothing. Every switch keeps what it found and what it left in those
// records, and its way back gives each record back whole where the record
// still holds everything the switch left in its switched fields, and keeps
// the record as it is where any of them was changed since. So a switch and
// its reverse with nothing edited between give back the project whichever
// type it started in, and a record edited between keeps the edit and what
// goes with it. The records are asked through their own TakeSwitchedFields;
// an open dialog asks Found, Left and WayBack to apply the same change to
// its working copy.
#pragma once

#include <array>
#include <optional>

#include "base/ProjectType.h"
#include "channels/inputs/clsQMXUniInput.h"
#include "channels/outputs/clsQMXOutGroup.h"

namespace qmx {

class MasterTypeSwitch {
 public:
  static constexpr int kUniversalCount = 3;
  static constexpr int kSwitchedGroup = 2;  // the third output group

  // The records a switch sets, as a switch found or left them.
  struct Records {
    clsQMXOutGroup Group3;
    std::array<clsQMXUniInput, kUniversalCount> Uni;
  };

  // Switches the records from type before to type now (the owner has bound
  // them to the new type already).
  void Switch(ProjectType before, ProjectType now, clsQMXOutGroup& group3,
              std::array<clsQMXUniInput, kUniversalCount>& uni);
  // A project read from a file or made new: its records are what they are,
  // and nothing is given back.
  void Forget() { last_.reset(); }

  // What the last switch found in the records and what it left there.
  const Records* Found() const { return last_ ? &last_->Found : nullptr; }
  const Records* Left() const { return last_ ? &last_->Left : nullptr; }
  // The last switch was the way back of the one before it.
  bool WayBack() const { return last_ && last_->WayBack; }

 private:
  struct Done {
    ProjectType Before = ProjectType::Qmx710, Now = ProjectType::Qmx710;
    bool WayBack = false;
    Records Found, Left;
  };
  std::optional<Done> last_;
};

}  // namespace qmx
