/*
 * Tests for the Save As dialog. It takes a template path under an ID-photo folder and shows the
 * name part selected for editing. On acceptance it returns the path with that name put back into
 * both the name folder and the .ini file name. Before accepting, it checks the name through
 * NameCheck and asks the prompter whether an existing template of that name may be overwritten. A
 * refusal or a No leaves the dialog open.
 */
#include "cfilenameedit.h"
#include "csaveasdlg.h"
#include "dialogtestutil.h"
#include "namecheck.h"
#include "scriptedprompter.h"
#include "testfiles.h"

#include <QPushButton>

using namespace dialogtest;

TEST(CSaveAsDlgTest, RebuildsThePathWithTheNewName)
{
    // The name appears twice in a path, as a folder and as the file's base name. Both are
    // replaced, and every other part is copied as it stands.
    const struct
    {
        const char *path;
        const char *name; // typed; empty keeps the old name
        const char *shown;
        const char *result;
    } cases[] = {
        { "/s/IDPhoto/none/4x6/Old/1844x1240/Old.ini", "New", "Old",
            "/s/IDPhoto/none/4x6/New/1844x1240/New.ini" },
        // The name runs to the last dot; another category folder is kept.
        { "/s/IDPhoto/studio/3x5/A.b/1568x1088/A.b.ini", "", "A.b",
            "/s/IDPhoto/studio/3x5/A.b/1568x1088/A.b.ini" },
        // A doubled separator after the ID-photo folder stays where it is.
        { "/s/IDPhoto//none/5x7/Card/2138x1548/Card.ini", "Card2", "Card",
            "/s/IDPhoto//none/5x7/Card2/2138x1548/Card2.ini" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        ScriptedPrompter prompter;
        CSaveAsDlg dialog(prompter);
        dialog.SetPath(c.path);
        ASSERT_TRUE(showActive(dialog));
        EXPECT_EQ(dialog.nameEdit()->text(), c.shown);
        EXPECT_EQ(dialog.nameEdit()->selectedText(), c.shown);
        // An empty entry types nothing, so Return accepts the name shown.
        if (*c.name)
            QTest::keyClicks(dialog.nameEdit(), c.name); // replaces the selected name
        QTest::keyClick(dialog.nameEdit(), Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.GetPath(), c.result);
    }
}

TEST(CSaveAsDlgTest, AsksBeforeOverwritingAndNoKeepsTheDialogOpen)
{
    QTemporaryDir root;
    const QString folder = root.path() + "/IDPhoto/none/4x6/";
    // A template called Taken exists in the same category and paper folder, so saving under that
    // name must ask first.
    ASSERT_TRUE(testfiles::writeBytes(folder + "Taken/1844x1240/Taken.ini", "[sheet]\r\n"));
    ScriptedPrompter prompter;
    CSaveAsDlg dialog(prompter);
    dialog.SetPath(folder + "Mine/1844x1240/Mine.ini");
    ASSERT_TRUE(showActive(dialog));

    // Emptying the name by Backspace disables Save, and typing a name enables it again.
    typeInto(dialog.nameEdit(), "");
    EXPECT_FALSE(dialog.saveButton()->isEnabled());
    typeInto(dialog.nameEdit(), "Taken");
    EXPECT_TRUE(dialog.saveButton()->isEnabled());
    prompter.queueAnswer(Prompter::Answer::No);
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    // A No answer keeps the dialog visible with no result. The one question asked names the
    // clashing template.
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_EQ(prompter.messages()[0].text, "Taken\nAlready exists.\nDo you want to overwrite it?");
    EXPECT_EQ(prompter.messages()[0].icon, Prompter::Icon::Warning);

    prompter.queueAnswer(Prompter::Answer::Yes);
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetPath(), folder + "Taken/1844x1240/Taken.ini");
}

TEST(CSaveAsDlgTest, RefusesAPastedNameThatCannotBeAFileName)
{
    for (const QString &name :
        { QStringLiteral("../x"), QStringLiteral("Studio."), QStringLiteral("a b"),
            QStringLiteral("'Summer'"), QStringLiteral("\u043b\u043e\u0433\u043e") }) {
        SCOPED_TRACE(name.toStdString());
        ScriptedPrompter prompter;
        CSaveAsDlg dialog(prompter);
        dialog.SetPath("/s/IDPhoto/none/4x6/Old/1844x1240/Old.ini");
        ASSERT_TRUE(showActive(dialog));
        dialog.nameEdit()->setText(name); // pasted: the key filter never saw it
        // Each of these names is refused by NameCheck. The warning text is whatever
        // NameCheck::message gives for that result, so the test follows the check's own wording.
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        // The reason, as a warning.
        ASSERT_EQ(prompter.messages().size(), 1);
        EXPECT_EQ(prompter.messages()[0].text, NameCheck::message(NameCheck::check(name)));
        EXPECT_EQ(prompter.messages()[0].icon, Prompter::Icon::Warning);
    }
}
