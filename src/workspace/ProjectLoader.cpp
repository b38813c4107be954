#include "workspace/ProjectLoader.h"

#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/forms/Platform.h"
#include "base/text/FileLine.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsFile.h"
#include "modules/master/frmObjQMX10.h"
#include "project/ModuleWindow.h"
#include "project/ProjectFiles.h"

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

// What is wrong with a line that holds, at at, a control character its
// reader did not take as part of a text; crLfFile: the file's lines end in
// CR LF.
std::string damageRefusal(std::string_view line, std::size_t at, bool crLfFile) {
  const char c = line[at];
  const bool end = c == '\r' || c == '\n';
  std::string what = "the line \"" + FileLine::Excerpt(line, at) + "\" holds " +
                     (end ? TextConv::LineEndName(c) : "the control character " + TextConv::Shown(std::string_view(&c, 1))) +
                     ", which only a line of code, of a description or of a screen text may hold";
  if (end && crLfFile) what += "; the file's lines end in CR LF, so this line runs on into the next";
  return what;
}

// The control characters of a line that no reader has taken yet (tabs are
// blanks): the first in the line's key or framing, which no reader takes,
// and the first in its value, which only a reader of a text takes.
struct Damage {
  std::size_t Structure = std::string_view::npos;
  std::size_t Value = std::string_view::npos;
  static Damage Of(std::string_view line) {
    Damage d;
    // A line of nothing but blanks and line ends loses nothing: the empty
    // lines it joined read alike.
    if (line.find_first_not_of(" \t\r\n") == std::string_view::npos) return d;
    // A value's text begins after the "=" and the one blank that follows
    // it: that blank is no part of the text.
    const std::size_t eq = FileLine::ValueStart(line);
    const std::size_t text = eq == std::string_view::npos ? line.size() : std::min(eq + 1, line.size());
    d.Structure = FileLine::FindDamage(line, 0, text);
    d.Value = FileLine::FindDamage(line, text);
    return d;
  }
  // The first of both, for a line that no reader reads.
  std::size_t Any() const { return std::min(Structure, Value); }
};

