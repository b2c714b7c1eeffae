/*
 * Holds the Photo bar's controls: two add buttons, the Portrait and ID Photo choice, and the head
 * line, face size and group fields. showPhoto() puts a photo's caption and type into the bar, then
 * calls showGuides(), which fills the two guide fields only for ID photos, converted from pixels
 * into the unit at the given dpi. setUnit() sets how those guide fields accept input, and
 * typedGuide() reads one back in pixels. setFieldsEnabled() and setAddEnabled() switch the two
 * groups of controls on and off.
 */
#include "cphotoinfobar.h"

#include "cimagearea.h"
#include "climitededit.h"
#include "cmeasureinfo.h"
#include "tessmarkicons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

CPhotoInfoBar::CPhotoInfoBar(QWidget *parent)
    : CDialogBar(tr("Photo"), QStringLiteral("photoBar"), parent)
{
    m_addPassport
        = withId(new QPushButton(TessmarkIcons::addPassportPhoto(), tr("Add Passport Photo"), this),
            AddPassportId);
    m_addFreeSize = withId(
        new QPushButton(TessmarkIcons::addFreeSizePhoto(), tr("Add Free Size Photo"), this),
        AddFreeSizeId);
    // Only the free-size button is checkable; the passport button stays a plain push button.
    m_addFreeSize->setCheckable(true);
    for (QPushButton *button : { m_addPassport, m_addFreeSize }) {
        button->setIconSize(QSize(20, 20));
        button->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 6px;"));
    }
    m_portrait = withId(new QRadioButton(tr("Portrait"), this), PortraitId);
    m_idPhoto = withId(new QRadioButton(tr("ID Photo"), this), IdPhotoId);
    m_headLine = withId(new CLimitedEdit(this), HeadLineId);
    m_faceSize = withId(new CLimitedEdit(this), FaceSizeId);
    m_group = withId(new CLimitedEdit(this), GroupId);
    m_group->setMaxLength(kMaxGroupLength); // mode 0: letters and digits
    // Each field is eight '0' glyphs wide in the bar's font, so its width doesn't change with the
    // text.
    const int fieldWidth = fontMetrics().horizontalAdvance(u'0') * 8;
    for (CLimitedEdit *edit : { m_headLine, m_faceSize, m_group })
        edit->setFixedWidth(fieldWidth);

    auto *types = new QHBoxLayout;
    types->addWidget(m_portrait);
    types->addWidget(m_idPhoto);
    types->addStretch(1);

    QGridLayout *layout = grid();
    // The buttons and type row span the first three columns. Column 2 takes the stretch, which
    // keeps the fields packed to the left.
    layout->addWidget(m_addPassport, 0, 0, 1, 3);
    layout->addWidget(m_addFreeSize, 1, 0, 1, 3);
    layout->addLayout(types, 2, 0, 1, 3);
    layout->addWidget(new QLabel(tr("Head line"), this), 3, 0);
    layout->addWidget(m_headLine, 3, 1);
    layout->addWidget(new QLabel(tr("Face size"), this), 4, 0);
    layout->addWidget(m_faceSize, 4, 1);
    layout->addWidget(new QLabel(tr("Group"), this), 5, 0);
    layout->addWidget(m_group, 5, 1);
    layout->setColumnStretch(2, 1);
}

void CPhotoInfoBar::setUnit(int unit)
{
    // Decimal units switch the guide fields to NumberMode and others to DigitMode. The maximum
    // text length also follows the unit. The group field is not changed here.
    const int mode
        = CMeasureInfo::isDecimalUnit(unit) ? CLimitedEdit::NumberMode : CLimitedEdit::DigitMode;
    for (CLimitedEdit *edit : { m_headLine, m_faceSize }) {
        edit->SetMode(mode);
        edit->setMaxLength(CMeasureInfo::maxTextLength(unit));
    }
}

void CPhotoInfoBar::showPhoto(const CImageArea &photo, int unit, int dpi)
{
    m_group->setText(photo.GetCaption());
    // Any type other than kIdPhoto is shown as Portrait.
    const bool idPhoto = photo.GetPhotoType() == CImageArea::kIdPhoto;
    m_idPhoto->setChecked(idPhoto);
    m_portrait->setChecked(!idPhoto);
    showGuides(&photo, unit, dpi);
}

void CPhotoInfoBar::showGuides(const CObjectArea *area, int unit, int dpi)
{
    // area may be null or not a CImageArea. In that case, and for a photo that isn't an ID photo,
    // both guide fields are emptied and disabled.
    const auto *photo = dynamic_cast<const CImageArea *>(area);
    const bool idPhoto = photo && photo->GetPhotoType() == CImageArea::kIdPhoto;
    m_headLine->setText(
        idPhoto ? CMeasureInfo::PixelToText(photo->GetHeadLine(), unit, dpi) : QString());
    m_faceSize->setText(
        idPhoto ? CMeasureInfo::PixelToText(photo->GetFaceSize(), unit, dpi) : QString());
    m_headLine->setEnabled(idPhoto);
    m_faceSize->setEnabled(idPhoto);
}

void CPhotoInfoBar::setFieldsEnabled(bool enable)
{
    m_portrait->setEnabled(enable);
    m_idPhoto->setEnabled(enable);
    // When disabling, both type buttons are passed to uncheck() as well as disabled. The three
    // fields go through enableAndEmpty() either way.
    if (!enable) {
        uncheck(m_portrait);
        uncheck(m_idPhoto);
    }
    enableAndEmpty(m_headLine, enable);
    enableAndEmpty(m_faceSize, enable);
    enableAndEmpty(m_group, enable);
}

void CPhotoInfoBar::setAddEnabled(bool enable)
{
    m_addPassport->setEnabled(enable);
    m_addFreeSize->setEnabled(enable);
}

// Empty text gives no value, so a blank field is kept apart from a typed 0. Other text is
// converted from the unit at dpi, with false passed as TextToPixel's last argument.
std::optional<int> CPhotoInfoBar::typedGuide(bool headLine, int unit, int dpi) const
{
    const QString text = (headLine ? m_headLine : m_faceSize)->text();
    if (text.isEmpty())
        return std::nullopt;
    return CMeasureInfo::TextToPixel(text, unit, dpi, false);
}
