#pragma once

#include "cdialogbar.h"

class QLineEdit;
class QPushButton;

// The image file of the selected logo area and the command that adds one.
class CLogoBar : public CDialogBar
{
    Q_OBJECT

public:
    enum Id { AddLogoId = 1056, OpenImageId = 1047, FileId = 1046 };

    explicit CLogoBar(QWidget *parent = nullptr);

    QPushButton *addLogoButton() const { return m_addLogo; }
    QPushButton *openImageButton() const { return m_openImage; }
    QLineEdit *fileEdit() const { return m_file; }

    // Off: the file field empty.
    void setFieldsEnabled(bool enable);
    void setAddEnabled(bool enable);

private:
    QPushButton *m_addLogo = nullptr;
    QPushButton *m_openImage = nullptr;
    QLineEdit *m_file = nullptr;
};
