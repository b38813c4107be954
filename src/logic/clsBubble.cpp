/*
 * Keeps one bubble's data and turns it into and back from its project block. AppendSave writes the
 * fixed fields, then the description, entry code and repeat code, each as a Begin/End block of
 * .Line lines. Data_Load takes one line at a time: a Begin line starts a fresh collecting clsFile,
 * .Line lines add to it, and the matching End line moves the collected text into its field. The
 * owning sequence decides where the bubble's block ends.
 */
#include "logic/clsBubble.h"

#include "logic/LogicLoadError.h"
#include "logic/LogicText.h"
#include "logic/ScreenSize.h"
#include "base/forms/Form.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsFile.h"
#include "base/text/clsLine.h"

namespace qmx {

clsBubble::clsBubble()
    : MeHeight(ScreenSize::DefaultWindowHeight()), MeWidth(ScreenSize::DefaultWindowWidth()) {}

void clsBubble::UnloadForm() {
  if (BubForm != nullptr) BubForm->Unload(1);
}

std::string clsBubble::Data_Save() const {
  std::string s;
  AppendSave(s);
  return s;
}

void clsBubble::AppendSave(std::string& s) const {
  // Each line as clsFile::AddLine would add it. Every line of a text is a
  // line of the block, also where a lone CR or LF (from a pasted record)
  // breaks it: written raw, it would break the block's line and not read
  // back.
  const auto line = [&s](std::string_view a, std::string_view b = {}) { clsFile::AppendLine(s, a, b); };
  line("   Begin Bubble");
  line("      .Key         = ", Key);
  line("      .Start       = ", TextConv::BoolToText(StartPoint));
  // The caption is flattened so that a line break in it cannot split the block's line.
  line("      .Caption     = ", LogicText::OneLine(OnlyBubbleCaption));
  line("      .Top         = ", TextConv::SingleToText(mTop));
  line("      .Left        = ", TextConv::SingleToText(mLeft));
  line("      .ShowDesc    = ", TextConv::IntToText(ShowDesc));
  line("      Begin Description");
  // An empty text writes no .Line lines, only its Begin and End lines.
  LogicText::AppendLinesToCrLf(s, "         .Line      = ", BubbleDesc);
  line("      End Description");
  line("      Begin Entry Code");
  LogicText::AppendLinesToCrLf(s, "         .Line   = ", BubbleEntryCode);
  line("      End Entry Code");
  line("      Begin Repeat Code");
  LogicText::AppendLinesToCrLf(s, "         .Line   = ", BubbleAlwaysCode);
  line("      End Repeat Code");
  line("   End Bubble");
}

void clsBubble::Data_Load(clsLine& Line) {
  const std::string& key = Line.LeftStr();
  const std::string& value = Line.RightStr();
  // The text collected so far without its final CR LF; "" when it has no
  // more than that.
  const auto collected = [this](const char* what) -> std::string {
    // An End line with no Begin line before it is refused, not read as empty text.
    if (!AFile) throw LogicLoadError(std::string("\"") + what + "\" without its \"Begin\" line");
    const std::string& t = AFile->File();
    // Drops the last line's CR LF: "a" CR LF "b" CR LF becomes "a" CR LF "b".
    return t.size() > 2 ? t.substr(0, t.size() - 2) : std::string();
  };

  // Keys that match no branch are passed over without error.
  if (key == ".Key") {
    Key = value;
  } else if (key == ".Start") {
    StartPoint = SectionValue::Truth(key, value);
  } else if (key == ".Caption") {
    OnlyBubbleCaption = Line.RightStr();
  } else if (key == ".Top") {
    mTop = SectionValue::Single(key, value);
  } else if (key == ".Left") {
    mLeft = SectionValue::Single(key, value);
  } else if (key == ".ShowDesc") {
    ShowDesc = SectionValue::Int16(key, value);
  } else if (key == "Begin Description" || key == "Begin Entry Code" || key == "Begin Repeat Code" ||
             key == ".Begin Description" || key == ".Begin Entry Code" ||
             key == ".Begin Always Code") {
    // Both the plain and the dotted spellings are taken. Each Begin line starts a new, empty
    // clsFile, so lines from an earlier block are not carried over.
    AFile = std::make_unique<clsFile>();
  } else if (key == ".Line") {
    if (!AFile) throw LogicLoadError("A .Line line outside a text block of a bubble");
    std::string broken;
    LogicText::AddStoredLine(*AFile, SectionValue::TextLine(Line, SectionValue::LineEnds::Broken, broken));
  } else if (key == "End Description" || key == ".End Description") {
    const std::string t = collected("End Description");
    // An empty description or repeat block leaves that field as it was; an empty entry block
    // becomes a lone CR LF, just as EntryCodeAsRead makes it.
    if (!t.empty()) BubbleDesc = t;
  } else if (key == "End Entry Code" || key == ".End Entry Code") {
    const std::string t = collected("End Entry Code");
    BubbleEntryCode = t.empty() ? std::string("\r\n") : t;
  } else if (key == "End Repeat Code" || key == ".End Always Code") {
    const std::string t = collected("End Repeat Code");
    if (!t.empty()) BubbleAlwaysCode = t;
  }
}

}  // namespace qmx
