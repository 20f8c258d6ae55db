#include "cli/PdfOutput.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <clocale>

#include "platform/AtomicFile.h"
#include "ui/print/PagePainter.h"

namespace ecr::cli {
namespace {

// Fonts and painting need an application object; the tool has no window, so none is shown.
// Making it sets the C library's locale from the desktop's; numbers stay in the C locale.
void EnsureGuiApplication() {
    if (QGuiApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "ecrreport";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace

bool WritePdf(const std::string& path, const LineStore& lines, const std::string& header,
              std::string* error) {
    EnsureGuiApplication();
    AtomicFile target(path);
    if (!target.Open(error)) {
        return false;
    }
    {
        QPdfWriter writer(QString::fromStdString(target.TemporaryPath()));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));  // a PDF page has no unprintable edge
        writer.setResolution(1440);
        if (!PaintReport(writer, lines, header)) {
            *error = "cannot write the pages to " + path;
            return false;
        }
    }
    return target.Commit(error);
}

}  // namespace ecr::cli
