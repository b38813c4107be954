#include "workspace/ProjectLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text/FileLine.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/Utf8Text.h"
#include "base/text/clsFile.h"
#include "modules/master/frmObjQMX10.h"
#include "project/ModuleWindow.h"
#include "project/ProjectFiles.h"
#include "workspace/ProjectFrame.h"

namespace qmx {

const char* const ProjectLoader::FormatMessage =
    "The file being loaded is incompatible with the current save format.  Loading will be "
    "terminated.";
const char* const ProjectLoader::TypeMessage =
    "The file being loaded is incompatible with the current Programming Tool.  Loading will be "
    "terminated.";

namespace {

const std::string kTerminated = "  Loading will be terminated.";
const std::string kCrLf = "\r\n";

// The message is kept as the user is shown it (as a message box shows it):
// the quoted lines and values with their control characters as codes.
LoadResult refuse(LoadStatus status, const std::string& message) {
  LoadResult r;
  r.Status = status;
  r.Message = TextConv::ShownMessage(message);
  return r;
}

// The project-type code of a type line: ".Project", three blanks, "= " and
// the code, with blanks around it; "" for any other line. A run of blanks
// that holds a tab stands for the blanks the tool writes there.
std::string_view typeCodeOf(std::string_view line) {
  constexpr std::string_view kKey = ".Project";
  const std::size_t first = FileLine::Indent(line);
  if (line.size() - first < kKey.size() || line[first + 1] != 'P' || line.substr(first, kKey.size()) != kKey)
    return {};
  const std::string_view t = FileLine::Trim(line);
  const std::size_t eq = t.find('=');
  if (eq == std::string_view::npos) return {};
  if (!FileLine::SpacedAs(t.substr(kKey.size(), eq - kKey.size()), 3)) return {};
  const std::string_view after = t.substr(eq + 1);
  const std::size_t code = FileLine::Indent(after);
  if (!FileLine::SpacedAs(after.substr(0, code), 1)) return {};
  return after.substr(code);
}

// The project type that a type line's code gives, none for any other.
std::optional<ProjectType> typeOfCode(std::string_view code) {
  if (code == "7") return ProjectType::Qmx707;
  if (code == "101") return ProjectType::Qmx710;
  return std::nullopt;
}

// Whether a type line's code names a project type this tool does not build.
bool refusedTypeCode(std::string_view code) { return code == "5" || code == "5J" || code == "10" || code == "100"; }

// A section or skipped block's line is read by its words: key is the line's
// key (FileLine::Key), the line holds no "=".
bool beginsSomething(std::string_view line, std::string_view key) {
  return key.size() > 6 && key.compare(0, 6, "Begin ") == 0 && line.find('=') == std::string_view::npos;
}

// The kind of module whose section the line begins, null for any other
// line.
const ModuleKindInfo* sectionKindOf(std::string_view line, std::string_view key) {
  return beginsSomething(line, key) ? KindOfSectionLine(std::string(key)) : nullptr;
}

// Whether the line begins a block that the loader passes over.
bool beginsSkippedBlock(std::string_view line, std::string_view key) {
  return beginsSomething(line, key) && (key == "Begin BubbleLogic" || key == "Begin Signature");
}

}  // namespace

// ---- reading --------------------------------------------------------------------

bool ProjectLoader::ReadProjectFile(const std::string& path, std::string& text) {
  // A file that is no project file is refused on its first line: that line
  // alone is all the loader is given.
  return ProjectFiles::ReadVetted(path, text, FormatAccepted);
}

LoadResult ProjectLoader::Open(Project& doc, const std::string& path) {
  const std::string name = ProjectFiles::ResolveCase(path);
  std::string text;
  if (!ReadProjectFile(name, text))
    return refuse(LoadStatus::Failed,
                  "The file " + path + " cannot be read.  Loading will be terminated.");
  LoadResult r = Load(std::move(text), false, doc.WindowCounter);
  if (r.Status != LoadStatus::Loaded) return r;
  doc.AdoptLoaded(*r.Doc);
  doc.DialogFileName = doc.ProjectFileName = doc.ProjectPath = doc.LastLoadName = path;
  doc.FirstLoadPending = 0;
  doc.TempFileName = ProjectFiles::RemoveExtension(path) + ".TXT";
  doc.ChangeSnapshot = doc.Build_Save_Text();
  return r;
}

bool ProjectLoader::FormatAccepted(const std::string& firstLine) {
  if (firstLine.size() < 17) return false;
  const std::string tail = firstLine.substr(firstLine.size() - 17);
  return tail == "Save Format v.3.0" || tail == "Save Format v.2.0";
}

// ---- one load, by its stages ----------------------------------------------------

namespace {

// A refusal that stops the load, or nothing when it goes on.
using Stop = std::optional<LoadResult>;

LoadResult lineFailure(int lineNumber, const std::string& what) {
  return refuse(LoadStatus::Failed, "The file being loaded could not be read at line " + std::to_string(lineNumber) +
                                        ": " + what + "." + kTerminated);
}

LoadResult frameFailure(const std::string& what) {
  return refuse(LoadStatus::Failed, "The file being loaded could not be read: " + what + kTerminated);
}

// The 1-based line of text that holds position at, its lines ending as
// the file's first line ends.
int lineNumberAt(std::string_view text, std::size_t at) {
  const TextConv::LineEnd end = TextConv::FileLineEnd(text);
  const std::string_view mark = end == TextConv::LineEnd::CrLf ? "\r\n" : end == TextConv::LineEnd::Lf ? "\n" : "\r";
  int line = 1;
  for (std::size_t p = text.find(mark); p != std::string_view::npos && p < at; p = text.find(mark, p + mark.size()))
    ++line;
  return line;
}

// The line of text that holds position at, without its line end.
std::string_view lineAt(std::string_view text, std::size_t at) {
  const std::size_t b = text.find_last_of("\r\n", at == 0 ? 0 : at - 1);
  const std::size_t from = b == std::string_view::npos || at == 0 ? 0 : b + 1;
  const std::size_t e = text.find_first_of("\r\n", at);
  return text.substr(from, e == std::string_view::npos ? e : e - from);
}

// A section line as a notice quotes it: trimmed, a no-break space or soft
// hyphen (which read as a blank or as nothing) shown as its code, so that
// the user sees why the line is not the section line it looks like.
std::string quotedSectionLine(std::string_view line) {
  std::string out;
  for (const char c : FileLine::Trim(line)) {
    if (c == '\xA0') out += "[0xA0]";
    else if (c == '\xAD') out += "[0xAD]";
    else out += c;
  }
  return "\"" + out + "\"";
}

// A list as a notice gives it: "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& items) {
  std::string list;
  for (std::size_t i = 0; i < items.size(); ++i)
    list += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  return list;
}

// Whether a line outside every section is blank to the writer: blanks,
// tabs and line ends only.
bool blankLine(std::string_view line) { return line.find_first_not_of(" \t\r\n") == std::string_view::npos; }

class Loading {
 public:
  Loading(bool fromTemplate, int16_t& windowCounter, const std::function<void(double)>& progress)
      : fromTemplate_(fromTemplate), windowCounter_(windowCounter), progress_(progress) {}