// The project-type code of a type line: ".Project", three blanks, "= " and
// the code, with blanks around it; "" for any other line. A run of blanks
// that holds a tab stands for the blanks the tool writes there.
std::string_view typeCodeOf(std::string_view line) {
  constexpr std::string_view kKey = ".Project";
  std::size_t first = 0;
  while (first < line.size() && FileLine::IsBlank(line[first])) ++first;
  if (line.size() - first < kKey.size() || line[first + 1] != 'P' || line.substr(first, kKey.size()) != kKey)
    return {};
  const std::string_view t = FileLine::Trim(line);
  const std::size_t eq = t.find('=');
  if (eq == std::string_view::npos) return {};
  if (!FileLine::SpacedAs(t.substr(kKey.size(), eq - kKey.size()), 3)) return {};
  const std::string_view after = t.substr(eq + 1);
  std::size_t code = 0;
  while (code < after.size() && FileLine::IsBlank(after[code])) ++code;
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

// ---- framing ------------------------------------------------------------------

void SectionFrame::Begin(const ModuleKindInfo& kind, const std::string& line, int lineNumber) {
  kind_ = &kind;
  line_ = line;
  lineNumber_ = lineNumber;
  ended_ = false;
  openEnded_ = false;
  blocks_.clear();
}

bool SectionFrame::isOwnEnd(std::string_view t) const {
  // "End " and the section's name (or its older name), compared in place.
  if (t.size() < 5 || t.compare(0, 4, "End ") != 0) return false;
  const std::string_view name = t.substr(4);
  return name == kind_->Section || (*kind_->OldSection && name == kind_->OldSection);
}

std::string SectionFrame::Take(std::string_view key, int lineNumber) {
  if (!InSection()) return "";
  if (isOwnEnd(key)) {
    if (!blocks_.empty())
      return insideBlock("at line " + std::to_string(lineNumber) + ", its \"" + std::string(key) +
                         "\" line,");
    ended_ = true;
    openEnded_ = false;
    return "";
  }
  // The line's first word: a line that begins a block or ends one is
  // given as its key, the whole line read by its words.
  const std::string_view w0 = FileLine::FirstWord(key);
  const bool always = kind_->Kind == ModuleKind::Always;
  // The blocks that have no "End" line of their own. The Always code (also
  // opened by the older ".Code" line) may run to the end of the file. The
  // data logger's allocations run to the next allocation's ".Index" line or
  // the section's own "End QMX-70" line, so a logger section must still
  // reach that line: an allocation opens no block and leaves the section
  // closed only by its End line.
  const bool alwaysCode =
      always && ((w0 == "Begin" && key == "Begin Always Code") || w0 == ".Code");
  const bool allocation =
      kind_->Kind == ModuleKind::QMX70 && w0 == "Begin" && clsLine::WordOf(key, 1) == "Login";
  if (allocation) {
    // nothing to close
  } else if (blocks_.empty() && alwaysCode) {
    openEnded_ = true;
  } else if (w0 == "Begin") {
    blocks_.push_back({std::string(key), lineNumber});
  } else if (w0 == "End") {
    if (!blocks_.empty()) blocks_.pop_back();
    else if (always && key == "End Always Code") openEnded_ = false;
  }
  return "";
}

std::string SectionFrame::End(const std::string& where) {
  if (!InSection()) return "";
  if (!blocks_.empty()) return insideBlock(where);
  // A section may stop inside a block that has no "End" line: what was read
  // stands, as it does at that block's usual end.
  if (openEnded_) return "";
  return "The section \"" + line_ + "\" that begins at line " + std::to_string(lineNumber_) +
         " stops " + where + " without its \"End " + kind_->Section + "\" line.";
}

std::string SectionFrame::insideBlock(const std::string& where) const {
  const Block& b = blocks_.back();
  return "The section \"" + line_ + "\" that begins at line " + std::to_string(lineNumber_) +
         " stops " + where + " inside the block \"" + b.Line + "\" that begins at line " +
         std::to_string(b.LineNumber) + ".";
}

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

LoadResult ProjectLoader::Load(std::string text, bool fromTemplate,
                               int16_t& windowCounter,
                               const std::function<void(double)>& progress) {
  // The format line is checked before the text is split into lines.
  if (!fromTemplate && !FormatAccepted(std::string(TextConv::FirstFileLine(text))))
    return refuse(LoadStatus::BadFormat, FormatMessage);

  // The file's lines end as its first line ends: in CR LF, in LF alone or
  // in CR alone. Only the tool's own CR LF files hold a lone CR or LF
  // inside a text; in a file another program has written with LF or CR
  // line ends, a CR LF is a line end that program did not change, and
  // which line end was meant cannot be told.
  TextConv::FileLines lines = TextConv::ToFileLines(std::move(text));
  const bool crLfFile = lines.End == TextConv::LineEnd::CrLf;
  if (lines.OtherEndLine > 0) {
    const char* const own = lines.End == TextConv::LineEnd::Lf ? "LF" : "CR";
    return refuse(LoadStatus::Failed,
                  "The file being loaded could not be read at line " + std::to_string(lines.OtherEndLine) +
                      ": the line ends in CR LF, while the file's lines end in " + own +
                      " alone, as its first line does; a file's lines must all end alike." + kTerminated);
  }
  // Whether any line may hold a control character (a tab aside): only then
  // is each line looked through for one.
  const bool controlsInside = lines.LineEndInside || FileLine::HoldsControl(lines.Text);

  clsFile file;
  // A file's splitting into lines reports through the reader's progress hooks.
  if (progress && !fromTemplate) file.showProgress = -1;
  file.SetFile(std::move(lines.Text));
  {
    // The format line; the template's is not checked, but it is no line of
    // any section either.
    clsLine& first = file.GetLine();
    if (fromTemplate && !FormatAccepted(first.Line())) file.GotoStart();
  }

  LoadResult result;
  result.Doc = std::make_unique<Project>();
  Project& doc = *result.Doc;
  ModuleCollection& modules = doc.colIcons;
  auto make = [&doc](ModuleKind kind) {
    std::shared_ptr<ModuleWindow> w = CreateModuleWindow(kind);
    doc.Attach(*w);
    return w;
  };

  auto master = make(ModuleKind::Master);
  master->Init();
  ModuleWindow* current = master.get();

  // The master's block comes first in the image and its section first in
  // the project, whatever the order of the file's sections: a file whose
  // master section follows other sections has them read in the project
  // type that its master section gives, as they would be read after it.
  int masterLine = 0;  // the master's section line, 1-based
  if (!fromTemplate) {
    const int lines = file.linecount();
    int& at = masterLine;
    bool before = false;  // another section stands before it
    std::string scratch;
    for (int i = file.CurrentLine(); i < lines && at == 0; ++i) {
      const std::string_view text = file.LineText(i);
      const ModuleKindInfo* info = sectionKindOf(text, FileLine::Key(text, scratch));
      if (info == nullptr) continue;
      if (info->Kind == ModuleKind::Master) at = i + 1;
      else before = true;
    }
    if (at > 0 && before) {
      doc.Type = ProjectType::Qmx10;
      for (int i = at; i < lines; ++i) {
        const std::string_view text = file.LineText(i);
        const std::string_view key = FileLine::Key(text, scratch);
        if (sectionKindOf(text, key) != nullptr || beginsSkippedBlock(text, key)) break;
        if (const std::optional<ProjectType> type = typeOfCode(typeCodeOf(text))) doc.Type = *type;
      }
    }
  }
  std::shared_ptr<ModuleWindow> currentShared;  // null before the first section

  // The section being read, checked for its framing.
  SectionFrame frame;
  // Lines outside every section (after a section's End line, or before the
  // first section): kept as read and written back in place.
  std::vector<std::string> outside;
  // The first of them that begins a section this tool does not know, with
  // its line number: where a missing section may stand misspelt.
  std::string unknownSection;
  int unknownSectionLine = 0;
  auto keepOutside = [&]() {
    std::size_t b = 0, e = outside.size();
    while (b < e && TextConv::Trim(outside[b]).empty()) ++b;
    while (e > b && TextConv::Trim(outside[e - 1]).empty()) --e;
    if (b < e) {
      std::string kept;
      for (std::size_t i = b; i < e; ++i) kept += outside[i] + kCrLf;
      if (currentShared) doc.KeptAfter.push_back({currentShared, kept});
      else doc.KeptBeforeSections += kept;
    }
    outside.clear();
  };

  // A skipped block ("Begin Signature", "Begin BubbleLogic") runs to its own
  // End line or the next section line. The signature block, which the tool
  // itself writes whole, must reach its "End Signature" line: a file that
  // stops inside it, or whose next section begins inside it, was cut.
  std::string skipping;  // the skipped block's name, "" when none
  int skipDepth = 0;
  int skipBegin = 0;  // the line number of the skipped block's Begin line
  auto signatureOpen = [&](const std::string& where) -> std::string {
    if (skipping != "Signature") return "";
    return "The block \"Begin Signature\" that begins at line " + std::to_string(skipBegin) +
           " stops " + where + " without its \"End Signature\" line.";
  };
  // The skipped blocks that the next save will not write again (the Always
  // window writes a signature block of its own).
  std::vector<std::string> dropped;

  const int lineCount = file.linecount();
  const double n = TextConv::RoundHalfEven(lineCount / 12.0);
  int sinceReport = 0;
  auto frameFailure = [&](const std::string& what) {
    return refuse(LoadStatus::Failed, "The file being loaded could not be read: " + what + kTerminated);
  };
  // The 1-based number of the last line of key in the block that line
  // from stands in (or ends), looked for back to the block's (or
  // section's) Begin line past the blocks nested in it; 0 when the block
  // has no such line.
  auto keyLineInBlock = [&file](int from, std::string_view key) {
    int depth = 0;  // the nested blocks being passed
    std::string scratch;
    for (int n = from; n >= 1; --n) {
      const std::string_view k = FileLine::Key(file.LineText(n - 1), scratch);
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
  };
  auto lineFailure = [&](int lineNumber, const std::string& what) {
    return refuse(LoadStatus::Failed, "The file being loaded could not be read at line " +
                                          std::to_string(lineNumber) + ": " + what + "." +
                                          kTerminated);
  };

  // The scratch text of a line's key (FileLine::Key), where it is not a
  // view into the line.
  std::string keyScratch;

  // The master's section runs from its section line to the next section
  // line or skipped block; the project type is read there alone.
  bool inMasterSection = false;
  // The line of each single-instance section read, for a second one.
  std::vector<std::pair<std::string, int>> singleLines;

  try {
    while (!file.Eof()) {
      if (progress && ++sinceReport > n) {
        progress(static_cast<double>(file.CurrentLine()) / (lineCount + 1) * 100.0);
        sinceReport = 0;
      }
      clsLine& line = file.GetLine();
      const int lineNumber = file.CurrentLine();
      // The line as the loader reads it, looked at in place: the key of a
      // line that may begin or end a section or block reads it by its words
      // (FileLine); every other line is looked at past its indentation. Both stay
      // valid until the line's window reads it (Data_Load may change the
      // line), after which they are not used.
      const std::string_view raw = line.Line();
      std::size_t first = 0;
      while (first < raw.size() && FileLine::IsBlank(raw[first])) ++first;
      const char lead = first < raw.size() ? raw[first] : ' ';
      const bool framing = lead == 'B' || lead == 'E';
      const std::string_view key = framing ? FileLine::Key(raw, keyScratch) : raw.substr(first);
      // A control character in the line (a tab is a blank): in its key or
      // framing it is damage, in its value only a text may hold it. The
      // line as read is kept for the message.
      const Damage damage = controlsInside ? Damage::Of(raw) : Damage();
      const std::string held = damage.Any() != std::string_view::npos ? std::string(raw) : std::string();
      auto refuseDamage = [&](std::size_t at) { return lineFailure(lineNumber, damageRefusal(held, at, crLfFile)); };
      if (damage.Structure != std::string_view::npos) return refuseDamage(damage.Structure);

      const std::string_view typeCode = lead == '.' ? typeCodeOf(raw.substr(first)) : std::string_view();
      if (const std::optional<ProjectType> type = typeOfCode(typeCode)) {
        if (!inMasterSection)
          return lineFailure(lineNumber,
                             "the project-type line \"" + std::string(FileLine::Trim(raw)) + "\" stands outside the master's section " +
                                 (masterLine > 0 ? "(\"Begin QMX-710\" at line " + std::to_string(masterLine) + ")"
                                                 : "\"Begin QMX-710\"") +
                                 "; the project type is read from the master's section alone");
        doc.Type = *type;
        result.TypeLineRead = true;
        if (doc.Type == ProjectType::Qmx707)
          if (auto* m = dynamic_cast<frmObjQMX10*>(current)) m->clearnames();
        continue;
      }
      if (refusedTypeCode(typeCode)) return refuse(LoadStatus::BadType, TypeMessage);

      // Section lines and skipped blocks begin with "Begin ".
      const ModuleKindInfo* info = sectionKindOf(raw, key);
      const bool skipped = beginsSkippedBlock(raw, key);
      if (info != nullptr || skipped) {
        // The section or signature read so far must be whole.
        const std::string where =
            "at line " + std::to_string(lineNumber) + ", where \"" + std::string(key) + "\" begins,";
        if (std::string broken = frame.End(where); !broken.empty()) return frameFailure(broken);
        if (std::string broken = signatureOpen(where); !broken.empty()) return frameFailure(broken);
        skipping.clear();
      }

      if (info != nullptr || skipped) inMasterSection = info != nullptr && info->Kind == ModuleKind::Master;

      if (skipped) {
        keepOutside();
        frame = SectionFrame();
        skipping = key.substr(6);
        skipDepth = 0;
        skipBegin = lineNumber;
        if (key == "Begin BubbleLogic")
          dropped.push_back("\"" + std::string(key) + "\" (line " + std::to_string(lineNumber) + ")");
        continue;
      }

      if (info != nullptr) {
        keepOutside();
        std::shared_ptr<ModuleWindow> window;
        if (info->Kind == ModuleKind::Master) {
          doc.Type = fromTemplate ? ProjectType::Qmx710 : ProjectType::Qmx10;
          window = master;
        } else {
          window = make(info->Kind);
        }
        const std::string section(key);
        std::string tag = KeyForFile(*info, doc.Type);
        const bool counterKey = tag.empty();
        if (counterKey) {
          if (windowCounter == std::numeric_limits<int16_t>::max())
            return lineFailure(lineNumber, "the section \"" + section +
                                               "\" is one module more than a project can take");
          tag = "L" + std::to_string(windowCounter);
        }
        if (modules.Contains(tag)) {
          int first = 0;
          for (const auto& [k, at] : singleLines)
            if (k == tag) first = at;
          return lineFailure(lineNumber, "a second \"" + section + "\" section begins here, where a "
                                         "project holds one; the first begins at line " + std::to_string(first));
        }
        if (!counterKey) singleLines.emplace_back(tag, lineNumber);
        window->Init();
        if (auto* m = dynamic_cast<frmObjQMX10*>(window.get())) m->clearnames();
        if (info->Kind != ModuleKind::QMX80) window->MyTag = tag;
        auto* sequence = dynamic_cast<LogicSequenceModule*>(window.get());
        if (sequence) sequence->SetIndex(windowCounter);
        modules.Add(window, tag);
        if (counterKey) ++windowCounter;
        if (sequence) sequence->NewInit();
        if (info->Single) doc.SetSingleWindow(info->Kind, window);
        current = window.get();
        currentShared = window;
        frame.Begin(*info, section, lineNumber);
        continue;
      }

      // The lines no window reads: a skipped block's, and those outside
      // every section, which are kept as a newer tool's only when they are
      // printable text.
      if (!skipping.empty()) {
        if (damage.Value != std::string_view::npos) return refuseDamage(damage.Value);
        const std::string_view w0 = FileLine::FirstWord(key);
        if (w0 == "Begin") {
          ++skipDepth;
        } else if (w0 == "End") {
          if (skipDepth == 0 && key.substr(0, 4) == "End " && key.substr(4) == skipping) skipping.clear();
          else if (skipDepth > 0) --skipDepth;
        }
        continue;
      }

      if (!frame.InSection()) {
        if (damage.Value != std::string_view::npos) return refuseDamage(damage.Value);
        if (unknownSectionLine == 0 && beginsSomething(raw, key)) {
          unknownSection = key;
          unknownSectionLine = lineNumber;
        }
        outside.push_back(line.Line());
        continue;
      }
      if (std::string broken = frame.Take(key, lineNumber); !broken.empty())
        return frameFailure(broken);
      try {
        current->Data_Load(line);
        // A control character in a value that the window did not read as a
        // text: a CR or LF there joined this line to the next (a section
        // line, a key or a value was lost), anything else is damage.
        if (damage.Value != std::string_view::npos && !line.TextTaken()) return refuseDamage(damage.Value);
      } catch (const std::exception& e) {
        // A value that holds a control character is refused for that
        // character rather than for what its reader made of it.
        if (damage.Value != std::string_view::npos && !line.TextTaken()) return refuseDamage(damage.Value);
        // The empty line handed out past the file's last line is no line of
        // the file: a window that cannot take it is in a section that the
        // file cut, and that is what the user is told.
        if (lineNumber > lineCount)
          if (std::string broken =
                  frame.End("at line " + std::to_string(lineCount) + ", the end of the file,");
              !broken.empty())
            return frameFailure(broken);
        // A value that can only be refused once its block is whole is named
        // at its own line: the block's last line of that key.
        if (const auto* refused = dynamic_cast<const SectionValueError*>(&e); refused && !refused->Key().empty())
          if (const int at = keyLineInBlock(lineNumber, refused->Key()); at > 0)
            return lineFailure(at, e.what());
        return lineFailure(lineNumber, e.what());
      }
    }
    const std::string atEnd = "at line " + std::to_string(lineCount) + ", the end of the file,";
    if (std::string broken = frame.End(atEnd); !broken.empty()) return frameFailure(broken);
    if (std::string broken = signatureOpen(atEnd); !broken.empty()) return frameFailure(broken);
    keepOutside();
  } catch (const std::exception& e) {
    return lineFailure(file.CurrentLine(), e.what());
  }

  // The master first, and the Always window ahead of every logic sequence
  // (it opens the make's source streams): the master's section moved to the
  // front, and the Always window, where a sequence comes before it, moved
  // to just before the first sequence; the other modules keep their order.
  {
    const ModuleWindow* always = doc.SingleWindow(ModuleKind::Always).get();
    const ModuleWindow* firstSequence = nullptr;
    bool alwaysLate = false;
    for (const auto& entry : modules) {
      if (!firstSequence && entry.Window->Kind == ModuleKind::LogicSeq) firstSequence = entry.Window.get();
      if (entry.Window.get() == always && firstSequence) alwaysLate = true;
    }
    const bool masterLate = !modules.Empty() && &modules.At(0) != master.get() && modules.Contains(master->MyTag);
    if (masterLate || alwaysLate) {
      ModuleCollection ordered;
      auto move = [&](const ModuleWindow* w) {
        for (const auto& entry : modules)
          if (entry.Window.get() == w) ordered.Add(entry.Window, entry.Key);
      };
      move(master.get());
      for (const auto& entry : modules) {
        const ModuleWindow* w = entry.Window.get();
        if (w == master.get() || (alwaysLate && w == always)) continue;
        if (alwaysLate && w == firstSequence) move(always);
        ordered.Add(entry.Window, entry.Key);
      }
      modules = std::move(ordered);
    }
  }

  // A file without an Always section gets the default Always window right
  // after the master, ahead of every logic sequence, so that its logic can
  // still be made (the Always window opens the make's source streams).
  if (doc.SingleWindow(ModuleKind::Master) && !doc.SingleWindow(ModuleKind::Always)) {
    auto always = make(ModuleKind::Always);
    always->Init();
    always->MyTag = KindInfo(ModuleKind::Always).FixedKey;
    ModuleCollection ordered;
    for (const auto& entry : modules) {
      ordered.Add(entry.Window, entry.Key);
      if (entry.Window == master) ordered.Add(always, always->MyTag);
    }
    modules = std::move(ordered);
    doc.SetSingleWindow(ModuleKind::Always, always);
  }
  for (ModuleKind required : {ModuleKind::Master, ModuleKind::Always}) {
    if (!doc.SingleWindow(required))
      return refuse(LoadStatus::Failed,
                    std::string("The file being loaded has no \"Begin ") + KindInfo(required).Section +
                        "\" section" +
                        (unknownSectionLine > 0 ? "; the section \"" + unknownSection + "\" at line " +
                                                      std::to_string(unknownSectionLine) +
                                                      " is of a kind this tool does not know"
                                                : std::string()) +
                        "." + kTerminated);
  }

  if (!dropped.empty()) {
    std::string list;
    for (std::size_t i = 0; i < dropped.size(); ++i)
      list += (i == 0 ? "" : i + 1 == dropped.size() ? " and " : ", ") + dropped[i];
    result.Notice = "This version of the tool does not read the section" +
                    std::string(dropped.size() > 1 ? "s " : " ") + list +
                    " of the project file; the next save will not keep " +
                    (dropped.size() > 1 ? "them." : "it.");
    platform().MsgBox(result.Notice, MsgButtons::OK);
  }
  return result;
}

}  // namespace qmx
