/*
 * Builds Qt's own save dialog for a proof and adds a Guides check box under the standard fields.
 * The filter, default suffix, folder and file name all start from the suggested path. The caller
 * reads guides() after exec() returns.
 */
#include "prooffiledialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>

ProofFileDialog::ProofFileDialog(QWidget *parent, const QString &suggested)
    : QFileDialog(parent, tr("Export Proof"))
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    const QString pdf = tr("PDF document (*.pdf)");
    const QString png = tr("PNG image (*.png)");
    setNameFilters({ pdf, png });
    // A name typed without an extension takes the chosen filter's.
    const auto suffixOf = [pdf](const QString &filter) {
        // Any filter other than the PDF one gives "png".
        return filter == pdf ? QStringLiteral("pdf") : QStringLiteral("png");
    };
    connect(this, &QFileDialog::filterSelected, this,
        [this, suffixOf](const QString &filter) { setDefaultSuffix(suffixOf(filter)); });
    // The extension is compared without case, so "Card.PNG" starts on the PNG filter and suffix;
    // any other extension, or none, starts on PDF.
    const bool asPng = QFileInfo(suggested).suffix().compare(u"png", Qt::CaseInsensitive) == 0;
    selectNameFilter(asPng ? png : pdf);
    setDefaultSuffix(asPng ? QStringLiteral("png") : QStringLiteral("pdf"));
    setDirectory(QFileInfo(suggested).absolutePath());
    selectFile(QFileInfo(suggested).fileName());

    m_guides = new QCheckBox(tr("&Guides (head and chin lines of ID photos)"), this);
    m_guides->setObjectName(QStringLiteral("proofGuides"));
    // When the layout is a grid, the box fills every column of a new last row; when it is not, the
    // box is still a child of the dialog but is not placed in the layout.
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(m_guides, grid->rowCount(), 0, 1, grid->columnCount());
}

bool ProofFileDialog::guides() const
{
    return m_guides->isChecked();
}
