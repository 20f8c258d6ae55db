#include "output/paint/PdfOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QPageSize>
#include <QPdfWriter>

#include "output/paint/PagePainter.h"
#include "platform/AtomicFile.h"

namespace ecr {

bool WritePdf(const std::string& path, const LineStore& lines, const std::string& header,
              std::string* error) {
    AtomicFile target(path);
    if (!target.Open(error)) {
        return false;
    }
    {
        // Qt gets the file open, not its name: a name that is not UTF-8 would not survive
        // Qt's conversion to Unicode.
        QFile file;
        const int fd = ::open(target.TemporaryPath().c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0 || !file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            if (fd >= 0) {
                ::close(fd);
            }
            *error = "cannot write the pages to " + path;
            return false;
        }
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));  // a PDF page has no unprintable edge
        writer.setResolution(1440);
        if (!PaintReport(writer, lines, header) || !file.flush() ||
            file.error() != QFileDevice::NoError) {
            *error = "cannot write the pages to " + path;
            return false;
        }
    }
    return target.Commit(error);
}

}  // namespace ecr
