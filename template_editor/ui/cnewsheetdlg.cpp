/*
 * Collects the paper, template name, photo type and first photo measures for a new sheet. The
 * printer, ID-photo entry and unit are set first; the first exec fills the lists once. Typing into
 * a measure field only marks it edited. Leaving the field through the event filter reads it,
 * applies CNewSheetRules, rewrites the fields the rule changed, validates and sets the buttons.
 * The m_updating counter, raised by the Updating guard, makes the slots ignore the dialog's own
 * writes to its controls. OK reads every field again, validates, checks the name and builds
 * m_info; Save ID Photo Setting stores the current measures as a custom size entry.
 */
#include "cnewsheetdlg.h"

#include "cdirutil.h"
#include "cfilenameedit.h"
#include "cidphotoprtinfo.h"
#include "climitededit.h"
#include "clongnamecombobox.h"
#include "cmeasureinfo.h"
#include "cnewsheetrules.h"
#include "cprinterinfo.h"
#include "csaveidphotosettingdlg.h"
#include "leadingdecimal.h"
#include "leadingnumber.h"
#include "namecheck.h"
#include "newsheetillustrations.h"
#include "prompter.h"
#include "tessmarkstrings.h"

#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// "99" photos at most can be typed; the sheet holds 50.
constexpr int kMaxNumberChars = 2;

// Marks the dialog as writing into its own controls for the guard's lifetime.
class Updating
{
public:
    // A counter rather than a flag, so guards can nest: refreshControls raises it to 1 and
    // showSizeField to 2, and the slots stay silent until the outer guard ends and it is back at
    // 0.
    explicit Updating(int &counter)
        : m_counter(counter)
    {
        ++m_counter;
    }
    ~Updating() { --m_counter; }
    // A copy would decrement the counter a second time.
    Updating(const Updating &) = delete;
    Updating &operator=(const Updating &) = delete;

private:
    int &m_counter;
};

// Up and down arrows without a text of their own, beside the cut-margin field.
class MarginSpin : public QAbstractSpinBox
{
public:
    // The line edit is read-only, so the arrows are the only input; each step goes to the callback
    // and the spin holds no value of its own.
    explicit MarginSpin(std::function<void(int)> onStep, QWidget *parent)
        : QAbstractSpinBox(parent)
        , m_onStep(std::move(onStep))
    {
        setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        lineEdit()->setReadOnly(true);
        setFixedWidth(22);
    }

    void stepBy(int steps) override
    {
        // Zero steps and steps on a disabled spin are dropped, so a disabled margin never changes.
        if (steps != 0 && isEnabled())
            m_onStep(steps);
    }

protected:
    // With no value of its own the spin cannot tell when a limit is reached, so neither arrow is
    // ever greyed; what a step does is up to the callback.
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    std::function<void(int)> m_onStep;
};

} // namespace

