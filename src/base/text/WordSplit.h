// How a line of text falls apart into words, in one pass over its
// characters. Two ways are used:
//
// - at blanks: words are the runs of characters between blanks and tabs
//   (the words of a project file line, of a DIM or PRIVATE line);
// - at blanks and operators: the split of a line of logic code that the
//   text classes (a line with operator spacing) and the compiler's
//   tokenizer make. The characters " = < > stand apart from their
//   neighbours, and so do ( ) / + - *; ">=", "<=" and "<>" stay one word
//   when their two characters are adjacent or one blank apart, and "!="
//   when they are adjacent ("!" itself is an ordinary character, so "A!=B"
//   gives "A!=" and "B"). A tab between two characters keeps them apart.
//   This is what spacing every operator, putting the two-character
//   comparisons back together and splitting at blanks comes to, done
//   without building the spaced text.
//
// Words are never empty: a text without any word yields no word at all;
// the line classes then give their one empty word themselves.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qmx::WordSplit {

enum class Mode { Blanks, Operators };

namespace detail {

enum Kind : unsigned char { Ordinary, Blank, Tab, Apart };

constexpr std::array<unsigned char, 256> KindTable() {
  std::array<unsigned char, 256> t{};
  t[static_cast<unsigned char>(' ')] = Blank;
  t[static_cast<unsigned char>('\t')] = Tab;
  for (char c : {'"', '=', '<', '>', '(', ')', '/', '+', '-', '*'}) t[static_cast<unsigned char>(c)] = Apart;
  return t;
}
inline constexpr std::array<unsigned char, 256> kKind = KindTable();

inline Kind KindOf(char c) { return static_cast<Kind>(kKind[static_cast<unsigned char>(c)]); }

}  // namespace detail

// Characters that a blank is put around.
inline bool StandsApart(char c) { return detail::KindOf(c) == detail::Apart; }

// Whether a and b, with only blanks (blanks of them) between them, are read
// as one comparison operator.
inline bool Rejoins(char a, char b, int blanks) {
  if (a == '!') return b == '=' && blanks == 0;
  if (blanks > 1) return false;
  return (a == '>' && b == '=') || (a == '<' && (b == '=' || b == '>'));
}

// Calls word(std::string_view) for each word of text in order until it
// returns false; returns the number of words handed over.
template <class F>
int ForEach(std::string_view text, Mode mode, F&& word) {
  using detail::KindOf;
  int count = 0;
  const std::size_t n = text.size();
  if (mode == Mode::Blanks) {
    std::size_t i = 0;
    while (i < n) {
      while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
      if (i == n) break;
      std::size_t b = i;
      while (i < n && text[i] != ' ' && text[i] != '\t') ++i;
      ++count;
      if (!word(text.substr(b, i - b))) break;
    }
    return count;
  }

  // The word being read is text[start, end), or joined once a blank
  // between its characters has been dropped ("> =" read as ">=").
  std::string joined;
  bool open = false;
  bool useJoined = false;
  std::size_t start = 0;
  std::size_t end = 0;
  int blanks = 0;
  bool tab = false;
  auto emit = [&]() {
    ++count;
    return word(useJoined ? std::string_view(joined) : text.substr(start, end - start));
  };
  for (std::size_t i = 0; i < n; ++i) {
    const char c = text[i];
    const detail::Kind kind = KindOf(c);
    if (kind == detail::Blank) {
      ++blanks;
      continue;
    }
    if (kind == detail::Tab) {
      tab = true;
      continue;
    }
    if (open) {
      const char prev = useJoined ? joined.back() : text[end - 1];
      bool glue;
      if (tab)
        glue = false;
      else if (Rejoins(prev, c, blanks))
        glue = true;
      else
        glue = blanks == 0 && kind == detail::Ordinary && KindOf(prev) == detail::Ordinary;
      if (glue && blanks == 0 && !useJoined) {
        end = i + 1;
      } else if (glue) {
        if (!useJoined) joined.assign(text.substr(start, end - start));
        useJoined = true;
        joined.push_back(c);
      } else {
        if (!emit()) return count;
        useJoined = false;
        start = i;
        end = i + 1;
      }
    } else {
      open = true;
      start = i;
      end = i + 1;
    }
    blanks = 0;
    tab = false;
    // A run of ordinary characters after an ordinary one stays in the word.
    if (kind == detail::Ordinary && !useJoined) {
      while (end < n && KindOf(text[end]) == detail::Ordinary) ++end;
      i = end - 1;
    }
  }
  if (open) emit();
  return count;
}

// The word at index (0-based) of text, "" when there is none.
std::string WordAt(std::string_view text, Mode mode, int index);

// Whether text contains what, letters compared without regard to case.
bool ContainsNoCase(std::string_view text, std::string_view what);

// Whether a code line is split at blanks only even with operator spacing
// switched on: it holds "PRIVATE " or "DIM " anywhere, in any case.
bool DeclaresNames(std::string_view line);

// How a line with operator spacing switched on (privateuse -1) or off is
// split into words.
inline Mode ModeOf(std::string_view line, bool operatorSpacing) {
  return operatorSpacing && !DeclaresNames(line) ? Mode::Operators : Mode::Blanks;
}

}  // namespace qmx::WordSplit
