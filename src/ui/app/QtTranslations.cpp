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
    // Qt's own folder of translations, else those built into the program (a static Qt's).
    const QLocale locale(FromUtf8(code));
    const auto load = [&](const QString& folder) {
        return translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder);
    };
    if ((load(QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
         load(QStringLiteral(":/translations"))) &&
        QCoreApplication::installTranslator(translator.get())) {
        installed = std::move(translator);
    }
}

}  // namespace ecr::ui
