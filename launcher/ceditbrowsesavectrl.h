#pragma once

#include <QWidget>

class FileChooser;
class QLineEdit;
class QToolButton;

// A path field with a browse button that asks for a file name to save to
// (an existing file is fine: no overwrite question).
class CEditBrowseSaveCtrl : public QWidget
{
    Q_OBJECT

public:
    CEditBrowseSaveCtrl(FileChooser &chooser, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    // Filter in the "description|pattern||" form of the string table.
    void setFilter(const QString &pairs) { m_filter = pairs; }
    void setDefaultSuffix(const QString &suffix) { m_defaultSuffix = suffix; }

    QLineEdit *lineEdit() const { return m_edit; }
    QToolButton *browseButton() const { return m_button; }

public slots:
    void OnBrowse();

private:
    FileChooser &m_chooser;
    QLineEdit *m_edit;
    QToolButton *m_button;
    QString m_filter;
    QString m_defaultSuffix;
};
