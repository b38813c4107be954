/*
 * Shows a project's listings in text windows kept by title. windowFor creates a window on first
 * use and keeps it, Window only looks one up, and Refresh reloads the views whose windows are
 * visible. The file views read the make's output beside the project's base file through the
 * document's file layer, optionally as a hex dump. Password_Change unlocks the View menu once the
 * typed word matches the stored access word.
 */
#include "workspace/ListingViews.h"

#include "image/MemHexDump.h"
#include "assembler/SymbolCollection.h"
#include "project/ProjectFiles.h"
#include "base/forms/Platform.h"
#include "workspace/frmProject.h"
#include "base/text/TextConv.h"

namespace qmx {

ListingViews::ListingViews(frmProject& project) : project_(project) {}
ListingViews::~ListingViews() = default;

std::string ListingViews::Build_Map_Text(const SymbolCollection& symbols) {
  std::string out;
  out.reserve(symbols.Count() * 32);
  for (const clsVariable& v : symbols) {
    out += v.VarValue;
    // Values are padded to ten columns; a value of ten or more characters is not cut and runs
    // straight into the name.
    if (v.VarValue.size() < 10) out.append(10 - v.VarValue.size(), ' ');
    out += v.VarName;
    out += "\r\n";
  }
  return out;
}

std::string ListingViews::AccessWord() {
  // Upper-cased so the comparison in Password_Change ignores letter case.
  return TextConv::UCase(
      platform().GetSetting(kSettingsApp, kSettingsSection, kSettingsKey, kDefaultAccessWord));
}

void ListingViews::Password_Change() {
  const std::string word = AccessWord();
  // An empty stored word unlocks nothing.
  if (word.empty()) return;
  if (TextConv::UCase(project_.Ctl("Password").Text()) == word) {
    project_.Ctl("mnuView").Visible = true;
    project_.Doc().ListingsOn = true;
    project_.NotifyChanged();
  }
}

frmTextDisplay& ListingViews::windowFor(const std::string& title) {
  auto& w = windows_[title];
  // operator[] inserts an empty entry first; the window then stays for later calls and for
  // Refresh.
  if (!w) w = std::make_unique<frmTextDisplay>();
  return *w;
}

frmTextDisplay* ListingViews::Window(const std::string& title) const {
  // Lookup only, so Refresh never creates windows for titles never opened.
  auto it = windows_.find(title);
  return it == windows_.end() ? nullptr : it->second.get();
}

void ListingViews::Show_Listing(const std::string& Title, const std::string& Text,
                                frmTextDisplay& Window) {
  Window.Caption = Title;
  Window.SetText(Text);
  Window.Show(false);
  Window.SetFocusTo(&Window.Text1);
}

void ListingViews::fileView(const std::string& title, const std::string& extension, int hex) {
  // Without a base file, or when the file cannot be read, nothing is shown and no error is
  // reported.
  if (project_.BaseFile.empty()) return;
  std::string bytes;
  // The listings are read where the make wrote them: through the project's
  // file layer.
  FileOps& files = project_.Doc().FileLayer();
  const std::string path = files.ResolveCase(project_.BaseFile + extension);
  if (!files.ReadWhole(ProjectFiles::Native(path), bytes)) return;
  // 1 gives a memory dump, 2 a program dump, any other value the raw bytes.
  if (hex == 1) bytes = Mem_Hex_Dump(bytes);
  else if (hex == 2) bytes = Pgm_Hex_Dump(bytes);
  Show_Listing(title, bytes, windowFor(title));
}

void ListingViews::mnuViewHeader_Click() { Show_Listing("Header", project_.Header, windowFor("Header")); }
void ListingViews::mnuViewHiCode_Click() { fileView("Hi Code", ".SRC", 0); }
void ListingViews::mnuViewLoCode_Click() { fileView("Lo Code", ".ASM", 0); }
void ListingViews::mnuViewMemMap_Click() { fileView("Mem Map", ".MAP", 0); }
void ListingViews::mnuViewMemHex_Click() { fileView("Mem Hex", ".MEM", 1); }
void ListingViews::mnuViewPgmHex_Click() { fileView("Pgm Hex", ".PGM", 2); }

void ListingViews::mnuViewSaveFile_Click() {
  // The save text is rebuilt and stored in SavFil before it is shown.
  project_.SavFil = project_.Build_Save_Text();
  Show_Listing("Save File", project_.SavFil, windowFor("Save File"));
}

void ListingViews::Refresh() {
  // A title counts only when its window exists and is visible; each is reloaded by its own menu
  // handler.
  auto visible = [this](const char* title) {
    frmTextDisplay* w = Window(title);
    return w != nullptr && w->Visible;
  };
  if (visible("Pgm Hex")) mnuViewPgmHex_Click();
  if (visible("Mem Hex")) mnuViewMemHex_Click();
  if (visible("Mem Map")) mnuViewMemMap_Click();
  if (visible("Lo Code")) mnuViewLoCode_Click();
  if (visible("Header")) mnuViewHeader_Click();
  if (visible("Hi Code")) mnuViewHiCode_Click();
}

}  // namespace qmx
