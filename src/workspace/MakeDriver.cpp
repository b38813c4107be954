#include "workspace/MakeDriver.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>

#include "compiler/Allocator.h"
#include "compiler/AssemblerPass1.h"
#include "compiler/AssemblerPass2.h"
#include "compiler/OperandLiteral.h"
#include "compiler/ProgramImage.h"
#include "compiler/SourceStreams.h"
#include "compiler/StatementCompiler.h"
#include "compiler/SymbolCollection.h"
#include "logic/LogicStreams.h"
#include "workspace/ListingViews.h"
#include "workspace/ModuleWindow.h"
#include "workspace/ProjectErrorWindows.h"
#include "workspace/ProjectFiles.h"
#include "workspace/ProjectState.h"
#include "workspace/forms/Platform.h"
#include "workspace/frmProgress.h"
#include "workspace/frmProject.h"
#include "workspace/text/TextConv.h"
#include "workspace/text/mDupeNameCheck.h"
#include "workspace/text/mTimer.h"


namespace qmx {

namespace {

const char* const kSaveFilter = "Text files (*.qmx)|*.qmx";
const std::string kCrLf = "\r\n";

// The commands that change the project or start another make; they are
// disabled while a make runs, since the make lets pending events run.
const char* const kBusyCommands[] = {
    "mnuFileNew",    "mnuFileOpen",      "mnuFileRestore",    "mnuFileSave",
    "mnuFileSaveAs", "mnuFileLoadMemFile", "mnuFileExit",     "mnuEditReplace",
    "qmx7",          "qmx710",           "mnuMakeCompile",    "mnuRightClick",
    "mnuIconRightClick"};

// The logic windows write into the compiler's own streams during a make.
class CompilerStreams : public LogicStreams {
 public:
  void Init_Code_Streams() override { sourceStreams().Init_Code_Streams(); }
  void AddDeclaration(const std::string& line) override {
    sourceStreams().DeclarationStream.AddLine(line);
  }
  void AddCode(const std::string& line) override { sourceStreams().CodeStream.AddLine(line); }
  void Collect_Private_Names(const std::string& code, clsStack& privateNames) override {
    sourceStreams().Collect_Private_Names(code, privateNames);
  }
  void Add_Code_To_Streams(const std::string& code, int16_t entryCode, clsStack& privateNames,
                           const std::string& prefix) override {
    sourceStreams().Add_Code_To_Streams(code, entryCode, privateNames, prefix);
  }
  std::string Prefix_Private_Names(const std::string& text, const clsStack& privateNames,
                                   const std::string& prefix) override {
    return SourceStreams::Prefix_Private_Names(text, privateNames, prefix);
  }
};

// Points the logic windows at the compiler's streams for one make, unless
// something else already did.
class StreamBinding {
 public:
  StreamBinding() {
    if (LogicStreams::Current() == nullptr) {
      LogicStreams::SetCurrent(&streams_);
      bound_ = true;
    }
  }
  ~StreamBinding() {
    if (bound_) LogicStreams::SetCurrent(nullptr);
  }

 private:
  CompilerStreams streams_;
  bool bound_ = false;
};

// The tool version word from the version text "v5.44": major, then the
// first digit after the point as the minor number and the rest as the
// revision.
int32_t versionWord(const std::string& version) {
  std::string v = version;
  if (!v.empty() && (v[0] == 'v' || v[0] == 'V')) v.erase(0, 1);
  const auto dot = v.find('.');
  if (dot == std::string::npos) return Tool_Version_Word(TextConv::TextToInt32(v), 0, 0);
  const int32_t major = TextConv::TextToInt32(v.substr(0, dot));
  const std::string rest = v.substr(dot + 1);
  const int32_t minor = rest.empty() ? 0 : rest[0] - '0';
  const int32_t revision = rest.size() > 1 ? TextConv::TextToInt32(rest.substr(1)) : 0;
  return Tool_Version_Word(major, minor, revision);
}

std::tm localNow() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

std::string writeFailure(const std::string& path, int err) {
  return "The file " + path + " could not be written: " + std::strerror(err) + ".";
}

}  // namespace

MakeDriver::MakeDriver(frmProject& project)
    : Now(localNow), project_(project), progress_(frmProgress::Instance()) {}

MakeDriver::~MakeDriver() { discard(); }

// ---- small parts ----------------------------------------------------------

std::string MakeDriver::Compile_Stamp(const std::tm& when) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02d/%d/%04d %d:%02d:%02d", when.tm_mon + 1, when.tm_mday,
                when.tm_year + 1900, when.tm_hour, when.tm_min, when.tm_sec);
  return buf;
}

