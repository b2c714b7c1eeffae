/*
 * Tests a scripted prompter used in place of real dialogs. Answers queued with queueAnswer go out
 * in order, and only to the yes/no questions. Every warning, error and question is recorded with
 * its kind, icon and text. A question with no queued answer raises a nonfatal gtest failure,
 * returns No or Cancel, and counts as unanswered.
 */
#include "scriptedprompter.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using Message = ScriptedPrompter::Message;
using K = Prompter::Kind;
using I = Prompter::Icon;

TEST(ScriptedPrompterTest, RecordsEveryMessageAndAnswersInQueueOrder)
{
    ScriptedPrompter prompter;
    // Two answers are queued before anything is shown. warn and error take none of them, so No
    // goes to the first question and Cancel to the second.
    prompter.queueAnswer(Prompter::Answer::No);
    prompter.queueAnswer(Prompter::Answer::Cancel);
    prompter.warn(QStringLiteral("full"));
    EXPECT_EQ(prompter.askYesNo(QStringLiteral("overwrite?"), I::Warning), Prompter::Answer::No);
    prompter.error(QStringLiteral("no card"));
    EXPECT_EQ(prompter.askYesNoCancel(QStringLiteral("save?")), Prompter::Answer::Cancel);
    // The expected list also fixes the icons that were not passed in: error shows the Error icon,
    // and askYesNoCancel without an icon shows Question.
    EXPECT_EQ(prompter.messages(),
        (QList<Message> { { K::Warning, I::Warning, "full" },
            { K::YesNo, I::Warning, "overwrite?" }, { K::Error, I::Error, "no card" },
            { K::YesNoCancel, I::Question, "save?" } }));
    EXPECT_EQ(prompter.unansweredAsks(), 0);
}

TEST(ScriptedPrompterTest, AnUnscriptedQuestionFailsTheTestAndChangesNothing)
{
    ScriptedPrompter prompter;
    // Both results start as Yes, so the checks below prove that the unscripted questions really
    // returned No and Cancel.
    Prompter::Answer yesNo = Prompter::Answer::Yes;
    Prompter::Answer yesNoCancel = Prompter::Answer::Yes;
    // The assignment runs inside the macro. It passes only if the call reports a nonfatal failure
    // whose message contains this text.
    EXPECT_NONFATAL_FAILURE(
        yesNo = prompter.askYesNo(QStringLiteral("overwrite?")), "unexpected question: overwrite?");
    EXPECT_NONFATAL_FAILURE(yesNoCancel = prompter.askYesNoCancel(QStringLiteral("save?")),
        "unexpected question: save?");
    EXPECT_EQ(yesNo, Prompter::Answer::No);
    EXPECT_EQ(yesNoCancel, Prompter::Answer::Cancel);
    EXPECT_EQ(prompter.unansweredAsks(), 2);
    EXPECT_EQ(prompter.texts(), (QStringList { "overwrite?", "save?" }));
}

} // namespace
