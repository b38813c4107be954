// The listings menu of the project window: unlocked by an access word typed
// on the work area, it offers seven views of the last make and of the
// project (header, code, assembly, symbol map, both images as hex, the
// project text), each in a listing window of its own. While it is shown,
// every make also writes the listing files.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "workspace/frmTextDisplay.h"

namespace qmx {

class frmProject;
class SymbolCollection;

class ListingViews {
 public:
  // The settings entry that holds the access word, and its default.
  static constexpr const char* kSettingsApp = "QMX";
  static constexpr const char* kSettingsSection = "Listings";
  static constexpr const char* kSettingsKey = "AccessWord";
  static constexpr const char* kDefaultAccessWord = "KROVA";

  explicit ListingViews(frmProject& project);
  ~ListingViews();

  // The symbol map (.MAP): per symbol in definition order its value text,
  // blanks to ten characters, its name and CR LF.
  static std::string Build_Map_Text(const SymbolCollection& symbols);

  // The access word from the settings store (upper case).
  static std::string AccessWord();

  // The access-word box changed: shows the listings menu when its whole
  // text, in upper case, is the access word.
  void Password_Change();

  void mnuViewHeader_Click();
  void mnuViewHiCode_Click();
  void mnuViewLoCode_Click();
  void mnuViewMemMap_Click();
  void mnuViewMemHex_Click();
  void mnuViewPgmHex_Click();
  void mnuViewSaveFile_Click();

  // Runs again the views whose windows are visible (after a make).
  void Refresh();

  // Captions Window, gives it Text and shows it modeless.
  void Show_Listing(const std::string& Title, const std::string& Text, frmTextDisplay& Window);

  // The window of a view ("Header", "Hi Code", "Lo Code", "Mem Map",
  // "Mem Hex", "Pgm Hex", "Save File"), nullptr before its first use.
  frmTextDisplay* Window(const std::string& title) const;

 private:
  frmTextDisplay& windowFor(const std::string& title);
  // A view of an output file; nothing happens when it cannot be read.
  void fileView(const std::string& title, const std::string& extension, int hex);

  frmProject& project_;
  std::map<std::string, std::unique_ptr<frmTextDisplay>> windows_;
};

}  // namespace qmx
