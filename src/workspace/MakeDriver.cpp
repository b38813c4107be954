#include "workspace/MakeDriver.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>

#include "assembler/AssemblerPass1.h"
#include "assembler/AssemblerPass2.h"
#include "assembler/OperandLiteral.h"
#include "assembler/ProgramImage.h"
#include "base/forms/Platform.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/mDupeNameCheck.h"
#include "base/text/mTimer.h"
#include "compiler/SourceStreams.h"
#include "compiler/StatementCompiler.h"
#include "image/Allocator.h"
#include "logic/CompileErrorPlace.h"
#include "project/DeclaredName.h"
#include "project/MakeContext.h"
#include "project/ModuleWindow.h"
#include "project/Project.h"
#include "project/ProjectFiles.h"
#include "workspace/ListingViews.h"

namespace qmx {

namespace {

const std::string kCrLf = "\r\n";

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

std::string writeFailure(const std::string& path, const FileError& e) {
  return "The file " + path + " could not be written: Error # " + std::to_string(e.Number) + "  " +
         e.Description + ".";
}

std::string saveFailure(const FileError& e) {
  return "The project could not be saved: Error # " + std::to_string(e.Number) + "  " + e.Description;
}

}  // namespace

MakeDriver::MakeDriver(Project& project, MakeObserver& observer, MakeHost* host)
    : Now(localNow),
      project_(project),
      observer_(observer),
      host_(host),
      streams_(std::make_unique<SourceStreams>()) {}

MakeDriver::~MakeDriver() = default;

// ---- small parts ----------------------------------------------------------

std::string MakeDriver::Compile_Stamp(const std::tm& when) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02d/%d/%04d %d:%02d:%02d", when.tm_mon + 1, when.tm_mday,
                when.tm_year + 1900, when.tm_hour, when.tm_min, when.tm_sec);
  return buf;
}

bool MakeDriver::Read_Compile_Stamp(const std::string& text, std::tm& when) {
  // The fields in order, each with its separator after it and the digits
  // it may have.
  struct Field {
    std::size_t least, most;
    char after;
  };
  static constexpr Field kFields[] = {{1, 2, '/'}, {1, 2, '/'}, {4, 4, ' '}, {1, 2, ':'}, {2, 2, ':'}, {2, 2, 0}};
  int value[6] = {};
  std::size_t at = 0;
  for (int f = 0; f < 6; ++f) {
    const std::size_t from = at;
    while (at < text.size() && at - from < kFields[f].most && text[at] >= '0' && text[at] <= '9')
      value[f] = value[f] * 10 + (text[at++] - '0');
    if (at - from < kFields[f].least) return false;
    if (kFields[f].after == 0) break;
    if (at >= text.size() || text[at] != kFields[f].after) return false;
    ++at;
  }
  if (at != text.size()) return false;
  const int month = value[0], day = value[1], year = value[2];
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || month < 1 || month > 12) return false;
  if (day < 1 || day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) return false;
  if (value[3] > 23 || value[4] > 59 || value[5] > 59) return false;
  when = std::tm{};
  when.tm_mon = month - 1;
  when.tm_mday = day;
  when.tm_year = year - 1900;
  when.tm_hour = value[3];
  when.tm_min = value[4];
  when.tm_sec = value[5];
  return true;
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

std::string MakeDriver::projectFolder() const {
  std::string folder = ProjectFiles::FolderPart(project_.BaseFile);
  return folder.empty() ? std::string() : ProjectFiles::Native(folder);
}

// ---- output files -----------------------------------------------------------

bool MakeDriver::stage(FileTransaction& tx, const std::string& target, const std::string& data,
                       std::string& message) {
  // The images and listings are not flushed one by one: a crash soon after
  // a make can cost them, never the project file (flushed before it
  // replaces the old one), and the next make writes them again.
  if (FileError e = tx.Stage(target, data, FileTransaction::Durability::Rebuildable)) {
    message = writeFailure(target, e);
    return false;
  }
  return true;
}

bool MakeDriver::stageListings(FileTransaction& tx, std::string& message) {
  const std::string& base = project_.BaseFile;
  return stage(tx, base + ".ASM", AssemblyText, message) &&
         stage(tx, base + ".SRC", SourceText, message) &&
         stage(tx, base + ".HDR", project_.Header, message) &&
         stage(tx, base + ".MAP", ListingViews::Build_Map_Text(symbols_), message);
}

