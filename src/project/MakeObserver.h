// What a make tells whoever watches it: the stage it is in, how far it has
// come, the error that stopped it, and the sizes of the images it made. The
// progress window implements it; a make with no window reports to a
// MakeObserver that shows nothing.
#pragma once

#include <cstdint>
#include <string>

#include "base/ProjectType.h"

namespace qmx {

class MakeObserver {
 public:
  virtual ~MakeObserver() = default;

  // A make begins: nothing done yet, the save comes first.
  virtual void MakeStarted() {}
  // The stage shown to the user ("Saving Project", "Compiling Modules",
  // "Compiling Project"); showPercent shows the percentage beside it.
  virtual void MakeStage(const std::string& caption, bool showPercent) {
    (void)caption;
    (void)showPercent;
  }
  // How far the compiler and the assembler passes have come (0 to below 100).
  virtual void MakeProgress(double percent) { (void)percent; }
  // The text of an error that stopped the make.
  virtual void MakeErrorText(const std::string& text) { (void)text; }
  // A note under the error (the compiler's hint, the offending operands).
  virtual void MakeErrorNote(const std::string& note) { (void)note; }
  // The make failed with message (shown already through MakeErrorText when
  // not empty); codeError: the failure lies in the project's code, so the
  // note about the highlighted line applies. atPlace: the make has opened
  // the windows where the failure lies (the statement of a compile error
  // selected in its editor, the box of a name it refused): the report
  // stays in sight beside them, the keyboard staying with them. A compile
  // error is always reported at its place.
  virtual void MakeFailed(const std::string& message, bool codeError, bool atPlace = false) {
    (void)message;
    (void)codeError;
    (void)atPlace;
  }
  // The make ended without a failure to show (the user cancelled naming
  // the project, or a window showed a duplicate name itself).
  virtual void MakeStopped() {}
  // The files the make writes are named after baseFile (the project file's
  // path without its extension), for a project of the type given.
  virtual void MakeOutputs(const std::string& baseFile, ProjectType type) {
    (void)baseFile;
    (void)type;
  }
  // Brings the report to the front (the compiler does before an error
  // message box).
  virtual void MakeFocus() {}
  // The memory image's size, once its end mark is placed.
  virtual void MakeMemoryUsed(int64_t bytes) { (void)bytes; }
  // Both images and every listing are written.
  virtual void MakeCompleted(int64_t programBytes, int64_t memoryBytes) {
    (void)programBytes;
    (void)memoryBytes;
  }
  // Lets the user interface run between steps (the project window's make
  // lets pending events run; a headless make does nothing).
  virtual void MakeYield() {}
};

}  // namespace qmx
