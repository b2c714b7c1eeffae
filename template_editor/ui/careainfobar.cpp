/*
 * Builds the area dock bar: four rows, each with a caption, an edit and an outer-rectangle label
 * for x, y, w and h, then a rotation row and a delete button. The frame fills these controls from
 * a selected area, sets the edits' input limits for the display unit, and later reads the typed
 * text back as pixels. The bar keeps no values of its own; the widgets hold all of its state.
 */
#include "careainfobar.h"

#include "cimagearea.h"
#include "climitededit.h"
#include "cmeasureinfo.h"
#include "leadingdecimal.h"
#include "tessmarkicons.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

CAreaInfoBar::CAreaInfoBar(QWidget *parent)
    : CDialogBar(tr("Area"), QStringLiteral("areaBar"), parent)
{
    QGridLayout *layout = grid();
    const QString names[kFieldCount] = { tr("x"), tr("y"), tr("w"), tr("h") };
    // Widths are multiples of the width of a '0' in the bar's font, so they grow with the font:
    // the edits are eight digits wide and the outer labels at least seven.
    const int digitWidth = fontMetrics().horizontalAdvance(u'0');
    for (int f = 0; f < kFieldCount; ++f) {
        // The edit and label arrays are indexed by Field, so kEditIds[f] and kOuterIds[f] name the
        // controls of the same row f.
        m_edits[f] = withId(new CLimitedEdit(this), kEditIds[f]);
        m_edits[f]->setFixedWidth(digitWidth * 8);
        m_outer[f] = withId(new QLabel(this), kOuterIds[f]);
        m_outer[f]->setMinimumWidth(digitWidth * 7);
        m_outer[f]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(new QLabel(names[f], this), f, 0);
        layout->addWidget(m_edits[f], f, 1);
        layout->addWidget(m_outer[f], f, 2);
    }
    m_rotation = withId(new QComboBox(this), RotateId);
    // The item index is the rotation step, so index 2 shows 180.
    for (const char *angle : { "0", "90", "180", "270" })
        m_rotation->addItem(QString::fromLatin1(angle));
    m_delete
        = withId(new QPushButton(TessmarkIcons::deleteArea(), tr("Delete Area"), this), DeleteId);
    m_delete->setIconSize(QSize(20, 20));

    // The rotation row comes right after the field rows (row kFieldCount, 4). The delete button
    // spans all three columns of row 5.
    layout->addWidget(new QLabel(tr("Rotate"), this), kFieldCount, 0);
    layout->addWidget(m_rotation, kFieldCount, 1);
    layout->addWidget(m_delete, kFieldCount + 1, 0, 1, 3);
    // Column 2, holding the outer labels, takes up any extra width.
    layout->setColumnStretch(2, 1);
}

void CAreaInfoBar::setUnit(int unit)
{
    // The mode is chosen by unit: NumberMode for a unit that CMeasureInfo reports as decimal,
    // DigitMode otherwise. All four edits also get that unit's maximum text length.
    const int mode
        = CMeasureInfo::isDecimalUnit(unit) ? CLimitedEdit::NumberMode : CLimitedEdit::DigitMode;
    for (CLimitedEdit *edit : m_edits) {
        edit->SetMode(mode);
        edit->setMaxLength(CMeasureInfo::maxTextLength(unit));
    }
}

void CAreaInfoBar::showGeometry(const CObjectArea &area, int unit, int dpi)
{
    // Only a photo area, found by the dynamic_cast, fills the outer labels. For a photo the edits
    // show its viewport and the labels its paper rectangle. For any other area the edits show the
    // paper rectangle and the labels are blanked.
    const auto *photo = dynamic_cast<const CImageArea *>(&area);
    const CRect inner = photo ? photo->GetViewport() : area.GetPaperRect();
    const CRect outer = area.GetPaperRect();
    // The array order matches the Field enum: left, top, width, height.
    const auto values = [](const CRect &r) {
        return std::array<int, kFieldCount> { r.left, r.top, r.Width(), r.Height() };
    };
    const auto innerValues = values(inner);
    const auto outerValues = values(outer);
    for (int f = 0; f < kFieldCount; ++f) {
        m_edits[f]->setText(CMeasureInfo::PixelToText(innerValues[f], unit, dpi));
        m_outer[f]->setText(
            photo ? CMeasureInfo::PixelToText(outerValues[f], unit, dpi) : QString());
    }
}

void CAreaInfoBar::showRotation(const CObjectArea &area)
{
    // The rotation is clamped to the list's indexes 0..3, so a value of 5 shows as 270 and -1 as
    // 0.
    m_rotation->setCurrentIndex(qBound(0, area.GetRotation(), 3));
    // File-information areas are not deleted one by one.
    m_delete->setEnabled(area.GetType() != CObjectArea::kTypeText);
}

void CAreaInfoBar::setFieldsEnabled(bool enable)
{
    for (int f = 0; f < kFieldCount; ++f) {
        // Turning the fields off empties the edits and labels and resets the rotation to index 0,
        // so nothing from an earlier selection stays on show.
        enableAndEmpty(m_edits[f], enable);
        if (!enable)
            m_outer[f]->clear();
        m_outer[f]->setEnabled(enable);
    }
    if (!enable)
        m_rotation->setCurrentIndex(0);
    m_rotation->setEnabled(enable);
    m_delete->setEnabled(enable);
}

std::optional<int> CAreaInfoBar::typedPixels(Field field, int unit, int dpi) const
{
    // An empty edit gives no value. The caller then shows the area's geometry again rather than
    // applying zero.
    const QString text = m_edits[field]->text();
    if (text.isEmpty())
        return std::nullopt;
    return CMeasureInfo::TextToPixel(text, unit, dpi, false);
}

bool CAreaInfoBar::isBelowMinimum(Field field, int unit) const
{
    // Only width and height typed in inches are checked: the text's leading decimal number, read
    // with the locale's decimal point, is compared with kMinInchValue. Fields x and y, and every
    // other unit, always give false.
    return (field == W || field == H) && unit == CMeasureInfo::Inch
        && leadingDecimal(m_edits[field]->text(), localeDecimalPoint())
        < CMeasureInfo::kMinInchValue;
}