std::string MakeDriver::Mem_Trailer(const std::string& stamp, int64_t checksum) {
  std::string field = std::to_string(checksum);
  field.resize(10, ' ');
  std::string t = "++" + stamp;
  t.push_back('\0');
  t += field;
  t.push_back('\0');
  t.push_back('\0');
  return t;
}

int64_t MakeDriver::Word_Sum(const std::string& bytes) {
  int64_t sum = 0;
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  for (; i + 1 < n; i += 2)
    sum += static_cast<unsigned char>(bytes[i]) + 256 * static_cast<unsigned char>(bytes[i + 1]);
  if (i < n) sum += static_cast<unsigned char>(bytes[i]);
  return sum;
}

bool MakeDriver::Checksum_Fits(int64_t sum) { return sum >= 0 && sum <= kMaxChecksum; }

int32_t MakeDriver::Get_Label_Address(const SymbolCollection& symbols, const std::string& Label) {
  const clsVariable* v = symbols.Find(Label);
  if (v == nullptr || v->VarValue.size() < 2) return -1;
  const std::string digits = v->VarValue.substr(1, 8);
  std::optional<int32_t> value = Hex_To_Dec(digits);
  if (!value) return -1;
  return *value;
}

LogicGroupsInfo MakeDriver::Logic_Groups() const {
  // The groups in project order, as a loaded project rebuilds them from its
  // sequences' group numbers.
  LogicGroupsInfo info;
  info.Groups.resize(9);
  int32_t i = 0;
  for (const auto& entry : project_.colIcons) {
    ModuleWindow& w = *entry.Window;
    if (w.MyType() != "Logic") continue;
    const int32_t group = w.MyGroup();
    info.Sequences.push_back({group, i});
    if (group >= 1 && group <= 9) info.Groups[group - 1].push_back(i);
    ++i;
  }
  return info;
}

bool MakeDriver::listingsShown() const {
  const Control* view = project_.Find("mnuView");
  return view != nullptr && view->Visible;
}

std::string MakeDriver::projectFolder() const {
  std::string folder = ProjectFiles::FolderPart(project_.BaseFile);
  return folder.empty() ? std::string() : ProjectFiles::Native(folder);
}

void MakeDriver::setCommandsEnabled(bool enabled) {
  if (!enabled) {
    disabled_.clear();
    for (const char* name : kBusyCommands) {
      Control* c = project_.Find(name);
      if (c == nullptr) continue;
      disabled_.emplace_back(name, c->Enabled);
      c->Enabled = false;
    }
    for (int i : project_.ArrayIndexes("mnuQuickFile")) {
      Control& c = project_.Ctl("mnuQuickFile", i);
      disabled_.emplace_back("mnuQuickFile(" + std::to_string(i) + ")", c.Enabled);
      c.Enabled = false;
    }
  } else {
    for (const auto& [name, was] : disabled_) {
      Control* c = nullptr;
      const auto paren = name.find('(');
      if (paren == std::string::npos) c = project_.Find(name);
      else c = project_.Find(name.substr(0, paren), std::stoi(name.substr(paren + 1)));
      if (c != nullptr) c->Enabled = was;
    }
    disabled_.clear();
  }
  project_.SetFindReplaceAllowed(enabled);
  project_.NotifyChanged();
}

// ---- output files -----------------------------------------------------------

bool MakeDriver::stage(const std::string& target, const std::string& data, std::string& message) {
  const std::string path = ProjectFiles::Native(target);
  const std::string temp = path + ".tmp";
  errno = 0;
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  if (!out) {
    message = writeFailure(target, errno ? errno : EACCES);
    return false;
  }
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  out.close();
  if (!out) {
    const int err = errno ? errno : EIO;
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    message = writeFailure(target, err);
    return false;
  }
  pending_.push_back({path, temp});
  return true;
}

bool MakeDriver::commit(std::string& message) {
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    std::error_code ec;
    std::filesystem::rename(pending_[i].Temp, pending_[i].Target, ec);
    if (ec) {
      message = writeFailure(pending_[i].Target, ec.value());
      pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(i));
      discard();
      return false;
    }
  }
  pending_.clear();
  return true;
}

