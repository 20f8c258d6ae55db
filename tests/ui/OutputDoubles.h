#pragma once
// Stand-ins for what the output commands use: a print dialog answered with a printer that writes
// a PDF file, a scripted save dialog, and a spreadsheet program that only notes what it opened.
#include <QPageSize>
#include <QPrinter>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ui/commands/OutputCommands.h"
#include "ui/commands/ViewFolder.h"
#include "ui/commands/WorkbookOpener.h"
#include "ui/dialogs/PrinterChooser.h"
#include "ui/dialogs/SaveFileChooser.h"

namespace ecr::test {

// Each dialog is answered from a queue: a PDF file to print to, or Cancel for an empty path or
// an empty queue. The pages are A4 without margins at 1440 dots an inch, as ecrreport writes
// them. Without printers, as a system with none installed, the dialog would not open.
class PdfPrinterChooser final : public ui::PrinterChooser {
  public:
    void Answer(std::string pdfPath) { answers_.push_back(std::move(pdfPath)); }
    int Shown() const { return shown_; }
    void RemovePrinters() { hasPrinter_ = false; }
    bool HasPrinter() const override { return hasPrinter_; }

    std::unique_ptr<QPrinter> ChoosePrinter(QWidget*) override {
        ++shown_;
        if (answers_.empty() || answers_.front().empty()) {
            if (!answers_.empty()) {
                answers_.pop_front();
            }
            return nullptr;
        }
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(answers_.front()));
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageMargins(QMarginsF(0, 0, 0, 0));
        printer->setResolution(1440);
        answers_.pop_front();
        return printer;
    }

  private:
    std::deque<std::string> answers_;
    int shown_ = 0;
    bool hasPrinter_ = true;
};

// Answers the save dialog from a queue; an empty queue answers Cancel.
class ScriptedSaveChooser final : public ui::SaveFileChooser {
  public:
    using Request = ui::SaveRequest;

    void Answer(const std::string& path) { answers_.push_back(QString::fromStdString(path)); }
    const std::vector<Request>& Requests() const { return requests_; }

    std::optional<QString> ChooseFileToSave(QWidget*, const ui::SaveRequest& request) override {
        requests_.push_back(request);
        if (answers_.empty()) {
            return std::nullopt;
        }
        const QString answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

  private:
    std::deque<QString> answers_;
    std::vector<Request> requests_;
};

// A spreadsheet program that can or cannot be started, and the files it was given.
class RecordingWorkbookOpener final : public ui::WorkbookOpener {
  public:
    bool OpenWorkbook(const QString& path) override {
        opened.push_back(path.toStdString());
        return canStart;
    }

    bool canStart = true;
    std::vector<std::string> opened;
};

// All three with a view folder, and the window hooks that use them.
struct OutputDoubles {
    ui::OutputHooks Hooks() { return ui::MakeOutputHooks({&printers, &files, &workbooks, &view}); }

    PdfPrinterChooser printers;
    ScriptedSaveChooser files;
    RecordingWorkbookOpener workbooks;
    ui::ViewFolder view{"Test"};
};

}  // namespace ecr::test
