#pragma once
// What assistive technology reads of a FixedRowView: a list whose items are its rows, each read
// as the texts of its cells one after another, the current row its focus. A row's interface is
// made when it is first asked for, so a list of millions of rows costs only those read.
#include <QAccessibleWidget>
#include <unordered_map>

namespace ecr::ui {

class FixedRowView;

class AccessibleRowList final : public QAccessibleWidget {
  public:
    explicit AccessibleRowList(FixedRowView& view);
    ~AccessibleRowList() override;

    // Qt's accessibility factory for the views (QAccessible::installFactory).
    static QAccessibleInterface* ForObject(const QString& className, QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

  private:
    FixedRowView& View() const;

    mutable std::unordered_map<int, QAccessible::Id> rows_;  // the rows' interfaces made so far
};

}  // namespace ecr::ui