void MakeDriver::discard() {
  for (const PendingFile& f : pending_) {
    std::error_code ignored;
    std::filesystem::remove(f.Temp, ignored);
  }
  pending_.clear();
}

bool MakeDriver::stageListings(std::string& message) {
  const std::string& base = project_.BaseFile;
  return stage(base + ".ASM", AssemblyText, message) &&
         stage(base + ".SRC", SourceText, message) &&
         stage(base + ".HDR", project_.Header, message) &&
         stage(base + ".MAP", ListingViews::Build_Map_Text(compilerSymbols()), message);
}

MakeResult MakeDriver::fail(MakeStatus status, const std::string& message) {
  discard();
  project_.MousePointer = 0;
  if (!message.empty()) {
    progress_.Text(message);
    // The hint line speaks of highlighting the error in the code, which a
    // failure outside the code has not got.
    if (status != MakeStatus::CompileError) progress_.Label1.Visible = false;
  }
  progress_.Show(false);
  progress_.NotifyChanged();
  return MakeResult{status, message};
}

// ---- the image ----------------------------------------------------------------

MemResult MakeDriver::Build_MEM_and_HDR(MemImage& Mem, std::string& Hdr) {
  Mem = MemImage::Start(versionWord(project_.ToolVersion));
  Hdr.clear();
  frmProject::Setj1939inproject(0);

  SourceStreams& streams = sourceStreams();
  streams.Init_Code_Streams();
  streams.IncludeFolder = projectFolder();
  [[maybe_unused]] StreamBinding binding;

  // The Always window starts the source streams, so it writes its code
  // before any logic sequence whatever the order of the sections.
  std::vector<ModuleWindow*> order;
  for (const auto& entry : project_.colIcons)
    if (entry.Window->MyType() == "Always") order.push_back(entry.Window.get());
  for (const auto& entry : project_.colIcons)
    if (entry.Window->MyType() != "Always") order.push_back(entry.Window.get());

  ModuleWindow* master = nullptr;
  for (ModuleWindow* w : order) {
    progress_.Reason.Caption = "Compiling Modules";
    progress_.PlaceReason();
    progress_.Show(false);
    progress_.NotifyChanged();
    platform().DoEvents();
    const std::string type = w->MyType();
    if (type == "QMX710") {
      frmProject::SetMType(10);
      frmProject::Setqmx10callnumber(1);
      master = w;
    } else if (type == "QMX50") {
      frmProject::SetMType(50);
    } else if (type == "QMX80") {
      frmProject::Setj1939inproject(1);
    }
    try {
      w->CompileData(Mem, Hdr);
    } catch (const std::exception& e) {
      return MemResult{false, e.what()};
    }
    if (Mem.Failed()) return MemResult{false, Mem.Error()};
  }

  if (master != nullptr) {
    frmProject::SetMType(10);
    frmProject::Setqmx10callnumber(2);
    try {
      master->CompileData(Mem, Hdr);
    } catch (const std::exception& e) {
      return MemResult{false, e.what()};
    }
    if (Mem.Failed()) return MemResult{false, Mem.Error()};
  }

  std::string declarations = streams.DeclarationStream.File();
  MemResult allocated =
      Allocate_Memory(Mem, Hdr, declarations, streams.EEMEMStream.File(), Logic_Groups());
  // The stream holds the built-ins afterwards, as the compiler expects.
  streams.DeclarationStream.SetFile(declarations);
  if (!allocated.Ok) return allocated;
  if (Mem.Failed()) return MemResult{false, Mem.Error()};
  return MemResult{};
}

MemResult MakeDriver::Fix_Bubbles(std::string& InMem) {
  const int32_t T = Read_Mem_Word(3, InMem);
  std::string mem = InMem;
  int32_t i = 0;
  for (const auto& entry : project_.colIcons) {
    ModuleWindow& w = *entry.Window;
    if (w.MyType() != "Logic") continue;
    const std::string label = w.Get_Start_Bub_Name(w.MyTag);
    const int32_t A = Get_Label_Address(compilerSymbols(), label);
    if (A < 0)
      return MemResult{false, "The start bubble of the logic sequence " + w.MyName +
                                  " has no program address."};
    const int32_t high = A > 65535 ? 1 : 0;
    const int32_t low = A > 65535 ? (A & 0xFFFF) : A;
    Write_Mem_Word(high, T + 3 + 2 * i, mem);
    Write_Mem_Word(low, T + 2 + 2 * i, mem);
    ++i;
  }
  InMem = std::move(mem);
  return MemResult{};
}

