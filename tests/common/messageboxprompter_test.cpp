/*
 * Tests MessageBoxPrompter, which shows each prompt as a modal QMessageBox and turns the button
 * pressed into a Prompter::Answer. A test arms answerWhenShown before calling the prompter,
 * because the call blocks inside the box's own event loop. The timer fires inside that loop,
 * records what the box showed, and then clicks a button or presses Escape. The parameterised cases
 * map each kind and icon to the QMessageBox icon, buttons and answer expected.
 */
#include "messageboxprompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

namespace {

// One box row: the prompter call to make, the icon asked for, the icon and buttons the box should
// show, the button to press, and the answer expected.
struct BoxCase
{
    const char *name;
    Prompter::Kind kind;
    Prompter::Icon icon;
    QMessageBox::Icon shownIcon;
    QMessageBox::StandardButtons shownButtons;
    QMessageBox::StandardButton click; // NoButton: close the box with Escape
    std::optional<Prompter::Answer> answer; // none for a box that asks nothing
};

class MessageBoxPrompterTest : public ::testing::TestWithParam<BoxCase>
{
};

// Answers the box once it is open and remembers what it showed.
struct SeenBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString details;
    // Stays false if the box was never found, which the test checks before reading the other
    // fields.
    bool seen = false;
};

// Polls every 10 ms for the active modal widget, up to 200 more times, which is about two seconds.
// The lambda copies the pointer to seen, so the SeenBox must outlive the prompter call. A box that
// never appears leaves seen untouched.
void answerWhenShown(SeenBox *seen, QMessageBox::StandardButton click, int triesLeft = 200)
{
    QTimer::singleShot(10, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            if (triesLeft > 0)
                answerWhenShown(seen, click, triesLeft - 1);
            return;
        }
        *seen = { box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
            box->detailedText(), true };
        // reject() closes the box the way Escape does. The rows expect this to read as No on a
        // yes/no box and as Cancel on a yes/no/cancel box.
        if (click == QMessageBox::NoButton)
            box->reject();
        else
            box->button(click)->click();
    });
}

TEST_P(MessageBoxPrompterTest, ShowsTheMessageAndReturnsTheAnswer)
{
    const BoxCase &c = GetParam();
    // The box title is expected to come from the application display name set here.
    QApplication::setApplicationDisplayName(QStringLiteral("Tessmark"));
    MessageBoxPrompter prompter;
    SeenBox seen;
    answerWhenShown(&seen, c.click);
    const QString text = QStringLiteral("Overwrite the template?");
    std::optional<Prompter::Answer> answer;
    switch (c.kind) {
    case Prompter::Kind::Warning:
        prompter.warn(text);
        break;
    case Prompter::Kind::Error:
        prompter.error(text);
        break;
    case Prompter::Kind::YesNo:
        answer = prompter.askYesNo(text, c.icon);
        break;
    case Prompter::Kind::YesNoCancel:
        answer = prompter.askYesNoCancel(text, c.icon);
        break;
    }
    ASSERT_TRUE(seen.seen) << "no message box was shown";
    EXPECT_EQ(seen.title, u"Tessmark");
    EXPECT_EQ(seen.text, text);
    EXPECT_EQ(seen.icon, c.shownIcon);
    EXPECT_EQ(seen.buttons, c.shownButtons);
    // Without a details argument, the box must show no detailed text.
    EXPECT_TRUE(seen.details.isEmpty());
    EXPECT_EQ(answer, c.answer);
}

TEST(MessageBoxPrompterDetailsTest, WarningKeepsItsTextAndUnfoldsTheDetails)
{
    MessageBoxPrompter prompter;
    SeenBox seen;
    answerWhenShown(&seen, QMessageBox::Ok);
    // The second argument becomes the box's detailed text, and the main text stays exactly as
    // given.
    prompter.warn(QStringLiteral("Failed to open the file. Invalid format."),
        QStringLiteral("[o3] caption \"Pässe 証明\" is longer than 8 characters"));
    ASSERT_TRUE(seen.seen) << "no message box was shown";
    EXPECT_EQ(seen.text, u"Failed to open the file. Invalid format.");
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_EQ(seen.details, u"[o3] caption \"Pässe 証明\" is longer than 8 characters");
}

using B = QMessageBox;
using A = Prompter::Answer;
using K = Prompter::Kind;
using I = Prompter::Icon;

// The Error kind shows the Critical icon. Warning and Error return no answer, which is why their
// rows hold nullopt.
INSTANTIATE_TEST_SUITE_P(Boxes, MessageBoxPrompterTest,
    ::testing::Values(
        BoxCase { "Warning", K::Warning, I::Warning, B::Warning, B::Ok, B::Ok, std::nullopt },
        BoxCase { "Error", K::Error, I::Error, B::Critical, B::Ok, B::Ok, std::nullopt },
        BoxCase { "YesNoYes", K::YesNo, I::Warning, B::Warning, B::Yes | B::No, B::Yes, A::Yes },
        BoxCase { "YesNoNo", K::YesNo, I::Question, B::Question, B::Yes | B::No, B::No, A::No },
        BoxCase {
            "YesNoEscape", K::YesNo, I::Question, B::Question, B::Yes | B::No, B::NoButton, A::No },
        BoxCase { "YesNoCancelNo", K::YesNoCancel, I::Question, B::Question,
            B::Yes | B::No | B::Cancel, B::No, A::No },
        BoxCase { "YesNoCancelCancel", K::YesNoCancel, I::Warning, B::Warning,
            B::Yes | B::No | B::Cancel, B::Cancel, A::Cancel },
        BoxCase { "YesNoCancelEscape", K::YesNoCancel, I::Question, B::Question,
            B::Yes | B::No | B::Cancel, B::NoButton, A::Cancel }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
