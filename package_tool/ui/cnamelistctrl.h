#pragma once

#include "lazythumbnail.h"

#include <QTreeWidget>

// A list of names, one column under a heading, one row selectable: the
// template list of the item dialog and the package list of the Open dialog.
// Each row may carry a value of its own (the file it stands for) and a
// thumbnail shown before its name at the list's icon size.
class CNameListCtrl : public QTreeWidget
{
    Q_OBJECT
public:
    CNameListCtrl(const QString &heading, QWidget *parent = nullptr);

    void addName(
        const QString &name, const QString &value = {}, const LazyThumbnail &thumbnail = {});
    int count() const { return topLevelItemCount(); }
    QString name(int row) const;
    void setCurrentRow(int row);
    int currentRow() const;
    bool hasSelection() const { return selectedRow() != nullptr; }
    // The selected row's name and value; empty without a selection.
    QString selectedName() const;
    QString selectedValue() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    const QTreeWidgetItem *selectedRow() const;
};
