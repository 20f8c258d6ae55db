#include "ui/app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "ui/window/QtText.h"
#include "viewer/DesktopLanguage.h"

namespace ecr::ui {

void UseQtTranslations(int languageIndex) {
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const std::string_view code = LanguageCode(languageIndex);
    if (code.empty()) {
        return;
    }
    auto translator = std::make_unique<QTranslator>();
    // The locale of the bare code finds the file of its usual territory ("pt" finds "pt_BR").
    if (translator->load(QLocale(FromUtf8(code)), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get())) {
        installed = std::move(translator);
    }
}

}  // namespace ecr::ui
