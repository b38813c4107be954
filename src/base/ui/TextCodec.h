// The one place where core text (std::string of Windows-1252 bytes) meets
// QString, and where the CR LF line breaks of the models meet the LF breaks
// of the text widgets.
#pragma once

#include <QString>
#include <string>

namespace qmx::ui {

class TextCodec {
 public:
  // Windows-1252 bytes <-> Unicode. Characters with no Windows-1252 byte
  // become "?".
  static QString ToQt(const std::string& text);
  static std::string FromQt(const QString& text);
  // The Windows-1252 byte of one character, -1 when it has none.
  static int CodeOf(QChar c);

  // File names: the bytes the file system uses (UTF-8 on Linux), so that a
  // chosen file opens whatever its name holds.
  static QString PathToQt(const std::string& path);
  static std::string PathFromQt(const QString& path);

  // Model text with CR LF breaks -> widget text with LF breaks, and back
  // (every LF of the widget becomes CR LF).
  static QString ToWidgetText(const std::string& text);
  static std::string FromWidgetText(const QString& text);

  // Text positions: the model counts a line break as two characters, the
  // widget as one. A model position inside a CR LF pair maps to the break.
  static int ModelToWidgetPos(const std::string& modelText, int pos);
  static int WidgetToModelPos(const QString& widgetText, int pos);
};

}  // namespace qmx::ui
