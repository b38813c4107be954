// The master controller's module window. Every project has exactly one; it
// is the first window of the project and owns the master's 25 channel
// records (8 digital, 3 analog and 3 universal inputs, 3 output groups and 8
// transfer functions) and the settings of the whole program: its name, the
// three device passwords, the process update time and the LED settings.
//
// The window writes and reads the master section of the project file, builds
// the master's front block and runtime-variable block of the memory image
// with their declarations, registers its channel names for the make's
// duplicate check, answers the input dialogs' reference-current check, reads
// its channel records back from a memory image and prints its data sheet and
// its connector pinout sheet. State lives here, not in the controls: the
// window may be closed and opened again at any time.
#pragma once

#include <array>
#include <optional>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "channels/outputs/ChannelNameWalk.h"
#include "channels/inputs/InputOwner.h"
#include "channels/inputs/ReferenceCurrentCheck.h"
#include "channels/inputs/clsQMXAnaIn.h"
#include "channels/inputs/clsQMXDigIn.h"
#include "channels/inputs/clsQMXUniInput.h"
#include "channels/outputs/OutputDialogOwner.h"
#include "channels/outputs/clsQMXIOFx.h"
#include "modules/master/MasterPasswords.h"
#include "modules/master/MasterTypeSwitch.h"
#include "channels/outputs/clsQMXOutGroup.h"
#include "image/MemImport.h"
#include "project/ModuleWindow.h"

