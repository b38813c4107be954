// The DeviceNet slave module window: one slave device that the controller
// polls over DeviceNet, with its MAC ID, its poll update rate and two blocks
// of named bytes: the consume bytes (the controller sends them, saved as
// the transmit count) and the produce bytes (the controller receives them).
// Every byte takes one word of the module's block; a named byte is declared
// as a word with eight named bits for logic code.
//
// The window writes and reads the "DeviceNet" section, builds the module's
// block (type 90) and declarations, registers its names for the make's
// duplicate check, prints its data sheet and offers three presets. State
// lives in the window object, not in its controls: the window may be closed
// and opened again at any time, and each opening fills the controls from
// the state. Every edit writes straight into the state; there is no Cancel.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "project/ModuleWindow.h"

namespace qmx {

class MemImage;
class PrinterSurface;

class frmObjQMX90 : public ModuleWindow {
 public:
  // Name slots a list (bytes 1 to 129), and the most bytes a block counts.
  static constexpr int kSlots = 129;
  static constexpr int32_t kMaxBytes = 128;
  static constexpr int kRows = 8;  // name rows a page
  static constexpr int32_t kBlockType = 90;
  // Ranges of the numeric boxes, which a section's values must keep too.
  static constexpr int32_t kMaxMacID = 63;
  static constexpr int32_t kMinPollRate = 10;
  static constexpr int32_t kMaxPollRate = 10000;

  frmObjQMX90();

  int32_t mMacID = 23;
  // Poll update rate in milliseconds.
  int32_t mPollRate = 20;
  // Counts of the consume and produce bytes, 0 to 128.
  int32_t mXmitBytes = 8;
  int32_t mRecvBytes = 8;
  // Names of bytes 1 to 129 (slot n - 1 names byte n); the slots above a
  // count keep their names, so raising the count brings them back.
  std::array<std::string, kSlots> mConsumeName;
  std::array<std::string, kSlots> mProduceName;

  // ---- module protocol -------------------------------------------------------
  void Init() override;
  std::string Data_Save() override;
  // Throws std::runtime_error for a value that is no number or lies outside
  // its field's range, and for a name slot that is not 0 to 128, so that the
  // loader refuses the file at that line.
  void Data_Load(clsLine& Line) override;
  // The longest module name and consume or produce name kept: their name
  // boxes take no more, and a longer stored name is read cut to it.
  static constexpr int kNameLength = 16;
  std::size_t NameBoxLength() const override { return kNameLength; }
  void CompileData(MakeContext& ctx) override;
  bool DupeNameCheck() override;
  void DeclaredNames(DeclaredNameList& names) override;
  std::string PrintName() override { return "DeviceNet: " + MyName + ", Data"; }
  std::string DiagramName() override { return ""; }
  void Data_Print() override;

  // The block and its declarations, for a caller that holds the image and
  // the header itself (the make has checked the names it declares).
  void Compile_Block(MemImage& Mem, std::string& Hdr);
  void Print_Data_Sheet(PrinterSurface& Printer);

  // The name a byte is declared and checked under (its slot's name without
  // surrounding blanks; "" for an unnamed byte).
  static std::string DeclaredName(const std::string& slot);

  // One name the module declares and its header line: the status word
  // (Byte -1), or a named byte's word or one of its bits.
  struct Declaration {
    std::string Name;
    std::string Line;  // with CR LF
    bool Consume = true;
    int32_t Byte = -1;  // 0-based byte of its side
  };
  // Everything the module declares for a block that starts at word W, in
  // header order. The make writes these lines, and the duplicate check
  // registers these names, so the two cannot disagree.
  std::vector<Declaration> Declarations(int32_t W) const;

  // ---- the window ------------------------------------------------------------
  // Showing the window loads it from its state when it is not loaded.
  void Show(bool modal = false) override;
  bool IsLoaded() const { return loaded_; }
  // Page lists and name rows of one side (consume: true).
  void FillPages(bool consume);
  void ShowRows(bool consume);
  // The presets of the "&PreLoad" menu: each asks first and changes nothing
  // on No.
  void preRadio_Click();
  void preQMX50_Click();
  void preGeneric_Click();

 private:
  // One side of the byte blocks: its controls, its count and its names.
  struct Side {
    const char* List;   // "consume"
    const char* Count;  // "txtXmitBytes"
    const char* Label;  // "lblConsume"
    const char* Box;    // "txtConsume"
    const char* Word;   // "Consume"
    int32_t frmObjQMX90::*Bytes;
    std::array<std::string, kSlots> frmObjQMX90::*Names;
  };
  static const Side kConsume;
  static const Side kProduce;

  void buildControls();
  void registerHandlers();
  void Form_Load();
  void Form_Unload();
  void nameChanged();
  void countChanged(const Side& side, EventArgs& e);
  void rowChanged(const Side& side, int row);
  // The side's byte count, kept inside 0 to 128.
  int32_t bytesOf(const Side& side) const;
  // The slot that row r of the side's selected page shows.
  int slotOfRow(const Side& side, int row) const;
  // Byte n named "Consume" n and "Produce" n, as Init leaves them.
  void defaultNames();
  // A preset: asks first; on Yes sets the name, the counts and (setMacID)
  // the MAC ID through their boxes, then the names, and shows both sides.
  void preset(const std::string& name, int32_t consume, int32_t produce, bool setMacID,
              const std::function<void()>& names);

  bool loaded_ = false;
};

}  // namespace qmx
