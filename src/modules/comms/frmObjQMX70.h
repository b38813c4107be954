// The data logger's module window: the project's one logger, which stores
// logged values in up to 5120 K of memory divided into five allocations.
// It owns the five allocation records and shows the memory budget, opens
// the allocation dialog and the message editor, writes and reads the
// "Begin QMX-70" section, appends the logger's 89-word block and its
// declarations at the make, registers its names for the duplicate check and
// gives the text of the project's .inf side file. State lives here, not in
// the controls: the window may be closed and opened again at any time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "channels/inputs/InputOwner.h"
#include "modules/comms/LoggerTables.h"
#include "modules/comms/clsQMXLogIn.h"
#include "project/ModuleWindow.h"

namespace qmx {

class MemImage;
class frmQMX_LogInput;
class frmQMX_MessageEdit;

class frmObjQMX70 : public ModuleWindow, public InputOwner, public LoggerInfoSource {
 public:
  static constexpr int16_t kDefaultNode = 27;
  static constexpr int16_t kMaxNode = 63;
  static constexpr int32_t kBlockWords = 89;
  static constexpr int32_t kModuleType = 70;

  frmObjQMX70();
  ~frmObjQMX70() override;

  // The node address (0 to 63), shown in the "Mac ID" box.
  int16_t NodeAddress = kDefaultNode;
  // Section reader state: the allocation that receives the lines of a
  // block, and "Login" while inside the allocation blocks.
  int16_t CurrentIndex = 0;
  std::string SectionMode;

  // Allocation i (0 to 4).
  clsQMXLogIn& LogIn(int i) { return records_.at(static_cast<std::size_t>(i)); }
  const clsQMXLogIn& LogIn(int i) const { return records_.at(static_cast<std::size_t>(i)); }

  // ---- module protocol ----------------------------------------------------
  void Init() override;
  std::string Data_Save() override;
  // Throws std::runtime_error for a value that cannot be read or an
  // allocation index outside 0 to 4, so that the load names the line.
  void Data_Load(clsLine& Line) override;
  // The longest logger name kept: its name box takes no more, and a longer
  // stored name is read cut to it.
  static constexpr int kNameLength = 16;
  std::size_t NameBoxLength() const override { return kNameLength; }
  void CompileData(MakeContext& ctx) override;
  bool DupeNameCheck() override;
  void DeclaredNames(DeclaredNameList& names) override;
  std::string PrintName() override { return ""; }
  std::string DiagramName() override { return ""; }
  void Data_Print() override {}
  ModuleKind OwnerModule() const override { return Kind; }
  // The logger's part of the .inf file: for each allocation a
  // "ProgramName= " line with the logger's name and the allocation's lines.
  std::string QMX70Info() override;
  bool MessageEditorShown() const override;

  // The 89-word block and the declarations, for a caller that holds the
  // image and header itself.
  void Compile_Block(MemImage& Mem, std::string& Hdr);

  // ---- members the allocation dialog calls ----------------------------------
  // The memory choice of allocation Index, from the record itself.
  int16_t memused(int Index) const;
  // The K of a memory choice; 0 outside 0 to 12.
  static int32_t MemConvert(int MemCase) { return LoggerTables::MemoryK(MemCase); }
  // Captions of the five allocation buttons and the memory boxes.
  void Update_Captions() override;

  // ---- the window ------------------------------------------------------------
  // Showing the window loads it from its state when it is not loaded.
  void Show(bool modal = false) override;
  void Form_Load();
  // Closes a shown allocation dialog (which commits it) and the message
  // editor (which writes its list).
  void Form_Unload();
  bool IsLoaded() const { return loaded_; }
  // Opens the allocation dialog on allocation Index.
  void LogIn_Click(int Index);
  // Opens the message editor (a shown one is closed first, writing its list).
  void cmdMessage_Click();

  // The allocation dialog and the message editor, made on first use.
  frmQMX_LogInput& LogInputDialog();
  frmQMX_MessageEdit& MessageEditor();

  // "QMX 70 "<name>" : Log Input n" for allocation index.
  std::string DialogCaption(int index) const;

 private:
  void buildControls();
  void registerHandlers();
  void nameChanged();
  void highLight(Form& form, const std::string& box, int index = -1);

  std::array<clsQMXLogIn, LoggerTables::kAllocations> records_;
  std::unique_ptr<frmQMX_LogInput> dialog_;
  std::unique_ptr<frmQMX_MessageEdit> editor_;
  bool loaded_ = false;
};

}  // namespace qmx
