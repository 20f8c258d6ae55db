#include "ui/dialogs/AboutDialog.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include "platform/Format.h"
#include "ui/app/BuildDate.h"
#include "ui/dialogs/Templates.h"
#include "ui/window/AccessibleDescriptions.h"
#include "ui/window/QtText.h"
#include "viewer/ControlIds.h"

namespace ecr::ui {

AboutDialog::AboutDialog(Program program, QWidget* parent)
    : TemplateDialog(AboutTemplate(program), parent) {
    SetControlText(AboutIds::kBuildLine, BuildLine());
    DescribeAbout(*this);
    connect(ControlAs<QPushButton>(AboutIds::kOk), &QPushButton::clicked, this, &QDialog::accept);

    // The licence below the template's controls, in a box of its own that scrolls; the box
    // grows by its height.
    constexpr int kMargin = 7;
    constexpr int kLicenceHeight = 100;
    const DialogTemplate& box = AboutTemplate(program);
    const int top = box.height - kMargin;
    auto* licence = new QPlainTextEdit(LicenceText(), this);
    licence->setObjectName(QStringLiteral("licence"));
    licence->setReadOnly(true);
    licence->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    licence->setGeometry(Units().Rect(kMargin, top, box.width - 2 * kMargin, kLicenceHeight));
    setFixedSize(Units().Size(box.width, top + kLicenceHeight + kMargin));
}

QString AboutDialog::BuildLine() {
    return FromCp1252(Format("BUILD AT %s", BuildDate().c_str()));
}

QString AboutDialog::LicenceText() {
    QFile file(QStringLiteral(":/LICENSE"));
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    QStringList paragraphs =
        QString::fromUtf8(file.readAll()).trimmed().split(QStringLiteral("\n\n"));
    for (QString& paragraph : paragraphs) {
        paragraph.replace(u'\n', u' ');
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

}  // namespace ecr::ui
