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

}  // namespace qmx