  LoadResult Run(std::string text) {
    // The format line is checked before anything else is done with the
    // text.
    if (!fromTemplate_ && !ProjectLoader::FormatAccepted(std::string(TextConv::FirstFileLine(text))))
      return refuse(LoadStatus::BadFormat, ProjectLoader::FormatMessage);
    if (Stop s = decode(text)) return std::move(*s);
    if (Stop s = split(std::move(text))) return std::move(*s);
    fault_ = frame_.Walk(file_, file_.CurrentLine());
    start();
    if (Stop s = readLines()) return std::move(*s);
    orderWindows();
    if (Stop s = completeProject()) return std::move(*s);
    nameLeftOut();
    return std::move(result_);
  }

 private:
  // ---- decoding: the file's bytes into the tool's code page ----
  Stop decode(std::string& text) {
    TextConv::DropEndOfFileMark(text);
    // A file that begins with the UTF-8 mark is read as UTF-8; every other
    // file is in the code page already.
    if (text.compare(0, TextConv::Utf8Mark.size(), TextConv::Utf8Mark) != 0) return std::nullopt;
    const std::string_view utf8 = std::string_view(text).substr(TextConv::Utf8Mark.size());
    TextConv::CodePageText decoded = TextConv::FromUtf8(utf8);
    if (decoded.Failed != std::string::npos) {
      char code[16];
      if (decoded.Code < 0)
        std::snprintf(code, sizeof code, "the byte [0x%02X]",
                      static_cast<unsigned>(static_cast<unsigned char>(utf8[decoded.Failed])));
      else
        std::snprintf(code, sizeof code, "U+%04lX", static_cast<unsigned long>(decoded.Code));
      const std::string what =
          decoded.Code < 0 ? std::string(code) + ", which is no character of UTF-8"
                           : "the character " + std::string(code) + ", which the tool's code page (Windows-1252) cannot hold";
      return lineFailure(lineNumberAt(utf8, decoded.Failed),
                         "the line \"" + std::string(FileLine::Trim(TextConv::ShownUtf8(lineAt(utf8, decoded.Failed)))) +
                             "\" holds " + what + "; the file begins with the UTF-8 byte-order mark and is read as UTF-8");
    }
    text = std::move(decoded.Text);
    return std::nullopt;
  }

