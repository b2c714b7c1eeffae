#pragma once

#include "cdialogbar.h"

class CFileNameEdit;
class CLimitedEdit;
class CMosellEditorDoc;
class QCheckBox;
class QLineEdit;
class QToolButton;

// The template's properties: name, paper size, number of photo areas, trim
// marks, cut margin and file information.
class CTemplateInfoBar : public CDialogBar
{
    Q_OBJECT

public:
    enum Id {
        NameId = 1013,
        SizeId = 1038,
        AreaCountId = 1039,
        TrimMarkId = 1020,
        MarginId = 1040,
        MarginArrowsId = 1065,
        FileInfoId = 1019,
    };
    static constexpr int kMaxMarginLength = 5;

    explicit CTemplateInfoBar(QWidget *parent = nullptr);

    CFileNameEdit *nameEdit() const { return m_name; }
    QLineEdit *sizeEdit() const { return m_size; }
    QLineEdit *areaCountEdit() const { return m_areaCount; }
    QCheckBox *trimMarkBox() const { return m_trimMark; }
    CLimitedEdit *marginEdit() const { return m_margin; }
    // The margin's up-down arrows.
    QToolButton *marginUp() const { return m_marginUp; }
    QToolButton *marginDown() const { return m_marginDown; }
    QCheckBox *fileInfoBox() const { return m_fileInfo; }

    // The template's name, paper, photo count, flags and cut margin.
    void showTemplate(const CMosellEditorDoc &document, int dpi);
    // The cut margin alone, in pixels.
    void showMargin(int pixels, int dpi);
    // Off: every field empty and both boxes unchecked.
    void setBarEnabled(bool enable);

private:
    CFileNameEdit *m_name = nullptr;
    QLineEdit *m_size = nullptr;
    QLineEdit *m_areaCount = nullptr;
    QCheckBox *m_trimMark = nullptr;
    CLimitedEdit *m_margin = nullptr;
    QToolButton *m_marginUp = nullptr;
    QToolButton *m_marginDown = nullptr;
    QCheckBox *m_fileInfo = nullptr;
};