MakeResult MakeDriver::fail(MakeStatus status, const std::string& message, bool atPlace) {
  if (host_) host_->BusyPointer(false);
  observer_.MakeFailed(message, status == MakeStatus::CompileError, atPlace);
  return MakeResult{status, message};
}

bool MakeDriver::save(FileTransaction& kept, std::string& message) {
  // The save's own steps take the make's file steps, and what it replaces
  // stays aside until the make's outputs are in place.
  struct Route {
    Project& p;
    FileOps* files;
    FileTransaction* kept;
    Route(Project& project, FileOps& ops, FileTransaction& k)
        : p(project), files(project.Files), kept(project.KeepReplaced) {
      p.Files = &ops;
      p.KeepReplaced = &k;
    }
    ~Route() {
      p.Files = files;
      p.KeepReplaced = kept;
    }
  } route(project_, files(), kept);
  if (host_) {
    if (host_->Save()) return true;
    message = "The project could not be saved.";
    return false;
  }
  const bool deferred = DeferFirstSave && project_.DeferredSaveAllowed();
  const SaveResult r = deferred ? project_.BeginDeferredSave(kept) : project_.SaveProjectFiles();
  if (r.Ok()) {
    firstSavePending_ = deferred;
    return true;
  }
  message = saveFailure(r.Error);
  return false;
}

MakeResult MakeDriver::completeFirstSave(FileTransaction& firstSave, Before& before, MakeResult r) {
  firstSavePending_ = false;
  FileError e = project_.StageDeferredSave(firstSave).Error;
  if (!e) e = firstSave.Commit();
  if (!e) {
    firstSave.Finish();
    return r;
  }
  // The save failed: the project stands as after a first save that failed.
  restore(firstSave, before);
  project_.DialogFileName.clear();
  return MakeResult{MakeStatus::SaveFailed, saveFailure(e)};
}

void MakeDriver::restore(FileTransaction& kept, Before& before) {
  firstSavePending_ = false;
  kept.Rollback();
  if (!before.SnapshotSaved) project_.ChangeSnapshot = std::move(before.ChangeSnapshot);
  project_.ProjectFileName = before.ProjectFileName;
  project_.LastMake = before.LastMake;
}

// ---- the image ----------------------------------------------------------------

