// The data logger's message editor: the numbered messages of the project's
// message list file in a sorted list. It adds, replaces, deletes and edits
// messages, can take the list from another text file, and writes the list
// back whenever it closes (OK, its close box, or the logger window closing).
// The list lives in the file the project names (Project::TempFileName): the
// project file's name with ".TXT" for a saved project, the per-user
// "tempfile.txt" for a new one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/forms/Form.h"
#include "modules/comms/clsQMXMessageEdit.h"

namespace qmx {

class FileOps;
class Project;

class frmQMX_MessageEdit : public Form {
 public:
  frmQMX_MessageEdit();
  ~frmQMX_MessageEdit() override;

  // The project whose list the editor shows; set by Open.
  Project* Doc = nullptr;
  // The message list's drop-down state.
  bool DroppedDown = false;
  // The search over the list, made afresh at every load.
  std::unique_ptr<clsQMXMessageEdit> Search;

  // Loads the editor for doc's list (reading it once) and shows it modeless
  // with caption.
  void Open(Project& doc, const std::string& caption);
  bool IsLoaded() const { return loaded_; }

  // The load: the start list, then the list file (RxfromFile), and a new
  // search bound to the list.
  void Form_Load();
  // Reads the list file; when there is none, asks for a file to read.
  void RxfromFile();
  // Writes every non-empty entry to the list file; false, after telling the
  // user why, when it could not be written.
  bool Save_Message_List();
  // Writes the list and closes the editor; false (the editor stays open)
  // when the list could not be written.
  bool CmdOK_Click();
  void cmdAdd_Click();
  void cmdDelete_Click();
  void cmdEdit_Click();
  void cmdLoadNew_Click();

  // The file the list is written to now.
  std::string ListFile() const;
  // The text written: every non-empty entry in list order, each with CR LF.
  std::string ListText() const;
  // Adds an entry at its place in the sorted list (text order without
  // regard to case); returns its index.
  int AddEntry(const std::string& entry);

  // Whether FileName names a file that can be read, asked of the project's
  // file layer.
  bool Test_If_File_Exists(const std::string& FileName) const;
  // Cuts text at every Delimiter outside double quotes; the quotes stay in
  // the pieces. The caller's text becomes the text with each such delimiter
  // replaced by the character of code 1.
  static std::vector<std::string> SplitAroundQuotes(std::string& text, const std::string& Delimiter);

  static constexpr const char* kStartEntry = "1, Default";

 private:
  void buildControls();
  void registerHandlers();
  // The project's file layer: the list is read and written through it.
  FileOps& files() const;
  // Replaces the list with the lines of file; false when it cannot be read.
  bool fillFrom(const std::string& file);
  // Asks for a text file and reads the list from it (name given the
  // ".txt" extension); nothing changes on Cancel or when it does not exist.
  void loadChosenFile();

  bool loaded_ = false;
  // CmdOK_Click has written the list: the close writes it no more.
  bool written_ = false;
};

}  // namespace qmx
