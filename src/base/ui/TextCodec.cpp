/*
 * Converts text between Windows-1252 byte strings and QString, one character at a time, through
 * TextConv's code-page lookups. It passes file names through Qt's file-name encoding, and
 * translates between CR LF and LF breaks and the text positions they shift.
 */
#include "base/ui/TextCodec.h"

#include <QFile>

#include "base/text/Utf8Text.h"

namespace qmx::ui {

namespace {

// The code page's byte of a character, '?' where it has none.
char toByte(char16_t u) {
  const int b = TextConv::CodePageByte(u);
  // A negative result from the lookup means the code page has no byte for the character.
  return b < 0 ? '?' : static_cast<char>(b);
}

}  // namespace

QString TextCodec::ToQt(const std::string& text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char ch : text) {
    unsigned char b = static_cast<unsigned char>(ch);
    out.append(QChar(TextConv::CodePointOf(b)));
  }
  return out;
}

std::string TextCodec::FromQt(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    QChar c = text.at(i);
    // A surrogate pair is one character beyond the code page: it gives a single '?' and both
    // halves are consumed.
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      out += '?';
      ++i;
      continue;
    }
    out += toByte(c.unicode());
  }
  return out;
}

int TextCodec::CodeOf(QChar c) {
  char16_t u = c.unicode();
  // '?' is also the mark for a missing byte, so a real '?' is answered first and is not taken for
  // -1.
  if (u == '?') return '?';
  char b = toByte(u);
  return b == '?' ? -1 : static_cast<unsigned char>(b);
}

QString TextCodec::PathToQt(const std::string& path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string TextCodec::PathFromQt(const QString& path) {
  QByteArray b = QFile::encodeName(path);
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

QString TextCodec::ToWidgetText(const std::string& text) {
  std::string lf;
  lf.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Only the CR of a CR LF pair is dropped; a lone CR passes through.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lf += text[i];
  }
  return ToQt(lf);
}

std::string TextCodec::FromWidgetText(const QString& text) {
  std::string bytes = FromQt(text);
  std::string out;
  // The extra room is a guess at how many line breaks there are.
  out.reserve(bytes.size() + bytes.size() / 16);
  for (char ch : bytes) {
    if (ch == '\n') out += '\r';
    out += ch;
  }
  return out;
}

int TextCodec::ModelToWidgetPos(const std::string& modelText, int pos) {
  if (pos <= 0) return 0;
  int n = static_cast<int>(modelText.size());
  if (pos > n) pos = n;
  int widget = 0;
  for (int i = 0; i < pos; ++i) {
    // Example: in "ab\r\ncd", position 4 (the c) counts a, b and the LF, giving 3; position 3,
    // between CR and LF, gives 2, the break.
    if (modelText[i] == '\r' && i + 1 < n && modelText[i + 1] == '\n') continue;
    ++widget;
  }
  return widget;
}

int TextCodec::WidgetToModelPos(const QString& widgetText, int pos) {
  if (pos <= 0) return 0;
  if (pos > widgetText.size()) pos = static_cast<int>(widgetText.size());
  int model = pos;
  for (int i = 0; i < pos; ++i)
    if (widgetText.at(i) == QLatin1Char('\n')) ++model;
  return model;
}

}  // namespace qmx::ui