MemResult MakeDriver::Build_MEM_and_HDR(MemImage& Mem, std::string& Hdr, SourceStreams& streams,
                                        StatementCompiler& compiler, SymbolCollection& symbols) {
  Mem = MemImage::Start(versionWord(project_.ToolVersion));
  Hdr.clear();

  streams.Init_Code_Streams();
  streams.IncludeFolder = projectFolder();
  // A make given its own file layer reads its include files through it too.
  streams.IncludeFiles.reset();
  if (Files != nullptr) {
    FileOps* files = Files;
    streams.IncludeFiles = SourceStreams::IncludeFileSteps{
        [files](const std::string& path) { return files->FileExists(path); },
        [files](const std::string& path) { return files->FolderExists(path); },
        [files](const std::string& path) { return files->ResolveCase(path); },
        [files](const std::string& path, std::string& out) { return files->ReadWhole(path, out); }};
  }
  MakeContext ctx{Mem, Hdr, streams, compiler, symbols};
  ctx.Type = project_.Type;
  ctx.Observer = &observer_;

  // The Always window starts the source streams, so it writes its code
  // before any logic sequence whatever the order of the sections.
  std::vector<ModuleWindow*> order;
  for (const auto& entry : project_.colIcons)
    if (entry.Window->Kind == ModuleKind::Always) order.push_back(entry.Window.get());
  for (const auto& entry : project_.colIcons)
    if (entry.Window->Kind != ModuleKind::Always) order.push_back(entry.Window.get());

  auto compile = [&](ModuleWindow& w) -> MemResult {
    try {
      w.CompileData(ctx);
    } catch (const SectionValueError& e) {
      // A field of one of the module's records that its memory record
      // cannot hold: the refusal names the module, as two modules may hold
      // records of the same name.
      return MemResult{false, e.InModule(ModuleInText(w))};
    } catch (const std::exception& e) {
      return MemResult{false, e.what()};
    }
    if (Mem.Failed()) return MemResult{false, Mem.Error()};
    return MemResult{};
  };

  // Who writes the header: a module its own stretch of lines, the
  // allocator a line for each declaration of the streams that the logic
  // windows filled (and for the built-ins).
  declarers_.Clear();

  ModuleWindow* master = nullptr;
  for (ModuleWindow* w : order) {
    observer_.MakeStage("Compiling Modules", false);
    observer_.MakeYield();
    ctx.Pass = 1;
    ctx.Owner = w->Kind == ModuleKind::QMX750 ? OwnerKind::MixedIO : OwnerKind::Master;
    if (w->Kind == ModuleKind::Master) master = w;
    if (w->Kind == ModuleKind::QMX80) ctx.J1939InProject = true;
    const int declarer = declarers_.Add(ModuleInText(*w));
    declarers_.From(Hdr.size(), declarer);
    // The Always window starts the streams afresh.
    const bool starts = w->Kind == ModuleKind::Always;
    const int32_t declBefore = starts ? 0 : streams.DeclarationStream.linecount();
    const int32_t eeBefore = starts ? 0 : streams.EEMEMStream.linecount();
    if (MemResult r = compile(*w); !r.Ok) return r;
    if (w->Kind == ModuleKind::Always || w->Kind == ModuleKind::LogicSeq)
      declarers_.Streams(declarer, declBefore, streams.DeclarationStream.linecount(), eeBefore,
                         streams.EEMEMStream.linecount());
  }

  if (master != nullptr) {
    ctx.Pass = 2;
    ctx.Owner = OwnerKind::Master;
    declarers_.From(Hdr.size(), declarers_.Add(ModuleInText(*master) + "'s runtime words"));
    if (MemResult r = compile(*master); !r.Ok) return r;
  }

  std::string declarations = streams.DeclarationStream.File();
  HeaderLineOrigins origins;
  const std::size_t allocatedAt = Hdr.size();
  MemResult allocated = Allocate_Memory(Mem, Hdr, declarations, streams.EEMEMStream.File(),
                                        project_.LogicGroupsForMake(), project_.Type, &origins);
  declarers_.Allocated(allocatedAt, std::move(origins), declarers_.Add("the compiler's built-in words"), streams);
  declarers_.HeaderEnds(Hdr.size());
  // The stream holds the built-ins afterwards, as the compiler expects.
  streams.DeclarationStream.SetFile(declarations);
  if (!allocated.Ok) return allocated;
  if (Mem.Failed()) return MemResult{false, Mem.Error()};
  return MemResult{};
}

