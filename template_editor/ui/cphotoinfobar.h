#pragma once

#include "cdialogbar.h"

#include <optional>

class CImageArea;
class CLimitedEdit;
class CObjectArea;
class QPushButton;
class QRadioButton;

// Guides, photo type and group of the selected photo, and the two commands
// that add photos.
class CPhotoInfoBar : public CDialogBar
{
    Q_OBJECT

public:
    enum Id {
        AddPassportId = 1053,
        AddFreeSizeId = 1054,
        PortraitId = 1043,
        IdPhotoId = 1044,
        HeadLineId = 1041,
        FaceSizeId = 1042,
        GroupId = 1045,
    };
    static constexpr int kMaxGroupLength = 8;

    explicit CPhotoInfoBar(QWidget *parent = nullptr);

    QPushButton *addPassportButton() const { return m_addPassport; }
    // Checkable: while down, a drag on the sheet draws a new photo.
    QPushButton *addFreeSizeButton() const { return m_addFreeSize; }
    QRadioButton *portraitButton() const { return m_portrait; }
    QRadioButton *idPhotoButton() const { return m_idPhoto; }
    CLimitedEdit *headLineEdit() const { return m_headLine; }
    CLimitedEdit *faceSizeEdit() const { return m_faceSize; }
    CLimitedEdit *groupEdit() const { return m_group; }

    // Input limits of the display unit on the guide fields.
    void setUnit(int unit);
    // Type, group and guides of the selected photo.
    void showPhoto(const CImageArea &photo, int unit, int dpi);
    // The guide fields of an ID photo; empty and off for any other area.
    void showGuides(const CObjectArea *area, int unit, int dpi);
    // Off: no type chosen and every field empty.
    void setFieldsEnabled(bool enable);
    void setAddEnabled(bool enable);
    // The head line's (or face size's) text in pixels; none when empty.
    std::optional<int> typedGuide(bool headLine, int unit, int dpi) const;

private:
    QPushButton *m_addPassport = nullptr;
    QPushButton *m_addFreeSize = nullptr;
    QRadioButton *m_portrait = nullptr;
    QRadioButton *m_idPhoto = nullptr;
    CLimitedEdit *m_headLine = nullptr;
    CLimitedEdit *m_faceSize = nullptr;
    CLimitedEdit *m_group = nullptr;
};
