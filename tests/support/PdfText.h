// What a PDF file shows, read back with the poppler tools (poppler-utils):
// the text of each page as pdftotext lays it out, and pdfinfo's report.
// A tool that is missing or fails is a test failure.
#pragma once

#include <string>
#include <vector>

namespace qmx::test {

// The text of every page, in page order.
std::vector<std::string> PdfPages(const std::string& path);
// A word as drawn on a page, with its box in points from the page's top
// left corner (pdftotext -bbox).
struct PdfWord {
  std::string Text;
  double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
};
struct PdfPageWords {
  double Width = 0, Height = 0;  // points
  std::vector<PdfWord> Words;
};
// The words of every page, in page order.
std::vector<PdfPageWords> PdfWords(const std::string& path);
// pdfinfo's report (page count, page size, title ...).
std::string PdfInfo(const std::string& path);
// Every line of a page's text with its runs of blanks made one blank and
// its ends trimmed; empty lines left out.
std::vector<std::string> PdfLines(const std::string& pageText);

}  // namespace qmx::test
