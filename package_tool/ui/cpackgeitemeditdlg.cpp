/*
 * Edits one package item: template type, template, print quantity and logo flag. Before the dialog
 * is shown, the caller sets the add mode and the paper name and, for editing, the item.
 * OnInitDialog fills the combos, applies defaults or the item's values, and fills the template
 * list for the type; in edit mode it preselects the row whose name matches the item's display
 * name. Changing the type refills the list. accept writes type, quantity, template name and logo
 * back into m_item, which the caller reads with GetItem.
 */
#include "cpackgeitemeditdlg.h"

#include "cnamelistctrl.h"
#include "cparvaneapp.h"
#include "leadingnumber.h"
#include "parvanestrings.h"
#include "templatecatalogue.h"
#include "templatethumbnails.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

CPackgeItemEditDlg::CPackgeItemEditDlg(const CParvaneApp &app, QWidget *parent)
    : CAppBaseDialog(parent)
    , m_app(app)
    , m_templateList(
          new CNameListCtrl(ParvaneStrings::text(ParvaneStrings::TemplateNameColumn), this))
    , m_typeCombo(new QComboBox(this))
    , m_quantityCombo(new QComboBox(this))
    , m_logoCheck(new QCheckBox(ParvaneStrings::text(ParvaneStrings::PrintCheck), this))
{
    m_templateList->setObjectName(QStringLiteral("1033"));
    // Each template is shown with its thumbnail, so a layout can be picked by sight.
    m_templateList->setIconSize(m_app.thumbnails().shownSize());
    m_typeCombo->setObjectName(QStringLiteral("1000"));
    m_quantityCombo->setObjectName(QStringLiteral("1001"));
    m_logoCheck->setObjectName(QStringLiteral("1010"));

    auto *typeGroup = new QGroupBox(ParvaneStrings::text(ParvaneStrings::TemplateTypeGroup), this);
    (new QVBoxLayout(typeGroup))->addWidget(m_typeCombo);
    m_quantityGroup = new QGroupBox(ParvaneStrings::text(ParvaneStrings::PrintQuantityGroup), this);
    m_quantityGroup->setObjectName(QStringLiteral("1011"));
    (new QVBoxLayout(m_quantityGroup))->addWidget(m_quantityCombo);
    m_logoGroup = new QGroupBox(ParvaneStrings::text(ParvaneStrings::LogoTemplateGroup), this);
    m_logoGroup->setObjectName(QStringLiteral("1012"));
    (new QVBoxLayout(m_logoGroup))->addWidget(m_logoCheck);

    auto *buttons = new QDialogButtonBox(this);
    m_okButton = buttons->addButton(
        ParvaneStrings::text(ParvaneStrings::Ok), QDialogButtonBox::AcceptRole);
    m_okButton->setDefault(true);
    buttons->addButton(ParvaneStrings::text(ParvaneStrings::Cancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPackgeItemEditDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPackgeItemEditDlg::reject);

    auto *side = new QVBoxLayout;
    side->addWidget(typeGroup);
    side->addWidget(m_quantityGroup);
    side->addWidget(m_logoGroup);
    side->addStretch(1);
    auto *grid = new QGridLayout(this);
    grid->addLayout(side, 0, 0);
    grid->addWidget(m_templateList, 0, 1);
    grid->addWidget(buttons, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    resize(560, 400);

    connect(m_templateList, &QTreeWidget::itemSelectionChanged, this,
        [this] { m_okButton->setEnabled(m_templateList->hasSelection()); });
    connect(m_templateList, &QTreeWidget::itemDoubleClicked, this, &CPackgeItemEditDlg::accept);
}

bool CPackgeItemEditDlg::OnInitDialog()
{
    m_typeCombo->addItem(ParvaneStrings::text(ParvaneStrings::PreInstalled));
    m_typeCombo->addItem(ParvaneStrings::text(ParvaneStrings::Custom));
    // Same range as the table's quantity drop-downs, 1 up to kMaxOfferedQuantity.
    for (int quantity = 1; quantity <= CPackageItem::kMaxOfferedQuantity; ++quantity)
        m_quantityCombo->addItem(QString::number(quantity));

    // Without the logo choice the check box is hidden but keeps its state.
    const bool logoChoice = m_app.GetApplicationMode() == CPackageConfigInfo::kModeWithLogo;
    m_logoGroup->setVisible(logoChoice);
    // The hidden group is also disabled, yet accept still reads the check box, so its state
    // reaches the item in every mode.
    m_logoGroup->setEnabled(logoChoice);

    const QString separator = QStringLiteral(" - ");
    // Add mode starts with the first type, quantity 1 and the logo checked; no template is
    // selected, so OK stays disabled.
    if (m_add) {
        setWindowTitle(ParvaneStrings::text(ParvaneStrings::AddTitle) + separator + m_paperName);
        m_typeCombo->setCurrentIndex(0);
        m_quantityCombo->setCurrentIndex(0);
        m_logoCheck->setChecked(true);
        fillTemplateList();
        m_okButton->setEnabled(false);
    } else {
        setWindowTitle(ParvaneStrings::text(ParvaneStrings::EditTitle) + separator + m_paperName);
        m_typeCombo->setCurrentIndex(m_item.GetLocation() == CPackageItem::PreInstalled ? 0 : 1);
        // A quantity the list does not offer leaves it without selection.
        m_quantityCombo->setCurrentIndex(
            m_quantityCombo->findText(QString::number(m_item.GetQuantity()), Qt::MatchStartsWith));
        m_logoCheck->setChecked(m_item.GetLogo() != 0);
        fillTemplateList();
        const QString shown = m_item.ToDisplayName();
        // OK starts disabled; selecting a matching row below fires itemSelectionChanged, which
        // enables it.
        m_okButton->setEnabled(false);
        for (int row = 0; row < m_templateList->count(); ++row) {
            // Names match regardless of case, and the first match wins.
            if (m_templateList->name(row).compare(shown, Qt::CaseInsensitive) == 0) {
                m_templateList->setCurrentRow(row);
                m_templateList->setFocus();
                break;
            }
        }
    }
    // Connected only after the type index is set above, so that setting it does not refill the
    // list a second time.
    connect(m_typeCombo, &QComboBox::currentIndexChanged, this, &CPackgeItemEditDlg::onTypeChanged);
    return true;
}

bool CPackgeItemEditDlg::isPreInstalledType() const
{
    // The type is read from the shown text, so the combo's items must keep exactly these strings.
    return m_typeCombo->currentText() == ParvaneStrings::text(ParvaneStrings::PreInstalled);
}

void CPackgeItemEditDlg::fillTemplateList()
{
    m_templateList->clear();
    const TemplateCatalogue catalogue = m_app.catalogue();
    TemplateThumbnails &thumbnails = m_app.thumbnails();
    if (isPreInstalledType()) {
        for (const QString &name : catalogue.preInstalledTemplates(m_paperName)) {
            const QString shown = CPackageItem::ToDisplayName(name, CPackageItem::PreInstalled);
            // Pre-installed rows carry no value, and their thumbnail is keyed by the shown name;
            // custom rows carry the file path, which also keys the thumbnail.
            m_templateList->addName(shown, {}, LazyThumbnail(thumbnails, { true, shown }));
        }
    } else {
        // The catalogue returns the custom list sorted already.
        for (const TemplateCatalogue::CustomTemplate &file :
            catalogue.customTemplateFiles(m_paperName))
            m_templateList->addName(
                file.name, file.path, LazyThumbnail(thumbnails, { false, file.path }));
    }
}

void CPackgeItemEditDlg::onTypeChanged()
{
    fillTemplateList();
    // A refill clears the list, so OK is normally disabled until a template is picked again.
    m_okButton->setEnabled(m_templateList->hasSelection());
}

void CPackgeItemEditDlg::accept()
{
    if (!m_templateList->hasSelection())
        return;
    const int location = isPreInstalledType() ? CPackageItem::PreInstalled : CPackageItem::Custom;
    m_item.SetLocation(location);
    m_item.SetQuantity(
        m_quantityCombo->currentIndex() >= 0 ? leadingNumber(m_quantityCombo->currentText()) : 0);
    // The shown name is turned back into the stored template name by the rule of the chosen
    // location.
    m_item.SetTemplateName(CPackageItem::FromDisplayName(m_templateList->selectedName(), location));
    m_item.SetLogo(m_logoCheck->isChecked() ? 1 : 0);
    QDialog::accept();
}
