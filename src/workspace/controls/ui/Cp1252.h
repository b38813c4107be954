// Text of the core (Windows-1252 bytes) to and from the widgets' QString.
#pragma once

#include <QString>
#include <string>

namespace qmx::ui {

QString FromCp1252(const std::string& text);
// Characters outside Windows-1252 become "?".
std::string ToCp1252(const QString& text);
// The Windows-1252 code of one character, -1 when it has none.
int Cp1252Code(QChar c);

}  // namespace qmx::ui
