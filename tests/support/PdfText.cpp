/*
 * Runs the poppler command-line tools in a child process and turns what they print into page
 * texts, positioned words and an info report. run forks, joins the child's standard output to a
 * pipe, reads it whole and reports any failure through gtest. PdfPages splits pdftotext's layout
 * output at form feeds, and PdfWords scans its -bbox XML element by element. PdfLines then evens
 * out the blanks of one page's text.
 */
#include "PdfText.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <utility>

namespace qmx::test {

namespace {

// Runs a program (no shell) and returns what it wrote to standard output;
// a failure to run it, or a non-zero exit, is added to the test's failures.
std::string run(const std::vector<std::string>& argv) {
  // out[0] is the read end kept by the parent; out[1] is the write end the child's standard output
  // is joined to.
  int out[2];
  if (::pipe(out) != 0) {
    ADD_FAILURE() << "pipe failed";
    return "";
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    // execvp needs a null-terminated array of char*; the strings of argv stay alive in the child
    // until the exec.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  ::close(out[1]);
  std::string text;
  char buf[4096];
  // End of file comes only once every write end is closed, so the parent's copy is closed before
  // this loop and the loop ends when the child exits.
  for (;;) {
    const ssize_t n = ::read(out[0], buf, sizeof buf);
    // A read interrupted by a signal is tried again, not taken as the end of the output.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // 127 is the code the child's _exit gives when execvp cannot start the program, so that case is
  // reported as the tools not being installed.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    ADD_FAILURE() << argv[0] << " failed on " << argv.back()
                  << (WIFEXITED(status) && WEXITSTATUS(status) == 127
                          ? " (not installed: poppler-utils)"
                          : "");
  return text;
}

}  // namespace

std::vector<std::string> PdfPages(const std::string& path) {
  const std::string text = run({"pdftotext", "-layout", "-enc", "Latin1", path, "-"});
  // Every page ends with a form feed.
  std::vector<std::string> pages;
  std::size_t from = 0;
  // For "a\fb\f" the pages are "a" and "b"; any text after the last form feed is dropped.
  for (std::size_t ff; (ff = text.find('\f', from)) != std::string::npos; from = ff + 1)
    pages.push_back(text.substr(from, ff - from));
  return pages;
}

namespace {

// The value of attribute name="..." in an element's text, 0 when missing.
double attribute(const std::string& element, const std::string& name) {
  const std::string key = name + "=\"";
  const std::size_t at = element.find(key);
  double value = 0;
  if (at != std::string::npos)  // the C locale's point, whatever the process's locale
    std::from_chars(element.data() + at + key.size(), element.data() + element.size(), value);
  return value;
}

// The text of an element's content with the XML escapes pdftotext writes
// undone.
std::string unescaped(const std::string& text) {
  static const std::pair<const char*, char> escapes[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string out;
  // At each position every escape is tried in turn; an '&' that starts none of them is copied as
  // it is, so "&lt;b&gt;&x" gives "<b>&x".
  for (std::size_t i = 0; i < text.size();) {
    bool done = false;
    for (const auto& [from, to] : escapes)
      if (text.compare(i, std::char_traits<char>::length(from), from) == 0) {
        out += to;
        i += std::char_traits<char>::length(from);
        done = true;
        break;
      }
    if (!done) out += text[i++];
  }
  return out;
}

}  // namespace

std::vector<PdfPageWords> PdfWords(const std::string& path) {
  const std::string xml = run({"pdftotext", "-bbox", "-enc", "Latin1", path, "-"});
  std::vector<PdfPageWords> pages;
  // A word's text is what lies between its opening tag's '>' and the next "</word>"; words before
  // the first page element are dropped.
  for (std::size_t at = 0; (at = xml.find('<', at)) != std::string::npos;) {
    const std::size_t end = xml.find('>', at);
    if (end == std::string::npos) break;
    const std::string element = xml.substr(at, end - at + 1);
    if (element.rfind("<page ", 0) == 0) {
      pages.push_back({attribute(element, "width"), attribute(element, "height"), {}});
    } else if (element.rfind("<word ", 0) == 0 && !pages.empty()) {
      const std::size_t close = xml.find("</word>", end);
      if (close == std::string::npos) break;
      pages.back().Words.push_back({unescaped(xml.substr(end + 1, close - end - 1)),
                                    attribute(element, "xMin"), attribute(element, "yMin"),
                                    attribute(element, "xMax"), attribute(element, "yMax")});
    }
    // Scanning goes on from the tag's end, so the word's closing tag comes up next as an element
    // that matches neither case.
    at = end + 1;
  }
  return pages;
}

std::string PdfInfo(const std::string& path) { return run({"pdfinfo", path}); }

std::vector<std::string> PdfLines(const std::string& pageText) {
  std::vector<std::string> lines;
  std::string line;
  auto flush = [&] {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) lines.push_back(line);
    line.clear();
  };
  // Blanks before the first character are never added, and a run of them becomes one blank: "  a
  // \t b  \n\n" gives the single line "a b".
  for (char c : pageText) {
    if (c == '\n') {
      flush();
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (!line.empty() && line.back() != ' ') line += ' ';
    } else {
      line += c;
    }
  }
  flush();
  return lines;
}

}  // namespace qmx::test
