/*
 * Holds a file's text as one string and hands out its lines as clsLine objects made only when
 * asked, each viewing a slice of that string by offset and length. split or index fills starts_
 * with each line's start, and madeIndex_ maps a line number to its clsLine in the deque made_.
 * GetLine reads lines in order from GotoStart and passes the previous line's s_ through spare_ to
 * the next, so an in-order read reuses one buffer. After AddLine or AddLineText, a line's end is
 * searched for rather than taken from the next start.
 */
#include "base/text/clsFile.h"

#include <cstring>

#include "base/text/LoadProgress.h"
#include "base/text/TextConv.h"

namespace qmx {

namespace {

constexpr int kLinesPerReport = 601;

// Lets File() return a reference while no text has been set.
const std::string& emptyText() {
  static const std::string empty;
  return empty;
}

}  // namespace

clsFile::clsFile() = default;
clsFile::~clsFile() = default;
clsFile::clsFile(clsFile&& other) noexcept = default;
clsFile& clsFile::operator=(clsFile&& other) noexcept = default;

clsFile::clsFile(const clsFile& other)
    : showProgress(other.showProgress),
      text_(other.text_ ? std::make_unique<std::string>(*other.text_) : nullptr),
      starts_(other.starts_),
      indexed_(other.indexed_),
      startsAfterCrLf_(other.startsAfterCrLf_),
      madeIndex_(other.madeIndex_),
      lastRead_(other.lastRead_),
      cursor_(other.cursor_),
      eof_(other.eof_) {
  if (!other.made_) return;
  made_ = std::make_unique<std::deque<clsLine>>();
  // Lines still viewing the other file's text view this copy's text.
  for (const clsLine& line : *other.made_) {
    clsLine& copy = made_->emplace_back(line);
    // Such a line is pointed at this copy's text at the same offset and length and drops its s_,
    // so the copy does not depend on the other file.
    if (line.src_ != nullptr) {
      copy.s_.reset();
      copy.src_ = text_.get();
      copy.off_ = line.off_;
      copy.len_ = line.len_;
    }
  }
}

clsFile& clsFile::operator=(const clsFile& other) {
  if (this != &other) {
    // Copy first, then move: if the copy throws, this object is left as it was.
    clsFile copy(other);
    *this = std::move(copy);
  }
  return *this;
}

const std::string& clsFile::File() const { return text_ ? *text_ : emptyText(); }

std::string& clsFile::text() {
  if (!text_) text_ = std::make_unique<std::string>();
  return *text_;
}

void clsFile::SetFile(const std::string& text) {
  // Made lines view the old text, so they are dropped before it is replaced.
  made_.reset();
  text_ = std::make_unique<std::string>(text);
  split(showProgress == -1);
}

void clsFile::SetFile(std::string&& text) {
  made_.reset();
  text_ = std::make_unique<std::string>(std::move(text));
  split(showProgress == -1);
}

namespace {

// The position of the first CR LF at or after pos, or npos.
std::size_t findCrLf(std::string_view t, std::size_t pos) {
  while (pos < t.size()) {
    const void* hit = std::memchr(t.data() + pos, '\n', t.size() - pos);
    if (hit == nullptr) return std::string_view::npos;
    const auto lf = static_cast<std::size_t>(static_cast<const char*>(hit) - t.data());
    // lf > pos keeps a CR before the range from counting: in "a\nb\r\nc" from 0, the LF at 1
    // follows 'a' and is passed, the LF at 4 follows a CR and gives 3.
    if (lf > pos && t[lf - 1] == '\r') return lf - 1;
    pos = lf + 1;
  }
  return std::string_view::npos;
}

}  // namespace

// A final CR LF starts no empty line: "A\r\nB" gives starts 0 and 3, "A\r\n" only 0, an empty text
// none.
void clsFile::split(bool report) {
  starts_.clear();
  indexed_ = true;
  startsAfterCrLf_ = true;
  madeIndex_.clear();
  lastRead_ = -1;
  GotoStart();
  if (report && LoadProgress::Begin) LoadProgress::Begin();

  const std::string_view t = *text_;
  // Room for every line at once: one more than the CR LFs at most.
  starts_.reserve(TextConv::CountLineEnds(t).CrLfs + 1);

  const double total = static_cast<double>(t.size());
  std::size_t pos = 0;
  int sinceReport = 0;
  while (true) {
    const std::size_t hit = findCrLf(t, pos);
    if (hit == std::string_view::npos) break;
    starts_.push_back(pos);
    pos = hit + 2;
    if (++sinceReport == kLinesPerReport) {
      sinceReport = 0;
      const double remaining = static_cast<double>(t.size() - pos);
      // With 1000 bytes and pos at 995 this is 99.5, which rounds half to even to 100 and so is
      // not reported.
      const double percent = TextConv::RoundHalfEven(100.0 - remaining * 100.0 / total);
      // 100 would tell the progress window that a make has ended; the
      // caller finishes the display itself.
      if (report && percent < 100 && LoadProgress::Report) LoadProgress::Report(percent);
    }
  }
  // Text after the last CR LF is a last line without a line end.
  if (pos < t.size()) starts_.push_back(pos);
}

void clsFile::index() const {
  if (indexed_) return;
  indexed_ = true;
  starts_.clear();
  // Every line of such a text ends with CR LF.
  const std::string_view t = File();
  for (std::size_t pos = 0; pos < t.size();) {
    starts_.push_back(pos);
    const std::size_t hit = findCrLf(t, pos);
    pos = hit == std::string_view::npos ? t.size() : hit + 2;
  }
}

int clsFile::linecount() const {
  index();
  return static_cast<int>(starts_.size());
}

std::string_view clsFile::lineAt(std::size_t index) const {
  const std::string_view t = *text_;
  const std::size_t start = starts_[index];
  // A split text's line ends with the CR LF right before the next line.
  if (startsAfterCrLf_ && index + 1 < starts_.size()) return t.substr(start, starts_[index + 1] - 2 - start);
  // Otherwise the end is searched: an added text may hold CR LFs inside what counts as one line,
  // so the next start need not follow this line's end.
  const std::size_t end = findCrLf(t, start);
  return t.substr(start, (end == std::string_view::npos ? t.size() : end) - start);
}

clsLine& clsFile::made(int index) {
  const auto i = static_cast<std::size_t>(index);
  // madeIndex_ grows to the line count on demand, -1 marking a line not made yet.
  if (madeIndex_.size() < starts_.size()) madeIndex_.resize(starts_.size(), -1);
  if (madeIndex_[i] < 0) {
    if (!made_) made_ = std::make_unique<std::deque<clsLine>>();
    // A deque keeps earlier elements in place on emplace_back, so references already handed out
    // stay valid.
    clsLine& line = made_->emplace_back();
    const std::string_view text = lineAt(i);
    line.src_ = text_.get();
    line.off_ = starts_[i];
    line.len_ = static_cast<uint32_t>(text.size());
    madeIndex_[i] = static_cast<int32_t>(made_->size() - 1);
  }
  return (*made_)[static_cast<std::size_t>(madeIndex_[i])];
}

void clsFile::release(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= madeIndex_.size() || madeIndex_[static_cast<std::size_t>(index)] < 0)
    return;
  clsLine& line = (*made_)[static_cast<std::size_t>(madeIndex_[static_cast<std::size_t>(index)])];
  // A line somebody changed holds its own text and keeps it.
  if (line.src_ != nullptr && line.s_) spare_ = std::move(line.s_);
}

