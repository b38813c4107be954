#include "project/ModuleWindow.h"

#include "project/Project.h"

namespace qmx {

ModuleWindow::ModuleWindow(ModuleKind kind, std::string formName)
    : Form(formName.empty() ? std::string(KindInfo(kind).ClassName) : std::move(formName)),
      Kind(kind) {}

ModuleWindow::~ModuleWindow() = default;

Project& ModuleWindow::Doc() const {
  if (doc_ != nullptr) return *doc_;
  if (!own_) own_ = std::make_unique<Project>();
  return *own_;
}

ProjectType ModuleWindow::Type() const { return Doc().Type; }

std::string ProgramNameOf(const Project& doc) {
  const auto* master = dynamic_cast<const MasterModule*>(doc.Master());
  return master ? master->ProgramNameOfMaster() : std::string();
}

}  // namespace qmx