namespace qmx {

class MemImage;
class PrinterSurface;
class frmQMX_AnaInput;
class frmQMX_DigInput;
class frmQMX_IOFx;
class frmQMX_OutputGroup;
class frmQMX_UniInput;

class frmObjQMX10 : public ModuleWindow,
                    public InputOwner,
                    public OutputDialogOwner,
                    public ReferenceCurrentCheck,
                    public MemImageTarget,
                    public MasterModule,
                    public TypeSwitchFollower {
 public:
  static constexpr int kDigitalCount = 8;
  static constexpr int kAnalogCount = 3;
  static constexpr int kUniversalCount = 3;
  static constexpr int kOutGroupCount = 3;
  static constexpr int kIOFxCount = 8;
  // The reference supply's limit, inclusive.
  static constexpr int kMaxReferenceMilliAmps = 250;
  // The longest program name kept: its box takes no more, and a longer
  // stored name is read cut to it.
  static constexpr int kNameLength = 16;
  // The longest password kept: the width of its field in the memory image,
  // which its box takes no more than.
  static constexpr int kPasswordLength = MasterPasswords::kFieldWidth;

  frmObjQMX10();
  ~frmObjQMX10() override;

  // ---- settings -----------------------------------------------------------
  std::string ProgramName;
  std::string ProgramNameOfMaster() const override { return ProgramName; }
  std::string SendPass;  // device password (1)
  std::string AppPass;   // device password (2)
  std::string BiosPass;  // device password (3)
  int32_t ProcessTime = 0;   // tenths of a millisecond
  int32_t LEDDirection = 0;  // 0 normal, 1 reversed
  int32_t PowerLEDTime = 0;  // seconds

  // Section reader state: "", "Analog", "Digital", "InOutFx", "OutGroup" or
  // "Universal", and the array position of the receiving record.
  std::string SubRecordKind;
  int16_t SubRecordIndex = 0;
  // A line of the block has reached the record at SubRecordIndex since the
  // block began or its last ".Index" line: a second ".Index" line leaves
  // that record whole.
  bool SubRecordRead = false;

  // ---- channel records ----------------------------------------------------
  // The channel records, bound to the project's type and to the master as
  // their owner whenever they are handed out.
  clsQMXDigIn& DigIn(int i) { return bound(digIn_.at(static_cast<std::size_t>(i))); }
  clsQMXAnaIn& AnaIn(int i) { return bound(anaIn_.at(static_cast<std::size_t>(i))); }
  clsQMXUniInput& UniIn(int i) { return bound(uniIn_.at(static_cast<std::size_t>(i))); }
  clsQMXOutGroup& OutGroup(int i) { return bound(outGroup_.at(static_cast<std::size_t>(i))); }
  clsQMXIOFx& IOFx(int i) { return bound(ioFx_.at(static_cast<std::size_t>(i))); }

  // Name getters of the pinout sheets and other windows (0-based channel).
  std::string UniName(int16_t i) { return UniIn(i).MyName; }
  std::string AnaName(int16_t i) { return AnaIn(i).MyName; }
  std::string DigName(int16_t i) { return DigIn(i).MyName; }
  std::string OGLSName(int16_t i) { return OutGroup(i).MyName; }
  std::string OGHSAName(int16_t i) { return OutGroup(i).OutAName; }
  std::string OGHSBName(int16_t i) { return OutGroup(i).OutBName; }

  // The J1939 window's message names in list order, when a caller gives
  // the master its own reader; unset, the master reads the project's J1939
  // window.
  std::function<std::vector<std::string>()> J1939MessageNames;

  // ---- module protocol ----------------------------------------------------
  void Init() override;
  std::string Data_Save() override;
  void Data_Load(clsLine& Line) override;
  ModuleKind OwnerModule() const override { return Kind; }
  // Pass 1: the front block and the master's declarations; pass 2: the
  // runtime-variable block; any other pass: nothing.
  void CompileData(MakeContext& ctx) override;
  bool DupeNameCheck() override;
  void DeclaredNames(DeclaredNameList& names) override;
  std::string PrintName() override;
  std::string DiagramName() override;
  void Data_Print() override;
  void Diagram_Print() override;
  void Update_Captions() override;
  // Empties the names of all its channels.
  void clearnames();

  // The two passes of the make, for a caller that knows which it runs.
  // j1939InProject: the project holds a J1939 module (the runtime block of
  // a type-707 project then lists its messages).
  void Compile_Front_Block(MemImage& Mem, std::string& Hdr);
  void Compile_Runtime_Block(MemImage& Mem, std::string& Hdr, bool j1939InProject = false);

  // The project type was just switched from the Project menu (before is
  // the type it had). The switch sets what a 707 needs, or gives back what
  // the switch before it found, in the records the switch keeps in one
  // place (MasterTypeSwitch): a first switch to 707 gives output group 3
  // the state its dialog commits there and universal inputs 1 and 2 the
  // 0-5 V range, so that looking at the window or a dialog later changes
  // nothing a make declares or the image holds, and a switch and its
  // reverse with nothing edited between give back the project. Open
  // dialogs apply the same change to their working copies and follow the
  // new type, keeping what the user typed. A project read from a file
  // keeps its records as read.
  void TypeSwitched(ProjectType before) override;


  // ---- reference current ---------------------------------------------------
  // The checks on the records as they stand: true when the total is at most
  // 250 mA (type 707 counts analog inputs 1-2, type 710 inputs 1-3; both
  // count the universal inputs with EnableMaxCurrent set).
  bool CheckQMX7MaxCurrent();
  bool CheckQMX710MaxCurrent();
  // The same with one input's values about to be committed in place of its
  // record's (asked by the analog and universal input dialogs).
  bool CheckQMX7MaxCurrent(const ReferenceCurrentCandidate& candidate) override;
  bool CheckQMX710MaxCurrent(const ReferenceCurrentCandidate& candidate) override;
  // The 707 close-time total: universal inputs using the reference,
  // whatever their EnableMaxCurrent.
  int64_t UniversalReferenceTotal();

  static constexpr const char* kCloseCurrentMessage =
      "The total current to be used \r\nexceeds 250mA. Please review\r\n"
      "the maximum current requirements\r\nfor the universal inputs.";

  // ---- memory-image import -------------------------------------------------
  // Reads the channel records back from a memory image (the "Load Mem File"
  // command); false, with a message and nothing changed, when refused.
  bool UnCode_Mem(const std::string& InMem);
  std::string Decode_Mem(MemReader& Mem) override;
  void Apply_Decoded_Mem() override;

  // ---- the window ----------------------------------------------------------
  // Showing the window loads it from its state when it is not loaded, then
  // activates it.
  void Show(bool modal = false) override;
  void Form_Load();
  void Form_Activate();
  // The close: the 707 reference-current warning, then the channel dialogs
  // are closed. Never refused.
  void Form_Unload();
  bool IsLoaded() const { return loaded_; }
  // Keeps the scroll bars hidden and the content panel in place.
  void Layout();
  // "QMX710: ", "QMX707: " or "QMX10: " by project type (dialog captions,
  // print names).
  std::string TypePrefix() const;

  // The button handlers (index i is the channel's array index).
  void btnDigIn_Click(int i);
  void btnAnalogIn_Click(int i);
  void btnUniAnalogIn_Click(int i);
  void btnOutGroup_Click(int i);
  void btnIOFx_Click(int i);

  // The channel dialogs, made on first use.
  frmQMX_DigInput& DigInputDialog();
  frmQMX_AnaInput& AnaInputDialog();
  frmQMX_UniInput& UniInputDialog();
  frmQMX_OutputGroup& OutputGroupDialog();
  frmQMX_IOFx& IOFxDialog();
  // Closes the open channel dialogs (analog, digital, transfer function,
  // output group, universal); false when one refused to close.
  bool Close_Dialogs();

  // ---- printing ------------------------------------------------------------
  // The two documents of the data sheet, each on its own print job.
  void Print_Channel_Sheet(PrinterSurface& Printer);
  void Print_Transfer_Sheet(PrinterSurface& Printer);
  // The pinout sheet of the current project type on one print job.
  void Print_Pinout_Sheet(PrinterSurface& Printer);

  // Clamps a value to a word (0 to 65535) in the caller's variable and
  // returns its two characters, low byte first.
  static std::string Word_2_String(int32_t& Value);

 private:
  // Gives every channel record the project's type and the master as owner.
  void bindRecords();
  template <class Record>
  Record& bound(Record& r) {
    r.Type = Type();
    r.Owner = OwnerKind::Master;
    return r;
  }

  void buildControls();
  void registerHandlers();
  void setPassword(const char* box, std::string& setting);
  void passwordKeyPress(const char* box, EventArgs& e);
  void checkStoredPassword(const std::string& which, const std::string& value);
  bool passwordsStorable(MemImage& Mem);
  void highLight(Form& dialog, const std::string& box);
  bool openForName(ChannelKind kind, int i, const std::string& box);
  int64_t referenceTotal(int analogCount, const ReferenceCurrentCandidate* candidate);
  void routeSubRecordLine(clsLine& Line);
  // At the end of a channel block: throws when a value of the channel
  // cannot be stored in its memory word.
  void checkSubRecord();

  std::array<clsQMXDigIn, kDigitalCount> digIn_;
  std::array<clsQMXAnaIn, kAnalogCount> anaIn_;
  std::array<clsQMXUniInput, kUniversalCount> uniIn_;
  std::array<clsQMXOutGroup, kOutGroupCount> outGroup_;
  std::array<clsQMXIOFx, kIOFxCount> ioFx_;

  // The window's looks that depend on the project type.
  void showProjectType();

  // What the last project-type switch found and left in the records it
  // sets, for its way back and for the open dialogs.
  MasterTypeSwitch typeSwitch_;

  std::unique_ptr<frmQMX_DigInput> digDialog_;
  std::unique_ptr<frmQMX_AnaInput> anaDialog_;
  std::unique_ptr<frmQMX_UniInput> uniDialog_;
  std::unique_ptr<frmQMX_OutputGroup> ogDialog_;
  std::unique_ptr<frmQMX_IOFx> fxDialog_;

  // The image of the last successful Decode_Mem, applied by
  // Apply_Decoded_Mem.
  std::string decodedImage_;

  bool loaded_ = false;
  // The section's own "End" line was read: lines after it (an unknown
  // section's) belong to no section of the master.
  bool closed_ = false;
  // True while the load step fills the controls from the settings: the
  // controls' change handlers then write nothing back.
  bool filling_ = false;
};

}  // namespace qmx
