/*
 * Lets the operator pick a paper of the current printer and then one package file from that
 * paper's folder. OnInitDialog fills the paper combo, lists the first paper's files, and only then
 * connects the combo, so every later change of paper refills the list through fillList. OK follows
 * the list's selection. accept, also reached by double-clicking a row, copies the selected name,
 * the paper folder and the full file path for the getters.
 */
#include "cpackageopendlg.h"

#include "cnamelistctrl.h"
#include "cparvaneapp.h"
#include "cprinterinfo.h"
#include "parvanestrings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

CPackageOpenDlg::CPackageOpenDlg(const CParvaneApp &app, QWidget *parent)
    : CAppBaseDialog(parent)
    , m_app(app)
    , m_paperCombo(new QComboBox(this))
    , m_list(new CNameListCtrl(ParvaneStrings::text(ParvaneStrings::PackageNameColumn), this))
{
    setWindowTitle(ParvaneStrings::text(ParvaneStrings::OpenTitle));
    m_paperCombo->setObjectName(QStringLiteral("1032"));
    m_list->setObjectName(QStringLiteral("1001"));
    auto *group = new QGroupBox(ParvaneStrings::text(ParvaneStrings::PaperSizeGroup), this);
    (new QVBoxLayout(group))->addWidget(m_paperCombo);
    auto *buttons = new QDialogButtonBox(this);
    m_okButton = buttons->addButton(
        ParvaneStrings::text(ParvaneStrings::Ok), QDialogButtonBox::AcceptRole);
    m_okButton->setDefault(true);
    buttons->addButton(ParvaneStrings::text(ParvaneStrings::Cancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPackageOpenDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPackageOpenDlg::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);

    connect(m_list, &QTreeWidget::itemSelectionChanged, this,
        [this] { m_okButton->setEnabled(m_list->hasSelection()); });
    // A double-click on a row accepts at once; accept itself checks that a row is selected.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &CPackageOpenDlg::accept);
}

bool CPackageOpenDlg::OnInitDialog()
{
    const CPrinterInfo *printer = m_app.GetCurrentPrinter();
    for (int i = 0; printer && i < printer->GetPaperCount(); ++i)
        m_paperCombo->addItem(printer->GetPaper(i)->GetSize());
    // The first paper is preselected when the printer has any.
    m_paperCombo->setCurrentIndex(m_paperCombo->count() > 0 ? 0 : -1);
    fillList();
    // Connected after the first fill, so the list is filled once at start and then again on each
    // change of paper.
    connect(m_paperCombo, &QComboBox::currentIndexChanged, this, &CPackageOpenDlg::fillList);
    return true;
}

QString CPackageOpenDlg::selectedPaperFolder() const
{
    // The folder comes from the combo's text, which is the paper size string.
    return CParvaneApp::paperFolderName(m_paperCombo->currentText());
}

void CPackageOpenDlg::fillList()
{
    m_list->clear();
    // OK is disabled because clearing the list removes any selection.
    m_okButton->setEnabled(false);
    if (m_paperCombo->currentIndex() < 0)
        return;
    // Any capitalisation of the extension; folders are not packages. Sorted by name
    // so the list does not depend on the file system's order.
    QDir folder(m_app.GetPackageFolder() + selectedPaperFolder());
    const QFileInfoList files = folder.entryInfoList(
        { QStringLiteral("*.txt") }, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    // Each row opens the very file it names: on a case-sensitive folder "abc.txt"
    // and "ABC.txt" are two packages.
    for (const QFileInfo &file : files)
        m_list->addName(file.completeBaseName(), file.filePath());
}

void CPackageOpenDlg::accept()
{
    if (!m_list->hasSelection())
        return;
    m_packageName = m_list->selectedName();
    m_paperFolder = selectedPaperFolder();
    m_path = m_list->selectedValue();
    QDialog::accept();
}
