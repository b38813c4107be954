// Pastes arbitrary clipboard text every way the tool takes a copied record.
// The first byte picks the way:
//   0: a whole logic sequence (Paste on the work area's menu);
//   1: a bubble record (Paste Bubble on the diagram's menu);
//   2: a transition record (Paste Transition, completed on a second bubble);
//   3 to 9: a record pasted on a module window's work area: a J1939 message,
//      a screen of each text display (QMX-60, QMX-65, QMX-66), a screen of
//      the QMX-61 and QMX-62 pendants and a graphical screen.
// Whatever was pasted, a copied sequence must paste again as it was copied;
// and the project that holds it, saved, must open again and save the same
// text (FuzzSupport.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "logic/LogicClipboard.h"
#include "logic/LogicDiagram.h"
#include "logic/frmObjLogicSeq.h"
#include "project/ModuleKind.h"
#include "workspace/ModuleFactory.h"
#include "workspace/frmProject.h"

namespace {

constexpr int kLeft = 1, kRight = 2;

void click(qmx::LogicDiagram& d, int button, float x, float y) {
  d.MouseDown(button, 0, x, y);
  d.MouseUp(button, 0, x, y);
}

// A copied sequence must paste again as it was copied, but for the
// normalisations the readers state (FuzzSupport.h).
std::string repaste(const std::string& section) {
  qmx::fuzz::QuietPlatform().SetClipboardText(std::string(qmx::LogicClipboard::Tag) + "\r\n" + section);
  int16_t counter = 0;
  std::string error;
  auto again = qmx::LogicClipboard::Paste(counter, 0, 0, error);
  if (!again) {
    std::fprintf(stderr, "A copied sequence does not paste: %s\n--- copied:\n%s\n", error.c_str(),
                 section.c_str());
    __builtin_trap();
  }
  return again->Data_Save();
}

void checkRepastes(const std::string& section) {
  const std::string copied = repaste(section);
  qmx::fuzz::CheckReadsBack(copied, repaste(copied), "A copied sequence pastes as another");
}

// The built-in new project with the sequence w added, saved, must open
// again as it was saved.
void checkProjectReopens(const std::shared_ptr<qmx::frmObjLogicSeq>& w) {
  int16_t counter = 0;
  qmx::LoadResult r = qmx::ProjectLoader::Load(qmx::frmProject::NewProjectTemplate(), true, counter);
  if (r.Status != qmx::LoadStatus::Loaded) __builtin_trap();
  r.Doc->Attach(*w);
  r.Doc->colIcons.Add(w, "L" + std::to_string(counter + 1));
  qmx::fuzz::CheckSavedTextReopens(r.Doc->Build_Save_Text() + "\r\n");
}

// The clipboard formats of the module windows' work areas: the window that
// pastes the record and the tag line of its clipboard text.
struct Format {
  qmx::ModuleKind Kind;
  const char* Tag;
};
constexpr Format kFormats[] = {
    {qmx::ModuleKind::QMX80, "QMX80Clipboard"},  {qmx::ModuleKind::QMX60, "QMX60Clipboard"},
    {qmx::ModuleKind::QMX65, "QMX65Clipboard"},  {qmx::ModuleKind::QMX66, "QMX66Clipboard"},
    {qmx::ModuleKind::QMX61, "QMX60Clipboard"},  {qmx::ModuleKind::QMX62, "QMX60Clipboard"},
    {qmx::ModuleKind::GraphicalDisplay, "QMX64Clipboard"},
};

// The built-in new project with a window of the format's kind, the record
// pasted on its work area: saved, the project must open again as it was
// saved.
void pasteOnWorkArea(const Format& format, const std::string& record) {
  int16_t counter = 0;
  qmx::LoadResult r = qmx::ProjectLoader::Load(qmx::frmProject::NewProjectTemplate(), true, counter);
  if (r.Status != qmx::LoadStatus::Loaded) __builtin_trap();
  const qmx::ModuleKindInfo& info = qmx::KindInfo(format.Kind);
  std::shared_ptr<qmx::ModuleWindow> w = qmx::CreateModuleWindow(format.Kind);
  r.Doc->Attach(*w);
  w->Init();
  std::string key = qmx::KeyForFile(info, r.Doc->Type);
  if (key.empty()) key = "L" + std::to_string(counter);
  w->MyTag = key;
  r.Doc->colIcons.Add(w, key);
  qmx::fuzz::QuietPlatform().SetClipboardText(std::string(format.Tag) + "\r\n" + record);
  w->Raise("mnuPasteScreen_Click");
  qmx::fuzz::CheckSavedTextReopens(r.Doc->Build_Save_Text() + "\r\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qmx::HeadlessPlatform& platform = qmx::fuzz::QuietPlatform();
  if (size == 0) return 0;
  const std::string record(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] % 10 >= 3) {
    pasteOnWorkArea(kFormats[data[0] % 10 - 3], record);
    return 0;
  }
  switch (data[0] % 10) {
    case 0: {
      platform.SetClipboardText(std::string(qmx::LogicClipboard::Tag) + "\r\n" + record);
      int16_t counter = 0;
      std::string error;
      auto pasted = qmx::LogicClipboard::Paste(counter, 0, 0, error);
      if (!pasted) {
        if (error.empty()) __builtin_trap();  // a refusal says why
        return 0;
      }
      pasted->MyTop = 0;
      pasted->MyLeft = 0;
      checkRepastes(pasted->Data_Save());
      checkProjectReopens(pasted);
      return 0;
    }
    case 1:
    case 2: {
      auto window = std::make_shared<qmx::frmObjLogicSeq>();
      qmx::frmObjLogicSeq& w = *window;
      w.Init();
      w.MyName = "Fuzz";
      w.SyncToRecord();
      qmx::LogicDiagram& d = w.Diagram();
      d.ShowPopup = [] {};
      d.Form_Load();
      // A second bubble right of the start bubble.
      platform.SetClipboardText("BubbleClipboard\r\n" + (data[0] % 10 == 1 ? record : std::string()));
      click(d, kRight, 334.5f, 134.5f);
      d.mnuPasteBubble_Click();
      if (data[0] % 10 == 2) {
        // A transition from the start bubble to it, filled from the record.
        platform.SetClipboardText("TransitionClipboard\r\n" + record);
        click(d, kRight, 144, 144);
        d.mnuPasteTransition_Click();
        click(d, kLeft, 344, 144);
      }
      d.Form_Unload();
      checkRepastes(w.Data_Save());
      checkProjectReopens(window);
      return 0;
    }
  }
  return 0;
}
