#include "workspace/frmProgress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/forms/Platform.h"

#include "base/text/LoadProgress.h"
#include "base/text/TextConv.h"

namespace qmx {

namespace {

constexpr int kIconCount = 15;

// Whole percent, rounded down: bytes * 100 / full, in integers so that the
// exact thresholds (8192 of 16384 is 50 %) come out exact.
int64_t percentOf(int64_t bytes, int64_t full) {
  int64_t scaled = bytes * 100;
  int64_t q = scaled / full;
  if (scaled % full != 0 && scaled < 0) --q;
  return q;
}

std::string pictureName(int i) { return "progress" + std::to_string(i); }

// Writes data to a temporary file beside path and renames it over path, so
// that a failed write leaves the old file whole.
bool replaceFile(const std::filesystem::path& path, const std::string& data) {
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ec;
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace

frmProgress::frmProgress()
    : Form("frmProgress"),
      Percent(Add(ControlKind::Label, "Percent")),
      Reason(Add(ControlKind::Label, "Reason")),
      Label1(Add(ControlKind::Label, "Label1")),
      ProgressBar1(Add(ControlKind::ProgressBar, "ProgressBar1")),
      PgmLbl(Add(ControlKind::Label, "PgmLbl")),
      MemLbl(Add(ControlKind::Label, "MemLbl")),
      Command1(Add(ControlKind::CommandButton, "Command1")) {
  Caption = "Compilation Progress";
  Border = FormBorder::FixedSingle;
  MinButton = false;
  MaxButton = false;
  CenterOnOwner = true;
  Width = 5640;
  Height = 1470;

  Percent.Left = 120;
  Percent.Top = 120;
  Percent.FontSize = 13.5;
  Percent.Caption = "0%";
  Reason.Top = 120;
  Reason.FontSize = 13.5;
  Reason.WordWrap = true;
  Reason.Caption = "";
  Label1.Left = 120;
  Label1.Top = 480;
  Label1.Caption = "Press OK to continue and highlight the error";
  Label1.Visible = false;
  Label1.WordWrap = true;
  ProgressBar1.Left = 120;
  ProgressBar1.Top = 720;
  ProgressBar1.Width = 4335;
  ProgressBar1.Height = 255;
  ProgressBar1.Min = 0;
  ProgressBar1.Max = 100;
  PgmLbl.Left = 1080;
  PgmLbl.Top = 600;
  PgmLbl.FontSize = 12;
  PgmLbl.Caption = "";
  PgmLbl.Visible = false;
  MemLbl.Left = 1080;
  MemLbl.Top = 960;
  MemLbl.FontSize = 12;
  MemLbl.Caption = "";
  MemLbl.Visible = false;
  Command1.Left = 4440;
  Command1.Top = 120;
  Command1.Width = 975;
  Command1.Height = 375;
  Command1.Caption = "OK";
  Command1.Visible = false;
  // The one button acknowledges with Enter and with Escape.
  Command1.Default = true;
  Command1.Cancel = true;
  for (int i = 0; i < kIconCount; ++i) {
    Control& img = Add(ControlKind::Image, "IconList", i);
    img.Picture = pictureName(i);
    img.Visible = false;
    img.Width = 480;
    img.Height = 480;
  }
  for (Control* c : {&Percent, &Reason, &Label1, &PgmLbl, &MemLbl}) autoSize(*c);
  PlaceReason();
  setIcon(0);

  On("Command1_Click", [this](EventArgs&) { Command1_Click(); });
}

frmProgress& frmProgress::Instance() {
  static frmProgress* window = new frmProgress();  // lives as long as the tool
  return *window;
}

void frmProgress::autoSize(Control& label) {
  Platform& p = platform();
  label.Width = static_cast<int>(
      std::ceil(p.TextWidthTwips(label.Caption, label.FontName, label.FontSize, label.FontBold)));
  label.Height = static_cast<int>(std::ceil(p.TextHeightTwips(label.FontName, label.FontSize)));
}

void frmProgress::setIcon(int index) {
  if (index < 0) index = 0;
  if (index >= kIconCount) index = kIconCount - 1;
  iconIndex_ = index;
  Icon = pictureName(index);
}

namespace {

// Counts the lines a word-wrapped label shows its caption in at `width`
// twips: a line at every line break, each wrapped at its blanks, and a word
// wider than the whole width (a long expression or path written without
// blanks) broken where it reaches the edge, as the label draws it. The
// caption itself stays the message as given.
int layOut(const Control& label, double width) {
  Platform& p = platform();
  const auto textWidth = [&](const std::string& t) {
    return p.TextWidthTwips(t, label.FontName, label.FontSize, label.FontBold);
  };
  const double blank = textWidth(" ");
  const std::string& text = label.Caption;
  int lines = 0;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++lines;
    double used = 0;
    std::size_t at = 0;
    while (at < line.size()) {
      std::size_t wordEnd = line.find(' ', at);
      if (wordEnd == std::string::npos) wordEnd = line.size();
      std::string word = line.substr(at, wordEnd - at);
      const double space = at > 0 ? blank : 0;
      double w = textWidth(word);
      if (used > 0 && used + space + w > width) {
        ++lines;
        used = 0;
      } else {
        used += space;
      }
      // A word no line can hold: as many characters a line as fit.
      while (w > width && word.size() > 1) {
        std::size_t n = 1;
        while (n < word.size() && used + textWidth(word.substr(0, n + 1)) <= width) ++n;
        word.erase(0, n);
        ++lines;
        used = 0;
        w = textWidth(word);
      }
      used += w;
      at = wordEnd + 1;
      if (wordEnd == line.size()) break;
    }
    if (end == text.size()) break;
    from = end + 1;
  }
  return lines;
}

}  // namespace

void frmProgress::PlaceReason() {
  autoSize(Percent);
  autoSize(Reason);
  autoSize(Label1);
  Reason.Left = Percent.Left + Percent.Width + 240;
  // A text wider than the room left of the OK button is wrapped there at
  // its blanks, and the window grows downward by the lines it adds, so that
  // a long refusal shows whole and the OK button stays clear of it. The
  // lines are counted a little narrower than the label, so that the
  // label's own wrapping never needs a line more than counted.
  const int room = Command1.Left - 120 - Reason.Left;
  int lines = 1;
  if (room > 0 && (Reason.Width > room || Reason.Caption.find('\n') != std::string::npos)) {
    lines = layOut(Reason, room - 90);
    Reason.Width = room;
  }
  const int extra = (lines - 1) * Reason.Height;
  Reason.Height *= lines;
  Label1.Top = 480 + extra;
  // The note under the message (the hint, or the failing statement) is
  // wrapped alike in the room left of the OK button, each line its font's
  // full height, descenders included; the bar and the lines below it move
  // down by the lines it adds, starting where its last line's descenders
  // end.
  int noteExtra = 0;
  if (Label1.Visible) {
    const int noteRoom = Command1.Left - 120 - Label1.Left;
    int noteLines = 1;
    if (noteRoom > 0 && (Label1.Width > noteRoom || Label1.Caption.find('\n') != std::string::npos)) {
      noteLines = layOut(Label1, noteRoom - 90);
      Label1.Width = noteRoom;
    }
    Label1.Height *= noteLines;
    noteExtra = std::max(0, Label1.Top + Label1.Height - (720 + extra));
  }
  PgmLbl.Top = 600 + extra + noteExtra;
  ProgressBar1.Top = 720 + extra + noteExtra;
  MemLbl.Top = 960 + extra + noteExtra;
  Width = 5640;
  Height = 1470 + extra + noteExtra;
  holdEveryLine();
}

void frmProgress::holdEveryLine() {
  // The window holds every line it shows at some stage of a make, whether
  // shown now or not (the usage lines below the bar, the OK button at the
  // right), with a margin, so that it keeps one size from the start of a
  // make to its end: a window that changed its size at every stage would
  // jump, and a window manager asked to resize a window that it is just
  // putting on the screen may put it elsewhere (at the screen's corner).
  constexpr int kMargin = 135;
  constexpr int kTwipsPerPixel = 15;
  int right = 0, bottom = 0;
  for (const Control* c : {&Percent, &Reason, &Label1, &ProgressBar1, &PgmLbl, &MemLbl, &Command1}) {
    right = std::max(right, c->Left + c->Width);
    bottom = std::max(bottom, c->Top + c->Height);
  }
  // The inside of the window (less its frame and title bar) is what must
  // hold them; the window and its inside are whole pixels.
  auto pixels = [](int twips) { return (twips + kTwipsPerPixel - 1) / kTwipsPerPixel * kTwipsPerPixel; };
  Width = pixels(Width);
  Height = pixels(Height);
  Width += std::max(0, pixels(right + kMargin) - ScaleWidth() * kTwipsPerPixel);
  Height += std::max(0, pixels(bottom + kMargin) - ScaleHeight() * kTwipsPerPixel);
}

void frmProgress::MemLen(int64_t bytes) {
  MemLbl.Caption = "Memory Used: " + std::to_string(percentOf(bytes, 16384)) + "%";
  autoSize(MemLbl);
  MemLbl.Visible = true;
  NotifyChanged();
}

void frmProgress::PgmLen(int64_t bytes) {
  PgmLbl.Caption = "Program Used: " + std::to_string(percentOf(bytes, 65535)) + "%";
  autoSize(PgmLbl);
  PgmLbl.Visible = true;
  NotifyChanged();
}

void frmProgress::Progress(double value) {
  ProgressBar1.SetValue(value);
  Percent.Caption = std::to_string(static_cast<int64_t>(std::floor(value))) + "%";
  bool complete = value == 100;
  if (complete) {
    Percent.Caption = "Compilation Complete";
    Reason.Caption = "";
    Label1.Visible = false;
    ShowOk(true);
    ProgressBar1.Visible = false;
    MemLbl.Visible = true;
    PgmLbl.Visible = true;
    finishProgramImage();
  } else {
    ShowOk(false);
    ProgressBar1.Visible = true;
    MemLbl.Visible = false;
    PgmLbl.Visible = false;
  }
  PlaceReason();
  setIcon(complete ? kIconCount - 1 : static_cast<int>(std::floor(kIconCount * value / 100.0)));
  Show(false);
  NotifyChanged();
  platform().DoEvents();
}

void frmProgress::Text(const std::string& message) {
  // A make's error is shown as a message box shows its text (Platform::MsgBox).
  Reason.Caption = TextConv::ShownMessage(message);
  Label1.Visible = !message.empty();
  PlaceReason();
  ShowOk(true);
  NotifyChanged();
}

void frmProgress::Complete() {
  ProgressBar1.SetValue(100);
  Percent.Caption = "Compilation Complete";
  Reason.Caption = "";
  Label1.Visible = false;
  ShowOk(true);
  ProgressBar1.Visible = false;
  MemLbl.Visible = true;
  PgmLbl.Visible = true;
  PlaceReason();
  setIcon(kIconCount - 1);
  Show(false);
  NotifyChanged();
  platform().DoEvents();
}

void frmProgress::ShowOk(bool shown) {
  Command1.Visible = shown;
  // The window's one button has the focus whenever it shows, so that it is
  // drawn with the focus mark that Enter and the space bar act on; the
  // keyboard stays with the window that has it.
  if (shown)
    Command1.SetFocus();
  else
    SetFocusTo(nullptr);
}

void frmProgress::Command1_Click() {
  Hide();
  Label1.Visible = false;
}

void frmProgress::finishProgramImage() {
  if (CloseProgramFile) {
    auto close = std::move(CloseProgramFile);
    CloseProgramFile = nullptr;
    close();
  }
  pgmchecksum = 0;
  const std::string& base = BaseFile;
  if (base.empty()) return;
  std::filesystem::path path = base + ".PGM";

  std::string bytes;
  {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      platform().MsgBox("The program file " + path.string() + " could not be read.");
      return;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // 16-bit little-endian words: even offsets are low bytes, odd offsets high
  // bytes; a final odd byte counts as a low byte.
  int64_t sum = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    int64_t b = static_cast<unsigned char>(bytes[i]);
    sum += (i % 2 == 0) ? b : b * 256;
  }
  pgmchecksum = sum;

  if (Type != ProjectType::Qmx707) {
    // The digits stand left-aligned in the ten-character field after "&&";
    // a sum too long for the field would overwrite program bytes, so the
    // field then stays blank.
    std::string digits = std::to_string(sum);
    std::string out = bytes;
    if (digits.size() <= 10) {
      for (size_t k = 0; k < digits.size() && 2 + k < out.size(); ++k) out[2 + k] = digits[k];
    }
    out += "\r\n";
    if (!replaceFile(path, out))
      platform().MsgBox("The program file " + path.string() + " could not be written.");
  }
  PgmLen(static_cast<int64_t>(bytes.size()));
}

void frmProgress::InstallLoadProgressHooks(frmProgress& window) {
  LoadProgress::Begin = [&window] {
    window.Progress(0);
    window.Visible = true;
    window.Percent.Visible = true;
    window.ProgressBar1.Visible = true;
    window.Reason.Caption = "   Loading Project File";
    window.PlaceReason();
    window.ShowOk(false);
    window.Show(false);
    window.NotifyChanged();
  };
  LoadProgress::Report = [&window](double percent) {
    // 100 means the end of a make: a file being read never reports it.
    if (percent < 100) window.Progress(percent);
  };
}

// ---- what a make reports ----------------------------------------------------

void frmProgress::MakeStarted() {
  // The note of an earlier error is gone before the window shows again, so
  // that the window opens in the size it keeps through the make.
  Label1.Visible = false;
  Progress(0);
  Percent.Visible = false;
  Reason.Caption = "Saving Project";
  Reason.Visible = true;
  PlaceReason();
  ProgressBar1.Visible = false;
  Show(false);
  NotifyChanged();
}

void frmProgress::MakeStage(const std::string& caption, bool showPercent) {
  if (showPercent) Percent.Visible = true;
  Reason.Caption = caption;
  PlaceReason();
  Show(false);
  NotifyChanged();
}

void frmProgress::MakeErrorNote(const std::string& note) {
  Label1.Caption = TextConv::ShownMessage(note);
  PlaceReason();
  NotifyChanged();
}

void frmProgress::MakeFailed(const std::string& message, bool codeError, bool atPlace) {
  if (!message.empty()) {
    Text(message);
    // The hint line speaks of highlighting the error in the code, which a
    // failure outside the code has not got.
    if (!codeError) {
      Label1.Visible = false;
      PlaceReason();
    }
  }
  // One rule for every failure that opened the windows where it lies (a
  // compile error's logic window and bubble editor, Always window or find
  // dialog; the dialog or window of a name the make refused): shown again,
  // a window on screen would take the keyboard, which stays with the window
  // opened; and those windows, where the window manager has put them, leave
  // the reason in sight.
  const bool besideThePlace = codeError || atPlace;
  if (!besideThePlace || !Visible) Show(false);
  NotifyChanged();
  if (besideThePlace) platform().KeepInSight(*this);
}

void frmProgress::MakeOutputs(const std::string& baseFile, ProjectType type) {
  BaseFile = baseFile;
  Type = type;
}

void frmProgress::MakeMemoryUsed(int64_t bytes) {
  MemLen(bytes);
  MemLbl.Visible = false;
}

void frmProgress::MakeCompleted(int64_t programBytes, int64_t memoryBytes) {
  PgmLen(programBytes);
  MemLen(memoryBytes);
  Complete();
}

void frmProgress::MakeYield() { platform().DoEvents(); }

}  // namespace qmx