  // ---- splitting: the lines, by the file's own line end ----
  Stop split(std::string text) {
    // The file's lines end as its first line ends: in CR LF, in LF alone or
    // in CR alone. Only the tool's own CR LF files hold a lone CR or LF
    // inside a text; in a file another program has written with LF or CR
    // line ends, a CR LF is a line end that program did not change, and
    // which line end was meant cannot be told.
    TextConv::FileLines lines = TextConv::ToFileLines(std::move(text));
    crLfFile_ = lines.End == TextConv::LineEnd::CrLf;
    if (lines.OtherEndLine > 0) {
      const char* const own = lines.End == TextConv::LineEnd::Lf ? "LF" : "CR";
      return refuse(LoadStatus::Failed,
                    "The file being loaded could not be read at line " + std::to_string(lines.OtherEndLine) +
                        ": the line ends in CR LF, while the file's lines end in " + own +
                        " alone, as its first line does; a file's lines must all end alike." + kTerminated);
    }
    // Whether any line may hold a control character (a tab aside): only then
    // is each line looked through for one.
    controlsInside_ = lines.LineEndInside || FileLine::HoldsControl(lines.Text);

    // A file's splitting into lines reports through the reader's progress hooks.
    if (progress_ && !fromTemplate_) file_.showProgress = -1;
    file_.SetFile(std::move(lines.Text));
    {
      // The format line; the template's is not checked, but it is no line of
      // any section either.
      clsLine& first = file_.GetLine();
      if (fromTemplate_ && !ProjectLoader::FormatAccepted(first.Line())) file_.GotoStart();
    }
    lineCount_ = file_.linecount();
    return std::nullopt;
  }

  // The new document and its master window, and the project type that a
  // master section read late gives the sections before it.
  void start() {
    result_.Doc = std::make_unique<Project>();
    doc_ = result_.Doc.get();
    master_ = make(ModuleKind::Master);
    master_->Init();
    current_ = master_.get();

    // The master's block comes first in the image and its section first in
    // the project, whatever the order of the file's sections: a file whose
    // master section follows other sections has them read in the project
    // type that its master section gives, as they would be read after it.
    if (fromTemplate_) return;
    int& at = masterLine_;
    bool before = false;  // another section stands before it
    std::string scratch;
    for (int i = file_.CurrentLine(); i < lineCount_ && at == 0; ++i) {
      const std::string_view text = file_.LineText(i);
      const ModuleKindInfo* info = sectionKindOf(text, FileLine::Key(text, scratch));
      if (info == nullptr) continue;
      if (info->Kind == ModuleKind::Master) at = i + 1;
      else before = true;
    }
    if (at > 0 && before) {
      doc_->Type = ProjectType::Qmx10;
      for (int i = at; i < lineCount_; ++i) {
        const std::string_view text = file_.LineText(i);
        const std::string_view key = FileLine::Key(text, scratch);
        if (sectionKindOf(text, key) != nullptr || beginsSkippedBlock(text, key)) break;
        if (const std::optional<ProjectType> type = typeOfCode(typeCodeOf(text))) doc_->Type = *type;
      }
    }
  }

  std::shared_ptr<ModuleWindow> make(ModuleKind kind) {
    std::shared_ptr<ModuleWindow> w = CreateModuleWindow(kind);
    doc_->Attach(*w);
    return w;
  }

