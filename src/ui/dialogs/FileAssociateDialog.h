#pragma once
// The file-association dialog (template 129) of Hourgrid and Shelfcount: the report file and the
// program files that go with it, each chosen with its "..." button (the fields themselves take no
// typing). OK makes the choices the remembered ones and writes them to the profile; Cancel
// forgets them. It opens with the focus on OK, which Enter clicks.
#include "ui/dialogs/FileChooser.h"
#include "ui/dialogs/TemplateDialog.h"
#include "viewer/FileAssociateSettings.h"

namespace ecr::ui {

class FileAssociateDialog final : public TemplateDialog {
    Q_OBJECT

  public:
    FileAssociateDialog(Program program, FileAssociateSettings& files, FileChooser& chooser,
                        QWidget* parent);

    void accept() override;
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Browse(const FileFieldControls& field);
    void ShowEdits();

    Program program_;
    FileAssociateSettings& files_;
    FileChooser& chooser_;
};

}  // namespace ecr::ui
