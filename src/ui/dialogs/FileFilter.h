#pragma once
// Open-file dialog filters as the window system writes them, "Text|*.txt|All file|*.*||", in the
// form Qt's file dialogs take: "Text (*.txt);;All file (*)". Descriptions stay as they are;
// patterns are separated by blanks and "*.*" becomes "*".
#include <QString>
#include <QStringList>

namespace ecr::ui {

QString QtFileFilter(const QString& windowsFilter);

// The patterns of the filter the dialog opens with, its first: "ej_*.*" of
// "EJ Report(ej_*.rep)|ej_*.*|All file|*.*||".
QStringList FirstFilterPatterns(const QString& windowsFilter);

// Whether the dialog lists `fileName` under `patterns`. Qt's file dialog matches names without
// regard to case, so "EJ_0001.REP" is listed under "ej_*.*" as the register's own tool names it.
bool FilterLists(const QStringList& patterns, const QString& fileName);

}  // namespace ecr::ui