MemResult MakeDriver::Fix_Bubbles(std::string& InMem, const SymbolCollection& symbols) const {
  const int32_t T = Read_Mem_Word(3, InMem);
  std::string mem = InMem;
  int32_t i = 0;
  for (const auto& entry : project_.colIcons) {
    ModuleWindow& w = *entry.Window;
    auto* sequence = dynamic_cast<LogicSequenceModule*>(&w);
    if (sequence == nullptr) continue;
    const std::string label = sequence->Get_Start_Bub_Name(w.MyTag);
    const int32_t A = Get_Label_Address(symbols, label);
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
  if (host_) host_->CommandsEnabled(false);
  struct Finish {
    MakeDriver& d;
    ~Finish() {
      if (d.host_) d.host_->CommandsEnabled(true);
      d.running_ = false;
    }
  } finish{*this};

  // One make's own compiler state: nothing of an earlier make is seen.
  symbols_ = SymbolCollection();
  streams_ = std::make_unique<SourceStreams>();
  firstSavePending_ = false;

  // What a make that fails while writing puts back. With no window, nothing
  // reads the change snapshot until the first save replaces it, so it is
  // moved aside rather than copied, and put back when no save replaced it.
  Before before{{}, project_.ProjectFileName, project_.LastMake};
  const bool headless = host_ == nullptr;
  if (headless) before.ChangeSnapshot.swap(project_.ChangeSnapshot);
  else before.ChangeSnapshot = project_.ChangeSnapshot;
  auto keepSnapshot = [&] {
    if (headless && project_.ChangeSnapshot.empty()) project_.ChangeSnapshot.swap(before.ChangeSnapshot);
  };

  // 1. The progress window shows the save.
  project_.LastMake = MakeRecord{};
  observer_.MakeStarted();

  // Every name the modules will declare can be declared, or the make stops
  // here, before anything is saved or written, and the window where the
  // name is typed opens.
  if (NameRefusal refused = CheckDeclaredNames(project_)) {
    keepSnapshot();
    project_.LastMake = before.LastMake;
    const bool opened = host_ && refused.Mend;
    if (opened) refused.Mend();
    return fail(MakeStatus::Failed, refused.Message, opened);
  }

  // 2. A project never saved is named first (a new file: nothing to keep).
  if (project_.DialogFileName.empty()) {
    const bool named = host_ != nullptr && host_->NameAndSave() &&
                       files().FileExists(ProjectFiles::Native(project_.DialogFileName));
    if (!named) {
      keepSnapshot();
      project_.DialogFileName.clear();
      if (host_) host_->BusyPointer(false);
      observer_.MakeStopped();
      return MakeResult{MakeStatus::NoName, ""};
    }
  }
  // 3.
  if (project_.DialogFileName.empty()) {
    keepSnapshot();
    return MakeResult{MakeStatus::NoName, ""};
  }

  // 4. The outputs are named after the project file, in upper case.
  project_.BaseFile = Project::OutputBase(project_.DialogFileName, files());
  project_.DialogFileName = project_.BaseFile + ".QMX";
  observer_.MakeOutputs(project_.BaseFile, project_.Type);

  // 5. Save. The .BAK and .QMX it replaces stay aside until the make's
  // outputs are in place; a make that stops before writing keeps the save.
  FileTransaction firstSave(files());
  std::string message;
  const bool saved = save(firstSave, message);
  keepSnapshot();  // a save that failed before writing left no text
  if (!saved) {
    project_.DialogFileName.clear();
    project_.LastMake = before.LastMake;
    if (host_) host_->BusyPointer(false);
    return MakeResult{MakeStatus::SaveFailed, message};
  }

  // The save wrote the text the project had (the usual case when nothing
  // changed since the last load or save): putting back the snapshot then
  // leaves it as it stands, and no second copy is kept for it.
  if (project_.ChangeSnapshot == before.ChangeSnapshot) {
    before.SnapshotSaved = true;
    std::string().swap(before.ChangeSnapshot);
  }

  MakeResult r = build(firstSave, before);
  if (firstSavePending_) r = completeFirstSave(firstSave, before, std::move(r));
  return r;
}

MakeResult MakeDriver::build(FileTransaction& firstSave, Before& before) {
  SourceStreams& streams = *streams_;
  StatementCompiler compiler(symbols_, &streams);
  const bool headless = host_ == nullptr;
  std::string message;

  // 6.
  Start_Timer();
  observer_.MakeProgress(0);
  observer_.MakeStage("Compiling Modules", false);
  if (host_) host_->BusyPointer(true);

  // 7, 8. The memory image and the header.
  Init_Dupe_Check();
  MemImage image;
  MemResult built = Build_MEM_and_HDR(image, project_.Header, streams, compiler, symbols_);
  if (!built.Ok) return fail(MakeStatus::Failed, built.Message);
  std::string Mem = image.Bytes();

  // 9.
  observer_.MakeStage("Compiling Project", true);

  // 10. End mark and memory checksum.
  Mem.push_back('\xFF');
  Mem.push_back('\xFF');
  const int64_t memSum = Word_Sum(Mem);
  if (!Checksum_Fits(memSum))
    return fail(MakeStatus::Failed, "The memory image is too large for its checksum (" +
                                        std::to_string(memSum) + ").");
  project_.LastMake.memchecksum = memSum;
  const int64_t memLen = static_cast<int64_t>(Mem.size());
  observer_.MakeMemoryUsed(memLen);

  // 11, 12. Compile stamp and trailer.
  project_.LastMake.compiletimestamp = Compile_Stamp(Now ? Now() : localNow());
  const bool type707 = project_.Type == ProjectType::Qmx707;
  if (!type707) Mem += Mem_Trailer(project_.LastMake.compiletimestamp, memSum);

  // 13. The compiler's input.
  const std::string& code = streams.CodeStream.File();
  SourceText.clear();
  SourceText.reserve(project_.Header.size() + kCrLf.size() + code.size() + kCrLf.size());
  SourceText += project_.Header;
  SourceText += kCrLf;
  SourceText += code;
  AssemblyText.clear();

  // 14. Names.
  for (const auto& entry : project_.colIcons) {
    if (entry.Window->DupeNameCheck()) {
      if (host_) host_->BusyPointer(false);
      observer_.MakeStopped();
      return MakeResult{MakeStatus::DuplicateName, ""};
    }
  }
  // 15. Compile.
  std::string compileError;
  compiler.Hooks.Progress = [this](double p) { observer_.MakeProgress(p); };
  compiler.Hooks.ErrorText = [this, &compileError](const std::string& t) {
    compileError = t;
    observer_.MakeErrorText(t);
  };
  std::string compileNote;
  compiler.Hooks.ErrorNote = [this, &compileNote](const std::string& caption) {
    compileNote = caption;
    observer_.MakeErrorNote(caption);
  };
  compiler.Hooks.FocusProgress = [this] { observer_.MakeFocus(); };
  // With no window to open, the error display lands on the error all the
  // same, and the result says where it landed.
  std::unique_ptr<CompileErrorPlace> place;
  if (ErrorWindows == nullptr && host_ == nullptr) place = std::make_unique<CompileErrorPlace>(project_.colIcons);
  compiler.Windows = ErrorWindows != nullptr ? ErrorWindows
                     : host_ != nullptr      ? host_->ErrorWindows()
                                             : place.get();
  // A line of code with #INCLUDE lines is traced to the line of its
  // window's code, or of its included file, that it came from.
  const std::size_t codeStart = project_.Header.size() + kCrLf.size();
  compiler.LineOrigin = [&streams, codeStart](std::size_t at) -> std::optional<SourceStreams::LineOrigin> {
    if (at < codeStart) return std::nullopt;
    return streams.OriginAt(at - codeStart);
  };
  // Every symbol is declared once: the compiler refuses a second
  // declaration, naming both declarers where no line of logic code is to
  // be changed.
  compiler.Declarers = &declarers_;
  // The compiler ends its input with a line end when it has none; the
  // source listing keeps the text as it was, so only then is it copied.
  std::string copied;
  const bool ended = !SourceText.empty() && SourceText.back() == '\n';
  if (!ended) copied = SourceText;
  const int16_t compiled = compiler.Compile_Source(ended ? SourceText : copied, AssemblyText);
  std::string().swap(copied);
  declarers_.Clear();
  // Only the listings and the listing windows read the texts after this;
  // with no window and no listings they go now, before the images and the
  // second save are built.
  const bool textsRead = !headless || AfterWrite || project_.ListingsOn;
  if (compiled == 0 && !textsRead) std::string().swap(SourceText);
  // A symbol declared twice where no line of logic code is to blame: the
  // make stops before anything is written, the project file as it was.
  if (compiled != 0 && !compiler.DoubleDeclaration.empty()) {
    restore(firstSave, before);
    SourceText.clear();
    AssemblyText.clear();
    return fail(MakeStatus::Failed, compiler.DoubleDeclaration);
  }
  if (compiled != 0) {
    MakeResult r{MakeStatus::CompileError,
                 compileError.empty() ? std::string("Compile error") : compileError};
    // A make with no window tells what the tool shows: the statement under
    // the message, on one line with its control characters as codes (the
    // note of a block's End shows the line ends after it), and the place
    // the error display landed on.
    if (place) {
      r.Where = TextConv::Shown(TextConv::Trim(compileNote));
      const std::string where = place->Where();
      if (!where.empty()) r.Where += (r.Where.empty() ? "" : kCrLf) + where;
    }
    if (host_) host_->BusyPointer(false);
    observer_.MakeFailed("", true);
    if (project_.ListingsOn) {
      firstSave.WaitFlushed();  // no file step while the backup's flush runs
      FileTransaction listings(files());
      if (!stageListings(listings, message)) return fail(MakeStatus::Failed, message);
      if (FileError e = listings.Commit())
        return fail(MakeStatus::Failed, writeFailure(listings.FailedPath(), e));
      listings.Finish();
      if (AfterWrite) AfterWrite();
    }
    SourceText.clear();
    AssemblyText.clear();
    return r;
  }

  // 16, 18. Assemble, the program image in memory.
  AssemblerHooks hooks;
  std::string asmError;
  hooks.Progress = [this](double p) {
    if (p < 100) observer_.MakeProgress(p);
  };
  hooks.Text = [this, &asmError](const std::string& t) {
    asmError = t;
    observer_.MakeErrorText(t);
  };
  hooks.Hint = [this](const std::string& caption) { observer_.MakeErrorNote(caption); };
  AsmResult pass1 = Assemble_Pass1(AssemblyText, symbols_, hooks);
  if (pass1.Code != 0) {
    if (host_) host_->BusyPointer(false);
    observer_.MakeFailed("", true);
    return MakeResult{MakeStatus::AssemblyError, asmError.empty() ? pass1.Message : asmError};
  }
  std::string program;
  AsmResult pass2 = Encode_Program(AssemblyText, symbols_, project_.Type, program, hooks);
  if (!textsRead) std::string().swap(AssemblyText);
  if (pass2.Code != 0) {
    if (host_) host_->BusyPointer(false);
    observer_.MakeFailed("", true);
    return MakeResult{MakeStatus::AssemblyError, asmError.empty() ? pass2.Message : asmError};
  }

  // The program checksum covers the preamble with its blank field and every
  // instruction byte; it goes into the field except in type 707.
  const int64_t pgmSum = Word_Sum(program);
  if (!Checksum_Fits(pgmSum))
    return fail(MakeStatus::Failed, "The program image is too large for its checksum (" +
                                        std::to_string(pgmSum) + ").");
  const auto programSize = static_cast<int64_t>(program.size());
  std::string pgmFile = type707 ? std::move(program)
                                : ProgramImage::WithChecksum(std::move(program), static_cast<int32_t>(pgmSum));

  // The start addresses, before anything is written.
  MemResult fixed = Fix_Bubbles(Mem, symbols_);
  if (!fixed.Ok) return fail(MakeStatus::Failed, fixed.Message);

  // 17-20. Every output into a temporary file first, the project file with
  // the new checksums (the second save, which leaves the .BAK alone) last.
  firstSave.WaitFlushed();  // no file step while the backup's flush runs
  FileTransaction outputs(files());
  const std::string& base = project_.BaseFile;
  bool staged = stage(outputs, base + ".PGM", pgmFile, message) &&
                stage(outputs, base + ".MEM", Mem, message);
  if (staged && project_.ListingsOn)
    staged = stageListings(outputs, message) && stage(outputs, base + ".OBJ", "", message);
  // The listings are written; with no window to show them the texts go
  // before the second save is built.
  if (headless && !AfterWrite) {
    std::string().swap(SourceText);
    std::string().swap(AssemblyText);
  }
  project_.LastMake.pgmchecksum = pgmSum;
  std::string savedText;
  if (staged) {
    const SaveResult r = project_.StageSave(outputs, savedText, SecondSaveFromFirst);
    if (!r.Ok()) {
      staged = false;
      message = writeFailure(project_.DialogFileName, r.Error);
    }
  }
  if (!staged) {
    outputs.Rollback();
    restore(firstSave, before);
    return fail(MakeStatus::Failed, message);
  }
  // A deferred first save puts its .BAK in place first; the project file
  // is the second save's.
  if (firstSavePending_) {
    firstSavePending_ = false;
    if (FileError e = firstSave.Commit()) {
      outputs.Rollback();
      restore(firstSave, before);
      return fail(MakeStatus::Failed, writeFailure(firstSave.FailedPath(), e));
    }
  }
  if (FileError e = outputs.Commit()) {
    restore(firstSave, before);
    return fail(MakeStatus::Failed, writeFailure(outputs.FailedPath(), e));
  }
  outputs.Finish();
  firstSave.Finish();
  project_.SaveCommitted(std::move(savedText));

  // 21. Open listing windows show the new files.
  if (AfterWrite) AfterWrite();

  // 22. Success is shown last.
  if (host_) host_->BusyPointer(false);
  observer_.MakeCompleted(programSize, memLen);
  Get_Lap_Time();
  SourceText.clear();
  AssemblyText.clear();
  return MakeResult{};
}

}  // namespace qmx
