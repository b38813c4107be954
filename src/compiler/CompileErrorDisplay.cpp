#include "compiler/CompileErrorDisplay.h"

#include "base/forms/Platform.h"
#include "base/text/TextConv.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

namespace {

// Mid$ of a 1-based start and a length, clipped to the text.
std::string Mid(const std::string& text, long start, long length) {
  if (start < 1) start = 1;
  if (length <= 0 || static_cast<std::size_t>(start) > text.size()) return std::string();
  return text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length));
}

// Mid for a message. The slices cut the source's CR LF line ends in half: a
// slice that begins with the LF of a line end gets its CR back, so that the
// message breaks its line there as the source does, and one that ends with
// the CR of a line end loses it, as the line ends there anyway. A message
// box shows any other control character as its code (Platform::MsgBox).
std::string MessageMid(const std::string& text, long start, long length) {
  std::string s = Mid(text, start, length);
  if (s.empty()) return s;
  const std::size_t first = static_cast<std::size_t>(start < 1 ? 0 : start - 1);
  if (s.back() == '\r' && first + s.size() < text.size() && text[first + s.size()] == '\n') s.pop_back();
  if (!s.empty() && s.front() == '\n' && first > 0 && text[first - 1] == '\r') s.insert(s.begin(), '\r');
  return s;
}

}  // namespace

void CompileErrorDisplay::Show_Compile_Error(const std::string& message, long lineStart, long lineLength,
                                             int16_t& errorFlag, const std::string& source,
                                             int bubbleLineCounter, const SourceStreams::LineOrigin* origin) {
  errorFlag = 1;
  if (hooks_.ErrorText) hooks_.ErrorText(message);

  if (message == "Duplicate Variable") {
    ShowDuplicateVariable(lineStart, lineLength, source);
    return;
  }

  // The nearest marker that ends before the offending line.
  std::string marker;
  bool found = false;
  for (long s = lineStart - 9; s >= 1; --s) {
    if (source[static_cast<std::size_t>(s - 1)] != '\'') continue;
    if (TextConv::UCase(Mid(source, s, 9)) == "'?BUBBLE ") {
      std::size_t from = static_cast<std::size_t>(s - 1 + 9);
      std::size_t end = source.find("\r\n", from);
      marker = source.substr(from, end == std::string::npos ? std::string::npos : end - from);
      found = true;
      break;
    }
  }

  // A three-character line (a block's End) shows what follows it instead.
  const bool blockEnd = lineLength == 5;
  if (blockEnd) lineLength = 21;
  std::string statement = TextConv::LTrim(Mid(source, lineStart + 5, lineLength - 5));
  if (lineLength == 2) statement.clear();

  if (hooks_.ErrorText) hooks_.ErrorText(message);
  if (hooks_.ErrorNote)
    hooks_.ErrorNote(lineLength == 2 ? std::string(" ")
                                     : TextConv::LTrim(MessageMid(source, lineStart + 5, lineLength - 5)));

  // Code with #INCLUDE lines has more or fewer lines in the source than in
  // its window: the line is counted as the window holds it, and a line of
  // an included file is shown at the #INCLUDE line that brought it in (the
  // line with its CR, as the compiler's statements are).
  int counter = bubbleLineCounter;
  std::string placed = statement;
  const bool fromFile = origin != nullptr && !origin->File.empty();
  if (origin != nullptr) {
    counter -= origin->StreamLine - origin->CodeLine;
    if (fromFile) {
      placed = TextConv::LTrim(origin->IncludeLine) + "\r";
      if (windows_ != nullptr) windows_->IncludedLine(origin->File, origin->FileLine);
    }
  }

  if (found && marker == "ALWAYS") {
    ShowInAlwaysWindow(placed, counter, statement, fromFile, blockEnd);
    return;
  }

  const int16_t n = found ? Parse_Bubble_Seq(marker) : int16_t{-1};
  if (n == -1) {
    platform().MsgBox("The offending Source Code line is : " + MessageMid(source, lineStart, lineLength) + "\r\n" +
                          "If you can not correct this error, please e-mail your source code to" + "\r\n" +
                          kSupportAddress,
                      MsgButtons::OK);
    return;
  }
  int16_t k1 = Parse_Bubble_Key(marker);
  LogicErrorWindow* window = windows_ != nullptr ? windows_->LogicWindow(n) : nullptr;
  if (window == nullptr) return;
  window->ShowAgain();
  int lineInBubble = counter;
  // A failing transition test opens its transition as it does where the
  // compiler reports it as any other error (a bubble without an entry
  // block), so that one error lands in one place.
  if (message.find("Bubble Transition Error") != std::string::npos)
    window->PopupBadTransition(k1, statement, lineInBubble);
  else
    window->PopupBadBubble(k1, placed, lineInBubble);
}

