#include "base/text/clsLine.h"

#include "base/text/TextConv.h"

namespace qmx {

using TextConv::ReplaceAll;
using TextConv::Trim;

void clsLine::SetLine(const std::string& text) { parse(text); }

std::string clsLine::word(int index) const {
  if (index < 0 || index >= WordCount()) return "";
  return words_[static_cast<std::size_t>(index)];
}

void clsLine::SetWord(int index, const std::string& value) {
  if (wordsPending_) splitWords();
  std::string s;
  for (int k = 0; k < WordCount(); ++k) {
    s += ' ';
    s += k == index ? value : words_[static_cast<std::size_t>(k)];
  }
  words_.clear();
  parse(s);
}

void clsLine::parse(std::string t) {
  // The words of an earlier assignment come first.
  if (wordsPending_) splitWords();
  std::size_t crlf = t.find("\r\n");
  if (crlf != std::string::npos) t.erase(crlf);

  std::size_t eq = t.find('=');
  if (eq != std::string::npos) {
    left_ = Trim(std::string_view(t).substr(0, eq));
    right_ = Trim(std::string_view(t).substr(eq + 1));
    // The free text skips the one character after "=" (the blank of "= ").
    rightLine_ = eq + 2 <= t.size() ? t.substr(eq + 2) : std::string();
  } else {
    left_ = Trim(t);
    right_.clear();
    rightLine_.clear();
  }
  line_ = t;
  pendingPrivate_ = privateuse;
  wordsPending_ = true;
}

void clsLine::splitWords() const {
  wordsPending_ = false;
  std::string t = line_;
  if (pendingPrivate_ == -1) {
    std::string upper = TextConv::UCase(t);
    if (upper.find("PRIVATE ") == std::string::npos && upper.find("DIM ") == std::string::npos) {
      t = ReplaceAll(t, "\"", " \" ");
      t = ReplaceAll(t, "=", " = ");
      t = ReplaceAll(t, ">", " > ");
      t = ReplaceAll(t, "<", " < ");
      // Put back the two-character operators that the steps above pulled apart.
      t = ReplaceAll(t, ">   =", ">=");
      t = ReplaceAll(t, "<   =", "<=");
      t = ReplaceAll(t, "<   >", "<>");
      t = ReplaceAll(t, "! =", "!=");
      t = ReplaceAll(t, ">  =", ">=");
      t = ReplaceAll(t, "<  =", "<=");
      t = ReplaceAll(t, "<  >", "<>");
      t = ReplaceAll(t, "(", " ( ");
      t = ReplaceAll(t, ")", " ) ");
      t = ReplaceAll(t, "/", " / ");
      t = ReplaceAll(t, "+", " + ");
      t = ReplaceAll(t, "-", " - ");
      t = ReplaceAll(t, "*", " * ");
      t = ReplaceAll(t, "\t", "  ");
      while (t.find("  ") != std::string::npos) t = ReplaceAll(t, "  ", " ");
    }
  }

  t = ReplaceAll(t, "\t", "  ");
  t = Trim(t);

  // Runs of blanks separate words without producing empty words; what is
  // left after the last blank is always a word, so an empty line gives "".
  std::size_t pos = 0;
  while (true) {
    std::size_t blank = t.find(' ', pos);
    if (blank == std::string::npos) break;
    if (blank > pos) words_.push_back(t.substr(pos, blank - pos));
    pos = blank + 1;
  }
  words_.push_back(t.substr(pos));
}

}  // namespace qmx
