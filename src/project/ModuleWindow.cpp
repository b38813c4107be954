/*
 * Gives every module window its shared base behaviour. A window is named after its kind's class by
 * default. Doc falls back to a project the window creates for itself. The three header lines that
 * every section shares are read here.
 */
#include "project/ModuleWindow.h"

#include "base/text/SectionValue.h"
#include "base/text/clsLine.h"
#include "project/Project.h"

namespace qmx {

ModuleWindow::ModuleWindow(ModuleKind kind, std::string formName)
    : Form(formName.empty() ? std::string(KindInfo(kind).ClassName) : std::move(formName)),
      Kind(kind) {}

ModuleWindow::~ModuleWindow() = default;

Project& ModuleWindow::Doc() const {
  // The placed project wins. Otherwise the window's own project is made on the first call and then
  // kept. own_ is mutable so that const members can create it.
  if (doc_ != nullptr) return *doc_;
  if (!own_) own_ = std::make_unique<Project>();
  return *own_;
}

ProjectType ModuleWindow::Type() const { return Doc().Type; }

bool ModuleWindow::ReadNameAndPlace(const clsLine& Line) {
  const std::string& key = Line.LeftStr();
  // The name is read through the name box length only when the window reports one; otherwise the
  // plain name reader is used.
  if (key == ".MyName")
    MyName = NameBoxLength() > 0 ? SectionValue::BoxName(Line, NameBoxLength()) : SectionValue::Name(Line);
  else if (key == ".MyTop")
    MyTop = SectionValue::Single(Line);
  else if (key == ".MyLeft")
    MyLeft = SectionValue::Single(Line);
  else
    return false;
  return true;
}

std::string ProgramNameOf(const Project& doc) {
  // Gives "" both when the project has no master and when its master window does not answer
  // MasterModule.
  const auto* master = dynamic_cast<const MasterModule*>(doc.Master());
  return master ? master->ProgramNameOfMaster() : std::string();
}

}  // namespace qmx