  // ---- framing: each line to its stage ----
  // One line of the file as the stages read it.
  struct Line {
    clsLine& Read;
    int Number;
    // The line looked at in place: the key of a line that may begin or end
    // a section or block reads it by its words (FileLine); every other line
    // is looked at past its indentation. Both stay valid while the line's
    // window reads it and after: a window reads its line but never assigns
    // it anew.
    std::string_view Raw;
    std::size_t First;  // where its indentation ends
    std::string_view Key;
    FileLine::Controls Controls;
    std::string Held;  // the line as read, for a message about it ("" when none is needed)
  };

  Stop readLines() {
    const double n = TextConv::RoundHalfEven(lineCount_ / 12.0);
    int sinceReport = 0;
    try {
      while (!file_.Eof()) {
        if (progress_ && ++sinceReport > n) {
          progress_(static_cast<double>(file_.CurrentLine()) / (lineCount_ + 1) * 100.0);
          sinceReport = 0;
        }
        clsLine& read = file_.GetLine();
        const std::string_view raw = read.Line();
        const std::size_t first = FileLine::Indent(raw);
        const char lead = first < raw.size() ? raw[first] : ' ';
        const bool framing = lead == 'B' || lead == 'E';
        Line line{read, file_.CurrentLine(), raw, first,
                  framing ? FileLine::Key(raw, keyScratch_) : raw.substr(first), FileLine::Controls(), std::string()};
        // A control character in the line (a tab is a blank): in its key or
        // framing it is damage, in its value only a text may hold it.
        if (controlsInside_) line.Controls = FileLine::Controls::Of(raw);
        if (line.Controls.Any() != std::string_view::npos) line.Held = std::string(raw);
        if (line.Controls.Structure != std::string_view::npos) return refuseDamage(line, line.Controls.Structure);
        // A line of the framing missing: refused at the line that swallowed
        // it, or at the Begin line of the block that lacks its End line,
        // before any window reads a line that the lost line would have
        // framed. The section before such a section line is whole: what it
        // lacks comes first.
        if (fault_ && line.Number >= fault_->RaisedAt()) {
          if (sectionKindOf(line.Raw, line.Key) != nullptr || beginsSkippedBlock(line.Raw, line.Key))
            if (Stop s = finishSection()) return s;
          return framingFault();
        }
        if (Stop s = frameLine(line)) return s;
      }
      if (fault_) return framingFault();
      if (Stop s = finishSection()) return s;
      keepOutside();
      if (Stop s = finishSignatures()) return s;
    } catch (const std::exception& e) {
      return lineFailure(file_.CurrentLine(), e.what());
    }
    return std::nullopt;
  }

  LoadResult refuseDamage(const Line& line, std::size_t at) const {
    return lineFailure(line.Number, SectionValue::ControlRefusal(line.Held, at, crLfFile_));
  }

  LoadResult framingFault() const {
    return fault_->AtLine ? lineFailure(fault_->Line, fault_->What) : frameFailure(fault_->What);
  }

  // A line's framing: the type line, a section or skipped block's line;
  // every other line goes on to the lines outside every section, to the
  // skipped block or to its section's window.
  Stop frameLine(Line& line) {
    const std::string_view typeCode = line.First < line.Raw.size() && line.Raw[line.First] == '.'
                                          ? typeCodeOf(line.Raw.substr(line.First))
                                          : std::string_view();
    if (const std::optional<ProjectType> type = typeOfCode(typeCode)) {
      if (!inMasterSection_)
        return lineFailure(line.Number,
                           "the project-type line \"" + std::string(FileLine::Trim(line.Raw)) +
                               "\" stands outside the master's section " +
                               (masterLine_ > 0 ? "(\"Begin QMX-710\" at line " + std::to_string(masterLine_) + ")"
                                                : "\"Begin QMX-710\"") +
                               "; the project type is read from the master's section alone");
      takeType(*type, current_);
      result_.TypeLineRead = true;
      return std::nullopt;
    }
    if (refusedTypeCode(typeCode)) return refuse(LoadStatus::BadType, ProjectLoader::TypeMessage);

    // Section lines and skipped blocks begin with "Begin ".
    const ModuleKindInfo* info = sectionKindOf(line.Raw, line.Key);
    const bool skipped = beginsSkippedBlock(line.Raw, line.Key);
    if (info != nullptr || skipped) {
      // What the window of the section before holds is whole now.
      if (Stop s = finishSection()) return s;
      section_ = -1;
      skipping_.clear();
      inMasterSection_ = info != nullptr && info->Kind == ModuleKind::Master;
      keepOutside();
      const int block = frameBlockAt(line.Number);
      if (skipped) {
        beginSkipped(line, block);
        return std::nullopt;
      }
      section_ = block;
      return beginSection(*info, line);
    }
    if (!skipping_.empty()) return skipLine(line);
    if (!inSection(line.Number)) return outsideLine(line);
    return handToWindow(line);
  }

