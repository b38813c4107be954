// The project window: the tool's start-up form and the owner of the project.
// It holds the module windows of the project in colIcons, the project-wide
// values, the file-name state, and the menus of the main window.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "workspace/ModuleWindow.h"
#include "workspace/forms/Form.h"

namespace qmx {

class frmProject : public Form {
 public:
  frmProject();
  ~frmProject() override;

  // "v" major "." minor revision: "v5.44".
  std::string ToolVersion;
  // The controller firmware the tool goes with.
  std::string BiosVersion;

  // Project-wide values, kept in projectState() so that records and dialogs
  // read them without a project window.
  static int16_t ProjectType();  // qmx: 101, 7 or 0
  static void SetProjectType(int16_t type);
  static int16_t MType();
  static void SetMType(int16_t value);
  static int16_t j1939inproject();
  static void Setj1939inproject(int16_t value);
  static int16_t qmx10callnumber();
  static void Setqmx10callnumber(int16_t value);
  static int16_t DisplayType();
  static void SetDisplayType(int16_t value);

  // The window title: TypeWord " Corvane 700 Programming Tool " ToolVersion
  // " [" FileName "]", "New Project" standing for an empty FileName.
  std::string set_title_caption(const std::string& TypeWord, const std::string& FileName) const;

  // Help, About: opens the About window for the current project type.
  int aboutqlm();
  void mnuAbout_Click();
  // The model caption the About window shows for a project type.
  static std::string AboutModelCaption(int16_t type);
  // Shows the About window (set by the layer that provides frmAbout);
  // receives the model caption, the tool version and the BIOS version.
  std::function<void(const std::string& model, const std::string& tool,
                     const std::string& bios)>
      ShowAbout;

  // Keyboard shortcuts of menu items, by control name ("mnuFileNew" ->
  // "Ctrl+N"), for the view to bind.
  std::map<std::string, std::string> Shortcuts;

 private:
  void buildMenus();
  Control& addMenu(const std::string& name, const std::string& caption,
                   const std::string& parent, int index = -1,
                   const std::string& shortcut = "");
};

}  // namespace qmx
