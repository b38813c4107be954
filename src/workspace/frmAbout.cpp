/*
 * Builds the About dialog in its constructor, giving every control a fixed caption, position and
 * size. SetVersions later replaces the model caption and both version texts, and the OK button
 * hides the form.
 */
#include "workspace/frmAbout.h"

namespace qmx {

frmAbout::frmAbout()
    : Form("frmAbout"),
      Image1(Add(ControlKind::Image, "Image1")),
      Label1(Add(ControlKind::Label, "Label1")),
      Label2(Add(ControlKind::Label, "Label2")),
      ToolVer(Add(ControlKind::Label, "ToolVer")),
      Label7(Add(ControlKind::Label, "Label7")),
      BiosVer(Add(ControlKind::Label, "BiosVer")),
      Label3(Add(ControlKind::Label, "Label3")),
      Label4(Add(ControlKind::Label, "Label4")),
      OK(Add(ControlKind::CommandButton, "OK")) {
  Caption = "About";
  // A fixed dialog with no title-bar buttons and no taskbar entry, centred on the window that owns
  // it.
  Border = FormBorder::FixedDialog;
  ControlBox = false;
  MinButton = false;
  MaxButton = false;
  ShowInTaskbar = false;
  CenterOnOwner = true;
  Width = 10155;
  Height = 3300;

  Image1.Picture = "logo";
  Image1.Left = 240;
  Image1.Top = 240;
  Image1.Width = 1920;
  Image1.Height = 1920;

  Label1.Caption = "QMX 10";
  Label1.Left = 2520;
  Label1.Top = 180;
  Label1.Width = 7200;
  Label1.Height = 720;
  Label1.FontSize = 27.75;
  Label1.FontBold = true;

  Label2.Caption = "Corvane Programming Tool";
  Label2.Left = 2520;
  Label2.Top = 960;
  Label2.Width = 7200;
  Label2.Height = 420;
  Label2.FontSize = 15.75;

  // Placeholder captions that SetVersions replaces.
  ToolVer.Caption = "Tool";
  ToolVer.Left = 2520;
  ToolVer.Top = 1500;
  ToolVer.Width = 1095;
  ToolVer.Height = 330;
  ToolVer.FontSize = 12;

  // Label7 sits between ToolVer and BiosVer, so the row reads: tool version, "for Bios", BIOS
  // version.
  Label7.Caption = "for Bios";
  Label7.Left = 3660;
  Label7.Top = 1500;
  Label7.Width = 1035;
  Label7.Height = 330;
  Label7.FontSize = 12;

  BiosVer.Caption = "BIOS";
  BiosVer.Left = 4740;
  BiosVer.Top = 1500;
  BiosVer.Width = 1095;
  BiosVer.Height = 330;
  BiosVer.FontSize = 12;

  Label3.Caption = "Application builder for the QMX machine controllers";
  Label3.Left = 2520;
  Label3.Top = 2040;
  Label3.Width = 5700;
  Label3.Height = 255;

  Label4.Caption = "Corvane 700 Series";
  Label4.Left = 2520;
  Label4.Top = 2340;
  Label4.Width = 5700;
  Label4.Height = 255;

  OK.Caption = "OK";
  OK.Left = 8520;
  OK.Top = 2280;
  OK.Width = 1215;
  OK.Height = 375;
  // OK is both the default and the cancel button, so Enter and Escape both press it.
  OK.Default = true;
  OK.Cancel = true;

  On("OK_Click", [this](EventArgs&) { OK_Click(); });
}

// Any type other than 7 or 101, type 0 included, shows the QMX 10 model.
std::string frmAbout::ModelCaption(int qmx) {
  if (qmx == 7) return "QMX 707";
  if (qmx == 101) return "QMX 710";
  return "QMX 10";
}

void frmAbout::SetVersions(int qmx, const std::string& toolVersion,
                           const std::string& biosVersion) {
  Label1.Caption = ModelCaption(qmx);
  ToolVer.Caption = toolVersion;
  BiosVer.Caption = biosVersion;
  // Tells the form that its captions changed after construction.
  NotifyChanged();
}

void frmAbout::OK_Click() { Hide(); }

}  // namespace qmx
