// Every form the tool creates and how the tool opens it, shared by the
// checks that walk all forms (handler names, captions that fit).
//
// The module windows are walked kind by kind through the module factory, so
// a new module window is checked as soon as the factory makes it (after
// Init, Form_Load and Show). Any other form is one row of Rows(): its name
// and how the tool opens it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "channels/inputs/frmQMX_AnaInput.h"
#include "channels/inputs/frmQMX_Calculate.h"
#include "channels/inputs/frmQMX_DigInput.h"
#include "channels/inputs/frmQMX_UniInput.h"
#include "channels/outputs/frmQMX_IOFx.h"
#include "channels/outputs/frmQMX_OutputGroup.h"
#include "logic/LogicDiagram.h"
#include "logic/clsBubble.h"
#include "logic/clsBubbleLogicSeq.h"
#include "logic/clsBubbleTransition.h"
#include "logic/frmObjLogicSeq.h"
#include "modules/comms/frmObjQMX70.h"
#include "modules/comms/frmObjQMX80.h"
#include "modules/comms/frmQMX80Setup.h"
#include "modules/comms/frmQMX80SetupData.h"
#include "modules/comms/frmQMX_LogInput.h"
#include "modules/comms/frmQMX_MessageEdit.h"
#include "modules/expansion/frmAssign50.h"
#include "modules/expansion/frmObjQMX750.h"
#include "modules/graphicdisplays/frmObjQMX61.h"
#include "modules/graphicdisplays/frmQMX61_inputs.h"
#include "modules/master/frmObjQMX10.h"
#include "modules/master/frmPrintQMX10.h"
#include "modules/master/frmPrintQMX7.h"
#include "modules/master/frmPrintQMX710.h"
#include "project/ModuleKind.h"
#include "project/ModuleWindow.h"
#include "workspace/ModuleFactory.h"
#include "workspace/frmAbout.h"
#include "workspace/frmFind.h"
#include "workspace/frmPrint.h"
#include "workspace/frmProgress.h"
#include "workspace/frmProject.h"
#include "workspace/frmTextDisplay.h"
#include "base/ProjectType.h"

