// What a project-type switch sets in the master's records and what its way
// back gives back, kept in this one place. A switch to 707 with nothing to
// give back gives the third output group the fixed high-side pair of a 707
// and universal inputs 1 and 2 the 0 to 5 V range (universal input 3 follows
// input 2 while input 2 is in quadrature, as the master's window makes it
// follow); a switch to 710 or 10 with nothing to give back sets nothing.
// Every switch keeps what it found and what it left in those records, so
// that the next switch, its way back, gives back what it found wherever a
// record still holds what it left: a switch and its reverse with nothing
// edited between give back the project whichever type it started in, and a
// field edited between keeps its edit. The records are asked through their
// own TakeSwitchedFields; an open dialog asks Found and Left to apply the
// same change to its working copy.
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

 private:
  struct Done {
    ProjectType Now = ProjectType::Qmx710;
    Records Found, Left;
  };
  std::optional<Done> last_;
};

}  // namespace qmx
