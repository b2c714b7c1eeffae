#pragma once

#include "cdialogbar.h"

#include <array>
#include <optional>

class CLimitedEdit;
class CObjectArea;
class QComboBox;
class QLabel;
class QPushButton;

// Position, size and rotation of the selected area: x, y, w, h in the display
// unit with the outer rectangle of a photo beside them.
class CAreaInfoBar : public CDialogBar
{
    Q_OBJECT

public:
    enum Field { X = 0, Y, W, H, kFieldCount };
    // Ids of the four edits and of the four outer-rectangle labels, by field.
    static constexpr std::array<int, kFieldCount> kEditIds { 1000, 1001, 1002, 1004 };
    static constexpr std::array<int, kFieldCount> kOuterIds { 1049, 1050, 1051, 1052 };
    enum Id { RotateId = 1011, DeleteId = 1057 };

    explicit CAreaInfoBar(QWidget *parent = nullptr);

    CLimitedEdit *edit(Field field) const { return m_edits[field]; }
    QLabel *outerLabel(Field field) const { return m_outer[field]; }
    QComboBox *rotation() const { return m_rotation; }
    QPushButton *deleteButton() const { return m_delete; }

    // Input limits of the display unit on the four edits.
    void setUnit(int unit);
    // A photo shows itself in the edits and its outer rectangle, cut margin
    // included, in the labels; any other area its paper rectangle.
    void showGeometry(const CObjectArea &area, int unit, int dpi);
    // Rotation and the delete command of the selected area.
    void showRotation(const CObjectArea &area);
    // Off: every field empty, the rotation back at 0.
    void setFieldsEnabled(bool enable);
    // The field's text in pixels; none when the field is empty.
    std::optional<int> typedPixels(Field field, int unit, int dpi) const;
    // A width or height typed in inches below the smallest the bar takes.
    bool isBelowMinimum(Field field, int unit) const;

private:
    std::array<CLimitedEdit *, kFieldCount> m_edits {};
    std::array<QLabel *, kFieldCount> m_outer {};
    QComboBox *m_rotation = nullptr;
    QPushButton *m_delete = nullptr;
};
