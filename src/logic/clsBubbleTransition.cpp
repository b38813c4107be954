/*
 * Writes a transition as its indented "Begin Transition" block and reads that block back one line
 * at a time. Data_Load fills the fields from value lines, gathers description lines in a scratch
 * file until "End Description", and looks each side key up through BubbleList, which must be set
 * before the side lines arrive. Each side line also lists the transition in that bubble's
 * transition list and notes the listing, which TakeListings hands to the reading sequence.
 */
#include "logic/clsBubbleTransition.h"

#include "logic/LogicLoadError.h"
#include "logic/LogicText.h"
#include "logic/clsBubble.h"
#include "base/forms/Form.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"

namespace qmx {

void clsBubbleTransition::SetASide(clsBubble* bubble) {
  aSide_ = bubble;
  IsASideSet = true;
}

void clsBubbleTransition::SetBSide(clsBubble* bubble) {
  bSide_ = bubble;
  IsBSideSet = true;
}

void clsBubbleTransition::UnloadForm() {
  // TranForm itself is not cleared here; the editor's own unload handler clears it.
  if (TranForm != nullptr) TranForm->Unload(1);
}

std::string clsBubbleTransition::Data_Save() const {
  clsFile f;
  f.AddLine("   Begin Transition");
  f.AddLine("      .Key          = " + Key);
  f.AddLine("      .X1           = " + TextConv::SingleToText(X1));
  f.AddLine("      .X2           = " + TextConv::SingleToText(X2));
  f.AddLine("      .Y1           = " + TextConv::SingleToText(Y1));
  f.AddLine("      .Y2           = " + TextConv::SingleToText(Y2));
  f.AddLine("      .ShowDesc     = " + TextConv::IntToText(ShowDesc));
  f.AddLine("      Begin Description");
  // Lone CRs and LFs (from a pasted record) break lines as CR LF does.
  for (const std::string& line : LogicText::Lines(TextConv::ToCrLf(TranDesc)))
    f.AddLine("         .Line      = " + line);
  // An empty .Line ends every description, an empty one too; on reading, "End Description" cuts
  // the last two characters of the gathered text.
  f.AddLine(std::string("         .Line      = "));
  f.AddLine("      End Description");
  // A condition is stored on one line: a line break would cut the value
  // line and turn the rest of the condition into a line of its own.
  f.AddLine("      .ShowACond    = " + TextConv::IntToText(ShowACond));
  f.AddLine("      .IsASideSet   = " + TextConv::BoolToText(IsASideSet));
  f.AddLine("      .TranACond    = " + LogicText::OneLine(TranACond));
  // The side key is written only for a set side, and as an empty value when the side is flagged
  // set but no bubble is joined.
  if (IsASideSet) f.AddLine("      .ASide        = " + (aSide_ ? aSide_->Key : std::string()));
  f.AddLine("      .ShowBCond    = " + TextConv::IntToText(ShowBCond));
  f.AddLine("      .IsBSideSet   = " + TextConv::BoolToText(IsBSideSet));
  f.AddLine("      .TranBCond    = " + LogicText::OneLine(TranBCond));
  if (IsBSideSet) f.AddLine("      .BSide        = " + (bSide_ ? bSide_->Key : std::string()));
  f.AddLine("   End Transition");
  return f.File();
}

void clsBubbleTransition::listIn(clsBubble& bubble) {
  // Only a successful Add is noted in listings_, so TakeListings reports just the entries this
  // transition put into bubbles' lists.
  if (bubble.TranList.Add(Key, this)) listings_.push_back({&bubble, Key});
}

void clsBubbleTransition::Data_Load(clsLine& Line) {
  const std::string& key = Line.LeftStr();
  const std::string& value = Line.RightStr();
  // The value is looked up in the sequence's bubbles; with no BubbleList set, or no bubble under
  // that key, the line is rejected.
  const auto side = [&]() -> clsBubble* {
    std::shared_ptr<clsBubble> b = BubbleList ? BubbleList->Item(value) : nullptr;
    if (!b)
      throw LogicLoadError("The transition side " + key + " names the bubble \"" + value +
                           "\", which the sequence does not hold");
    return b.get();
  };

  // Keys not named below are skipped without an error; .Key should come before the side lines,
  // since listIn lists under the key read so far.
  if (key == ".Key") {
    Key = value;
  } else if (key == ".X1") {
    X1 = SectionValue::Single(key, value);
  } else if (key == ".X2") {
    X2 = SectionValue::Single(key, value);
  } else if (key == ".Y1") {
    Y1 = SectionValue::Single(key, value);
  } else if (key == ".Y2") {
    Y2 = SectionValue::Single(key, value);
  } else if (key == ".ShowDesc") {
    ShowDesc = SectionValue::Int16(key, value);
  } else if (key == ".ShowACond") {
    ShowACond = SectionValue::Int16(key, value);
  } else if (key == ".ShowBCond") {
    ShowBCond = SectionValue::Int16(key, value);
  } else if (key == "Begin Description" || key == ".Description") {
    // Either start line begins a fresh collection, dropping any lines gathered before.
    descFile_ = std::make_unique<clsFile>();
  } else if (key == ".Line") {
    if (!descFile_) throw LogicLoadError("A .Line line outside the description of a transition");
    std::string broken;
    LogicText::AddStoredLine(*descFile_, SectionValue::TextLine(Line, SectionValue::LineEnds::Broken, broken));
  } else if (key == "End Description" || key == ".End Description") {
    const std::string t = descFile_ ? descFile_->File() : std::string();
    // The last two characters of the gathered text are cut; a shorter text, or no description
    // begun, gives an empty description.
    TranDesc = t.size() >= 2 ? t.substr(0, t.size() - 2) : std::string();
  } else if (key == ".IsASideSet") {
    IsASideSet = SectionValue::Truth(key, value);
  } else if (key == ".IsBSideSet") {
    IsBSideSet = SectionValue::Truth(key, value);
  } else if (key == ".TranACond") {
    // Conditions are taken as the raw value, not parsed.
    TranACond = Line.RightStr();
  } else if (key == ".TranBCond") {
    TranBCond = Line.RightStr();
  } else if (key == ".ASide") {
    // Only the pointer is set here; IsASideSet comes from its own line, which Data_Save writes
    // before this one.
    clsBubble* b = side();
    aSide_ = b;
    listIn(*b);
  } else if (key == ".BSide") {
    clsBubble* b = side();
    bSide_ = b;
    listIn(*b);
  }
}

}  // namespace qmx
