/*
 * Implements the QMX750 mixed I/O module window. It holds arrays of digital, analog and
 * analog/pulse input records, output groups and input/output function records, plus one assignment
 * record, asn_. Each channel button opens a dialog for that channel's kind; the dialog is created
 * on first use and reused for every channel of that kind. The assignment button fills a shared
 * dialog from asn_ and the groups. The output groups' assignment fields are mirrored between asn_
 * and the group records: groupsFromAssignments copies them out before saving and compiling, and
 * assignmentsFromGroups copies them back at each End line while loading. Save, load, compile and
 * print each run bindRecords first, and Data_Load routes sub-block lines to a record by the
 * current kind and index.
 */
#include "modules/expansion/frmObjQMX750.h"

#include <initializer_list>
#include <stdexcept>

#include "base/forms/DataSheet.h"
#include "base/forms/Platform.h"
#include "base/forms/PrinterSurface.h"
#include "base/text/TextConv.h"
#include "base/text/SectionValue.h"
#include "base/text/clsLine.h"
#include "base/text/mDupeNameCheck.h"
#include "base/text/mPublicFunctions.h"
#include "channels/inputs/frmQMX_AnaInput.h"
#include "channels/inputs/frmQMX_DigInput.h"
#include "channels/inputs/frmQMX_UniInput.h"
#include "channels/outputs/frmQMX_IOFx.h"
#include "channels/outputs/frmQMX_OutputGroup.h"
#include "image/MemImage.h"
#include "image/ModuleBlock.h"
#include "modules/expansion/frmAssign50.h"
#include "modules/expansion/frmPrintQMX50.h"
#include "project/MakeContext.h"

