// The forty-input digital modules: QMX721 (window frmObjQMX21; inputs 1-20
// sinking, 21-40 sourcing), QMX722 (frmObjQMX22) and QMX725 (frmObjQMX725),
// both with 40 sinking inputs. One class serves the three; a table holds
// what differs between them (names, section, type code, defaults, texts).
//
// The window keeps the module's name, its node address and 40 digital
// input records, edits one input at a time in the digital input dialog,
// writes and reads its section, builds the module's 375-word block and its
// declarations (every input both under its own name and qualified by the
// module's), registers its names for the make's duplicate check and prints
// its data sheet and pinout sheet.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "channels/inputs/InputOwner.h"
#include "channels/inputs/clsQMXDigIn.h"
#include "modules/expansion/ExpansionModule.h"

namespace qmx {

class MemImage;
class PrinterSurface;
class frmQMX_DigInput;

// What differs between the three forty-input kinds.
struct FortyInputKind {
  ModuleKind Kind;
  const char* FormCaption;    // the window's caption before a name is shown
  const char* Prefix;         // window caption, PrintName and DiagramName
  const char* DialogPrefix;   // opening words of the input dialog's caption
  const char* SheetHeading;   // after the program name on the data sheet
  const char* ColumnHeadings[4];  // over the four button columns
  int16_t DefaultNode;
  int32_t TypeCode;           // word 1 of the block
  int16_t SheetType;          // given to the pinout sheet's SetType
  bool NamedInputs;           // Init names the inputs "721Dig_1" ...
};

class frmObjQMX21 : public ExpansionModule, public InputOwner, public TypeSwitchFollower {
 public:
  static constexpr int kInputs = 40;
  static constexpr int32_t kBlockWords = 375;
  static constexpr int kNameWidth = 16;

  // The kind's row; kind is one of QMX721, QMX722 and QMX725.
  static const FortyInputKind& KindRow(ModuleKind kind);

  explicit frmObjQMX21(ModuleKind kind = ModuleKind::QMX721);
  ~frmObjQMX21() override;

  const FortyInputKind& Row;
  int16_t Node = 0;
  // Section reader state: the record the last ".Index" line chose, and
  // "Digital" inside a digital input sub-record.
  int16_t LoadIndex = 0;
  std::string LoadBlock;

  clsQMXDigIn& DigIn(int i) { return bound(inputs_.at(static_cast<std::size_t>(i))); }

  // ---- module protocol ------------------------------------------------------------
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

  // The block and the declarations, as the make builds them.
  void Compile_Block(MemImage& Mem, std::string& Hdr);
  // The configuration word of an input: the debounce in tenths in bits
  // 0-13, polarity in bit 14, toggle in bit 15.
  static int32_t ConfigWord(const clsQMXDigIn& input);

  // ---- the window -------------------------------------------------------------------
  void DigIn_Click(int i);
  // An open channel dialog follows a project-type switch.
  void TypeSwitched(ProjectType before) override;
  frmQMX_DigInput& DigInputDialog();
  // The input dialog's caption for input i under the current module name.
  std::string DialogCaption(int i) const;

  void Print_Data_Sheet(PrinterSurface& Printer);
  void Print_Pinout_Sheet(PrinterSurface& Printer);

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  template <class Record>
  Record& bound(Record& r) {
    r.Type = Type();
    r.Owner = OwnerKind::Master;
    return r;
  }
  void buildControls();
  void registerHandlers();
  void closeDialog();

  std::array<clsQMXDigIn, kInputs> inputs_;
  std::unique_ptr<frmQMX_DigInput> digDialog_;
};

}  // namespace qmx