  // The section or skipped block of the framing whose Begin line is line n.
  int frameBlockAt(int n) {
    const std::vector<ProjectFrame::Block>& blocks = frame_.Blocks();
    while (nextBlock_ < blocks.size() && blocks[nextBlock_].Begin < n) ++nextBlock_;
    return nextBlock_ < blocks.size() && blocks[nextBlock_].Begin == n ? static_cast<int>(nextBlock_) : -1;
  }

  // Whether line n belongs to the section being read: up to its own End
  // line, or, for a section whose Always code runs to its end, up to the
  // next section.
  bool inSection(int n) const {
    if (section_ < 0) return false;
    const ProjectFrame::Block& s = frame_.Blocks()[section_];
    return s.End == 0 || n <= s.End;
  }

  // A type line of the master's section: the project's type; a type-707
  // master's names are cleared as a new type-707 project's are.
  void takeType(ProjectType type, ModuleWindow* master) const {
    doc_->Type = type;
    if (type == ProjectType::Qmx707)
      if (auto* m = dynamic_cast<frmObjQMX10*>(master)) m->clearnames();
  }

  // ---- the sections and skipped blocks ----
  Stop beginSection(const ModuleKindInfo& info, const Line& line) {
    std::shared_ptr<ModuleWindow> window;
    if (info.Kind == ModuleKind::Master) {
      doc_->Type = fromTemplate_ ? ProjectType::Qmx710 : ProjectType::Qmx10;
      window = master_;
    } else {
      window = make(info.Kind);
    }
    ModuleCollection& modules = doc_->colIcons;
    const std::string section(line.Key);
    std::string tag = KeyForFile(info, doc_->Type);
    const bool counterKey = tag.empty();
    if (counterKey) {
      if (windowCounter_ == std::numeric_limits<int16_t>::max())
        return lineFailure(line.Number, "the section \"" + section + "\" is one module more than a project can take");
      tag = "L" + std::to_string(windowCounter_);
    }
    if (modules.Contains(tag)) {
      int first = 0;
      for (const auto& [k, at] : singleLines_)
        if (k == tag) first = at;
      return lineFailure(line.Number, "a second \"" + section + "\" section begins here, where a "
                                      "project holds one; the first begins at line " + std::to_string(first));
    }
    if (!counterKey) singleLines_.emplace_back(tag, line.Number);
    window->Init();
    if (auto* m = dynamic_cast<frmObjQMX10*>(window.get())) m->clearnames();
    if (info.Kind != ModuleKind::QMX80) window->MyTag = tag;
    auto* sequence = dynamic_cast<LogicSequenceModule*>(window.get());
    if (sequence) sequence->SetIndex(windowCounter_);
    modules.Add(window, tag);
    if (counterKey) ++windowCounter_;
    if (sequence) sequence->NewInit();
    if (info.Single) doc_->SetSingleWindow(info.Kind, window);
    current_ = window.get();
    currentShared_ = window;
    return std::nullopt;
  }

  // A skipped block ("Begin Signature", "Begin BubbleLogic") runs to its own
  // End line or the next section line (the framing has checked that the
  // signature block, which the tool itself writes whole, reaches its "End
  // Signature" line).
  void beginSkipped(const Line& line, int block) {
    skipping_ = line.Key.substr(6);
    skipDepth_ = 0;
    skippedBlock_ = block;
    if (line.Key == "Begin BubbleLogic")
      dropped_.push_back("\"" + std::string(line.Key) + "\" (line " + std::to_string(line.Number) + ")");
  }

