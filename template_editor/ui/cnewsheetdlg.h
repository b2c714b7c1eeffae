#pragma once

#include "cnewsheetinfo.h"
#include "cnewsheetrules.h"

#include <QDialog>

#include <array>
#include <functional>

class CIdPhotoPassportTemplate;
class CIdPhotoPrtInfo;
class CLimitedEdit;
class CFileNameEdit;
class CPaperInfo;
class CPrinterInfo;
class Prompter;
class QAbstractSpinBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
struct CRect;

// "New": paper, template name and photo type, and for ID photos and portraits
// the photo size, guides, cut margin, rotation and number of photos. OK lays
// the photos out on the paper's printable area and gives the new-sheet record.
// Lengths are printer pixels; the size fields show them in the chosen unit.
class CNewSheetDlg : public QDialog
{
    Q_OBJECT

public:
    enum PhotoType {
        IdPhoto = CNewSheetRules::IdPhoto,
        Portrait = CNewSheetRules::Portrait,
        FreeStyle = CNewSheetRules::FreeStyle
    };
    // The four size fields, in the order of their values.
    enum SizeField {
        Width = CNewSheetRules::Width,
        Height = CNewSheetRules::Height,
        HeadLine = CNewSheetRules::HeadLine,
        FaceSize = CNewSheetRules::FaceSize
    };
    static constexpr int kSizeFieldCount = CNewSheetRules::kSizeFieldCount;
    // Free bytes a custom setting needs on the ID-photo folder's drive.
    static constexpr quint64 kSettingDiskSpace = 102400;

    // True when the drive has `bytes` free; it tells the operator otherwise.
    using DiskCheck = std::function<bool(quint64 bytes)>;

    explicit CNewSheetDlg(Prompter &prompter, QWidget *parent = nullptr);

    // The inputs, set before initialize(). Without a printer every list is empty.
    void SetPrinter(const CPrinterInfo *printer);
    // Passport sizes and custom settings; none leaves only "-- Free Size".
    void SetIdPhotoEntry(CIdPhotoPrtInfo *entry);
    // Only a unit above 0 (inch, pixel) replaces millimetres.
    void SetUnit(int unit);
    // The root below which missing folders of the custom settings file are made.
    void SetSaveFolder(const QString &folder) { m_saveFolder = folder; }
    void SetDiskCheck(DiskCheck check) { m_diskCheck = std::move(check); }

    // Fills the controls; exec() calls it when not done yet.
    void initialize();
    int exec() override;

    // After OK: the record and the unit chosen (millimetres for Free style).
    const CNewSheetInfo &GetNewSheetInfo() const { return m_info; }
    int GetUnit() const { return m_unit; }

    // Largest number of photos on the selected paper, -1 when none fits or
    // nothing is chosen yet.
    int GetMaxPhotoCount() const;
    // Whether OK may be pressed; with adjust the number follows the largest count.
    bool Validate(bool adjust);

    // The controls, for tests and keyboard-driven checks.
    QComboBox *paperCombo() const { return m_paperCombo; }
    CFileNameEdit *nameEdit() const { return m_nameEdit; }
    QRadioButton *typeButton(int type) const { return m_typeButtons.at(type); }
    QComboBox *sizeCombo() const { return m_sizeCombo; }
    CLimitedEdit *sizeEdit(SizeField field) const { return m_sizeEdits.at(field); }
    CLimitedEdit *marginEdit() const { return m_marginEdit; }
    QAbstractSpinBox *marginSpin() const { return m_marginSpin; }
    QComboBox *unitCombo() const { return m_unitCombo; }
    QComboBox *rotationCombo() const { return m_rotationCombo; }
    CLimitedEdit *numberEdit() const { return m_numberEdit; }
    QLabel *preview() const { return m_preview; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *saveSettingButton() const { return m_saveSettingButton; }

    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Label { LabelA, LabelB, LabelC, LabelD, LabelMargin, LabelRotate, LabelNumber };
    static constexpr int kLabelCount = 7;

    void buildLayout();
    const CPaperInfo *selectedPaper() const;
    // The values the rules judge.
    CNewSheetRules::Choice choice() const;
    int dpi() const;
    bool paperAndName() const;
    bool presetInEffect() const;
    int customCount() const;
    const CIdPhotoPassportTemplate *sizeRecord(int entry) const;
    bool isCustomEntry(int entry) const;
    QString sizeEntryText(const CIdPhotoPassportTemplate &record) const;

    void fillSizeList();
    void selectSizeEntry(int entry);
    void applyUnitLimits();
    void refreshControls();
    void updateButtons(bool valid);
    void setPreviewEnabled(bool enabled);
    void showSizeField(SizeField field);
    void writeSizeField(SizeField field);
    void showNumber();
    void showMargin();

    void readSizeField(SizeField field, bool leaving);
    void readMarginField(bool validate);
    void readNumberField();
    // What OK and "Save ID Photo Setting" read before validating.
    void readForCommand();

    void onSizeTextChanged(SizeField field);
    void onSizeEntryChanged(int entry);
    void onUnitChanged(int unit);
    void onRotationChanged(int rotation);
    void onTypeClicked(int type);
    void onPaperChanged();
    void onNameChanged(const QString &text);
    void onMarginStep(int steps);
    void onSaveSetting();

    Prompter &m_prompter;
    const CPrinterInfo *m_printer = nullptr;
    CIdPhotoPrtInfo *m_idPhotoEntry = nullptr;
    QString m_saveFolder;
    DiskCheck m_diskCheck;
    bool m_initialized = false;

    int m_unit = 0;
    // Width, height, head line and face size in pixels; -1 is not set.
    std::array<int, kSizeFieldCount> m_sizes { -1, -1, -1, -1 };
    // A size field whose text the operator changed since it was last read or
    // written; only those are read again, as reading back the dialog's own
    // rounded text would move the value each time.
    std::array<bool, kSizeFieldCount> m_edited {};
    int m_margin = 0;
    int m_type = IdPhoto;
    int m_number = 0;
    int m_rotation = 0;
    int m_sizeEntry = 0;
    bool m_fromSetting = false;
    // Above 0 while the dialog writes into its own controls.
    int m_updating = 0;
    QString m_name;
    CNewSheetInfo m_info;

    QComboBox *m_paperCombo;
    CFileNameEdit *m_nameEdit;
    std::array<QRadioButton *, 3> m_typeButtons {};
    QComboBox *m_sizeCombo;
    QLabel *m_preview;
    std::array<QLabel *, kLabelCount> m_labels {};
    std::array<CLimitedEdit *, kSizeFieldCount> m_sizeEdits {};
    CLimitedEdit *m_marginEdit;
    QAbstractSpinBox *m_marginSpin;
    QComboBox *m_unitCombo;
    QComboBox *m_rotationCombo;
    CLimitedEdit *m_numberEdit;
    QPushButton *m_okButton;
    QPushButton *m_saveSettingButton;
};
