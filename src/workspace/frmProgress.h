// The "Compilation Progress" window: how far a make (or the reading of a
// project file) has come, the stage or error text, memory and program usage
// at the end of a make, and an OK button whenever there is something to
// acknowledge. When a make reports 100 % it finishes the program image: it
// sums the .PGM file into the program checksum and, except in type-707
// projects, writes that sum into the file's preamble. It is what a make run
// from the project window reports to.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/ProjectType.h"
#include "base/forms/Form.h"
#include "project/MakeObserver.h"

namespace qmx {

class frmProgress : public Form, public MakeObserver {
 public:
  frmProgress();

  // The one progress window of the running tool, created on first use.
  static frmProgress& Instance();

  // The sum of the program file the window finished last (wide, so that no
  // program image can overflow it).
  int64_t pgmchecksum = 0;
  // The program file a 100 % report finishes (BaseFile ".PGM") and the
  // project type it was made for (type 707 has no checksum field).
  std::string BaseFile;
  ProjectType Type = ProjectType::Qmx710;

  // ---- what a make reports ------------------------------------------------
  void MakeStarted() override;
  void MakeStage(const std::string& caption, bool showPercent) override;
  void MakeProgress(double percent) override { Progress(percent); }
  void MakeErrorText(const std::string& text) override { Text(text); }
  void MakeErrorNote(const std::string& note) override;
  void MakeFailed(const std::string& message, bool codeError, bool atPlace = false) override;
  void MakeStopped() override { Hide(); }
  void MakeOutputs(const std::string& baseFile, ProjectType type) override;
  void MakeFocus() override { Show(false); }
  void MakeMemoryUsed(int64_t bytes) override;
  void MakeCompleted(int64_t programBytes, int64_t memoryBytes) override;
  void MakeYield() override;

  // "Memory Used: n%" with 16 384 bytes as 100 %, shown.
  void MemLen(int64_t bytes);
  // "Program Used: n%" with 65 535 bytes as 100 %, shown.
  void PgmLen(int64_t bytes);
  // The percentage of the make (0 to 100, fractions allowed); 100 ends the
  // make and finishes the program image.
  void Progress(double value);
  // An error or stage text in the reason label; a non-empty text also shows
  // the hint line. Shows the OK button.
  void Text(const std::string& message);
  // Shows a finished make as Progress(100) does ("Compilation Complete",
  // both usage lines, OK), for a make that has already finished and written
  // its program image itself.
  void Complete();

  // The OK button: hides the window and the hint line.
  void Command1_Click();
  // Shows or hides the OK button, which has the window's focus while shown.
  void ShowOk(bool shown);

  // Places the reason label 240 twips right of the percentage label
  // (wrapping a long text left of the OK button) and sizes the window to
  // hold every line it shows at any stage, so that its size stays the same
  // through a make and changes only with the lines of a wrapped text.
  void PlaceReason();

  // Index of the IconList picture the window shows (0 to 14).
  int IconIndex() const { return iconIndex_; }

  // Set by the make while it has the program file open: finishing the image
  // closes the file through it first (and then forgets it).
  std::function<void()> CloseProgramFile;

  // Routes the project-file reader's progress to this window.
  static void InstallLoadProgressHooks(frmProgress& window);

  Control& Percent;
  Control& Reason;
  Control& Label1;
  Control& ProgressBar1;
  Control& PgmLbl;
  Control& MemLbl;
  Control& Command1;

 private:
  void finishProgramImage();
  // Makes the window large enough for all its lines, shown or not.
  void holdEveryLine();
  void autoSize(Control& label);
  void setIcon(int index);

  int iconIndex_ = 0;
};

}  // namespace qmx