  Stop skipLine(const Line& line) {
    if (line.Controls.Value != std::string_view::npos) return refuseDamage(line, line.Controls.Value);
    // The signature block is the tool's own: a line of it that swallowed the
    // next is looked for once the Always window can say what it writes.
    if (skipping_ == "Signature" && skippedBlock_ >= 0 && mayHoldKeyLine(line))
      signatureLines_[skippedBlock_].push_back(line.Number);
    const std::string_view w0 = FileLine::FirstWord(line.Key);
    if (w0 == "Begin") {
      ++skipDepth_;
    } else if (w0 == "End") {
      if (skipDepth_ == 0 && line.Key.substr(0, 4) == "End " && line.Key.substr(4) == skipping_) skipping_.clear();
      else if (skipDepth_ > 0) --skipDepth_;
    }
    return std::nullopt;
  }

  // ---- the lines outside every section ----
  // Kept as a newer tool's only when they are printable text; a Begin line
  // among them is a section this tool does not know, named to the user.
  Stop outsideLine(const Line& line) {
    if (line.Controls.Value != std::string_view::npos) return refuseDamage(line, line.Controls.Value);
    const std::string_view t = FileLine::Trim(line.Raw);
    if (t.substr(0, 5) == "Begin") {
      if (outsideDepth_ == 0)
        unknown_.push_back({beginsSomething(line.Raw, line.Key) ? std::string(line.Key) : std::string(t), line.Number});
      ++outsideDepth_;
    } else if (t.substr(0, 3) == "End" && outsideDepth_ > 0) {
      --outsideDepth_;
    }
    outside_.push_back(line.Read.Line());
    return std::nullopt;
  }

  // The lines outside every section read since the last section line, kept
  // in place (after the section before them, or before the first): without
  // the blank lines around them, each blank line among them written empty,
  // as the tool writes every blank line.
  void keepOutside() {
    std::size_t b = 0, e = outside_.size();
    while (b < e && blankLine(outside_[b])) ++b;
    while (e > b && blankLine(outside_[e - 1])) --e;
    if (b < e) {
      std::string kept;
      for (std::size_t i = b; i < e; ++i) kept += (blankLine(outside_[i]) ? std::string() : outside_[i]) + kCrLf;
      if (currentShared_) doc_->KeptAfter.push_back({currentShared_, kept});
      else doc_->KeptBeforeSections += kept;
    }
    outside_.clear();
    outsideDepth_ = 0;
  }

  // ---- handing each line to its section's window ----
  Stop handToWindow(Line& line) {
    const bool candidate = mayHoldKeyLine(line);
    if (candidate) candidates_.push_back(line.Number);
    try {
      current_->Data_Load(line.Read);
      if (candidate && !ProjectFrame::MayHoldMissingLine(line.Raw, line.Read.TextTaken())) candidates_.pop_back();
      if (Stop s = refuseUnread(line)) return s;
    } catch (const std::exception& e) {
      if (Stop s = refuseUnread(line)) return s;
      // A line that swallowed a key line the window writes is named rather
      // than what the window could not read for want of it.
      if (Stop s = missingKeyLine(line.Number)) return s;
      if (const auto* refused = dynamic_cast<const SectionValueError*>(&e)) {
        // A record that contradicts itself for want of a key line: the line
        // of its block that swallowed that line.
        if (!refused->Lacks().empty())
          if (const auto f = frame_.LackedKeyLine(file_, line.Number, refused->Lacks()))
            return lineFailure(f->Line, f->What);
        // A value that can only be refused once its block is whole is named
        // at its own line: the block's last line of that key.
        if (!refused->Key().empty())
          if (const int at = keyLineInBlock(line.Number, refused->Key()); at > 0) return lineFailure(at, e.what());
      }
      return lineFailure(line.Number, e.what());
    }
    if (section_ >= 0 && line.Number == frame_.Blocks()[section_].End) return finishSection();
    return std::nullopt;
  }

  // A control character in a value that the window did not read as a line
  // of a text: a CR or LF there joined this line to the next, anything else
  // is damage.
  Stop refuseUnread(const Line& line) const {
    if (line.Read.TextTaken()) return std::nullopt;
    if (line.Controls.Value != std::string_view::npos) return refuseDamage(line, line.Controls.Value);
    return std::nullopt;
  }

  // ---- a key line swallowed by the line before it ----
  // Whether a key line may hold another key line after its own key
  // (ProjectFrame::MayHoldKeyLine); only such lines are looked at once the
  // section is read.
  static bool mayHoldKeyLine(const Line& line) {
    return line.First < line.Raw.size() && line.Raw[line.First] == '.' && ProjectFrame::MayHoldKeyLine(line.Raw);
  }