clsLine& clsFile::blank() {
  // A fresh empty line on each call; whatever was written into the previous one is gone.
  blank_ = clsLine();
  return blank_;
}

clsLine& clsFile::Line(int index) {
  if (index < 0 || index >= linecount()) return blank();
  return made(index);
}

std::string_view clsFile::LineText(int index) const {
  if (index < 0 || index >= linecount()) return {};
  const auto i = static_cast<std::size_t>(index);
  if (i < madeIndex_.size() && madeIndex_[i] >= 0) {
    const clsLine& line = (*made_)[static_cast<std::size_t>(madeIndex_[i])];
    // A line without src_ holds its own text, which is given instead of the file's slice.
    if (line.src_ == nullptr) return line.Line();
  }
  return lineAt(i);
}

void clsFile::GotoStart() {
  cursor_ = 0;
  eof_ = false;
}

clsLine& clsFile::GetLine() {
  ++cursor_;
  const int index = cursor_ - 1;
  if (lastRead_ >= 0 && lastRead_ != index) release(lastRead_);
  lastRead_ = -1;
  // Once cursor_ passes the line count, eof_ is set and an empty line is returned.
  if (cursor_ > linecount()) {
    eof_ = true;
    return blank();
  }
  clsLine& line = made(index);
  if (!line.s_ && line.src_ != nullptr && spare_) {
    // The texts of the line read before take this line's, without new memory.
    line.s_ = std::move(spare_);
    line.s_->words.clear();
    line.s_->AssignLine(std::string_view(*text_).substr(line.off_, line.len_), 0);
  }
  lastRead_ = index;
  return line;
}

void clsFile::AddLine(std::string& inLine) {
  // The caller's own string gets the CR LF: "ABC" becomes "ABC\r\n".
  if (inLine.find("\r\n") == std::string::npos) inLine += "\r\n";
  AddLine(static_cast<const std::string&>(inLine));
}

void clsFile::AddLine(const std::string& inLine) {
  const std::size_t crlf = inLine.find("\r\n");
  if (crlf == std::string::npos) {
    AddLineText(inLine);
    return;
  }
  // A text with more than its one line: the line is its first, and the
  // lines can no longer be told from the text alone.
  if (crlf + 2 != inLine.size()) index();
  startsAfterCrLf_ = false;
  std::string& t = text();
  // Starts are kept only while indexed; otherwise index() finds them later from the text.
  if (indexed_) starts_.push_back(t.size());
  t += inLine;
}

void clsFile::AddLineText(std::string_view text) {
  startsAfterCrLf_ = false;
  std::string& t = this->text();
  if (indexed_) starts_.push_back(t.size());
  t.reserve(t.size() + text.size() + 2);
  t += text;
  t += "\r\n";
}

void clsFile::AppendLine(std::string& out, std::string_view a, std::string_view b) {
  // A CR LF formed across the join also counts: a "X\r" and b "\nY" give "X\r\nY" with nothing
  // appended.
  const bool holdsCrLf = a.find("\r\n") != std::string_view::npos ||
                         b.find("\r\n") != std::string_view::npos ||
                         (!a.empty() && !b.empty() && a.back() == '\r' && b.front() == '\n');
  out += a;
  out += b;
  if (!holdsCrLf) out += "\r\n";
}

}  // namespace qmx
