#include "workspace/StandInModule.h"

#include "project/MakeContext.h"
#include "project/Project.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"

namespace qmx {

namespace {
const std::string kCrLf = "\r\n";
}

StandInModule::StandInModule(ModuleKind kind) : ModuleWindow(kind) {}

void StandInModule::Init() {
  const ModuleKindInfo& info = KindInfo(Kind);
  lines_.clear();
  closed_ = false;
  depth_ = 0;
  typeLineAt_ = -1;
  group_ = 0;
  name_ = top_ = left_ = groupLine_ = Field{};
  Tag = InitTag(info, Type());
  if (*info.InitName) MyName = info.InitName;
  if (Kind == ModuleKind::Always) {
    MyTop = 120;
    MyLeft = 1200;
  }
  if (Kind == ModuleKind::QMX80) Caption = Tag;
}

bool StandInModule::isEndLine(const std::string& trimmed) const {
  const ModuleKindInfo& info = KindInfo(Kind);
  return trimmed == std::string("End ") + info.Section ||
         (*info.OldSection && trimmed == std::string("End ") + info.OldSection);
}

void StandInModule::applyField(const std::string& key, const std::string& value, int lineIndex) {
  const bool logic = Kind == ModuleKind::LogicSeq;
  const bool always = Kind == ModuleKind::Always;
  const bool plainKeys = logic || always;
  if (key == (plainKeys ? ".Name" : ".MyName") && !always) {
    MyName = value;
    name_ = Field{lineIndex, value};
  } else if (key == (plainKeys ? ".Top" : ".MyTop")) {
    MyTop = TextConv::TextToSingle(value, MyTop);
    top_ = Field{lineIndex, value};
  } else if (key == (plainKeys ? ".Left" : ".MyLeft")) {
    MyLeft = TextConv::TextToSingle(value, MyLeft);
    left_ = Field{lineIndex, value};
  } else if (logic && key == ".Group") {
    int16_t g = TextConv::TextToInt16(value, 0);
    group_ = (g >= 0 && g <= 9) ? g : 0;
    groupLine_ = Field{lineIndex, value};
  } else if (Kind == ModuleKind::Master) {
    // The results of the last make, which the Always window's signature
    // block writes back.
    MakeRecord& last = Doc().LastMake;
    if (key == ".CompileDate") last.compiletimestamp = value;
    else if (key == ".PgmChecksum") last.pgmchecksum = TextConv::TextToInt32(value, 0);
    else if (key == ".MemChecksum") last.memchecksum = TextConv::TextToInt32(value, 0);
  }
}

void StandInModule::Data_Load(clsLine& Line) {
  if (closed_) return;  // what follows the section's End line belongs to no section
  const std::string& raw = Line.Line();
  const std::string trimmed = TextConv::Trim(raw);
  if (isEndLine(trimmed)) {
    lines_.push_back(raw);
    closed_ = true;
    return;
  }
  const std::string first = Line.word(0);
  // The data logger's allocation blocks have no End line: they are no
  // nesting, and the logger's own fields may follow them.
  const bool allocation = Kind == ModuleKind::QMX70 && first == "Begin" && Line.word(1) == "Login";
  if (allocation) {
    depth_ = 0;
  } else if (first == "Begin") {
    ++depth_;
  } else if (first == "End") {
    if (depth_ > 0) --depth_;
  } else if (depth_ == 0 && !Line.LeftStr().empty() && Line.LeftStr()[0] == '.') {
    applyField(Line.LeftStr(), Line.RightStr(), static_cast<int>(lines_.size()));
  }
  lines_.push_back(raw);
}

void StandInModule::MarkProjectTypeLine() {
  if (typeLineAt_ < 0) typeLineAt_ = static_cast<int>(lines_.size());
}

std::string StandInModule::valueLine(int index, const std::string& value) const {
  const std::string& line = lines_[index];
  std::size_t eq = line.find('=');
  if (eq == std::string::npos) return line;
  return line.substr(0, eq + 1) + " " + value;
}

std::string StandInModule::Data_Save() {
  const ModuleKindInfo& info = KindInfo(Kind);
  const bool logic = Kind == ModuleKind::LogicSeq;
  const bool always = Kind == ModuleKind::Always;
  std::string out;
  if (always) {
    // The signature block that precedes the Always section.
    const MakeRecord& last = Doc().LastMake;
    out += "Begin Signature" + kCrLf;
    out += "   .CompileTS  = " + last.compiletimestamp + kCrLf;
    out += "   .MemCS = " + TextConv::IntToText(last.memchecksum) + kCrLf;
    out += "   .PgmCS = " + TextConv::IntToText(last.pgmchecksum) + kCrLf;
    out += "End Signature" + kCrLf;
    out += " " + kCrLf;
  }
  out += std::string("Begin ") + info.Section + kCrLf;

  std::vector<std::string> body = lines_;
  std::string endLine = std::string("End ") + info.Section;
  if (closed_) {
    body.pop_back();  // written as the kind writes it, older names included
  } else {
    while (!body.empty() && TextConv::Trim(body.back()).empty()) body.pop_back();
  }

  // A window added from the menu and never loaded writes its name and place.
  if (lines_.empty()) {
    if (logic) body.push_back("   .Name           = " + MyName);
    else if (!always && Kind != ModuleKind::Master) body.push_back("   .MyName  = " + MyName);
    body.push_back(std::string(always || logic ? "   .Top  = " : "   .MyTop   = ") +
                   TextConv::SingleToText(MyTop));
    body.push_back(std::string(always || logic ? "   .Left = " : "   .MyLeft  = ") +
                   TextConv::SingleToText(MyLeft));
  } else {
    // An icon moved on the work area keeps its new place.
    if (top_.line >= 0 && top_.line < static_cast<int>(body.size()) &&
        TextConv::TextToSingle(top_.loaded, MyTop) != MyTop)
      body[top_.line] = valueLine(top_.line, TextConv::SingleToText(MyTop));
    if (left_.line >= 0 && left_.line < static_cast<int>(body.size()) &&
        TextConv::TextToSingle(left_.loaded, MyLeft) != MyLeft)
      body[left_.line] = valueLine(left_.line, TextConv::SingleToText(MyLeft));
  }
  // A sequence that joined or left a logic group keeps its group number.
  if (logic) {
    const std::string group = TextConv::IntToText(group_);
    if (groupLine_.line >= 0 && groupLine_.line < static_cast<int>(body.size())) {
      if (TextConv::TextToInt16(groupLine_.loaded, 0) != group_)
        body[groupLine_.line] = valueLine(groupLine_.line, group);
    } else if (group_ != 0) {
      std::size_t at = body.size();
      for (std::size_t i = 0; i < body.size(); ++i)
        if (TextConv::Trim(body[i]).rfind("Begin ", 0) == 0) {
          at = i;
          break;
        }
      body.insert(body.begin() + static_cast<std::ptrdiff_t>(at), "   .Group          = " + group);
    }
  }

  if (Kind == ModuleKind::Master) {
    // The project-type line stands where it was read, or else after the
    // settings and before the channel blocks. A type-0 project has none:
    // the loader refuses the line a type-0 master would write, and a master
    // section without it loads as type 0.
    const int type = StoredCode(Type());
    if (type == 101 || type == 7) {
      std::size_t at = body.size();
      if (typeLineAt_ >= 0 && typeLineAt_ <= static_cast<int>(body.size())) {
        at = static_cast<std::size_t>(typeLineAt_);
      } else {
        for (std::size_t i = 0; i < body.size(); ++i) {
          std::string t = TextConv::Trim(body[i]);
          if (t.rfind("Begin ", 0) == 0) {
            at = i;
            while (at > 0 && TextConv::Trim(body[at - 1]).empty()) --at;
            break;
          }
        }
      }
      body.insert(body.begin() + static_cast<std::ptrdiff_t>(at),
                  std::string("   .Project   = ") + (type == 101 ? "101" : "7"));
    }
  }

  for (const auto& l : body) out += l + kCrLf;
  out += endLine + kCrLf;
  return out;
}

std::string StandInModule::MakeRefusal() const {
  const ModuleKindInfo& info = KindInfo(Kind);
  std::string name = info.Section;
  if (!MyName.empty() && Kind != ModuleKind::Master) name += " \"" + MyName + "\"";
  return "The project cannot be made: this version of the tool cannot compile the module " +
         name + ".";
}

void StandInModule::CompileData(MakeContext& ctx) {
  (void)ctx;
  throw StandInError(MakeRefusal());
}

std::string StandInModule::RefusalFor(const Project& project) {
  for (const auto& entry : project.colIcons)
    if (auto* s = dynamic_cast<const StandInModule*>(entry.Window.get())) return s->MakeRefusal();
  return "";
}

}  // namespace qmx