  // The line of the section read so far that swallowed a key line its
  // window writes (ProjectFrame::MissingKeyLine), at or before line n: the
  // window saves what it has read, once; none when it cannot say what it
  // writes.
  Stop missingKeyLine(int n) const {
    if (candidates_.empty() || section_ < 0) return std::nullopt;
    std::string written;
    try {
      written = current_->Data_Save();
    } catch (const std::exception&) {
      return std::nullopt;
    }
    const std::optional<ProjectFrame::Fault> f = frame_.MissingKeyLine(file_, section_, candidates_, std::move(written));
    if (!f || f->Line > n) return std::nullopt;
    return lineFailure(f->Line, f->What);
  }

  // The section read whole: refused at a line of it that swallowed a key
  // line its window writes.
  Stop finishSection() {
    if (candidates_.empty()) return std::nullopt;
    Stop s = missingKeyLine(lineCount_ + 1);
    candidates_.clear();
    return s;
  }

  // The same for the signature blocks, once the Always window is read.
  Stop finishSignatures() const {
    const ModuleWindow* always = doc_->SingleWindow(ModuleKind::Always).get();
    if (signatureLines_.empty() || always == nullptr) return std::nullopt;
    // The one save, read once for every block.
    if (const std::optional<ProjectFrame::Fault> f =
            frame_.MissingKeyLine(file_, signatureLines_, const_cast<ModuleWindow*>(always)->Data_Save()))
      return lineFailure(f->Line, f->What);
    return std::nullopt;
  }

  // The 1-based number of the last line of key in the block that line
  // from stands in (or ends), looked for back to the block's (or
  // section's) Begin line past the blocks nested in it; 0 when the block
  // has no such line.
  int keyLineInBlock(int from, std::string_view key) const {
    int depth = 0;  // the nested blocks being passed
    std::string scratch;
    for (int n = from; n >= 1; --n) {
      const std::string_view k = FileLine::Key(file_.LineText(n - 1), scratch);
      const std::string_view w0 = FileLine::FirstWord(k);
      if (n == from && w0 == "End") continue;  // the block's own End line
      if (depth == 0 && k == key) return n;
      if (w0 == "End") {
        ++depth;
      } else if (w0 == "Begin") {
        if (depth == 0) break;
        --depth;
      }
    }
    return 0;
  }

  // ---- the project made whole ----
  // The master first, and the Always window ahead of every logic sequence
  // (it opens the make's source streams): the master's section moved to the
  // front, and the Always window, where a sequence comes before it, moved
  // to just before the first sequence; the other modules keep their order.
  void orderWindows() {
    ModuleCollection& modules = doc_->colIcons;
    const ModuleWindow* always = doc_->SingleWindow(ModuleKind::Always).get();
    const ModuleWindow* firstSequence = nullptr;
    bool alwaysLate = false;
    for (const auto& entry : modules) {
      if (!firstSequence && entry.Window->Kind == ModuleKind::LogicSeq) firstSequence = entry.Window.get();
      if (entry.Window.get() == always && firstSequence) alwaysLate = true;
    }
    const bool masterLate = !modules.Empty() && &modules.At(0) != master_.get() && modules.Contains(master_->MyTag);
    if (!masterLate && !alwaysLate) return;
    ModuleCollection ordered;
    auto move = [&](const ModuleWindow* w) {
      for (const auto& entry : modules)
        if (entry.Window.get() == w) ordered.Add(entry.Window, entry.Key);
    };
    move(master_.get());
    for (const auto& entry : modules) {
      const ModuleWindow* w = entry.Window.get();
      if (w == master_.get() || (alwaysLate && w == always)) continue;
      if (alwaysLate && w == firstSequence) move(always);
      ordered.Add(entry.Window, entry.Key);
    }
    modules = std::move(ordered);
  }

