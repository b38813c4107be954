#include "base/ui/TextCodec.h"

#include <QFile>

namespace qmx::ui {

namespace {

// Unicode of the bytes 0x80 to 0x9F; the five unassigned bytes keep their
// own value, as the system code page maps them.
const char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char toByte(char16_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == u) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

QString TextCodec::ToQt(const std::string& text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char ch : text) {
    unsigned char b = static_cast<unsigned char>(ch);
    out.append(QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b)));
  }
  return out;
}

std::string TextCodec::FromQt(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    QChar c = text.at(i);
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
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lf += text[i];
  }
  return ToQt(lf);
}

std::string TextCodec::FromWidgetText(const QString& text) {
  std::string bytes = FromQt(text);
  std::string out;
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
