/*
 * Tests for the dialog that names an ID-photo custom setting before it is saved. It is built with
 * the existing settings, or nullptr for none, and a prompter. The name field keeps at most 32
 * characters, and an empty name disables Save. A name already in the settings asks before
 * overwriting, even when only the letter case differs. Names that NameCheck refuses, or that clash
 * with the settings file's printer section, are refused with a warning.
 */
#include "cfilenameedit.h"
#include "csaveidphotosettingdlg.h"
#include "dialogtestutil.h"
#include "namecheck.h"
#include "scriptedprompter.h"

#include <QPushButton>

using namespace dialogtest;

namespace {

// Adds a custom setting under the name, so the dialog finds that name taken.
void addSetting(CIdPhotoCustomTemplateInfo &settings, const QString &name)
{
    auto setting = std::make_unique<CIdPhotoPassportTemplate>();
    setting->SetName(name);
    setting->SetCustom(true);
    settings.Add(std::move(setting));
}

} // namespace

TEST(CSaveIDPhotoSettingDlgTest, NameOfThirtyTwoCharactersAndThePresetName)
{
    ScriptedPrompter prompter;
    CSaveIDPhotoSettingDlg dialog(nullptr, prompter);
    EXPECT_EQ(dialog.windowTitle(), "Save settings");
    dialog.SetName("Preset");
    ASSERT_TRUE(showActive(dialog));
    // SetName preselects the whole preset name, so one Backspace empties the field.
    EXPECT_EQ(dialog.nameEdit()->selectedText(), "Preset");
    QTest::keyClick(dialog.nameEdit(), Qt::Key_Backspace);
    EXPECT_FALSE(dialog.saveButton()->isEnabled());

    const QString thirtyTwo(32, u'x');
    // 33 characters are typed; the field stops at 32 and drops the trailing y.
    QTest::keyClicks(dialog.nameEdit(), thirtyTwo + "y");
    EXPECT_EQ(dialog.nameEdit()->text(), thirtyTwo);
    QTest::keyClick(dialog.nameEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetName(), thirtyTwo);
}

TEST(CSaveIDPhotoSettingDlgTest, AnExistingNameInOtherLetterCaseAsksFirst)
{
    CIdPhotoCustomTemplateInfo settings;
    addSetting(settings, "VISA");
    ScriptedPrompter prompter;
    CSaveIDPhotoSettingDlg dialog(&settings, prompter);
    ASSERT_TRUE(showActive(dialog));
    // Visa matches the stored VISA only when case is ignored, and that still counts as a clash.
    QTest::keyClicks(dialog.nameEdit(), "Visa");
    prompter.queueAnswer(Prompter::Answer::No);
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(
        prompter.texts(), QStringList({ "Visa\nAlready exists.\nDo you want to overwrite it?" }));

    prompter.queueAnswer(Prompter::Answer::Yes);
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(CSaveIDPhotoSettingDlgTest, RefusesANameThatCannotBeASection)
{
    // "printer" is the settings file's own section.
    for (const QString &name : { QStringLiteral("../x"), QStringLiteral("Studio."),
             QStringLiteral("'Summer'"), QStringLiteral("printer") }) {
        SCOPED_TRACE(name.toStdString());
        ScriptedPrompter prompter;
        CSaveIDPhotoSettingDlg dialog(nullptr, prompter);
        ASSERT_TRUE(showActive(dialog));
        dialog.nameEdit()->setText(name); // pasted
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        // Told why: the name check's reason, or the section the file keeps.
        const NameCheck::Result check = NameCheck::check(name);
        // printer passes NameCheck, so its expected reason is the dialog's own text about the
        // section. The other names expect NameCheck's message.
        const QString reason = check.isAccepted()
            ? QStringLiteral("\"printer\" is the name the settings file keeps for its printer. "
                             "Please choose another name.")
            : NameCheck::message(check);
        EXPECT_EQ(prompter.texts(), QStringList { reason });
    }
}
