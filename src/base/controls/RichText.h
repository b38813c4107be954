// Text with a colour for every character: what the code editor's edit area
// holds and what an undo snapshot keeps. Line breaks are CR LF pairs and
// carry no colour of their own (always 0), so two rich texts that look the
// same compare equal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qmx {

struct RichText {
  std::string text;
  std::vector<uint32_t> colors;  // one per character of text, 0xBBGGRR

  RichText() = default;
  // A plain text: every character colour 0.
  explicit RichText(std::string plain) : text(std::move(plain)), colors(text.size(), 0) {}
  RichText(std::string t, std::vector<uint32_t> c) : text(std::move(t)), colors(std::move(c)) {}

  bool operator==(const RichText& other) const = default;
};

// The characters of t from from to to with their colours (from and to
// within t).
RichText RichStretch(const RichText& t, std::size_t from, std::size_t to);

// Replaces gone characters of text from at by newText. A text that must
// grow takes a little room to spare rather than twice its length: the
// editor and its undo history each keep a whole program's text this way,
// and grow it a keystroke at a time.
void ReplaceText(std::string& text, std::size_t at, std::size_t gone, const std::string& newText);

// ReplaceText, and the characters' colours in colors replaced alike by
// newColors.
void ReplaceStretch(std::string& text, std::vector<uint32_t>& colors, std::size_t at, std::size_t gone,
                    const std::string& newText, const std::vector<uint32_t>& newColors);

// Where two versions of a text are the same: the lengths of the stretch at
// the start and of the stretch at the end that both hold, characters and
// colours alike, each on its own (where the texts are equal both may be
// their whole length). {0, 0} claims nothing. Whoever uses them keeps them
// within both texts, the tail after the head.
struct SameEnds {
  int32_t head = 0;
  int32_t tail = 0;
};

}  // namespace qmx
