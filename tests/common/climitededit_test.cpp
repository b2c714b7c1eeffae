/*
 * Checks CLimitedEdit and its CFileNameEdit subclass, line edits that drop typed characters their
 * mode does not allow. The mode is an int from 0 to 3, and mode 1 also uses a decimal separator
 * taken from the locale unless set. Key presses and committed input-method text are filtered. Text
 * set by the program or pasted is not. Editing keys, undo and Return pass through. CFileNameEdit
 * also offers the static IsAcceptableName check for whole names.
 */
#include "cfilenameedit.h"
#include "climitededit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

enum class EditKind { Limited, FileName };

// Both kinds are returned through the base pointer. Setting the separator explicitly keeps the
// cases independent of the machine's locale.
std::unique_ptr<CLimitedEdit> makeEdit(EditKind kind, int mode, QChar separator = u'.')
{
    std::unique_ptr<CLimitedEdit> edit;
    if (kind == EditKind::FileName)
        edit = std::make_unique<CFileNameEdit>();
    else
        edit = std::make_unique<CLimitedEdit>();
    edit->SetMode(mode);
    edit->setDecimalSeparator(separator);
    return edit;
}

constexpr int kAllModes[] = { 0, 1, 2, 3 };

// keyClicks for any text: characters beyond ASCII are sent with their own key and text.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // ASCII characters go through keyClick. Others are sent with the key of their upper-case
        // form and their own text; for example, é goes as the É key with text "é".
        if (c.unicode() < 128)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(
                QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

} // namespace

struct TypingCase
{
    const char *name;
    EditKind kind;
    int mode;
    char16_t separator;
    const char16_t *typed;
    const char16_t *expected;
};

class LimitedEditTyping : public ::testing::TestWithParam<TypingCase>
{
};

TEST_P(LimitedEditTyping, InsertsOnlyAcceptedCharacters)
{
    const TypingCase &c = GetParam();
    auto edit = makeEdit(c.kind, c.mode, QChar(c.separator));
    typeText(edit.get(), QString::fromUtf16(c.typed));
    EXPECT_EQ(edit->text(), QString::fromUtf16(c.expected));
}

// In these cases mode 0 of CFileNameEdit keeps ASCII letters, digits, "-_{" and ".", and drops
// space, "?", "/", "\", ":" and accented letters. Plain CLimitedEdit mode 0 keeps only letters and
// digits. Mode 1 keeps digits and the first point, whether "." or "," and whatever the locale, and
// drops the minus sign. Mode 2 keeps digits only. Mode 3 keeps ASCII other than space.
INSTANTIATE_TEST_SUITE_P(Cases, LimitedEditTyping,
    ::testing::Values(TypingCase { "PackageNameLetter", EditKind::FileName, 0, u'.', u"a", u"a" },
        TypingCase { "PackageNameCapital", EditKind::FileName, 0, u'.', u"Z", u"Z" },
        TypingCase { "PackageNameDigit", EditKind::FileName, 0, u'.', u"7", u"7" },
        TypingCase { "PackageNameSymbols", EditKind::FileName, 0, u'.', u"-_{", u"-_{" },
        TypingCase { "PackageNameSpace", EditKind::FileName, 0, u'.', u" ", u"" },
        TypingCase { "PackageNameQuestionMark", EditKind::FileName, 0, u'.', u"?", u"" },
        TypingCase { "PackageNameSlash", EditKind::FileName, 0, u'.', u"/", u"" },
        TypingCase { "PackageNameBackslashColon", EditKind::FileName, 0, u'.', u"\\:", u"" },
        TypingCase { "PackageNameAccented", EditKind::FileName, 0, u'.', u"\u00e9", u"" },
        TypingCase { "PackageNameMixed", EditKind::FileName, 0, u'.', u"a b?c.d", u"abc.d" },
        TypingCase {
            "PlainNameModeLettersDigits", EditKind::Limited, 0, u'.', u"a-7_\u00e9Z", u"a7Z" },
        TypingCase { "NumberCommaSeparator", EditKind::Limited, 1, u',', u"1,5", u"1,5" },
        TypingCase { "NumberSecondSeparator", EditKind::Limited, 1, u',', u"1,5,2", u"1,52" },
        TypingCase { "NumberFullStopInCommaLocale", EditKind::Limited, 1, u',', u"1.5", u"1.5" },
        TypingCase { "NumberCommaInDotLocale", EditKind::Limited, 1, u'.', u"1,5", u"1,5" },
        TypingCase { "NumberOneOfMixedPoints", EditKind::Limited, 1, u',', u"1.5,2.", u"1.52" },
        TypingCase { "NumberDotSeparator", EditKind::Limited, 1, u'.', u"-1.5.2", u"1.52" },
        TypingCase { "DigitsOnly", EditKind::Limited, 2, u'.', u"1.5", u"15" },
        TypingCase { "DigitsNoSignOrLetter", EditKind::Limited, 2, u'.', u"-3a", u"3" },
        TypingCase { "AnyModePrintableOnly", EditKind::Limited, 3, u'.', u"a b?\u00e9", u"ab?" }),
    [](const ::testing::TestParamInfo<TypingCase> &info) { return std::string(info.param.name); });

