// The mixed I/O expansion module's window: a node on the controller network
// with 8 digital inputs, 4 analog inputs, 2 analog/pulse inputs, 3 coil
// output groups, 6 transfer functions, 8 mail input and 4 mail output words,
// and the assignment record that ties groups, functions and mail outputs to
// the module's own inputs.
//
// The channel records are the master's classes in their mixed I/O form: the
// window binds them to OwnerKind::MixedIO whenever it hands them out. It
// writes and reads the "QMX-750" section, builds the module's 729-word
// block and its declarations, registers its names for the make's duplicate
// check, and prints its data sheet and pinout sheet under its own name.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "channels/outputs/ChannelNameWalk.h"
#include "channels/inputs/InputOwner.h"
#include "channels/inputs/clsQMXAnaIn.h"
#include "channels/inputs/clsQMXDigIn.h"
#include "channels/inputs/clsQMXUniInput.h"
#include "channels/outputs/OutputDialogOwner.h"
#include "channels/outputs/clsQMXIOFx.h"
#include "channels/outputs/clsQMXOutGroup.h"
#include "modules/expansion/ExpansionModule.h"
#include "modules/expansion/clsQMX50.h"

namespace qmx {

class MemImage;
class PrinterSurface;
class frmAssign50;
class frmQMX_AnaInput;
class frmQMX_DigInput;
class frmQMX_IOFx;
class frmQMX_OutputGroup;
class frmQMX_UniInput;

class frmObjQMX750 : public ExpansionModule, public InputOwner, public OutputDialogOwner, public TypeSwitchFollower {
 public:
  static constexpr int kDigitalCount = 8;
  static constexpr int kAnalogCount = 4;
  static constexpr int kUniversalCount = 2;
  static constexpr int kOutGroupCount = 3;
  static constexpr int kIOFxCount = 6;
  static constexpr int32_t kBlockType = 50;
  static constexpr int32_t kBlockWords = 729;
  // Runtime words between the node word and the first channel record.
  static constexpr int kRuntimeWords = 131;

  frmObjQMX750();
  ~frmObjQMX750() override;

  // Node address on the network ("Mac ID").
  int16_t Node = 50;

  // Section reader state: the kind of sub-record being read ("", "Analog",
  // "Digital", "InOutFx", "OutGroup", "Universal") and its index.
  std::string SubRecordKind;
  int16_t SubRecordIndex = 0;
  // A line of the block has reached the record at SubRecordIndex since the
  // block began or its last ".Index" line: a second ".Index" line leaves
  // that record whole.
  bool SubRecordRead = false;

  // ---- records ----------------------------------------------------------------
  // The channel records, bound to the project's type and to the mixed I/O
  // module as their owner whenever they are handed out.
  clsQMXDigIn& DigIn(int i) { return bound(digIn_.at(static_cast<std::size_t>(i))); }
  clsQMXAnaIn& AnaIn(int i) { return bound(anaIn_.at(static_cast<std::size_t>(i))); }
  clsQMXUniInput& UniIn(int i) { return bound(uniIn_.at(static_cast<std::size_t>(i))); }
  clsQMXOutGroup& OutGroup(int i) { return bound(outGroup_.at(static_cast<std::size_t>(i))); }
  clsQMXIOFx& IOFx(int i) { return bound(ioFx_.at(static_cast<std::size_t>(i))); }
  clsQMX50& Assignments() { return asn_; }

  // ---- module protocol ----------------------------------------------------------
  void Init() override;
  std::string Data_Save() override;
  void Data_Load(clsLine& Line) override;
  void CompileData(MakeContext& ctx) override;
  bool DupeNameCheck() override;
  void DeclaredNames(DeclaredNameList& names) override;
  std::string PrintName() override;
  std::string DiagramName() override;
  void Data_Print() override;
  void Diagram_Print() override;
  void Update_Captions() override;
  ModuleKind OwnerModule() const override { return Kind; }

  // The block and the declarations, as the make's first call builds them.
  void Compile_Block(MemImage& Mem, std::string& Hdr);

  // ---- the window -----------------------------------------------------------------
  void btnDigIn_Click(int i);
  // An open channel dialog follows a project-type switch.
  void TypeSwitched(ProjectType before) override;
  void btnAnalogIn_Click(int i);
  void btnUniAnalogIn_Click(int i);
  void btnOutGroup_Click(int i);
  void btnIOFx_Click(int i);
  void AssignIO_Click();

  // The names the assignment dialog lists, in its order (41 entries).
  std::vector<std::string> AssignmentNames();

  // The window's own channel dialogs, made on first use.
  frmQMX_DigInput& DigInputDialog();
  frmQMX_AnaInput& AnaInputDialog();
  frmQMX_UniInput& UniInputDialog();
  frmQMX_OutputGroup& OutputGroupDialog();
  frmQMX_IOFx& IOFxDialog();

  // ---- printing -------------------------------------------------------------------
  void Print_Channel_Sheet(PrinterSurface& Printer);
  void Print_Transfer_Sheet(PrinterSurface& Printer);
  void Print_Pinout_Sheet(PrinterSurface& Printer);

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  template <class Record>
  Record& bound(Record& r) {
    r.Type = Type();
    r.Owner = OwnerKind::MixedIO;
    return r;
  }
  void bindRecords();
  void buildControls();
  void registerHandlers();
  void routeSubRecordLine(clsLine& Line);
  // Refuses a channel block whose values give a word no memory word holds.
  void checkSubRecord();
  // The per-group choices of the assignment record into the groups, and
  // back. A group's process-selection word always reads 0 in the block,
  // as the group holds it after a project is read.
  void groupsFromAssignments();
  void assignmentsFromGroups();
  bool openForName(ChannelKind kind, int i, const std::string& box);

  std::array<clsQMXDigIn, kDigitalCount> digIn_;
  std::array<clsQMXAnaIn, kAnalogCount> anaIn_;
  std::array<clsQMXUniInput, kUniversalCount> uniIn_;
  std::array<clsQMXOutGroup, kOutGroupCount> outGroup_;
  std::array<clsQMXIOFx, kIOFxCount> ioFx_;
  clsQMX50 asn_;

  std::unique_ptr<frmQMX_DigInput> digDialog_;
  std::unique_ptr<frmQMX_AnaInput> anaDialog_;
  std::unique_ptr<frmQMX_UniInput> uniDialog_;
  std::unique_ptr<frmQMX_OutputGroup> ogDialog_;
  std::unique_ptr<frmQMX_IOFx> fxDialog_;
};

}  // namespace qmx
