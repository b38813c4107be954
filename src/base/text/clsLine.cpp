#include "base/text/clsLine.h"

#include <functional>

#include "base/text/FileLine.h"
#include "base/text/WordSplit.h"

namespace qmx {

namespace {

const std::string& emptyText() {
  static const std::string empty;
  return empty;
}

// How the words of a line are split: at operators too only with operator
// spacing switched on and neither "PRIVATE " nor "DIM " anywhere in it.
WordSplit::Mode modeOf(std::string_view line, int16_t privateUse) {
  return WordSplit::ModeOf(line, privateUse == -1);
}

}  // namespace

void clsLine::State::Assign(std::string_view text, int16_t privateUse) {
  AssignLine(text.substr(0, text.find("\r\n")), privateUse);
}

void clsLine::State::AssignLine(std::string_view text, int16_t privateUse) {
  line.assign(text);
  leftReady = rightReady = rightLineReady = false;
  wordsPending = true;
  pendingPrivate = privateUse;
}

clsLine::clsLine() = default;
clsLine::~clsLine() = default;
clsLine::clsLine(clsLine&& other) noexcept = default;
clsLine& clsLine::operator=(clsLine&& other) noexcept = default;

clsLine::clsLine(const clsLine& other) : privateuse(other.privateuse), taken_(other.taken_) {
  if (const State* s = other.state()) s_ = std::make_unique<State>(*s);
}

clsLine& clsLine::operator=(const clsLine& other) {
  if (this == &other) return *this;
  const State* s = other.state();
  std::unique_ptr<State> copy = s ? std::make_unique<State>(*s) : nullptr;
  privateuse = other.privateuse;
  taken_ = other.taken_;
  src_ = nullptr;
  s_ = std::move(copy);
  return *this;
}

clsLine::State* clsLine::state() const {
  if (!s_ && src_ != nullptr) {
    s_ = std::make_unique<State>();
    // A file's lines are assigned when the file is split, with privateuse 0.
    s_->AssignLine(std::string_view(*src_).substr(off_, len_), 0);
  }
  return s_.get();
}

clsLine::State& clsLine::own() {
  State* s = state();
  if (s == nullptr) {
    s_ = std::make_unique<State>();
    s = s_.get();
  }
  src_ = nullptr;
  return *s;
}

const std::string& clsLine::Line() const {
  const State* s = state();
  return s ? s->line : emptyText();
}

void clsLine::SetLine(std::string_view text) {
  State& s = own();
  // The words of an earlier assignment come first.
  if (s.wordsPending) splitWords(s);
  const std::less_equal<const char*> le;
  if (le(s.line.data(), text.data()) && le(text.data(), s.line.data() + s.line.size())) {
    const std::string copy(text);  // the line's own text assigned again
    s.Assign(copy, privateuse);
  } else {
    s.Assign(text, privateuse);
  }
}

void clsLine::splitWords(State& s) {
  s.wordsPending = false;
  const int n = WordSplit::ForEach(s.line, modeOf(s.line, s.pendingPrivate), [&s](std::string_view w) {
    s.words.emplace_back(w);
    return true;
  });
  // What is left after the last blank is always a word, so a line without
  // any word gives the one word "".
  if (n == 0) s.words.emplace_back();
}

std::string clsLine::word(int index) const {
  if (index < 0) return "";
  State* s = state();
  if (s == nullptr) return "";
  if (s->wordsPending && s->words.empty())
    return WordSplit::WordAt(s->line, modeOf(s->line, s->pendingPrivate), index);
  if (s->wordsPending) splitWords(*s);
  if (index >= static_cast<int>(s->words.size())) return "";
  return s->words[static_cast<std::size_t>(index)];
}

const std::vector<std::string>& clsLine::Words() const {
  static const std::vector<std::string> none;
  State* s = state();
  if (s == nullptr) return none;
  if (s->wordsPending) splitWords(*s);
  return s->words;
}

int clsLine::WordCount() const { return static_cast<int>(Words().size()); }

void clsLine::SetWord(int index, const std::string& value) {
  const std::vector<std::string>& words = Words();
  std::string joined;
  for (std::size_t k = 0; k < words.size(); ++k) {
    joined += ' ';
    joined += static_cast<int>(k) == index ? value : words[k];
  }
  State& s = own();
  s.words.clear();
  s.Assign(joined, privateuse);
}

std::string_view clsLine::WordOf(std::string_view text, int index) {
  std::string_view found;
  if (index < 0) return found;
  int at = 0;
  WordSplit::ForEach(text, WordSplit::Mode::Blanks, [&](std::string_view w) {
    if (at++ < index) return true;
    found = w;
    return false;
  });
  return found;
}

// The key, value and text of a line are read as a project file's line is
// read (FileLine): a tab is a blank to the key and the value.
void clsLine::splitKey(State& s) {
  const std::string_view t = s.line;
  const std::size_t eq = t.find('=');
  if (!s.leftReady) {
    std::string scratch;
    s.left.assign(FileLine::Words(t.substr(0, eq), scratch));
  }
  if (!s.rightReady) {
    if (eq == std::string_view::npos) s.right.clear();
    else s.right.assign(FileLine::Trim(t.substr(eq + 1)));
  }
  s.leftReady = s.rightReady = true;
}

void clsLine::splitFreeText(State& s) {
  s.rightLine.assign(FileLine::Text(s.line));
  s.rightLineReady = true;
}

const std::string& clsLine::LeftStr() const {
  State* s = state();
  if (s == nullptr) return emptyText();
  if (!s->leftReady) splitKey(*s);
  return s->left;
}

const std::string& clsLine::RightStr() const {
  State* s = state();
  if (s == nullptr) return emptyText();
  if (!s->rightReady) splitKey(*s);
  return s->right;
}

const std::string& clsLine::RightLine() const {
  State* s = state();
  if (s == nullptr) return emptyText();
  if (!s->rightLineReady) splitFreeText(*s);
  return s->rightLine;
}

}  // namespace qmx