namespace qmx::test {

// The tool as the forms need it: a scripted platform and a started project
// window (of the project type given) in a home folder of its own. Forms a
// row makes live as long as it.
class Tool {
 public:
  explicit Tool(ProjectType type = ProjectType::Qmx710) {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() /
           ("qmxforms_" + std::to_string(rd()) + "_" + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
    project.HomeFolder = dir_.string();
    project.ProgramFolder = (dir_ / "program").string();
    project.Form_Load();
    project.Doc().Type = type;
  }
  ~Tool() {
    kept_.clear();
    modules_.clear();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // A module window of the kind, made by the module factory for the
  // project, initialised, loaded and shown as a double click on its icon
  // shows it.
  ModuleWindow& Module(ModuleKind kind) {
    std::shared_ptr<ModuleWindow> w = CreateModuleWindow(kind);
    w->SetDoc(&project.Doc());
    w->Init();
    w->Raise("Form_Load");
    w->Show();
    // A logic sequence's view builds its diagram when it first shows.
    if (auto* seq = dynamic_cast<frmObjLogicSeq*>(w.get())) {
      seq->Diagram().ShowPopup = [] {};
      if (!seq->Diagram().Loaded) seq->Diagram().Form_Load();
    }
    modules_.push_back(w);
    return *w;
  }
  frmObjQMX10& Master() { return dynamic_cast<frmObjQMX10&>(Module(ModuleKind::Master)); }

  template <class F, class... Args>
  F& Keep(Args&&... args) {
    auto f = std::make_unique<F>(std::forward<Args>(args)...);
    F& ref = *f;
    kept_.push_back(std::move(f));
    return ref;
  }

  test::FakePlatform fake;
  frmProject project;

 private:
  std::filesystem::path dir_;
  std::vector<std::shared_ptr<ModuleWindow>> modules_;
  std::vector<std::unique_ptr<Form>> kept_;
};

// A user's click on a control, as the view forwards it.
inline void Click(Form& form, const std::string& control, int index = -1) {
  EventArgs args;
  form.RaiseFor(control, index, "Click", args);
}

// A logic sequence with a second bubble and a transition from the start
// bubble to it, drawn with the mouse as a user draws them.
inline LogicDiagram& DrawnSequence(Tool& tool) {
  auto& seq = dynamic_cast<frmObjLogicSeq&>(tool.Module(ModuleKind::LogicSeq));
  LogicDiagram& d = seq.Diagram();
  auto click = [&d](int button, float x, float y) {
    d.MouseDown(button, 0, x, y);
    d.MouseUp(button, 0, x, y);
  };
  click(2, 334.5f, 134.5f);  // right click beside the start bubble: add a bubble there
  d.mnuAddBubble_Click();
  click(2, 144, 144);  // right click on the start bubble: a transition to the new one
  d.mnuAddTransition_Click();
  click(1, 344, 144);
  return d;
}

// The form a step opened; a step that opened nothing ends the test.
inline Form& Opened(Form* form) {
  if (!form) throw std::runtime_error("the form did not open");
  return *form;
}

// The setup window of a message added on the J1939 window's work area,
// opened by a double click on its icon.
inline frmQMX80Setup& J1939Setup(Tool& t) {
  auto& j1939 = dynamic_cast<frmObjQMX80&>(t.Module(ModuleKind::QMX80));
  j1939.ClickX = 3000;
  j1939.ClickY = 3000;
  j1939.Raise("mnuAddScreen_Click");
  EventArgs dbl;
  dbl.Index = 1;
  j1939.Raise("IconObj_DblClick", dbl);
  if (!j1939.Message(0).FormPointer) throw std::runtime_error("the form did not open");
  return *j1939.Message(0).FormPointer;
}

struct FormRow {
  std::string name;                   // the form's name
  std::function<Form&(Tool&)> open;  // opens it as the tool does
};

// Failures and test lists name a row by its form.
inline void PrintTo(const FormRow& row, std::ostream* os) { *os << row.name; }

// A channel dialog as the master's button of the first channel opens it.
template <class D>
FormRow MasterDialog(const char* name, const char* button, D& (frmObjQMX10::*dialog)()) {
  return {name, [button, dialog](Tool& t) -> Form& {
            frmObjQMX10& m = t.Master();
            Click(m, button, 0);
            return (m.*dialog)();
          }};
}

// A pinout sheet filled from the master.
template <class Sheet>
FormRow PinoutRow(const char* name) {
  return {name, [](Tool& t) -> Form& {
            auto& sheet = t.Keep<Sheet>();
            sheet.Fill(t.Master());
            return sheet;
          }};
}

inline const std::vector<FormRow>& Rows() {
  static const std::vector<FormRow> rows = [] {
    std::vector<FormRow> r{
        {"frmProject", [](Tool& t) -> Form& { return t.project; }},
        {"frmProgress", [](Tool&) -> Form& { return frmProgress::Instance(); }},
        {"frmAbout",
         [](Tool& t) -> Form& {
           auto& about = t.Keep<frmAbout>();
           about.SetVersions(t.project.ProjectType(), t.project.ToolVersion,
                             t.project.BiosVersion);
           return about;
         }},
        {"frmFind", [](Tool& t) -> Form& { return t.project.FindWindow(); }},
        {"frmPrint",
         [](Tool& t) -> Form& {
           frmPrint& p = t.project.PrintWindow();
           p.Raise("Form_Load");
           return p;
         }},
        {"frmTextDisplay", [](Tool& t) -> Form& { return t.Keep<frmTextDisplay>(); }},
        // The channel dialogs, opened by the master's buttons of channel 1.
        MasterDialog("frmQMX_DigInput", "btnDigIn", &frmObjQMX10::DigInputDialog),
        MasterDialog("frmQMX_AnaInput", "btnAnalogIn", &frmObjQMX10::AnaInputDialog),
        MasterDialog("frmQMX_UniInput", "btnUniAnalogIn", &frmObjQMX10::UniInputDialog),
        MasterDialog("frmQMX_OutputGroup", "btnOutGroup", &frmObjQMX10::OutputGroupDialog),
        MasterDialog("frmQMX_IOFx", "btnIOFx", &frmObjQMX10::IOFxDialog),
        {"frmQMX_Calculate",
         [](Tool& t) -> Form& {
           frmObjQMX10& m = t.Master();
           Click(m, "btnAnalogIn", 0);
           frmQMX_AnaInput& dlg = m.AnaInputDialog();
           Click(dlg, "cmdCalculator");
           return Opened(dlg.CalculatorWindow());
         }},
        {"frmBubble",
         [](Tool& t) -> Form& {
           LogicDiagram& d = DrawnSequence(t);
           d.MouseDown(1, 0, 344, 144);  // a double click on the new bubble
           d.MouseUp(1, 0, 344, 144);
           d.DblClick();
           return Opened(d.Window().ClassPointer->BubbleList.Item("Key1")->BubForm);
         }},
        {"frmBubbleTransition",
         [](Tool& t) -> Form& {
           LogicDiagram& d = DrawnSequence(t);
           d.MouseDown(1, 0, 250, 146);  // a double click on the transition
           d.MouseUp(1, 0, 250, 146);
           d.DblClick();
           return Opened(d.Window().ClassPointer->TranList.Item("Key0")->TranForm);
         }},
        // The dialogs the module windows open with their buttons and icons.
        {"frmQMX_LogInput",
         [](Tool& t) -> Form& {
           auto& logger = dynamic_cast<frmObjQMX70&>(t.Module(ModuleKind::QMX70));
           logger.LogIn_Click(0);
           return logger.LogInputDialog();
         }},
        {"frmQMX_MessageEdit",
         [](Tool& t) -> Form& {
           auto& logger = dynamic_cast<frmObjQMX70&>(t.Module(ModuleKind::QMX70));
           logger.cmdMessage_Click();
           return logger.MessageEditor();
         }},
        {"frmAssign50",
         [](Tool& t) -> Form& {
           auto& mixed = dynamic_cast<frmObjQMX750&>(t.Module(ModuleKind::QMX750));
           mixed.AssignIO_Click();
           return frmAssign50::Shared();
         }},
        {"frmQMX80Setup", [](Tool& t) -> Form& { return J1939Setup(t); }},
        {"frmQMX80SetupData",
         [](Tool& t) -> Form& {
           frmQMX80Setup& setup = J1939Setup(t);
           setup.Ctl("cmboControl").SetListIndex(1);  // a send message offers the button
           Click(setup, "btnSetDefaultWord");
           return setup.DataDialog();
         }},
        {"frmQMX61_inputs",
         [](Tool& t) -> Form& {
           auto& display = dynamic_cast<frmObjQMX61&>(t.Module(ModuleKind::QMX61));
           display.cmdSetup_Click();
           return frmQMX61_inputs::Instance();
         }},
        // The pinout sheets, filled from the master before they print.
        PinoutRow<frmPrintQMX7>("frmPrintQMX7"),
        PinoutRow<frmPrintQMX710>("frmPrintQMX710"),
        PinoutRow<frmPrintQMX10>("frmPrintQMX10"),
    };
    // Every module window the factory makes.
    for (int i = 0; i < kModuleKindCount; ++i) {
      const auto kind = static_cast<ModuleKind>(i);
      r.push_back({KindInfo(kind).ClassName, [kind](Tool& t) -> Form& { return t.Module(kind); }});
    }
    return r;
  }();
  return rows;
}

}  // namespace qmx::test
