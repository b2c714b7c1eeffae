/*
 * Builds the template bar in a six-row grid: read-only name, size and area-count fields, two flag
 * boxes, and a margin field with up and down arrows. showTemplate fills every control from a
 * document and turns the cut margin from pixels into text with the given dpi. setBarEnabled
 * switches all the controls together; when off, the fields are emptied and the boxes unchecked.
 */
#include "ctemplateinfobar.h"

#include "cfilenameedit.h"
#include "climitededit.h"
#include "cmeasureinfo.h"
#include "cmoselleditordoc.h"
#include "cpaperinfo.h"
#include "namecheck.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

CTemplateInfoBar::CTemplateInfoBar(QWidget *parent)
    : CDialogBar(tr("Template"), QStringLiteral("templateBar"), parent)
{
    m_name = withId(new CFileNameEdit(this), NameId);
    m_name->setMaxLength(NameCheck::kMaxLength);
    m_name->setReadOnly(true);
    m_size = withId(new QLineEdit(this), SizeId);
    m_size->setReadOnly(true);
    m_areaCount = withId(new QLineEdit(this), AreaCountId);
    m_areaCount->setReadOnly(true);
    m_trimMark = withId(new QCheckBox(tr("Add trim marks"), this), TrimMarkId);
    m_margin = withId(new CLimitedEdit(this), MarginId);
    m_margin->SetMode(CLimitedEdit::NumberMode);
    m_margin->setMaxLength(kMaxMarginLength);
    // Eight digit widths keep the five-character margin field narrow, even though its grid column
    // stretches.
    m_margin->setMaximumWidth(m_margin->fontMetrics().horizontalAdvance(u'0') * 8);
    m_fileInfo = withId(new QCheckBox(tr("Add file information"), this), FileInfoId);
    // Room for a usual template name and paper size without scrolling the fields.
    const int fieldWidth = fontMetrics().averageCharWidth() * 18;
    for (QLineEdit *edit : { static_cast<QLineEdit *>(m_name), m_size, m_areaCount })
        edit->setMinimumWidth(fieldWidth);

    // The arrows get a widget of their own so they stack in one grid cell beside the margin field,
    // with no margins or spacing between them.
    auto *arrows = withId(new QWidget(this), MarginArrowsId);
    auto *arrowColumn = new QVBoxLayout(arrows);
    arrowColumn->setContentsMargins(0, 0, 0, 0);
    arrowColumn->setSpacing(0);
    const auto arrow = [arrows, arrowColumn](Qt::ArrowType type, const QString &name) {
        auto *button = new QToolButton(arrows);
        button->setObjectName(name);
        button->setArrowType(type);
        // Auto-repeat keeps the button emitting clicks while it is held down.
        button->setAutoRepeat(true);
        button->setFixedSize(16, 11);
        arrowColumn->addWidget(button);
        return button;
    };
    m_marginUp = arrow(Qt::UpArrow, QStringLiteral("marginUp"));
    m_marginDown = arrow(Qt::DownArrow, QStringLiteral("marginDown"));

    QGridLayout *layout = grid();
    layout->addWidget(new QLabel(tr("Name"), this), 0, 0);
    layout->addWidget(m_name, 0, 1, 1, 2);
    layout->addWidget(new QLabel(tr("Size"), this), 1, 0);
    layout->addWidget(m_size, 1, 1, 1, 2);
    layout->addWidget(new QLabel(tr("Number of areas"), this), 2, 0);
    layout->addWidget(m_areaCount, 2, 1, 1, 2);
    layout->addWidget(m_trimMark, 3, 0, 1, 3);
    layout->addWidget(new QLabel(tr("Margin for cut (mm)"), this), 4, 0);
    layout->addWidget(m_margin, 4, 1);
    layout->addWidget(arrows, 4, 2, Qt::AlignLeft);
    layout->addWidget(m_fileInfo, 5, 0, 1, 3);
    // Only the field column grows with the bar; the labels and the arrow column keep their width.
    layout->setColumnStretch(1, 1);
}

void CTemplateInfoBar::showTemplate(const CMosellEditorDoc &document, int dpi)
{
    const CPaperInfo *paper = document.GetPaperInfo();
    m_name->setText(document.sheet().name());
    // A document without paper information shows an empty size.
    m_size->setText(paper ? paper->GetSize() : QString());
    // Only image areas are counted, so text and other areas are left out of the number.
    m_areaCount->setText(QString::number(document.GetAreaCount(CObjectArea::kTypeImage)));
    m_fileInfo->setChecked(document.GetFileInfo());
    m_trimMark->setChecked(document.GetTrimMark());
    showMargin(document.GetCutMargin(), dpi);
}

void CTemplateInfoBar::showMargin(int pixels, int dpi)
{
    m_margin->setText(CMeasureInfo::PixelToMarginText(pixels, dpi));
}

void CTemplateInfoBar::setBarEnabled(bool enable)
{
    // The explicit list type lets the CFileNameEdit and CLimitedEdit pointers sit in one list of
    // QLineEdit pointers.
    for (QLineEdit *edit :
        std::initializer_list<QLineEdit *> { m_name, m_size, m_areaCount, m_margin })
        enableAndEmpty(edit, enable);
    for (QCheckBox *box : { m_trimMark, m_fileInfo }) {
        // The boxes are unchecked when disabled, so an off bar shows no flags left over from the
        // last template.
        if (!enable)
            box->setChecked(false);
        box->setEnabled(enable);
    }
    m_marginUp->setEnabled(enable);
    m_marginDown->setEnabled(enable);
}