  // A file without an Always section gets the default Always window right
  // after the master, ahead of every logic sequence, so that its logic can
  // still be made (the Always window opens the make's source streams). A
  // file without a master is refused.
  Stop completeProject() {
    ModuleCollection& modules = doc_->colIcons;
    if (doc_->SingleWindow(ModuleKind::Master) && !doc_->SingleWindow(ModuleKind::Always)) {
      auto always = make(ModuleKind::Always);
      always->Init();
      always->MyTag = KindInfo(ModuleKind::Always).FixedKey;
      ModuleCollection ordered;
      for (const auto& entry : modules) {
        ordered.Add(entry.Window, entry.Key);
        if (entry.Window == master_) ordered.Add(always, always->MyTag);
      }
      modules = std::move(ordered);
      doc_->SetSingleWindow(ModuleKind::Always, always);
    }
    for (ModuleKind required : {ModuleKind::Master, ModuleKind::Always}) {
      if (!doc_->SingleWindow(required))
        return refuse(LoadStatus::Failed,
                      std::string("The file being loaded has no \"Begin ") + KindInfo(required).Section + "\" section" +
                          (!unknown_.empty() ? "; the section \"" + unknown_.front().Line + "\" at line " +
                                                   std::to_string(unknown_.front().Number) +
                                                   " is of a kind this tool does not know"
                                             : std::string()) +
                          "." + kTerminated);
    }
    return std::nullopt;
  }

  // ---- what was left out ----
  // The skipped blocks that the next save will not write again (the Always
  // window writes a signature block of its own), and the sections of a kind
  // this tool does not know, which the project keeps as read but which
  // nothing of the tool reads: the user is told of both.
  void nameLeftOut() {
    std::string& notice = result_.Notice;
    if (!dropped_.empty())
      notice = "This version of the tool does not read the section" + std::string(dropped_.size() > 1 ? "s " : " ") +
               listed(dropped_) + " of the project file; the next save will not keep " +
               (dropped_.size() > 1 ? "them." : "it.");
    if (!unknown_.empty()) {
      std::vector<std::string> named;
      for (const Unknown& u : unknown_) named.push_back(quotedSectionLine(u.Line) + " (line " + std::to_string(u.Number) + ")");
      const bool many = named.size() > 1;
      notice += std::string(notice.empty() ? "" : "  ") + "This version of the tool does not know the section" +
                (many ? "s " : " ") + listed(named) + " of the project file; the project is made without " +
                (many ? "them" : "it") + ", and the next save keeps " + (many ? "them" : "it") + " as read.";
    }
  }

  const bool fromTemplate_;
  int16_t& windowCounter_;
  const std::function<void(double)>& progress_;

  clsFile file_;
  int lineCount_ = 0;
  bool crLfFile_ = true;
  bool controlsInside_ = false;
  std::string keyScratch_;  // the scratch text of a line's key, where it is not a view into the line

  LoadResult result_;
  Project* doc_ = nullptr;
  std::shared_ptr<ModuleWindow> master_;
  ModuleWindow* current_ = nullptr;
  std::shared_ptr<ModuleWindow> currentShared_;  // null before the first section
  int masterLine_ = 0;                           // the master's section line, 1-based
  // The master's section runs from its section line to the next section
  // line or skipped block; the project type is read there alone.
  bool inMasterSection_ = false;
  // The line of each single-instance section read, for a second one.
  std::vector<std::pair<std::string, int>> singleLines_;

  // The framing of the whole file, read before any window reads a line,
  // and its first fault.
  ProjectFrame frame_;
  std::optional<ProjectFrame::Fault> fault_;
  std::size_t nextBlock_ = 0;  // where the next section line is looked for among its blocks
  int section_ = -1;           // the section being read, among the framing's blocks
  // The lines of that section, and of each signature block, that may hold a
  // key line run on into them.
  std::vector<int> candidates_;
  std::map<int, std::vector<int>> signatureLines_;

  std::string skipping_;  // the skipped block's name, "" when none
  int skipDepth_ = 0;
  int skippedBlock_ = -1;  // its block among the framing's
  std::vector<std::string> dropped_;

  // Lines outside every section (after a section's End line, or before the
  // first section), and how deep in the blocks of a section this tool does
  // not know the last of them stands.
  std::vector<std::string> outside_;
  int outsideDepth_ = 0;
  struct Unknown {
    std::string Line;
    int Number;
  };
  std::vector<Unknown> unknown_;  // the sections of a kind this tool does not know
};

}  // namespace

LoadResult ProjectLoader::Load(std::string text, bool fromTemplate, int16_t& windowCounter,
                               const std::function<void(double)>& progress) {
  return Loading(fromTemplate, windowCounter, progress).Run(std::move(text));
}

}  // namespace qmx
