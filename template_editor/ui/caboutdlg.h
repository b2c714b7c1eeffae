#pragma once

#include <QDialog>

// Tessmark's About box: icon, program name and version, OK.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget *parent = nullptr);
};