TEST(LimitedEdit, BackspaceWorksInEveryMode)
{
    for (int mode : kAllModes) {
        auto edit = makeEdit(EditKind::FileName, mode);
        // setText is not filtered, so "1 2" is there even in modes that refuse spaces; Backspace
        // then removes the 2.
        edit->setText(QStringLiteral("1 2"));
        QTest::keyClick(edit.get(), Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), QStringLiteral("1 ")) << "mode " << mode;
    }
}

TEST(LimitedEdit, CtrlZUndoesTypingInEveryMode)
{
    for (int mode : kAllModes) {
        auto edit = makeEdit(EditKind::FileName, mode);
        QTest::keyClicks(edit.get(), QStringLiteral("1"));
        ASSERT_EQ(edit->text(), QStringLiteral("1")) << "mode " << mode;
        QTest::keyClick(edit.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QString()) << "mode " << mode;
    }
}

// Ctrl+A types control code 1: dropped by the mode tests of modes 0-2, passed on otherwise.
TEST(LimitedEdit, OtherCtrlLettersAreDroppedInFilteredModes)
{
    for (int mode : kAllModes) {
        auto edit = makeEdit(EditKind::Limited, mode);
        QTest::keyClicks(edit.get(), QStringLiteral("12"));
        QTest::keyClick(edit.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit.get(), QStringLiteral("3"));
        // Where the control code is passed on in mode 3, Ctrl+A selects all and typing "3"
        // replaces "12".
        EXPECT_EQ(edit->text(), mode <= 2 ? QStringLiteral("123") : QStringLiteral("3"))
            << "mode " << mode;
    }
}

TEST(LimitedEdit, KeysThatTypeNothingStillEditAndReachTheDialog)
{
    auto edit = makeEdit(EditKind::FileName, 0);
    QSignalSpy returnPressed(edit.get(), &QLineEdit::returnPressed);
    QTest::keyClicks(edit.get(), QStringLiteral("ac"));
    // Left puts the cursor between a and c, so "b" makes "abc". Home and Delete then remove the
    // "a".
    QTest::keyClick(edit.get(), Qt::Key_Left);
    QTest::keyClicks(edit.get(), QStringLiteral("b"));
    QTest::keyClick(edit.get(), Qt::Key_Home);
    QTest::keyClick(edit.get(), Qt::Key_Delete);
    EXPECT_EQ(edit->text(), QStringLiteral("bc"));
    QTest::keyClick(edit.get(), Qt::Key_Return);
    EXPECT_EQ(returnPressed.count(), 1);
}

TEST(LimitedEdit, ProgramSetAndPastedTextIsNotFiltered)
{
    const QString text = QStringLiteral("a b?");
    auto edit = makeEdit(EditKind::FileName, 0);
    edit->setText(text);
    EXPECT_EQ(edit->text(), text);

    auto digits = makeEdit(EditKind::Limited, 2);
    QApplication::clipboard()->setText(text);
    ASSERT_EQ(QApplication::clipboard()->text(), text);
    digits->paste();
    // Mode 2 accepts only digits when typing, yet the pasted "a b?" arrives whole.
    EXPECT_EQ(digits->text(), text);
}

TEST(LimitedEdit, ComposedInputIsFilteredLikeKeys)
{
    auto edit = makeEdit(EditKind::FileName, 0);
    QInputMethodEvent commit;
    // The commit string is filtered one character at a time like keys: é and the space go, giving
    // "-ab".
    commit.setCommitString(QStringLiteral("\u00e9-a b"));
    QApplication::sendEvent(edit.get(), &commit);
    EXPECT_EQ(edit->text(), QStringLiteral("-ab"));
}

TEST(LimitedEdit, DecimalSeparatorComesFromTheLocale)
{
    const QLocale previous;
    // Each edit takes its separator from the default locale when it is built. The previous default
    // is restored before the checks so later tests see the usual locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CLimitedEdit german;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CLimitedEdit english;
    QLocale::setDefault(previous);
    EXPECT_EQ(german.decimalSeparator(), QChar(u','));
    EXPECT_EQ(english.decimalSeparator(), QChar(u'.'));
}

struct NameCase
{
    const char16_t *name;
    bool acceptable;
};

class FileNameCheck : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(FileNameCheck, RefusesNamesThatAreNotSafeFileNames)
{
    const QString name = QString::fromUtf16(GetParam().name);
    EXPECT_EQ(CFileNameEdit::IsAcceptableName(name), GetParam().acceptable) << name.toStdString();
}

// A leading or trailing dot, a trailing space, "." and "..", path separators, space, tab,
// non-ASCII letters and the characters "*?\"<>|^" are refused. An inner dot as in "v1.2" and the
// listed ASCII punctuation are accepted.
INSTANTIATE_TEST_SUITE_P(Cases, FileNameCheck,
    ::testing::Values(NameCase { u"Passport_35x45", true }, NameCase { u"a", true },
        NameCase { u"v1.2", true }, NameCase { u".x", false },
        NameCase { u"(1)~!#$%&'+-,;=@[]`{}", true }, NameCase { u"", false },
        NameCase { u"a/b", false }, NameCase { u"../x", false }, NameCase { u"..", false },
        NameCase { u".", false }, NameCase { u"name.", false }, NameCase { u"name ", false },
        NameCase { u"a b", false }, NameCase { u"a\\b", false }, NameCase { u"a:b", false },
        NameCase { u"a\tb", false }, NameCase { u"caf\u00e9", false },
        NameCase { u"a*?\"<>|^", false }));
