// Starts the tool: Qt, the Qt platform services, the progress window's
// hooks into the project-file reader, and the project window with the file
// named on the command line (or a new project).
#include <QApplication>
#include <csignal>
#include <string>

#include "logic/ui/LogicViews.h"
#include "base/forms/Platform.h"
#include "base/text/HeapTuning.h"
#include "base/ui/AppFont.h"
#include "workspace/frmProgress.h"
#include "workspace/frmProject.h"
#include "channels/outputs/ui/OutputViews.h"
#include "modules/comms/ui/J1939Views.h"
#include "modules/comms/ui/LoggerViews.h"
#include "modules/comms/ui/Rs232Window.h"
#include "modules/expansion/ui/ExpansionViews.h"
#include "modules/graphicdisplays/ui/frmObjQMX64View.h"
#include "base/ui/QtPlatform.h"
#include "workspace/ui/frmProjectView.h"
#include "modules/textdisplays/ui/TextDisplayViews.h"
#include "modules/graphicdisplays/ui/PendantDisplayViews.h"

int main(int argc, char** argv) {
  qmx::TuneHeap();
  // A write beyond the file-size limit fails and is reported like any
  // failed write (the save's and the make's messages), rather than ending
  // the tool with SIGXFSZ and the user's work with it.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Corvane 700 Programming Tool");
  qmx::ui::UseApplicationFont();

  qmx::ui::QtPlatform platform;
  qmx::ui::frmProjectView::Register();
  qmx::ui::OutputViews::Register();
  qmx::ui::LogicViews::Register();
  qmx::ui::LoggerViews::Register();
  qmx::ui::J1939Views::Register();
  qmx::ui::Rs232Window::Register();
  qmx::ui::ExpansionViews::Register();
  qmx::ui::TextDisplayViews::Register();
  qmx::ui::frmObjQMX64View::Register();
  qmx::ui::PendantDisplayViews::Register();
  qmx::frmProgress::InstallLoadProgressHooks(qmx::frmProgress::Instance());

  // The command line as one text: a file name may hold blanks.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }

  int result = 0;
  {
    qmx::frmProject project;
    project.EndTool = [] { qmx::platform().Quit(); };
    project.Form_Load(commandLine);
    if (!project.ToolEnded) {
      project.Show(false);
      result = app.exec();
    }
  }
  return result;
}