// ---- the make -------------------------------------------------------------------

MakeResult MakeDriver::Run() {
  if (running_) return MakeResult{MakeStatus::Busy, ""};
  running_ = true;
  setCommandsEnabled(false);
  struct Finish {
    MakeDriver& d;
    ~Finish() {
      d.setCommandsEnabled(true);
      d.running_ = false;
    }
  } finish{*this};

  frmProgress& progress = progress_;
  ProjectState& state = projectState();

  // 1. The progress window shows the save.
  progress.Progress(0);
  progress.pgmchecksum = 0;
  progress.memchecksum = 0;
  progress.compiletimestamp = "none";
  progress.Label1.Visible = false;
  progress.Percent.Visible = false;
  progress.Reason.Caption = "Saving Project";
  progress.Reason.Visible = true;
  progress.PlaceReason();
  progress.ProgressBar1.Visible = false;
  progress.Show(false);
  progress.NotifyChanged();

  // 2. A project never saved is named first.
  if (project_.DialogFileName.empty()) {
    FileDialogRequest req;
    req.Filter = kSaveFilter;
    req.FileName = project_.MyProject_defaultfile();
    std::string chosen;
    bool named = platform().SaveFileDialog(req, chosen) && !chosen.empty();
    if (named) {
      project_.DialogFileName = chosen;
      named = project_.Save_Project_File() == -1 &&
              ProjectFiles::FileExists(project_.DialogFileName);
    }
    if (!named) {
      progress.Hide();
      project_.DialogFileName.clear();
      project_.MousePointer = 0;
      return MakeResult{MakeStatus::NoName, ""};
    }
  }
  // 3.
  if (project_.DialogFileName.empty()) return MakeResult{MakeStatus::NoName, ""};

  // 4. The outputs are named after the project file, in upper case.
  {
    const std::string name = project_.DialogFileName;
    std::string file = ProjectFiles::FilePart(name);
    if (file.size() > 4 && TextConv::UCase(file.substr(file.size() - 4)) == ".QMX")
      file.erase(file.size() - 4);
    const std::string base = ProjectFiles::FolderPart(name) + TextConv::UCase(file);
    project_.BaseFile = base;
    state.BaseFile = base;
    project_.DialogFileName = base + ".QMX";
  }

  // 5. Save.
  if (project_.Save_Project_File() == 0) {
    project_.DialogFileName.clear();
    project_.MousePointer = 0;
    return MakeResult{MakeStatus::SaveFailed, "The project could not be saved."};
  }

  // 6.
  Start_Timer();
  progress.Progress(0);
  progress.Label1.Visible = false;
  progress.Reason.Caption = "Compiling Modules";
  progress.PlaceReason();
  project_.MousePointer = 11;
  progress.Show(false);

  // 7, 8. The memory image and the header.
  Init_Dupe_Check();
  MemImage image;
  MemResult built = Build_MEM_and_HDR(image, project_.Header);
  if (!built.Ok) return fail(MakeStatus::Failed, built.Message);
  std::string Mem = image.Bytes();

  // 9.
  progress.Percent.Visible = true;
  progress.Reason.Caption = "Compiling Project";
  progress.PlaceReason();
  progress.Show(false);
  progress.NotifyChanged();

  // 10. End mark and memory checksum.
  Mem.push_back('\xFF');
  Mem.push_back('\xFF');
  const int64_t memSum = Word_Sum(Mem);
  if (!Checksum_Fits(memSum))
    return fail(MakeStatus::Failed, "The memory image is too large for its checksum (" +
                                        std::to_string(memSum) + ").");
  progress.memchecksum = memSum;
  const int64_t memLen = static_cast<int64_t>(Mem.size());
  progress.MemLen(memLen);
  progress.MemLbl.Visible = false;

  // 11, 12. Compile stamp and trailer.
  progress.compiletimestamp = Compile_Stamp(Now ? Now() : localNow());
  if (state.qmx != 7) Mem += Mem_Trailer(progress.compiletimestamp, memSum);

  // 13. The compiler's input.
  SourceText = project_.Header + kCrLf + sourceStreams().CodeStream.File();
  AssemblyText.clear();

  // 14. Names.
  for (const auto& entry : project_.colIcons) {
    if (entry.Window->DupeNameCheck()) {
      project_.MousePointer = 0;
      progress.Hide();
      return MakeResult{MakeStatus::DuplicateName, ""};
    }
  }

  // 15. Compile.
  if (ErrorWindows == nullptr && !ownWindows_)
    ownWindows_ = std::make_unique<ProjectErrorWindows>(project_);
  StatementCompiler& compiler = statementCompiler();
  std::string compileError;
  compiler.Hooks.Progress = [&progress](double p) { progress.Progress(p); };
  compiler.Hooks.ErrorText = [&progress, &compileError](const std::string& t) {
    compileError = t;
    progress.Text(t);
  };
  compiler.Hooks.ErrorNote = [&progress](const std::string& caption) {
    progress.Label1.Caption = caption;
    progress.NotifyChanged();
  };
  compiler.Hooks.FocusProgress = [&progress] { progress.Show(false); };
  compiler.Windows = ErrorWindows != nullptr ? ErrorWindows : ownWindows_.get();
  std::string source = SourceText;
  const int16_t compiled = compiler.Compile_Source(source, AssemblyText);
  if (compiled != 0) {
    MakeResult r{MakeStatus::CompileError,
                 compileError.empty() ? std::string("Compile error") : compileError};
    project_.MousePointer = 0;
    progress.Show(false);
    if (listingsShown()) {
      std::string message;
      if (!stageListings(message) || !commit(message)) return fail(MakeStatus::Failed, message);
      if (AfterWrite) AfterWrite();
    }
    SourceText.clear();
    AssemblyText.clear();
    return r;
  }

  // 16, 18. Assemble, the program image in memory.
  AssemblerHooks hooks;
  std::string asmError;
  hooks.Progress = [&progress](double p) {
    if (p < 100) progress.Progress(p);
  };
  hooks.Text = [&progress, &asmError](const std::string& t) {
    asmError = t;
    progress.Text(t);
  };
  hooks.Hint = [&progress](const std::string& caption) {
    progress.Label1.Caption = caption;
    progress.NotifyChanged();
  };
  SymbolCollection& symbols = compilerSymbols();
  AsmResult pass1 = Assemble_Pass1(AssemblyText, symbols, hooks);
  if (pass1.Code != 0) {
    project_.MousePointer = 0;
    progress.Show(false);
    return MakeResult{MakeStatus::AssemblyError, asmError.empty() ? pass1.Message : asmError};
  }
  std::string program;
  AsmResult pass2 = Encode_Program(AssemblyText, symbols, program, hooks);
  if (pass2.Code != 0) {
    project_.MousePointer = 0;
    progress.Show(false);
    return MakeResult{MakeStatus::AssemblyError, asmError.empty() ? pass2.Message : asmError};
  }

  // The program checksum covers the preamble with its blank field and every
  // instruction byte; it goes into the field except in type 707.
  const int64_t pgmSum = Word_Sum(program);
  if (!Checksum_Fits(pgmSum))
    return fail(MakeStatus::Failed, "The program image is too large for its checksum (" +
                                        std::to_string(pgmSum) + ").");
  std::string pgmFile = program;
  if (state.qmx != 7)
    pgmFile = ProgramImage::WithChecksum(program, static_cast<int32_t>(pgmSum));

  // The start addresses, before anything is written.
  MemResult fixed = Fix_Bubbles(Mem);
  if (!fixed.Ok) return fail(MakeStatus::Failed, fixed.Message);

  // 17-20. Every output into a temporary file first.
  std::string message;
  const std::string& base = project_.BaseFile;
  bool staged = stage(base + ".PGM", pgmFile, message) && stage(base + ".MEM", Mem, message);
  if (staged && listingsShown())
    staged = stageListings(message) && stage(base + ".OBJ", "", message);
  if (!staged) return fail(MakeStatus::Failed, message);

  // 19. The second save records the checksums and the stamp.
  progress.pgmchecksum = pgmSum;
  if (project_.Save_Project_File() != -1)
    return fail(MakeStatus::Failed,
                "The project could not be saved again; the program and memory files were not "
                "written.");
  if (!commit(message)) return fail(MakeStatus::Failed, message);

  // 21. Open listing windows show the new files.
  if (AfterWrite) AfterWrite();

  // 22. Success is shown last.
  project_.MousePointer = 0;
  progress.PgmLen(static_cast<int64_t>(program.size()));
  progress.MemLen(memLen);
  progress.Complete();
  Get_Lap_Time();
  SourceText.clear();
  AssemblyText.clear();
  return MakeResult{};
}

}  // namespace qmx