namespace qmx {

namespace {

const std::string kCrLf = "\r\n";

std::string num(long long v) { return TextConv::IntToText(v); }

}  // namespace

// ---- construction -------------------------------------------------------------

frmObjQMX750::frmObjQMX750() : ExpansionModule(ModuleKind::QMX750) {
  // The caption is "QMX 750" at first, "QMX 750: " plus the name once a name is typed, and
  // "QMX750: " when a loaded window has no name.
  Caption = "QMX 750";
  Width = 9135;
  Height = 5775;
  buildControls();
  registerHandlers();
}

frmObjQMX750::~frmObjQMX750() {
  // The shared assignment dialog must not outlive the record it edits.
  frmAssign50::Shared().Release(asn_);
}

void frmObjQMX750::buildControls() {
  using K = ControlKind;
  AddAt(K::Label, "lblName", -1, 120, 150, 615, 255, "Name:");
  AddAt(K::NameBox, "txtName", -1, 720, 120, 1815, 285);
  AddAt(K::Label, "lblNode", -1, 2760, 150, 735, 255, "Mac ID");
  AddNodeBox("txtNodeAddress", 3540, 120, 855, 0, 63);
  AddAt(K::CommandButton, "AssignIO", -1, 4800, 75, 1815, 375, "IO Assignments");

  // The channel buttons in four columns, each array under its heading.
  struct Column {
    const char* label;
    const char* heading;
    const char* buttons;
    int count, left, top, step, height;
  };
  // Button i of a column has top = top + 240 + step * i. For example, digital button 3 (i = 2)
  // sits at 660 + 240 + 900 = 1800. The analog/pulse column sits below the analog one at the same
  // left edge.
  const Column columns[] = {
      {"lblDigital", "Digital Inputs (Sinking)", "btnDigIn", kDigitalCount, 120, 660, 450, 375},
      {"lblAnalog", "Analog Inputs", "btnAnalogIn", kAnalogCount, 2400, 660, 690, 615},
      {"lblUniversal", "Analog / Pulse Inputs", "btnUniAnalogIn", kUniversalCount, 2400, 3720, 690,
       615},
      {"lblGroups", "Output Groups", "btnOutGroup", kOutGroupCount, 4680, 660, 960, 855},
      {"lblFunctions", "Input/Output Functions", "btnIOFx", kIOFxCount, 6960, 660, 450, 375},
  };
  for (const Column& c : columns) {
    AddAt(K::Label, c.label, -1, c.left, c.top, 2175, 255, c.heading);
    // Buttons start with just their 1-based number; Update_Captions adds the channel names.
    for (int i = 0; i < c.count; ++i)
      AddAt(K::CommandButton, c.buttons, i, c.left, c.top + 240 + c.step * i, 1905, c.height,
          std::to_string(i + 1) + ":");
  }
}

void frmObjQMX750::registerHandlers() {
  NameBox("txtName");
  On("txtName_Change", [this](EventArgs&) {
    MyName = Ctl("txtName").Text();
    Caption = "QMX 750: " + MyName;
    ShowNameOnIcon();
  });
  On("txtNodeAddress_ValueChanged", [this](EventArgs& e) {
    if (!filling_) Node = TextConv::RoundToInt16(e.Value);
  });
  On("btnDigIn_Click", [this](EventArgs& e) { btnDigIn_Click(e.Index); });
  On("btnAnalogIn_Click", [this](EventArgs& e) { btnAnalogIn_Click(e.Index); });
  On("btnUniAnalogIn_Click", [this](EventArgs& e) { btnUniAnalogIn_Click(e.Index); });
  On("btnOutGroup_Click", [this](EventArgs& e) { btnOutGroup_Click(e.Index); });
  On("btnIOFx_Click", [this](EventArgs& e) { btnIOFx_Click(e.Index); });
  On("AssignIO_Click", [this](EventArgs&) { AssignIO_Click(); });
}

void frmObjQMX750::bindRecords() {
  // Init replaces every record with a fresh one, so records are passed through bound again here
  // and before each save, load, compile and print.
  for (auto& r : digIn_) bound(r);
  for (auto& r : anaIn_) bound(r);
  for (auto& r : uniIn_) bound(r);
  for (auto& r : outGroup_) bound(r);
  for (auto& r : ioFx_) bound(r);
}

// ---- Init, captions ---------------------------------------------------------------

void frmObjQMX750::Init() {
  // Each record is reset and given its 0-based Index within its array.
  for (int i = 0; i < kDigitalCount; ++i) {
    digIn_[i] = clsQMXDigIn{};
    digIn_[i].Index = static_cast<int16_t>(i);
  }
  for (int i = 0; i < kAnalogCount; ++i) {
    anaIn_[i] = clsQMXAnaIn{};
    anaIn_[i].Index = static_cast<int16_t>(i);
  }
  for (int i = 0; i < kUniversalCount; ++i) {
    uniIn_[i] = clsQMXUniInput{};
    uniIn_[i].Index = static_cast<int16_t>(i);
  }
  for (int i = 0; i < kOutGroupCount; ++i) {
    // Group 1 takes its command and feedback from analog inputs 1 and 2,
    // group 2 from 3 and 4, group 3 from the analog/pulse inputs.
    outGroup_[i] = clsQMXOutGroup{};
    outGroup_[i].Index = static_cast<int16_t>(i);
    // For example, the third group (i = 2) gets command 13 and feedback 14.
    outGroup_[i].AsnCommand = static_cast<int16_t>(9 + 2 * i);
    outGroup_[i].AsnFeedback = static_cast<int16_t>(10 + 2 * i);
  }
  for (int i = 0; i < kIOFxCount; ++i) {
    ioFx_[i] = clsQMXIOFx{};
    ioFx_[i].Index = static_cast<int16_t>(i);
  }
  // The assignment record is reset too, and the module takes the name "QMX750" and node 50. The
  // sub-record reader state is cleared, and closed_ is reset so a new section can be read.
  asn_ = clsQMX50{};
  bindRecords();
  MyName = "QMX750";
  Node = 50;
  Tag = "Count";
  SubRecordKind.clear();
  SubRecordRead = false;
  SubRecordIndex = 0;
  closed_ = false;
}

void frmObjQMX750::Update_Captions() {
  auto head = [](int i) { return std::to_string(i + 1) + ": "; };
  auto centred = [&](int i, const std::string& name, int16_t center, const std::string& lower,
                     const std::string& upper) {
    // A centred input (CenterEnabled nonzero) adds its lower and upper names on their own lines,
    // each only when it is not empty.
    std::string c = head(i) + name;
    if (center != 0) {
      if (!lower.empty()) c += kCrLf + lower;
      if (!upper.empty()) c += kCrLf + upper;
    }
    return c;
  };
  for (int i = 0; i < kDigitalCount; ++i) Ctl("btnDigIn", i).Caption = head(i) + DigIn(i).MyName;
  for (int i = 0; i < kUniversalCount; ++i) {
    const clsQMXUniInput& u = UniIn(i);
    Ctl("btnUniAnalogIn", i).Caption = centred(i, u.MyName, u.CenterEnabled, u.LowerName, u.UpperName);
  }
  for (int i = 0; i < kAnalogCount; ++i) {
    const clsQMXAnaIn& a = AnaIn(i);
    Ctl("btnAnalogIn", i).Caption = centred(i, a.MyName, a.CenterEnabled, a.LowerName, a.UpperName);
  }
  for (int i = 0; i < kOutGroupCount; ++i) {
    const clsQMXOutGroup& g = OutGroup(i);
    std::string c;
    // Input selection 3 shows only the A and B names under the number. An unnamed group in any
    // other selection shows only its number. Otherwise the group name is followed by the A and B
    // names.
    if (g.InputSelection == 3)
      c = head(i) + kCrLf + g.OutAName + kCrLf + g.OutBName;
    else if (g.MyName.empty())
      c = head(i);
    else
      c = head(i) + g.MyName + kCrLf + g.OutAName + kCrLf + g.OutBName;
    Ctl("btnOutGroup", i).Caption = c;
  }
  for (int i = 0; i < kIOFxCount; ++i) Ctl("btnIOFx", i).Caption = head(i) + IOFx(i).MyName;
  // Runs after every caption has been rebuilt.
  NotifyChanged();
}

// ---- the window ---------------------------------------------------------------------

void frmObjQMX750::Form_Load() {
  // Records are bound and captions rebuilt before the name box and node box are filled.
  bindRecords();
  Update_Captions();
  // The name box of a window just loaded is empty: a name changes its text,
  // and its change handler gives the caption its other form, "QMX 750: "
  // and the name; with no name the caption stays "QMX750: ". The box keeps
  // its text while the window is closed, so a reopened window runs that
  // handler itself.
  Control& name = Ctl("txtName");
  if (name.Text() != MyName)
    name.SetText(MyName);
  else if (!MyName.empty())
    name.Raise("Change");
  if (MyName.empty()) Caption = "QMX750: ";
  Ctl("txtNodeAddress").SetValue(Node);
}

void frmObjQMX750::Form_Unload() {
  // Only the output-group dialog is closed with the window; the other dialogs are left as they
  // are.
  if (ogDialog_ && ogDialog_->IsLoaded()) ogDialog_->Unload(1);
}

frmQMX_DigInput& frmObjQMX750::DigInputDialog() {
  // Each dialog is created on first use and owned by this window, so every channel of that kind
  // shares the same dialog.
  if (!digDialog_) digDialog_ = std::make_unique<frmQMX_DigInput>();
  return *digDialog_;
}
frmQMX_AnaInput& frmObjQMX750::AnaInputDialog() {
  if (!anaDialog_) anaDialog_ = std::make_unique<frmQMX_AnaInput>();
  return *anaDialog_;
}
frmQMX_UniInput& frmObjQMX750::UniInputDialog() {
  if (!uniDialog_) uniDialog_ = std::make_unique<frmQMX_UniInput>();
  return *uniDialog_;
}
frmQMX_OutputGroup& frmObjQMX750::OutputGroupDialog() {
  if (!ogDialog_) ogDialog_ = std::make_unique<frmQMX_OutputGroup>();
  return *ogDialog_;
}
frmQMX_IOFx& frmObjQMX750::IOFxDialog() {
  if (!fxDialog_) fxDialog_ = std::make_unique<frmQMX_IOFx>();
  return *fxDialog_;
}

void frmObjQMX750::TypeSwitched(ProjectType before) {
  // Nothing happens unless the project type has actually changed.
  if (Type() == before) return;
  // The module's records keep their values; an open dialog's record takes
  // the new type, and the dialog follows as it would in the master.
  for (Form* dialog : std::initializer_list<Form*>{digDialog_.get(), anaDialog_.get(), ogDialog_.get()})
    if (dialog) platform().TakeTyped(*dialog);
  for (int i = 0; i < kDigitalCount; ++i)
    if (digDialog_ && digDialog_->IsLoaded() && digDialog_->ClassPointer == &DigIn(i))
      digDialog_->FollowTypeSwitch(digDialog_->Caption);
  for (int i = 0; i < kAnalogCount; ++i)
    if (anaDialog_ && anaDialog_->IsLoaded() && anaDialog_->ClassPointer == &AnaIn(i))
      anaDialog_->FollowTypeSwitch(anaDialog_->Caption);
  for (int i = 0; i < kOutGroupCount; ++i)
    if (ogDialog_ && ogDialog_->IsLoaded() && ogDialog_->ClassPointer == &OutGroup(i))
      ogDialog_->FollowTypeSwitch(ogDialog_->Caption, nullptr, nullptr, false);
}

void frmObjQMX750::btnDigIn_Click(int i) {
  // An index outside the array is ignored. The caption numbers channels from 1, and the dialog
  // gets the 0-based index.
  if (i < 0 || i >= kDigitalCount) return;
  DigInputDialog().Open(DigIn(i), *this, "QMX 750: Digital Input " + std::to_string(i + 1),
                        static_cast<int16_t>(i));
}

void frmObjQMX750::btnAnalogIn_Click(int i) {
  if (i < 0 || i >= kAnalogCount) return;
  AnaInputDialog().Open(AnaIn(i), *this, nullptr, "QMX 750: Analog Input " + std::to_string(i + 1),
                        static_cast<int16_t>(i));
}

void frmObjQMX750::btnUniAnalogIn_Click(int i) {
  if (i < 0 || i >= kUniversalCount) return;
  UniInputDialog().Open(UniIn(i), *this, nullptr,
                        "QMX 750: Analog/Pulse Input " + std::to_string(i + 1),
                        static_cast<int16_t>(i));
}

void frmObjQMX750::btnOutGroup_Click(int i) {
  if (i < 0 || i >= kOutGroupCount) return;
  frmQMX_OutputGroup& dlg = OutputGroupDialog();
  if (dlg.IsLoaded() && !dlg.Unload(1)) {
    // Its checks kept it open: it keeps its group and comes to the front.
    dlg.Show();
    return;
  }
  // Form_Load is called only after the record, owner, index and caption are set, so the dialog
  // reads the group it was just given.
  dlg.ClassPointer = &OutGroup(i);
  dlg.FormPointer = this;
  dlg.Index = i;
  dlg.SetCaption("QMX 750: Output Group " + std::to_string(i + 1));
  dlg.Form_Load();
  dlg.Show();
}

void frmObjQMX750::btnIOFx_Click(int i) {
  if (i < 0 || i >= kIOFxCount) return;
  frmQMX_IOFx& dlg = IOFxDialog();
  // The same close-first rule applies as for output groups. This dialog's Form_Load is not called
  // here.
  if (dlg.IsLoaded() && !dlg.Unload(1)) {
    dlg.Show();
    return;
  }
  dlg.ClassPointer = &IOFx(i);
  dlg.FormPointer = this;
  dlg.SetCaption("QMX 750: Input/Output Funtion " + std::to_string(i + 1));
  dlg.Index = static_cast<int16_t>(i);
  dlg.Show();
}

std::vector<std::string> frmObjQMX750::AssignmentNames() {
  // Every slot adds an entry whether named or not, each prefixed by the module name and a dot. The
  // order is digital, analog, analog/pulse, each group's name with its A and B names, functions,
  // mail inputs, then mail outputs.
  std::vector<std::string> names;
  auto add = [&](const std::string& item) { names.push_back(MyName + "." + item); };
  for (int i = 0; i < kDigitalCount; ++i) add(DigIn(i).MyName);
  for (int i = 0; i < kAnalogCount; ++i) add(AnaIn(i).MyName);
  for (int i = 0; i < kUniversalCount; ++i) add(UniIn(i).MyName);
  for (int i = 0; i < kOutGroupCount; ++i) {
    add(OutGroup(i).MyName);
    add(OutGroup(i).OutAName);
    add(OutGroup(i).OutBName);
  }
  for (int i = 0; i < kIOFxCount; ++i) add(IOFx(i).MyName);
  for (const auto& m : asn_.MailInput) add(m);
  for (const auto& m : asn_.MailOutput) add(m);
  return names;
}

void frmObjQMX750::AssignIO_Click() {
  frmAssign50& dlg = frmAssign50::Shared();
  // Closing commits the open edits into the record of the window that
  // opened it.
  if (dlg.IsLoaded()) dlg.Unload(1);
  // Each group's input selection (as text) and process selection are copied into asn_ before the
  // dialog reads the record.
  for (int g = 0; g < kOutGroupCount; ++g) {
    asn_.SetCoilType(g, TextConv::IntToText(OutGroup(g).InputSelection));
    asn_.AsnPSEL[g] = OutGroup(g).ProcessSelection;
  }
  dlg.ClassPointer = &asn_;
  dlg.FormPointer = this;
  dlg.SetCaption("QMX 750: Assign Input / Output Logic");
  Control& list = dlg.Ctl("List1");
  // The list is emptied and refilled from the current names before Form_Load, so the dialog never
  // shows another module's names.
  list.Clear();
  for (const auto& name : AssignmentNames()) list.AddItem(name);
  dlg.Form_Load();
  dlg.Show();
}

// ---- name check -----------------------------------------------------------------------

bool frmObjQMX750::openForName(ChannelKind kind, int i, const std::string& box) {
  // Shows the window, opens the channel's dialog through its button handler, and highlights the
  // named box in that dialog. It always returns true, which marks the name as found.
  Show();
  Form* dialog = nullptr;
  switch (kind) {
    case ChannelKind::Digital:
      btnDigIn_Click(i);
      dialog = digDialog_.get();
      break;
    case ChannelKind::Analog:
      btnAnalogIn_Click(i);
      dialog = anaDialog_.get();
      break;
    case ChannelKind::Universal:
      btnUniAnalogIn_Click(i);
      dialog = uniDialog_.get();
      break;
    case ChannelKind::OutGroup:
      btnOutGroup_Click(i);
      dialog = ogDialog_.get();
      break;
    case ChannelKind::IOFx:
      btnIOFx_Click(i);
      dialog = fxDialog_.get();
      break;
  }
  if (dialog) HighLight(*dialog, box);
  return true;
}

void frmObjQMX750::DeclaredNames(DeclaredNameList& names) {
  // The module name is declared on its own; its mend unloads the window and shows the name box.
  names.push_back(Declared("module name", MyName, [this] {
    Unload(1);
    ShowName("txtName");
  }, true));
  // Every other name is declared under the module's name.
  const std::string T = TextConv::Trim(MyName);
  auto add = [&](const std::string& what, const std::string& name, std::function<void()> mend,
                 std::string symbol) {
    if (!name.empty()) names.push_back(Declared(what, name, std::move(mend), false, {std::move(symbol)}));
  };
  auto assignments = [this] {
    Show();
    AssignIO_Click();
  };
  // Mail names are qualified by the untrimmed module name, while channel names below use the
  // trimmed form T.
  for (int k = 0; k < clsQMX50::kMailOutputs; ++k)
    add("mail output " + num(k + 1) + " name", asn_.MailOutput[k], assignments, MyName + "." + asn_.MailOutput[k]);
  for (int k = 0; k < clsQMX50::kMailInputs; ++k)
    add("mail input " + num(k + 1) + " name", asn_.MailInput[k], assignments, MyName + "." + asn_.MailInput[k]);
  auto channel = [this](ChannelKind kind, int i, const char* box) {
    return [this, kind, i, box] { openForName(kind, i, box); };
  };
  for (int i = 0; i < kDigitalCount; ++i)
    add("digital input " + num(i + 1) + " name", DigIn(i).MyName, channel(ChannelKind::Digital, i, "txtName"),
        T + "." + DigIn(i).MyName);
  for (int i = 0; i < kAnalogCount; ++i) {
    const std::string A = TextConv::Trim(AnaIn(i).MyName);
    add("analog input " + num(i + 1) + " name", A, channel(ChannelKind::Analog, i, "txtName"), T + "." + A);
  }
  for (int j = 0; j < kUniversalCount; ++j) {
    const std::string U = TextConv::Trim(UniIn(j).MyName);
    add("analog/pulse input " + num(j + 1) + " name", U, channel(ChannelKind::Universal, j, "txtName"), T + "." + U);
  }
  for (int g = 0; g < kOutGroupCount; ++g) {
    const clsQMXOutGroup& r = OutGroup(g);
    const std::string n = "output group " + num(g + 1);
    // A group's name stands inside its words and bits ("<module>.<group>.Demand").
    const std::string G = TextConv::Trim(r.MyName);
    // A group name is declared only for input selections below 3. For example, module "M" with
    // group "Lift" declares "M.Lift.Demand". The A and B names are declared whenever they are not
    // empty.
    if (r.InputSelection < 3)
      add(n + " name", G, channel(ChannelKind::OutGroup, g, "txtName"), T + "." + G + ".Demand");
    const std::string A = TextConv::Trim(r.OutAName), B = TextConv::Trim(r.OutBName);
    add(n + " output A name", A, channel(ChannelKind::OutGroup, g, "txtOutAName"), T + "." + A);
    add(n + " output B name", B, channel(ChannelKind::OutGroup, g, "txtOutBName"), T + "." + B);
  }
}

bool frmObjQMX750::DupeNameCheck() {
  // The module name is tested first. After that, the callback answers true only for a nonempty
  // channel name whose module-qualified form is a duplicate, and it opens that channel's dialog on
  // the name.
  if (Check_Dupe_Name(MyName)) {
    Unload(1);
    Show();
    HighLight(*this, "txtName");
    return true;
  }
  return AnyChannelName(*this, [&](const std::string& name, ChannelKind kind, int i,
                                    const char* box) {
    if (name.empty() || !Check_Dupe_Name(MyName + "." + name)) return false;
    return openForName(kind, i, box);
  });
}

// ---- project file ---------------------------------------------------------------------

void frmObjQMX750::groupsFromAssignments() {
  // Copies the assignment choices out of asn_ into the group records that save and compile read.
  for (int g = 0; g < kOutGroupCount; ++g) {
    clsQMXOutGroup& r = outGroup_[g];
    r.AsnEnable = asn_.AsnEnable[g];
    r.AsnDir = asn_.AsnDir[g];
    r.AsnHSA = asn_.AsnHSA[g];
    r.AsnHSB = asn_.AsnHSB[g];
    // The process selection is not a choice and is not saved: the group's
    // word for it stays 0, as a project read from its file has it.
    r.AsnPSEL = 0;
    r.AsnCommand = asn_.AsnCommand[g];
    r.AsnFeedback = asn_.AsnFeedback[g];
  }
}

void frmObjQMX750::assignmentsFromGroups() {
  // The reverse copy, which includes the process selection.
  for (int g = 0; g < kOutGroupCount; ++g) {
    const clsQMXOutGroup& r = outGroup_[g];
    asn_.AsnEnable[g] = r.AsnEnable;
    asn_.AsnDir[g] = r.AsnDir;
    asn_.AsnHSA[g] = r.AsnHSA;
    asn_.AsnHSB[g] = r.AsnHSB;
    asn_.AsnPSEL[g] = r.AsnPSEL;
    asn_.AsnCommand[g] = r.AsnCommand;
    asn_.AsnFeedback[g] = r.AsnFeedback;
  }
}

std::string frmObjQMX750::Data_Save() {
  // In the file, AsnUser and AsnIn keys are numbered from 1 and mail keys from 0.
  bindRecords();
  std::string s;
  auto line = [&s](const std::string& text) { s += text + kCrLf; };
  line("Begin QMX-750");
  line("    .Node    = " + num(Node));
  line("");
  line("   .MyName  = " + MyName);
  line("   .MyTop   = " + TextConv::SingleToText(MyTop));
  line("   .MyLeft  = " + TextConv::SingleToText(MyLeft));
  for (int k = 0; k < clsQMX50::kUserChoices; ++k)
    line("   .AsnUser" + num(k + 1) + "= " + num(asn_.AsnUser[k]));
  for (int k = 0; k < clsQMX50::kFunctions; ++k)
    line("   .AsnIn" + num(k + 1) + "  = " + num(asn_.AsnIn[k]));
  // Copying into the groups before they are written means each group sub-block carries asn_'s
  // current choices.
  groupsFromAssignments();
  for (int k = 0; k < clsQMX50::kMailInputs; ++k)
    line("   .MailInput" + num(k) + " = " + asn_.MailInput[k]);
  for (int k = 0; k < clsQMX50::kMailOutputs; ++k)
    line("   .MailOutput" + num(k) + "  = " + asn_.MailOutput[k]);
  for (auto& d : digIn_) s += d.Data_Save();
  for (auto& a : anaIn_) s += a.Data_Save();
  for (auto& u : uniIn_) s += u.Data_Save();
  for (auto& g : outGroup_) s += g.Data_Save();
  for (auto& f : ioFx_) s += f.Data_Save();
  line("End QMX-750");
  return s;
}

void frmObjQMX750::Data_Load(clsLine& Line) {
  // An open output-group dialog is closed before any line is read.
  if (ogDialog_ && ogDialog_->IsLoaded()) ogDialog_->Unload(1);
  bindRecords();
  if (closed_) return;
  const std::string& key = Line.LeftStr();

  if (key == ".Index") {
    // The record a second ".Index" line of the block leaves is whole: its
    // values are checked as at the block's End line.
    if (!SubRecordKind.empty() && SubRecordRead) checkSubRecord();
    SubRecordRead = false;
    // The index must name a record of the block being read.
    struct Range {
      const char* kind;
      int count;
    };
    static const Range ranges[] = {{"Digital", kDigitalCount},
                                   {"Analog", kAnalogCount},
                                   {"Universal", kUniversalCount},
                                   {"OutGroup", kOutGroupCount},
                                   {"InOutFx", kIOFxCount}};
    // The index is first read plainly. When the current sub-record kind is one of the five listed,
    // ReadIndex reads it again against that kind's count.
    int16_t index = SectionValue::Int16(Line);
    for (const Range& r : ranges)
      if (SubRecordKind == r.kind) index = ReadIndex(Line, r.count);
    SubRecordIndex = index;
    return;
  }
  // Keys are tested in this order. A line inside a sub-record reaches the record only if none of
  // the module's keys tested here and below matched it.
  if (ReadNameAndPlace(Line)) return;
  if (key == ".Node") {
    Node = SectionValue::Int16(Line);
    return;
  }
  for (int k = 0; k < clsQMX50::kUserChoices; ++k)
    if (key == ".AsnUser" + num(k + 1)) {
      asn_.AsnUser[k] = SectionValue::Int16(Line);
      return;
    }
  // The mail names as the assignment dialog's name boxes show them.
  for (int k = 0; k < clsQMX50::kMailOutputs; ++k)
    if (key == ".MailOutput" + num(k)) {
      asn_.MailOutput[k] = SectionValue::BoxName(Line, clsQMX50::kMailOutputLength);
      return;
    }
  for (int k = 0; k < clsQMX50::kMailInputs; ++k)
    if (key == ".MailInput" + num(k)) {
      asn_.MailInput[k] = SectionValue::BoxName(Line, clsQMX50::kMailInputLength);
      return;
    }
  for (int k = 0; k < clsQMX50::kFunctions; ++k)
    if (key == ".AsnIn" + num(k + 1)) {
      asn_.AsnIn[k] = SectionValue::Int16(Line);
      return;
    }

  const std::string first = Line.word(0);
  if (first == "End") {
    // The finished record's values are checked, and the groups' values are copied into asn_. After
    // the last End line, asn_ holds what the group sub-records carried.
    checkSubRecord();
    // Every closing line gives the groups' choices back to the record.
    assignmentsFromGroups();
    SubRecordKind.clear();
    SubRecordRead = false;
    if (Line.word(1) == "QMX-750") closed_ = true;
    return;
  }
  // Any line inside a sub-record that is not an End line goes to the current record, which is then
  // marked as read.
  if (!SubRecordKind.empty()) {
    routeSubRecordLine(Line);
    SubRecordRead = true;
    return;
  }
  if (first == "Begin") {
    const std::string kind = Line.word(1);
    // "Input" blocks are function records and "Output" blocks are output groups; any other Begin
    // line is ignored.
    if (kind == "Analog") SubRecordKind = "Analog";
    else if (kind == "Digital") SubRecordKind = "Digital";
    else if (kind == "Input") SubRecordKind = "InOutFx";
    else if (kind == "Universal") SubRecordKind = "Universal";
    else if (kind == "Output") SubRecordKind = "OutGroup";
  }
}

void frmObjQMX750::routeSubRecordLine(clsLine& Line) {
  const int i = SubRecordIndex;
  auto inRange = [&](int count, const char* what) {
    // For example, an index of -1 in a digital block throws "the digital input index -1 lies
    // outside 0 to " followed by kDigitalCount - 1.
    if (i < 0 || i >= count)
      throw std::runtime_error(std::string("the ") + what + " index " + std::to_string(i) +
                               " lies outside 0 to " + std::to_string(count - 1));
  };
  if (SubRecordKind == "Analog") {
    inRange(kAnalogCount, "analog input");
    AnaIn(i).Data_Load(Line);
  } else if (SubRecordKind == "Digital") {
    inRange(kDigitalCount, "digital input");
    DigIn(i).Data_Load(Line);
  } else if (SubRecordKind == "InOutFx") {
    inRange(kIOFxCount, "input/output function");
    IOFx(i).Data_Load(Line);
  } else if (SubRecordKind == "OutGroup") {
    inRange(kOutGroupCount, "output group");
    OutGroup(i).Data_Load(Line);
  } else if (SubRecordKind == "Universal") {
    inRange(kUniversalCount, "analog/pulse input");
    UniIn(i).Data_Load(Line);
  }
}

void frmObjQMX750::checkSubRecord() {
  // Once a channel's block is whole, every value of it must fit the memory
  // word the make turns it into (some words depend on several lines of the
  // block), so that a value no word holds is refused at its load.
  const int i = SubRecordIndex;
  // Digital records are not checked, and an out-of-range index is skipped here without error.
  if (SubRecordKind == "Analog" && i >= 0 && i < kAnalogCount) AnaIn(i).CheckMemoryWords();
  else if (SubRecordKind == "Universal" && i >= 0 && i < kUniversalCount) UniIn(i).CheckMemoryWords();
  else if (SubRecordKind == "OutGroup" && i >= 0 && i < kOutGroupCount) OutGroup(i).CheckMemoryWords();
  else if (SubRecordKind == "InOutFx" && i >= 0 && i < kIOFxCount) IOFx(i).CheckMemoryWords();
}

// ---- block and declarations ---------------------------------------------------------------

void frmObjQMX750::CompileData(MakeContext& ctx) {
  // The block is built only on the make's first pass.
  if (ctx.Pass != 1) return;
  Compile_Block(ctx.Mem, ctx.Hdr);
}

void frmObjQMX750::Compile_Block(MemImage& Mem, std::string& Hdr) {
  bindRecords();
  // Bound records and copied assignments come first, so each group's words reflect asn_.
  groupsFromAssignments();
  const int32_t b = Begin_Module_Block(Mem, kBlockType, Node);
  // If no block was begun, or its last word at b + kBlockWords - 1 fails the address check,
  // nothing is appended and nothing is declared.
  if (b < 0 || !Mem.Check_Address(b + kBlockWords - 1, "the end of a QMX750 module's block"))
    return;
  // After the runtime words, the records' words follow in this order: digital, analog,
  // analog/pulse, groups, functions. Then come the converted AsnIn words and four converted
  // AsnUser words.
  for (int k = 0; k < kRuntimeWords; ++k) Mem.AppendWord(0);
  for (auto& d : digIn_) Mem += d.Mem();
  for (auto& a : anaIn_) Mem += a.Mem();
  for (auto& u : uniIn_) Mem += u.Mem();
  for (auto& g : outGroup_) Mem += g.Mem();
  for (auto& f : ioFx_) Mem += f.Mem();
  // Converted from copies: the record keeps its choices.
  for (int16_t in : asn_.AsnIn) Mem.AppendWord(frmAssign50::Convert_Analog_Addr(in));
  for (int k = 0; k < 4; ++k) Mem.AppendWord(frmAssign50::Convert_Analog_Addr(asn_.AsnUser[k]));

  const std::string& M = MyName;
  const std::string T = TextConv::Trim(MyName);
  auto h = [b](int k) { return To_Hex4(b + k); };
  auto line = [&Hdr](const std::string& text) { Hdr += text + kCrLf; };
  // Word offsets from b: status 3, supply 4, digital bits 5, analog values 6 + i, analog/pulse
  // values 10 + j and RPM 12 + j, status bits 14-17, demands 18 + g, mail outputs 21 + k, command
  // bits 25, mail inputs 26 + k.
  line("Unsigned Int " + M + ".STATUS    @" + h(3));
  line("Unsigned Int " + M + ".Supply    @" + h(4));
  line("Unsigned Int " + M + ".DIGBITS   @" + h(5));
  line("Unsigned Int " + M + ".AnaS1Bits @" + h(14));
  line("Unsigned Int " + M + ".AnaS2Bits @" + h(15));
  line("Unsigned Int " + M + ".OutS1Bits @" + h(16));
  line("Unsigned Int " + M + ".OutS2Bits @" + h(17));
  line("Unsigned Int " + M + ".CMDBits   @" + h(25));
  // The three clear commands are bits 15, 14 and 13 of the command word.
  line("#Bit " + M + ".ClrMinMax" + "    " + M + ".CMDBits.15");
  line("#Bit " + M + ".ClrShorts" + "    " + M + ".CMDBits.14");
  line("#Bit " + M + ".ClrOpens" + "     " + M + ".CMDBits.13");
  for (int k = 0; k < clsQMX50::kMailOutputs; ++k)
    if (!asn_.MailOutput[k].empty())
      line("Unsigned Int " + M + "." + asn_.MailOutput[k] + "  @" + h(21 + k));
  for (int k = 0; k < clsQMX50::kMailInputs; ++k)
    if (!asn_.MailInput[k].empty())
      line("Unsigned Int " + M + "." + asn_.MailInput[k] + "  @" + h(26 + k));
  for (int i = 0; i < kDigitalCount; ++i) {
    const std::string& D = digIn_[i].MyName;
    if (!D.empty()) line("#Bit " + T + "." + D + "       " + T + ".Digbits." + num(i));
  }
  // With an empty trimmed module name, channel names are declared without a prefix.
  auto qualified = [&T](const std::string& name) { return T.empty() ? name : T + "." + name; };
  for (int i = 0; i < kAnalogCount; ++i) {
    const std::string A = TextConv::Trim(anaIn_[i].MyName);
    if (A.empty()) continue;
    const std::string N = qualified(A);
    const std::string bits = T + ".AnaS1Bits.";
    line("Unsigned Int " + N + " @" + h(6 + i));
    // Analog input i uses status bits 4i to 4i + 3. For example, the second input (i = 1) uses
    // bits 4 to 7.
    line("#Bit " + N + ".Dir" + "       " + bits + num(4 * i));
    line("#Bit " + N + ".MinF" + "      " + bits + num(4 * i + 1));
    line("#Bit " + N + ".MaxF" + "      " + bits + num(4 * i + 2));
    line("#Bit " + N + ".Deadband" + "  " + bits + num(4 * i + 3));
  }
  for (int j = 0; j < kUniversalCount; ++j) {
    const std::string U = TextConv::Trim(uniIn_[j].MyName);
    if (U.empty()) continue;
    const std::string N = qualified(U);
    const std::string bits = T + ".AnaS2Bits.";
    line("Unsigned Int " + N + "          @" + h(10 + j));
    line("Unsigned Int " + N + ".RealRPM  @" + h(12 + j));
    // Analog/pulse input j uses bits 5j to 5j + 4. For example, j = 1 uses bits 5 to 9.
    line("#Bit " + N + ".Dir" + "       " + bits + num(5 * j));
    line("#Bit " + N + ".MinF" + "      " + bits + num(5 * j + 1));
    line("#Bit " + N + ".MaxF" + "      " + bits + num(5 * j + 2));
    line("#Bit " + N + ".Deadband" + "  " + bits + num(5 * j + 3));
    line("#Bit " + N + ".LOS" + "       " + bits + num(5 * j + 4));
  }
  // Group declarations need a module name; when it trims to empty, none are written.
  if (T.empty()) return;
  for (int g = 0; g < kOutGroupCount; ++g) {
    const clsQMXOutGroup& r = outGroup_[g];
    // A bit assigned to an input is read from the status bits, one left to
    // the logic is written in the command bits.
    auto S = [&T](int16_t choice) { return T + (choice != 0 ? ".OutS1Bits." : ".CMDBits."); };
    const std::string G = TextConv::Trim(r.MyName);
    // For example, g = 1 gives the demand at b + 19, short and open on bit 14, enable on bit 4,
    // and, only in selection 0, direction on bit 5.
    if (r.InputSelection < 3 && !G.empty()) {
      const std::string J = T + "." + G;
      line("Unsigned Int " + J + ".Demand" + "  @" + h(18 + g));
      line("#Bit " + J + ".Short         " + T + ".OutS1Bits." + num(g + 13));
      line("#Bit " + J + ".Open          " + T + ".OutS2Bits." + num(g + 13));
      line("#Bit " + J + ".Enable" + "   " + S(r.AsnEnable) + num(4 * g));
      if (r.InputSelection == 0) line("#Bit " + J + ".Dir" + "      " + S(r.AsnDir) + num(4 * g + 1));
    }
    auto output = [&](const std::string& name, int which, int16_t choice) {
      const std::string X = TextConv::Trim(name);
      if (X.empty()) return;
      const std::string K = T + "." + X;
      // Output A (which = 0) and B (which = 1) of group g use short bit 2g + which and open bit 2g
      // + which + 6. For example, B of g = 2 uses bits 5 and 11.
      line("#Bit " + K + ".Short            " + T + ".OutS2Bits." + num(2 * g + which));
      line("#Bit " + K + ".Open             " + T + ".OutS2Bits." + num(2 * g + which + 6));
      // In selection 0 the output name is defined as the number 0 or 1. In other selections it
      // names bit 4g + 2 + which, in the status or command word chosen by the assignment.
      if (r.InputSelection == 0)
        line("#Define " + K + " " + num(which));
      else
        line("#Bit " + K + "               " + S(choice) + num(4 * g + 2 + which));
    };
    output(r.OutAName, 0, r.AsnHSA);
    output(r.OutBName, 1, r.AsnHSB);
  }
}

// ---- printing ---------------------------------------------------------------------------

std::string frmObjQMX750::PrintName() { return "QMX 50: " + MyName + ", Data"; }

std::string frmObjQMX750::DiagramName() { return "QMX 50: " + MyName + ", Diagram"; }

void frmObjQMX750::Data_Print() {
  // Two print jobs with the same name: the transfer sheet is printed only if the channel sheet's
  // job started.
  if (PrinterSurface* first = platform().StartPrintJob(PrintName()))
    Print_Channel_Sheet(*first);
  else
    return;
  if (PrinterSurface* second = platform().StartPrintJob(PrintName())) Print_Transfer_Sheet(*second);
}

void frmObjQMX750::Print_Channel_Sheet(PrinterSurface& Printer) {
  bindRecords();
  StartSheetPage(Printer, "Courier New", 12);
  Printer.CurrentX = 0;
  Printer.CurrentY = 0;
  Printer.Print("Module Name: " + MyName + "          QMX 50:");
  Printer.Print(" ");
  Printer.FontSize = 10;

  std::string body = "Digital Inputs:\tDeBounce\tPolarity\t\tToggle" + kCrLf;
  // The digital heading is always printed. The analog/pulse and analog sections appear only if at
  // least one of their inputs is named. A group is listed when it is named or its selection is 3.
  for (auto& d : digIn_)
    if (!d.MyName.empty()) body += d.Data_Print();
  bool anyUni = false, anyAna = false;
  for (const auto& u : uniIn_) anyUni = anyUni || !u.MyName.empty();
  for (const auto& a : anaIn_) anyAna = anyAna || !a.MyName.empty();
  if (anyUni) {
    body += kCrLf + "Analog Pulse: ";
    for (const auto& u : uniIn_)
      if (!u.MyName.empty()) body += u.Data_Print(static_cast<int>(OwnerKind::MixedIO));
  }
  if (anyAna) {
    body += kCrLf + "Analog Inputs: ";
    for (const auto& a : anaIn_)
      if (!a.MyName.empty()) body += a.Data_Print(static_cast<int>(OwnerKind::MixedIO));
  }
  body += kCrLf + "Output Groups: " + kCrLf;
  for (const auto& g : outGroup_)
    if (!g.MyName.empty() || g.InputSelection == 3) body += g.Data_Print();
  PrintSheetLines(Printer, body);
  Printer.EndDoc();
}

void frmObjQMX750::Print_Transfer_Sheet(PrinterSurface& Printer) {
  bindRecords();
  StartSheetPage(Printer, "Courier New", 12);
  Printer.CurrentX = 0;
  Printer.CurrentY = 0;
  Printer.Print("Module Name: " + MyName + "          QMX 50: Input/Output Functions:");
  Printer.Print(" ");
  Printer.FontName = "Arial";
  Printer.FontSize = 8;
  // slot counts only named functions, so their graphs take consecutive places.
  int16_t slot = 0;
  for (const auto& f : ioFx_) {
    if (f.MyName.empty()) continue;
    f.PrintDrawGraph(Printer, slot);
    f.Data_Print(Printer);
    ++slot;
  }
  Printer.EndDoc();
}

void frmObjQMX750::Diagram_Print() {
  if (PrinterSurface* printer = platform().StartPrintJob(DiagramName()))
    Print_Pinout_Sheet(*printer);
}

void frmObjQMX750::Print_Pinout_Sheet(PrinterSurface& Printer) {
  bindRecords();
  StartSheetPage(Printer, "Arial", 10);
  frmPrintQMX50 sheet;
  sheet.Ctl("lblProgramName").Caption = MyName;
  // Label 2 of the lblUni array gets the first analog input's name, and analog inputs 2 onward go
  // into lblAna from index 0.
  sheet.Ctl("lblUni", 2).Caption = anaIn_[0].MyName;
  for (int i = 1; i < kAnalogCount; ++i) sheet.Ctl("lblAna", i - 1).Caption = anaIn_[i].MyName;
  for (int j = 0; j < kUniversalCount; ++j) sheet.Ctl("lblUni", j).Caption = uniIn_[j].MyName;
  for (int i = 0; i < kDigitalCount; ++i) sheet.Ctl("lblDig", i).Caption = digIn_[i].MyName;
  for (int g = 0; g < kOutGroupCount; ++g) {
    // The group name is written on both low-side labels, and the A and B names go on the high-side
    // labels.
    sheet.Ctl("lblLowSideA", g).Caption = outGroup_[g].MyName;
    sheet.Ctl("lblLowSideB", g).Caption = outGroup_[g].MyName;
    sheet.Ctl("lblHighSideA", g).Caption = outGroup_[g].OutAName;
    sheet.Ctl("lblHighSideB", g).Caption = outGroup_[g].OutBName;
  }
  Print_Form_Controls(sheet, Printer, sheet.Width);
}

}  // namespace qmx
