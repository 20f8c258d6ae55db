#pragma once
// Open-file dialog filters as the window system writes them, "Text|*.txt|All file|*.*||", in the
// form Qt's file dialogs take: "Text (*.txt);;All file (*)". Descriptions stay as they are;
// patterns are separated by blanks and "*.*" becomes "*".
#include <QString>

namespace ecr::ui {

QString QtFileFilter(const QString& windowsFilter);

}  // namespace ecr::ui
