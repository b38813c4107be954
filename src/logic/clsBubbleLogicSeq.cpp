#include "logic/clsBubbleLogicSeq.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "logic/LogicLoadError.h"
#include "logic/LogicText.h"
#include "logic/ScreenSize.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsFile.h"
#include "base/text/clsLine.h"

namespace qmx {

clsBubbleLogicSeq::clsBubbleLogicSeq()
    : MeHeight(ScreenSize::DefaultWindowHeight()), MeWidth(ScreenSize::DefaultWindowWidth()) {
  auto start = std::make_shared<clsBubble>();
  LastBubbleMade = 1;
  start->Key = "Key0";
  start->StartPoint = true;
  start->OnlyBubbleCaption = "1";
  start->SetTop(120);
  start->SetLeft(120);
  start->ShowDesc = 1;
  BubbleList.Add("Key0", start);
}

void clsBubbleLogicSeq::NewInit() {
  BubbleList.Clear();
  // A section read from now on starts outside any block.
  reading_ = Reading::None;
  bubble_.reset();
  transition_.reset();
  ended_ = false;
}

std::string clsBubbleLogicSeq::Get_Start_Bub_Name(const std::string& lkey) const {
  std::string s;
  for (const auto& [key, b] : BubbleList)
    if (b->StartPoint) s = TextConv::UCase("_" + b->Key);
  const std::string n = lkey.empty() ? std::string() : lkey.substr(1);
  return TextConv::UCase("Seq" + n + s + ":");
}

int clsBubbleLogicSeq::StartBubbleCount() const {
  int n = 0;
  for (const auto& [key, b] : BubbleList)
    if (b->StartPoint) ++n;
  return n;
}

std::string clsBubbleLogicSeq::Data_Save() const {
  // Built in one buffer, each line as clsFile::AddLine would add it; a
  // bubble's or transition's block ends with CR LF and is added as it is.
  std::string s;
  const auto line = [&s](std::string_view a, std::string_view b = {}) { clsFile::AppendLine(s, a, b); };
  line("Begin LogicSeq");
  line("");
  line("   .Name           = ", MyName);
  line("   .Group          = ", TextConv::IntToText(MyGroup));
  line("   .Top            = ", TextConv::SingleToText(MyTop));
  line("   .Left           = ", TextConv::SingleToText(MyLeft));
  line("   .LastBubble     = ", TextConv::IntToText(LastBubbleMade));
  line("   .LastTransition = ", TextConv::IntToText(LastTranMade));
  line("   .CurrentBubbleEnable = ", TextConv::IntToText(CurrentBubbleEnable));
  line("   .CurrentBubbleStringType = ", TextConv::IntToText(CurrentBubbleStringType));
  line("   .CurrentBubbleStringLength = ", TextConv::IntToText(CurrentBubbleStringLength));
  line("");
  for (const auto& [key, b] : BubbleList) {
    b->AppendSave(s);
    line("");
  }
  for (const auto& [key, t] : TranList) {
    line(t->Data_Save());
    line("");
  }
  line("End LogicSeq");
  return s;
}

namespace {

// The number of a bubble or transition key; a key of any other form would
// give code labels that the compile error display cannot read back.
long keyNumber(const std::string& what, const std::string& key) {
  const long n = LogicText::KeyNumber(key);
  if (n < 0 || n > 32766)
    throw LogicLoadError("The " + what + " key \"" + key + "\" is not \"Key\" followed by a number from 0 to 32766",
                         ".Key");
  return n;
}

}  // namespace

void clsBubbleLogicSeq::detach(clsBubbleTransition& t) {
  // Only its own side lines list a transition being read, each where they
  // name a bubble: those listings are all the lists hold of it.
  for (const clsBubbleTransition::Listing& l : t.TakeListings())
    if (l.Bubble->TranList.Item(l.Key) == &t) l.Bubble->TranList.Remove(l.Key);
}

void clsBubbleLogicSeq::attach(clsBubbleTransition& t) {
  // A side line may have attached the transition under an earlier key, or
  // to a bubble that a later side line replaced: it is listed once, under
  // its own key, by the bubbles at its ends only.
  detach(t);
  for (clsBubble* b : {t.ASide(), t.BSide()})
    if (b != nullptr && !b->TranList.Contains(t.Key)) b->TranList.Add(t.Key, &t);
}

void clsBubbleLogicSeq::Finish() const {
  if (reading_ == Reading::Bubble) throw LogicLoadError("The sequence ends inside a bubble block");
  if (reading_ == Reading::Transition)
    throw LogicLoadError("The sequence ends inside a transition block");
  if (!ended_) throw LogicLoadError("The sequence ends before its \"End LogicSeq\" line");
}

void clsBubbleLogicSeq::Data_Load(clsLine& Line) {
  // What follows the section's own End line belongs to no sequence.
  if (ended_) return;
  // Only the lines that frame a block begin with "Begin" or "End": the
  // words of every other line (its code and fields) are never split here.
  const std::string_view text = Line.Line();
  const std::size_t first = text.find_first_not_of(" \t");
  const bool framing = first != std::string_view::npos && (text[first] == 'B' || text[first] == 'E');
  const std::string w0 = framing ? Line.word(0) : std::string();
  const std::string w1 = framing ? Line.word(1) : std::string();

  if (reading_ == Reading::Bubble) {
    if (w0 == "End" && w1 == "Bubble") {
      reading_ = Reading::None;
      std::shared_ptr<clsBubble> b = std::move(bubble_);
      b->EntryCodeAsRead();
      const long n = keyNumber("bubble", b->Key);
      // Every bubble read stays: transitions read before a later bubble
      // point at the bubbles already in the list.
      if (!BubbleList.Add(b->Key, b))
        throw LogicLoadError("The bubble key \"" + b->Key + "\" is used twice", ".Key");
      // Keys are never given twice: the counter stays above every key read.
      LastBubbleMade = std::max<int32_t>(LastBubbleMade, static_cast<int32_t>(n + 1));
    } else if (w0 == "End" && w1 == "LogicSeq") {
      throw LogicLoadError("The sequence ends inside a bubble block");
    } else {
      bubble_->Data_Load(Line);
    }
    return;
  }
  if (reading_ == Reading::Transition) {
    if (w0 == "End" && w1 == "Transition") {
      reading_ = Reading::None;
      std::shared_ptr<clsBubbleTransition> t = std::move(transition_);
      const long n = keyNumber("transition", t->Key);
      // A side marked set names its bubble on its own line: without that
      // line the record contradicts itself (the line was lost, or run on
      // into the line before it), and is refused at its flag's line.
      for (const auto& [set, side, flag, lacks] :
           {std::tuple{t->IsASideSet, t->ASide(), ".IsASideSet", ".ASide"},
            std::tuple{t->IsBSideSet, t->BSide(), ".IsBSideSet", ".BSide"}})
        if (set && side == nullptr) {
          detach(*t);
          throw LogicLoadError(std::string("The transition \"") + t->Key + "\" has \"" + flag +
                                   " = True\", but no \"" + lacks + "\" line names the bubble at that side",
                               flag, lacks);
        }
      if (!TranList.Add(t->Key, t)) {
        detach(*t);
        throw LogicLoadError("The transition key \"" + t->Key + "\" is used twice", ".Key");
      }
      attach(*t);
      LastTranMade = std::max<int32_t>(LastTranMade, static_cast<int32_t>(n + 1));
    } else if (w0 == "End" && w1 == "LogicSeq") {
      throw LogicLoadError("The sequence ends inside a transition block");
    } else {
      transition_->Data_Load(Line);
    }
    return;
  }

  if (w0 == "End" && w1 == "LogicSeq") {
    ended_ = true;
    return;
  }
  if (w0 == "Begin" && w1 == "Bubble") {
    bubble_ = std::make_shared<clsBubble>();
    reading_ = Reading::Bubble;
    return;
  }
  if (w0 == "Begin" && w1 == "Transition") {
    transition_ = std::make_shared<clsBubbleTransition>();
    transition_->BubbleList = &BubbleList;
    reading_ = Reading::Transition;
    return;
  }

  const std::string& key = Line.LeftStr();
  const std::string& value = Line.RightStr();
  if (key == ".Name") {
    // The name as the sequence window's name box shows it.
    MyName = SectionValue::CutName(value, clsBubbleLogicSeq::kNameLength);
  } else if (key == ".Group") {
    // A group from 1 to 9, or 0 for none.
    MyGroup = static_cast<int16_t>(SectionValue::Whole(key, value, 0, 9));
  } else if (key == ".Left") {
    MyLeft = SectionValue::Single(key, value);
  } else if (key == ".Top") {
    MyTop = SectionValue::Single(key, value);
  } else if (key == ".LastBubble") {
    LastBubbleMade = SectionValue::Int32(key, value);
    for (const auto& [k, b] : BubbleList)
      LastBubbleMade = std::max<int32_t>(LastBubbleMade, LogicText::KeyNumber(k) + 1);
  } else if (key == ".LastTransition") {
    LastTranMade = SectionValue::Int32(key, value);
    for (const auto& [k, t] : TranList)
      LastTranMade = std::max<int32_t>(LastTranMade, LogicText::KeyNumber(k) + 1);
  } else if (key == ".CurrentBubbleEnable") {
    CurrentBubbleEnable = SectionValue::Int16(key, value);
  } else if (key == ".CurrentBubbleStringType") {
    CurrentBubbleStringType = SectionValue::Int16(key, value);
  } else if (key == ".CurrentBubbleStringLength") {
    CurrentBubbleStringLength = SectionValue::Int16(key, value);
  }
}

}  // namespace qmx
