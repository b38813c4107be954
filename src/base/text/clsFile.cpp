#include "base/text/clsFile.h"

#include "base/text/LoadProgress.h"
#include "base/text/TextConv.h"

namespace qmx {

namespace {
constexpr int kLinesPerReport = 601;
}

void clsFile::SetFile(const std::string& text) {
  lines_.clear();
  file_ = text;
  GotoStart();

  const bool report = showProgress == -1;
  if (report && LoadProgress::Begin) LoadProgress::Begin();

  const double total = static_cast<double>(file_.size());
  std::size_t pos = 0;
  int sinceReport = 0;
  while (true) {
    std::size_t hit = file_.find("\r\n", pos);
    if (hit == std::string::npos) break;
    lines_.emplace_back().SetLine(file_.substr(pos, hit - pos));
    pos = hit + 2;
    if (++sinceReport == kLinesPerReport) {
      sinceReport = 0;
      double remaining = static_cast<double>(file_.size() - pos);
      double percent = TextConv::RoundHalfEven(100.0 - remaining * 100.0 / total);
      // 100 would tell the progress window that a make has ended; the
      // caller finishes the display itself.
      if (report && percent < 100 && LoadProgress::Report) LoadProgress::Report(percent);
    }
  }
  if (pos < file_.size()) lines_.emplace_back().SetLine(file_.substr(pos));
}

clsLine& clsFile::blank() {
  blank_ = clsLine();
  return blank_;
}

clsLine& clsFile::Line(int index) {
  if (index < 0 || index >= linecount()) return blank();
  return lines_[static_cast<std::size_t>(index)];
}

void clsFile::GotoStart() {
  cursor_ = 0;
  eof_ = false;
}

clsLine& clsFile::GetLine() {
  ++cursor_;
  if (cursor_ > linecount()) {
    eof_ = true;
    return blank();
  }
  return lines_[static_cast<std::size_t>(cursor_ - 1)];
}

void clsFile::AddLine(std::string& inLine) {
  if (inLine.find("\r\n") == std::string::npos) inLine += "\r\n";
  lines_.emplace_back().SetLine(inLine);
  file_ += inLine;
}

void clsFile::AddLine(const std::string& inLine) {
  std::string copy = inLine;
  AddLine(copy);
}

}  // namespace qmx
