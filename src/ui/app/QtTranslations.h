#pragma once
// The framework's own texts (the buttons and labels of the file, print and message dialogs) in the
// window's language, from the translations of Qt the system holds ("qtbase_de.qm"); English where
// it holds none for the language.
namespace ecr::ui {

// Replaces the translations a call before installed.
void UseQtTranslations(int languageIndex);

}  // namespace ecr::ui