void CompileErrorDisplay::ShowDuplicateVariable(long lineStart, long lineLength, const std::string& source) {
  // The note under the message shows this line, never an earlier make's.
  if (hooks_.ErrorNote) hooks_.ErrorNote(TextConv::Trim(MessageMid(source, lineStart + 1, lineLength - 2)));
  if (windows_ != nullptr) windows_->ShowFindDialog();
  // The first line has no line feed before it: nothing more can be shown.
  if (lineStart < 1) return;
  platform().MsgBox(MessageMid(source, lineStart, lineLength), MsgButtons::OK);
  // The name in a line of the form "Unsigned Int " name " @" and four digits.
  std::string line = Mid(source, lineStart + 1, lineLength - 2);
  if (line.size() < 19) return;
  std::string search = line.substr(13, line.size() - 19);
  search = TextConv::Trim(TextConv::ReplaceAll(search, "  ", " "));
  if (windows_ != nullptr) windows_->FindAndOpenFirst(search);
  if (hooks_.FocusProgress) hooks_.FocusProgress();
}

void CompileErrorDisplay::ShowInAlwaysWindow(const std::string& placed, int bubbleLineCounter,
                                             const std::string& statement, bool fromFile, bool blockEnd) {
  if (windows_ == nullptr) return;  // a make without windows: the message is all there is
  AlwaysErrorWindow* window = windows_->AlwaysWindow();
  if (window != nullptr && blockEnd) {
    // The block's End with an IF of the code still open: the caret goes to
    // the end of the code, where its END IF is missing. No line came from a
    // file: there is no include error to tell.
    window->Reload();
    window->Select(static_cast<long>(window->CodeBoxText().size()), 0);
    return;
  }
  bool shown = false;
  if (window != nullptr) {
    std::string code = TextConv::UCase(window->AlwaysCode());
    const int32_t p = Find_Error_Position(code, TextConv::UCase(placed), bubbleLineCounter);
    window->Reload();
    const std::string text = window->CodeBoxText();
    const long start = static_cast<long>(p) - 1;
    if (start >= 0 && static_cast<std::size_t>(start) < text.size()) {
      // Grow the selection over the statement, up to the end of its line
      // (or of the text).
      const std::size_t from = static_cast<std::size_t>(start);
      const long available = static_cast<long>(text.size()) - start;
      long length = 1;
      while (length <= static_cast<long>(placed.size()) && length < available &&
             text.substr(from, static_cast<std::size_t>(length)).find("\r\n") == std::string::npos)
        ++length;
      window->Select(start, length);
      shown = true;
    }
  }
  // A line of an included file is not in the Always code: the box tells
  // its statement, over the #INCLUDE line that brought it in; a line that
  // could not be placed gets the box alone. (The statement ends with its
  // line's CR, which the message leaves out.)
  if (!shown || fromFile)
    platform().MsgBox("INCLUDE ERROR: " + statement.substr(0, statement.size() - (!statement.empty() &&
                                                                                  statement.back() == '\r')),
                      MsgButtons::OK);
}

int16_t CompileErrorDisplay::Parse_Bubble_Seq(const std::string& marker) {
  if (marker.size() < 3) return -1;
  const std::string rest = marker.substr(3);
  const std::size_t underscore = rest.find('_');
  if (underscore == std::string::npos) return -1;
  int16_t n = 0;
  if (!TextConv::TryTextToInt16(rest.substr(0, underscore), n)) return -1;
  return n;
}

int16_t CompileErrorDisplay::Parse_Bubble_Key(const std::string& marker) {
  const std::size_t underscore = marker.find('_');
  std::string key = underscore == std::string::npos ? std::string() : marker.substr(underscore + 1);
  key = key.size() > 3 ? key.substr(3) : std::string();
  return static_cast<int16_t>(TextConv::RoundToInt16(TextConv::Val(key)) + 1);
}

}  // namespace qmx