CNewSheetDlg::CNewSheetDlg(Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_prompter(prompter)
    , m_paperCombo(new QComboBox(this))
    , m_nameEdit(new CFileNameEdit(this))
    , m_sizeCombo(new CLongNameComboBox(this))
    , m_preview(new QLabel(this))
    , m_marginEdit(new CLimitedEdit(this))
    , m_marginSpin(new MarginSpin([this](int steps) { onMarginStep(steps); }, this))
    , m_unitCombo(new QComboBox(this))
    , m_rotationCombo(new QComboBox(this))
    , m_numberEdit(new CLimitedEdit(this))
{
    setWindowTitle(tr("New"));
    m_paperCombo->setObjectName(QStringLiteral("1014"));
    m_nameEdit->setObjectName(QStringLiteral("1071"));
    m_sizeCombo->setObjectName(QStringLiteral("1062"));
    m_preview->setObjectName(QStringLiteral("1063"));
    m_marginEdit->setObjectName(QStringLiteral("1025"));
    m_marginSpin->setObjectName(QStringLiteral("1074"));
    m_unitCombo->setObjectName(QStringLiteral("1022"));
    m_rotationCombo->setObjectName(QStringLiteral("1027"));
    m_numberEdit->setObjectName(QStringLiteral("1026"));

    // The button at position t is stored as m_typeButtons[t], and a click sets m_type to t, so
    // this order has to follow the type indices IdPhoto, Portrait and FreeStyle used in the rest
    // of the file.
    const std::array<std::pair<int, const char *>, 3> types { {
        { 1060, QT_TR_NOOP("ID Photo") },
        { 1059, QT_TR_NOOP("Portrait") },
        { 1058, QT_TR_NOOP("Free style") },
    } };
    auto *typeGroup = new QButtonGroup(this);
    for (int type = 0; type < 3; ++type) {
        auto *button = new QRadioButton(tr(types[type].second), this);
        button->setObjectName(QString::number(types[type].first));
        typeGroup->addButton(button, type);
        m_typeButtons[type] = button;
        // clicked is emitted only for user clicks, so setChecked in refreshControls does not call
        // onTypeClicked again.
        connect(button, &QRadioButton::clicked, this, [this, type] { onTypeClicked(type); });
    }

    // The first four labels pair with the size fields of the same index in buildLayout; after them
    // come the margin, rotation and number labels.
    const std::array<std::pair<int, const char *>, kLabelCount> labels { {
        { 1066, QT_TR_NOOP("a: Photo size (width)") },
        { 1067, QT_TR_NOOP("b: Photo size (height)") },
        { 1068, QT_TR_NOOP("c: Head line") },
        { 1069, QT_TR_NOOP("d: Face size") },
        { 1070, QT_TR_NOOP("Mergin for cut (mm)") },
        { 1072, QT_TR_NOOP("Rotate") },
        { 1073, QT_TR_NOOP("Number of photos") },
    } };
    for (int i = 0; i < kLabelCount; ++i) {
        m_labels[i] = new QLabel(tr(labels[i].second), this);
        m_labels[i]->setObjectName(QString::number(labels[i].first));
    }

    // The order follows SizeField (width, height, head line, face size), matching the a to d
    // labels.
    const std::array<int, kSizeFieldCount> sizeIds { 1024, 1020, 1021, 1023 };
    for (int field = 0; field < kSizeFieldCount; ++field) {
        auto *edit = new CLimitedEdit(this);
        edit->setObjectName(QString::number(sizeIds[field]));
        // Focus-out is caught here so that the value is read when the field is left, not on every
        // key.
        edit->installEventFilter(this);
        m_sizeEdits[field] = edit;
        // textChanged also fires for the dialog's own setText calls; onSizeTextChanged drops those
        // through m_updating.
        connect(edit, &QLineEdit::textChanged, this,
            [this, field] { onSizeTextChanged(SizeField(field)); });
    }
    m_marginEdit->SetMode(CLimitedEdit::NumberMode);
    m_marginEdit->installEventFilter(this);
    m_numberEdit->SetMode(CLimitedEdit::DigitMode);
    m_numberEdit->setMaxLength(kMaxNumberChars);
    m_numberEdit->installEventFilter(this);
    m_nameEdit->setMaxLength(NameCheck::kMaxLength);
    m_nameEdit->installEventFilter(this);

    auto *buttons = new QDialogButtonBox(this);
    m_okButton = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    m_okButton->setObjectName(QStringLiteral("1"));
    m_okButton->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("2"));
    m_saveSettingButton = new QPushButton(tr("Save ID Photo Setting"), this);
    m_saveSettingButton->setObjectName(QStringLiteral("1064"));
    // With auto-default off, Enter in a field presses OK, not the save button.
    m_saveSettingButton->setAutoDefault(false);
    // accepted leads to the overridden accept, which can refuse and leave the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &CNewSheetDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CNewSheetDlg::reject);
    connect(m_saveSettingButton, &QPushButton::clicked, this, &CNewSheetDlg::onSaveSetting);

    buildLayout();

    // The combos are still empty here; initialize fills them under the Updating guard, so the
    // slots that check m_updating do nothing during that fill.
    connect(m_paperCombo, &QComboBox::currentIndexChanged, this, &CNewSheetDlg::onPaperChanged);
    connect(m_nameEdit, &QLineEdit::textChanged, this, &CNewSheetDlg::onNameChanged);
    connect(m_sizeCombo, &QComboBox::currentIndexChanged, this, &CNewSheetDlg::onSizeEntryChanged);
    connect(m_unitCombo, &QComboBox::currentIndexChanged, this, &CNewSheetDlg::onUnitChanged);
    connect(
        m_rotationCombo, &QComboBox::currentIndexChanged, this, &CNewSheetDlg::onRotationChanged);

    // Keyboard order: paper, name, type and size, the measures, then the buttons.
    QWidget *order[] = { m_paperCombo, m_nameEdit, m_typeButtons[IdPhoto], m_sizeCombo,
        m_typeButtons[Portrait], m_typeButtons[FreeStyle], m_sizeEdits[Width], m_sizeEdits[Height],
        m_sizeEdits[HeadLine], m_sizeEdits[FaceSize], m_unitCombo, m_marginEdit, m_marginSpin,
        m_rotationCombo, m_numberEdit, m_saveSettingButton, m_okButton, cancel };
    // Each control is chained to the next one, which gives the order listed above.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void CNewSheetDlg::buildLayout()
{
    auto *top = new QGridLayout;
    auto *paperLabel = new QLabel(tr("Paper size:"), this);
    paperLabel->setBuddy(m_paperCombo);
    auto *nameLabel = new QLabel(tr("Template name:"), this);
    nameLabel->setBuddy(m_nameEdit);
    top->addWidget(paperLabel, 0, 0);
    // The paper combo spans columns 1 and 2, while the name field keeps to column 1 and column 2
    // takes the stretch, so the name field stays at its set width.
    top->addWidget(m_paperCombo, 0, 1, 1, 2);
    top->addWidget(nameLabel, 1, 0);
    top->addWidget(m_nameEdit, 1, 1);
    top->setColumnStretch(2, 1);
    m_paperCombo->setMinimumContentsLength(44);
    m_nameEdit->setMinimumWidth(220);

    auto *typeBox = new QGroupBox(tr("Photo type"), this);
    auto *typeLayout = new QVBoxLayout(typeBox);
    typeLayout->addWidget(m_typeButtons[IdPhoto]);
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addSpacing(20);
    sizeRow->addWidget(m_sizeCombo, 1);
    typeLayout->addLayout(sizeRow);
    typeLayout->addSpacing(6);
    typeLayout->addWidget(m_typeButtons[Portrait]);
    typeLayout->addSpacing(6);
    typeLayout->addWidget(m_typeButtons[FreeStyle]);
    typeLayout->addStretch(1);
    m_sizeCombo->setMinimumContentsLength(22);
    m_sizeCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto *settingsBox = new QGroupBox(tr("Initial photo settings"), this);
    auto *grid = new QGridLayout(settingsBox);
    m_preview->setFixedSize(NewSheetIllustrations::kWidth, NewSheetIllustrations::kHeight);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setAlignment(Qt::AlignCenter);
    // The preview spans all seven field rows, from the width row down to the number row.
    grid->addWidget(m_preview, 0, 0, 7, 1, Qt::AlignTop);
    grid->setColumnMinimumWidth(1, 8);
    for (int field = 0; field < kSizeFieldCount; ++field) {
        grid->addWidget(m_labels[field], field, 2);
        grid->addWidget(m_sizeEdits[field], field, 3);
        m_labels[field]->setBuddy(m_sizeEdits[field]);
        m_sizeEdits[field]->setFixedWidth(64);
    }
    grid->addWidget(m_unitCombo, 0, 4);
    grid->addWidget(m_labels[LabelMargin], 4, 2);
    auto *marginRow = new QHBoxLayout;
    marginRow->setSpacing(0);
    marginRow->addWidget(m_marginEdit);
    marginRow->addWidget(m_marginSpin);
    m_marginEdit->setFixedWidth(42);
    grid->addLayout(marginRow, 4, 3, Qt::AlignLeft);
    grid->addWidget(m_labels[LabelRotate], 5, 2);
    grid->addWidget(m_rotationCombo, 5, 3);
    grid->addWidget(m_labels[LabelNumber], 6, 2);
    grid->addWidget(m_numberEdit, 6, 3);
    m_numberEdit->setFixedWidth(64);
    m_labels[LabelMargin]->setBuddy(m_marginEdit);
    m_labels[LabelRotate]->setBuddy(m_rotationCombo);
    m_labels[LabelNumber]->setBuddy(m_numberEdit);
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(7, 1);

    auto *middle = new QHBoxLayout;
    middle->addWidget(typeBox);
    middle->addWidget(settingsBox, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_saveSettingButton);
    bottom->addStretch(1);
    // The button box itself, the parent of OK and Cancel, goes at the right of the bottom row.
    bottom->addWidget(m_okButton->parentWidget());

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
}

void CNewSheetDlg::SetPrinter(const CPrinterInfo *printer)
{
    // Only the pointer is stored; initialize reads the printer's papers once, so this has to be
    // set before the first exec.
    m_printer = printer;
}

void CNewSheetDlg::SetIdPhotoEntry(CIdPhotoPrtInfo *entry)
{
    // Read by initialize, which runs once, and by every lookup of a size entry.
    m_idPhotoEntry = entry;
}

void CNewSheetDlg::SetUnit(int unit)
{
    // Values outside 1 to kUnitCount − 1 leave the unit as it was.
    if (unit > 0 && unit < CMeasureInfo::kUnitCount)
        m_unit = unit;
}

// Runs only once, from the first exec. The paper combo is left without a selection, so the user
// has to pick a paper before anything else is enabled.
void CNewSheetDlg::initialize()
{
    Updating updating(m_updating);
    m_initialized = true;
    m_paperCombo->clear();
    for (int i = 0; m_printer && i < m_printer->GetPaperCount(); ++i)
        m_paperCombo->addItem(m_printer->GetPaper(i)->GetDescription(
            TessmarkStrings::text(TessmarkStrings::PaperEntryFormat), dpi()));
    m_paperCombo->setCurrentIndex(-1);

    m_unitCombo->clear();
    for (int unit = 0; unit < CMeasureInfo::kUnitCount; ++unit) {
        QString name;
        CMeasureInfo::GetUnitName(unit, name);
        m_unitCombo->addItem(name);
    }
    m_unitCombo->setCurrentIndex(m_unit);
    applyUnitLimits();

    m_rotationCombo->clear();
    for (const char *degrees : { "0", "90", "180", "270" })
        m_rotationCombo->addItem(QString::fromLatin1(degrees));
    m_rotationCombo->setCurrentIndex(0);
    m_typeButtons[IdPhoto]->setChecked(true);

    // The custom templates are loaded before the size list is filled, because the list reads its
    // entries through sizeRecord.
    if (m_idPhotoEntry)
        m_idPhotoEntry->GetCustomTemplateInfo().Load();
    fillSizeList();
    m_sizeCombo->setCurrentIndex(-1);

    // OK stays off until updateButtons finds a valid choice.
    m_okButton->setEnabled(false);
    refreshControls();
}

int CNewSheetDlg::exec()
{
    // Done at exec time rather than in the constructor, so the setters called before exec are
    // used.
    if (!m_initialized)
        initialize();
    return QDialog::exec();
}

const CPaperInfo *CNewSheetDlg::selectedPaper() const
{
    return m_printer ? m_printer->GetPaper(m_paperCombo->currentIndex()) : nullptr;
}

int CNewSheetDlg::dpi() const
{
    return m_printer ? m_printer->GetDpi() : 0;
}

bool CNewSheetDlg::paperAndName() const
{
    return selectedPaper() && !m_name.isEmpty();
}

bool CNewSheetDlg::presetInEffect() const
{
    // Entry 0 is the free-size item, so an entry of 1 or more means the measures come from a
    // preset and typed size text is not read.
    return m_type == IdPhoto && m_sizeEntry >= 1;
}

int CNewSheetDlg::customCount() const
{
    return m_idPhotoEntry ? m_idPhotoEntry->GetCustomTemplateInfo().GetCount() : 0;
}

const CIdPhotoPassportTemplate *CNewSheetDlg::sizeRecord(int entry) const
{
    // Combo entry 0 is the free-size item, so combo entry n maps to preset n − 1; entry 1 is the
    // first record.
    return CNewSheetRules::preset(m_idPhotoEntry, entry - 1);
}

bool CNewSheetDlg::isCustomEntry(int entry) const
{
    // Custom settings take the first positions after the free-size item, 1 to customCount().
    return entry >= 1 && entry <= customCount();
}

QString CNewSheetDlg::sizeEntryText(const CIdPhotoPassportTemplate &record) const
{
    QString unitName;
    CMeasureInfo::GetUnitName(m_unit, unitName);
    // The preset name, then width and height converted to the current unit, each followed by the
    // unit name.
    return QStringLiteral("%1  ( %2%3 x %4%5 )")
        .arg(record.GetName(), CMeasureInfo::PixelToText(record.GetWidth(), m_unit, dpi()),
            unitName, CMeasureInfo::PixelToText(record.GetHeight(), m_unit, dpi()), unitName);
}

void CNewSheetDlg::fillSizeList()
{
    Updating updating(m_updating);
    m_sizeCombo->clear();
    m_sizeCombo->addItem(TessmarkStrings::text(TessmarkStrings::FreeSize));
    // The entry number equals the combo index, and the loop stops at the first entry that has no
    // record.
    for (int entry = 1; const CIdPhotoPassportTemplate *record = sizeRecord(entry); ++entry)
        m_sizeCombo->addItem(sizeEntryText(*record));
}

void CNewSheetDlg::selectSizeEntry(int entry)
{
    Updating updating(m_updating);
    m_sizeCombo->setCurrentIndex(entry);
}

void CNewSheetDlg::applyUnitLimits()
{
    Updating updating(m_updating);
    const int length = CMeasureInfo::maxTextLength(m_unit);
    for (CLimitedEdit *edit : m_sizeEdits) {
        edit->SetMode(CMeasureInfo::isDecimalUnit(m_unit) ? CLimitedEdit::NumberMode
                                                          : CLimitedEdit::DigitMode);
        edit->setMaxLength(length);
    }
    m_marginEdit->setMaxLength(length);
}

void CNewSheetDlg::setPreviewEnabled(bool enabled)
{
    m_preview->setEnabled(enabled);
    m_preview->setPixmap(NewSheetIllustrations::picture(m_type, enabled));
}

void CNewSheetDlg::showSizeField(SizeField field)
{
    Updating updating(m_updating);
    // Shows the stored pixel value converted to the unit without changing it, and clears the
    // edited mark so an unchanged field is not read again.
    m_sizeEdits[field]->setText(CMeasureInfo::pixelToSizeText(m_sizes[field], m_unit, dpi()));
    m_edited[field] = false;
}

void CNewSheetDlg::writeSizeField(SizeField field)
{
    int &value = m_sizes[field];
    // A negative value stands for an unset measure; its field is left as it is.
    if (value < 0)
        return;
    const bool roundToFour = field == Width || field == Height;
    const CMeasureInfo::SizeField shown
        = CMeasureInfo::pixelToSizeField(value, m_unit, dpi(), roundToFour);
    // The stored value becomes the pixels the shown text stands for, so reading the same text back
    // later gives no change.
    value = shown.pixels;
    Updating updating(m_updating);
    m_sizeEdits[field]->setText(shown.text);
    m_edited[field] = false;
}

void CNewSheetDlg::showNumber()
{
    Updating updating(m_updating);
    m_numberEdit->setText(QString::number(m_number));
}

void CNewSheetDlg::showMargin()
{
    Updating updating(m_updating);
    m_marginEdit->setText(CMeasureInfo::PixelToMarginText(m_margin, dpi()));
}

// There are three states: with no paper or name everything is cleared and disabled; Free style
// enables only the type buttons; Portrait and ID photo show the measures.
void CNewSheetDlg::refreshControls()
{
    Updating updating(m_updating);
    const auto clearEdit = [this](QLineEdit *edit) {
        edit->clear();
        edit->setEnabled(false);
    };
    const auto clearCombo = [](QComboBox *combo) {
        combo->setCurrentIndex(-1);
        combo->setEnabled(false);
    };

    if (!paperAndName()) {
        clearCombo(m_unitCombo);
        clearCombo(m_rotationCombo);
        clearCombo(m_sizeCombo);
        // Unchecking every radio button needs a group that allows none.
        QButtonGroup *group = m_typeButtons[0]->group();
        // An exclusive group keeps one button checked, so exclusivity is turned off while all
        // three are unchecked and turned on again afterwards.
        group->setExclusive(false);
        for (QRadioButton *button : m_typeButtons) {
            button->setChecked(false);
            button->setEnabled(false);
        }
        group->setExclusive(true);
        setPreviewEnabled(false);
        for (QLabel *label : m_labels)
            label->setEnabled(false);
        for (CLimitedEdit *edit : m_sizeEdits)
            clearEdit(edit);
        clearEdit(m_marginEdit);
        clearEdit(m_numberEdit);
        m_edited.fill(false);
        m_saveSettingButton->setEnabled(false);
        m_marginSpin->setEnabled(false);
        return;
    }

    for (QRadioButton *button : m_typeButtons)
        button->setEnabled(true);
    // m_type survives the disabled state, so the type chosen before is checked again.
    m_typeButtons[m_type]->setChecked(true);

    if (m_type == FreeStyle) {
        clearCombo(m_unitCombo);
        clearCombo(m_rotationCombo);
        clearCombo(m_sizeCombo);
        setPreviewEnabled(false);
        for (QLabel *label : m_labels)
            label->setEnabled(false);
        for (CLimitedEdit *edit : m_sizeEdits)
            clearEdit(edit);
        clearEdit(m_marginEdit);
        clearEdit(m_numberEdit);
        m_edited.fill(false);
        m_marginSpin->setEnabled(false);
    } else {
        const bool idPhoto = m_type == IdPhoto;
        m_unitCombo->setCurrentIndex(m_unit);
        m_unitCombo->setEnabled(true);
        m_rotationCombo->setCurrentIndex(m_rotation);
        m_rotationCombo->setEnabled(true);
        // Only an ID photo shows a size entry; for a portrait the combo is cleared and disabled.
        m_sizeCombo->setCurrentIndex(idPhoto ? m_sizeEntry : -1);
        m_sizeCombo->setEnabled(idPhoto);
        setPreviewEnabled(true);
        for (int label = 0; label < kLabelCount; ++label)
            m_labels[label]->setEnabled(idPhoto || (label != LabelC && label != LabelD));
        for (int field = 0; field < kSizeFieldCount; ++field) {
            const bool used = idPhoto || field == Width || field == Height;
            if (used)
                showSizeField(SizeField(field));
            else
                clearEdit(m_sizeEdits[field]);
            m_sizeEdits[field]->setEnabled(used);
            m_edited[field] = false;
        }
        showMargin();
        m_marginEdit->setEnabled(true);
        m_marginSpin->setEnabled(true);
        // A custom entry brings its own photo count and marks it as coming from a setting; another
        // preset clears that mark; the free-size entry leaves the mark as it was.
        if (idPhoto && isCustomEntry(m_sizeEntry)) {
            m_number = sizeRecord(m_sizeEntry)->GetNumber();
            m_fromSetting = true;
        } else if (idPhoto && m_sizeEntry >= 1) {
            m_fromSetting = false;
        }
        showNumber();
        m_numberEdit->setEnabled(true);
    }
    // The save button stays off here even in the shown state; only updateButtons turns it on.
    m_saveSettingButton->setEnabled(false);
}

void CNewSheetDlg::updateButtons(bool valid)
{
    // A pasted name bypasses the key filter; OK then says what is wrong with it.
    m_okButton->setEnabled(valid && !m_name.isEmpty());
    // Saving a setting is offered only for an ID photo.
    m_saveSettingButton->setEnabled(valid && m_typeButtons[IdPhoto]->isChecked());
}

int CNewSheetDlg::GetMaxPhotoCount() const
{
    const CPaperInfo *paper = selectedPaper();
    // A return of −1 means no limit can be worked out: no paper, no name, or Free style.
    if (!paper || m_name.isEmpty() || m_type == FreeStyle)
        return -1;
    return CNewSheetRules::maxPhotoCount(choice(), paper->GetSafeRect(), dpi());
}

CNewSheetRules::Choice CNewSheetDlg::choice() const
{
    return { m_type, m_sizes, m_margin, m_rotation, m_number };
}

bool CNewSheetDlg::Validate(bool adjust)
{
    // Free style has no measures, so a paper and a name are enough.
    if (m_type == FreeStyle)
        return paperAndName();
    const int most = GetMaxPhotoCount();
    if (most == -1)
        return false;
    // With adjust set, a count the rules reject is replaced by the largest count, e.g. 12 typed
    // with a largest of 8 becomes 8, and it no longer counts as coming from a setting.
    if (adjust && !CNewSheetRules::keepsNumber(m_number, m_fromSetting, most)) {
        m_number = most;
        showNumber();
        m_fromSetting = false;
    }
    return CNewSheetRules::isValid(choice(), most);
}

void CNewSheetDlg::readSizeField(SizeField field, bool leaving)
{
    const CPaperInfo *paper = selectedPaper();
    // Acts only when the user edited the field since it was last shown and no preset supplies the
    // measures.
    if (!paper || presetInEffect() || !m_edited[field])
        return;
    m_edited[field] = false;
    const bool roundToFour = field == Width || field == Height;
    const int value
        = CMeasureInfo::sizeTextToPixel(m_sizeEdits[field]->text(), m_unit, dpi(), roundToFour);
    // When the text gives the pixels already stored, nothing needs redoing.
    if (value == m_sizes[field])
        return;

    // The rule may also change other measures; bit i of written marks SizeField i for rewriting,
    // e.g. 0b0101 rewrites width and head line.
    const CNewSheetRules::SizeChange change = CNewSheetRules::applySize(m_sizes,
        CNewSheetRules::SizeField(field), value, paper->GetSafeRect(), m_rotation, m_unit, dpi());
    if (change.dropped)
        showSizeField(field); // the typed value is dropped
    for (int shown = 0; shown < kSizeFieldCount; ++shown) {
        if (change.written & (1u << shown))
            writeSizeField(SizeField(shown));
    }

    // When the field is left, the dialog validates, and for an ID photo a typed measure switches
    // the size list to the free-size entry.
    if (leaving) {
        const bool valid = Validate(true);
        if (m_type == IdPhoto && paperAndName()) {
            selectSizeEntry(0);
            m_sizeEntry = 0;
        }
        updateButtons(valid);
    }
}

void CNewSheetDlg::readMarginField(bool validate)
{
    int value = CMeasureInfo::MarginTextToPixel(m_marginEdit->text(), dpi(), true);
    // Clamping happens only when the value differs from the margin in use.
    if (value != m_margin)
        value = CNewSheetRules::clampMargin(value, dpi());
    if (value == m_margin) {
        // The 4-pixel step or the 2 mm limit may have made the typed value the
        // margin in use (a 5 after a spin to 2.0): the field shows that margin.
        if (m_marginEdit->isEnabled()
            && m_marginEdit->text() != CMeasureInfo::PixelToMarginText(m_margin, dpi()))
            showMargin();
        return;
    }
    m_margin = value;
    showMargin();
    // validate is false when called from readForCommand, where the caller validates afterwards.
    if (validate)
        updateButtons(Validate(true));
}

void CNewSheetDlg::readNumberField()
{
    // Only the leading digits count; for example "7" or "07" both give 7.
    const int value = leadingNumber(m_numberEdit->text());
    if (value == m_number)
        return;
    const int most = GetMaxPhotoCount();
    // With a largest count of 8, a typed 12 becomes 8 and a typed 5 stays 5; only a kept typed
    // value counts as coming from a setting. With no limit (−1) the count becomes 0.
    if (most == -1 || value >= most) {
        m_number = most == -1 ? 0 : most;
        m_fromSetting = false;
    } else {
        m_number = value;
        m_fromSetting = true;
    }
    showNumber();
    // No adjusting here: the count was set just above.
    updateButtons(Validate(false));
}

void CNewSheetDlg::readForCommand()
{
    // Each call reads a field only if it was edited, and none of them validates; the caller
    // validates once afterwards.
    for (const SizeField field : { Width, Height, FaceSize, HeadLine })
        readSizeField(field, false);
    readMarginField(false);
    // The count is read without the limit; the caller's Validate(false) then checks it.
    m_number = leadingNumber(m_numberEdit->text());
    if (m_numberEdit->isEnabled())
        showNumber();
}

bool CNewSheetDlg::eventFilter(QObject *watched, QEvent *event)
{
    // The base filter is always called and its result returned, so no event is consumed here.
    if (event->type() == QEvent::FocusOut) {
        // A context menu or another window taking the focus is no leaving of the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            for (int field = 0; field < kSizeFieldCount; ++field) {
                if (watched == m_sizeEdits[field])
                    readSizeField(SizeField(field), true);
            }
            if (watched == m_marginEdit)
                readMarginField(true);
            else if (watched == m_numberEdit)
                readNumberField();
            else if (watched == m_nameEdit) {
                // Leaving the name field may enable or clear the whole measure area, depending on
                // whether a paper is chosen.
                refreshControls();
                updateButtons(Validate(false));
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CNewSheetDlg::onSizeTextChanged(SizeField field)
{
    if (m_updating)
        return;
    m_edited[field] = true;
    // Typing a measure of an ID photo means it no longer matches a preset, so the free-size entry
    // is selected.
    if (paperAndName() && m_type == IdPhoto) {
        selectSizeEntry(0);
        m_sizeEntry = 0;
    }
}

void CNewSheetDlg::onSizeEntryChanged(int entry)
{
    if (m_updating)
        return;
    m_sizeEntry = entry;
    // Without a record for the entry, only the entry index is kept and the fields are left
    // unchanged.
    const CIdPhotoPassportTemplate *record = sizeRecord(entry);
    if (!record)
        return;
    CNewSheetRules::Choice taken = choice();
    // The result says whether the preset also supplies margin, rotation and count; only then are
    // those taken over as well.
    m_fromSetting = CNewSheetRules::takePreset(taken, *record, m_unit, dpi());
    m_sizes = taken.sizes;
    for (const SizeField field : { Width, Height, HeadLine, FaceSize })
        writeSizeField(field);
    if (m_fromSetting) {
        m_margin = taken.margin;
        showMargin();
        m_rotation = taken.rotation;
        {
            Updating updating(m_updating);
            m_rotationCombo->setCurrentIndex(m_rotation);
        }
        m_number = taken.number;
        showNumber();
    }
    updateButtons(Validate(true));
}

void CNewSheetDlg::onUnitChanged(int unit)
{
    // A cleared combo reports −1, which is ignored.
    if (m_updating || unit < 0)
        return;
    m_unit = unit;
    applyUnitLimits();
    // Each stored size is converted to the new unit's steps, so the pixel values follow the unit.
    for (int field = 0; field < kSizeFieldCount; ++field) {
        // Fields the type does not use stay empty; their values still follow the unit's limits.
        if (m_sizeEdits[field]->isEnabled()) {
            writeSizeField(SizeField(field));
        } else if (m_sizes[field] >= 0) {
            m_sizes[field] = CMeasureInfo::pixelToSizeField(
                m_sizes[field], m_unit, dpi(), field == Width || field == Height)
                                 .pixels;
        }
    }
    const int previous = m_sizeCombo->currentIndex();
    // The entries show their sizes in the unit, so the list is rebuilt and the previous position
    // selected again.
    fillSizeList();
    selectSizeEntry(previous);
    // With no previous selection (−1), m_sizeEntry keeps its value.
    if (previous >= 0)
        m_sizeEntry = previous;
}

void CNewSheetDlg::onRotationChanged(int rotation)
{
    if (m_updating || rotation < 0)
        return;
    m_rotation = rotation;
    updateButtons(Validate(true));
}

void CNewSheetDlg::onTypeClicked(int type)
{
    m_type = type;
    // The picture follows the new type straight away; refreshControls then sets it again for the
    // new state.
    m_preview->setPixmap(NewSheetIllustrations::picture(m_type, m_preview->isEnabled()));
    refreshControls();
    updateButtons(Validate(true));
}

void CNewSheetDlg::onPaperChanged()
{
    if (m_updating)
        return;
    refreshControls();
    updateButtons(Validate(true));
}

void CNewSheetDlg::onNameChanged(const QString &text)
{
    // The name is stored even during the dialog's own writes, so paperAndName always sees the
    // current text.
    m_name = text;
    if (!m_updating)
        refreshControls();
}

void CNewSheetDlg::onMarginStep(int steps)
{
    const QString text = m_marginEdit->text();
    // An empty field, as in the disabled state, leaves the margin unchanged, but the buttons are
    // still re-validated.
    if (!text.isEmpty()) {
        const double mm
            = CMeasureInfo::StepMarginMm(leadingDecimal(text, localeDecimalPoint()), steps);
        // The dialog keeps the stepped margin as it is, without rounding to 4.
        m_margin = CMeasureInfo::MarginMmToPixel(mm, dpi());
        showMargin();
    }
    updateButtons(Validate(true));
}

void CNewSheetDlg::accept()
{
    // Enter reaches accept even while OK is disabled; this check refuses it then.
    if (!m_okButton->isEnabled())
        return;
    readForCommand();
    // A failed check here turns off both buttons and keeps the dialog open.
    if (!Validate(false)) {
        m_okButton->setEnabled(false);
        m_saveSettingButton->setEnabled(false);
        return;
    }
    if (const NameCheck::Result check = NameCheck::check(m_name); !check.isAccepted()) {
        m_prompter.warn(NameCheck::message(check));
        m_nameEdit->setFocus();
        m_nameEdit->selectAll();
        return;
    }

    m_info = CNewSheetRules::makeRecord(
        m_paperCombo->currentIndex(), m_name, choice(), selectedPaper()->GetSafeRect());
    // Free style has no measures, so millimetres is kept; otherwise −1 from an empty unit combo
    // becomes 0.
    m_unit = m_type == FreeStyle ? int(CMeasureInfo::Millimetre)
                                 : std::max(m_unitCombo->currentIndex(), 0);
    QDialog::accept();
}

void CNewSheetDlg::onSaveSetting()
{
    readForCommand();
    if (!Validate(false)) {
        m_okButton->setEnabled(false);
        m_saveSettingButton->setEnabled(false);
        return;
    }

    CIdPhotoCustomTemplateInfo *settings
        = m_idPhotoEntry ? &m_idPhotoEntry->GetCustomTemplateInfo() : nullptr;
    CSaveIDPhotoSettingDlg dialog(settings, m_prompter, this);
    // Editing a custom entry offers its name, so saving under it updates that entry in place.
    if (isCustomEntry(m_sizeEntry))
        dialog.SetName(sizeRecord(m_sizeEntry)->GetName());
    if (dialog.exec() != QDialog::Accepted || !settings)
        return;
    const QString name = dialog.GetName();
    if (!NameCheck::check(name).isAccepted())
        return;

    const QString path = settings->GetFilePath();
    // An existing file that the owner cannot write is refused before any folder is created.
    if (QFileInfo::exists(path) && !(QFile::permissions(path) & QFileDevice::WriteOwner)) {
        m_prompter.warn(TessmarkStrings::text(TessmarkStrings::SaveReadOnly));
        return;
    }
    if (!CDirUtil(m_prompter).CreateFolders(m_saveFolder, path))
        return;
    if (m_diskCheck && !m_diskCheck(kSettingDiskSpace))
        return;

    std::unique_ptr<CIdPhotoPassportTemplate> created;
    // A setting with the same name is overwritten; otherwise a new custom one is made.
    CIdPhotoPassportTemplate *setting = settings->FindByName(name);
    if (!setting) {
        created = std::make_unique<CIdPhotoPassportTemplate>();
        created->SetCustom(true);
        setting = created.get();
    }
    setting->SetName(name);
    setting->SetWidth(m_sizes[Width]);
    setting->SetHeight(m_sizes[Height]);
    setting->SetHeadline(m_sizes[HeadLine]);
    setting->SetFacesize(m_sizes[FaceSize]);
    setting->SetMargin(m_margin);
    setting->SetRotate(m_rotation);
    setting->SetNumber(m_number);

    const int saved = settings->SaveSetting(*setting);
    if (saved == CIdPhotoCustomTemplateInfo::kTooLarge) {
        m_prompter.warn(TessmarkStrings::settingsFileTooLarge(settings->GetFilePath()));
        return;
    }
    if (saved != CIdPhotoCustomTemplateInfo::kDone) {
        m_prompter.warn(TessmarkStrings::text(TessmarkStrings::InvalidFormat));
        return;
    }
    const QString entryText = sizeEntryText(*setting);
    // The new setting joins the list only after the save succeeded; on every return before this,
    // unique_ptr frees it.
    if (created)
        settings->Add(std::move(created));
    fillSizeList();
    for (int entry = 1; entry < m_sizeCombo->count(); ++entry) {
        // The first entry whose text starts with the saved setting's text is selected, so the list
        // shows the setting just saved.
        if (m_sizeCombo->itemText(entry).startsWith(entryText)) {
            selectSizeEntry(entry);
            m_sizeEntry = entry;
            break;
        }
    }
}
