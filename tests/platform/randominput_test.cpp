/*
 * Tests randominput's seeded Stream, which produces the same field text and names for the same
 * seed, runs weighted event kinds and reports a failure with its seed and event index. A failure
 * raised inside an event is checked with gtest-spi, as are the ModalCloser guard, which fails the
 * test when a modal dialog opens, and the text typed into a widget. RandomPrompter answers
 * questions at random and records messages, and onlyYesSince tells whether only Yes answers
 * followed a given message index.
 */
#include "randominput.h"

#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using randominput::Stream;

TEST(RandomStreamTest, SameSeedGivesTheSameStream)
{
    Stream first(12345);
    Stream second(12345);
    Stream other(54321);
    QStringList a, b, c;
    for (int i = 0; i < 20; ++i) {
        a << first.fieldText() << first.name(8);
        b << second.fieldText() << second.name(8);
        c << other.fieldText() << other.name(8);
    }
    EXPECT_EQ(a, b);
    // A different seed has to change at least one of the 40 values.
    EXPECT_NE(a, c);
}

TEST(RandomStreamTest, FailureNamesTheSeedAndTheEvent)
{
    Stream stream(12345);
    int calls = 0;
    const QList<Stream::Kind> kinds { { "step", 1, [&] {
                                           if (++calls == 3)
                                               ADD_FAILURE() << "broken";
                                       } } };
    // The failure comes on the third call, yet it is reported as event 2, so events are counted
    // from zero.
    EXPECT_NONFATAL_FAILURE(stream.run(5, kinds), "seed 12345, event 2 (step)");
}

TEST(RandomStreamTest, SeedComesFromTheEnvironmentWhenSet)
{
    // Unset first, so a seed inherited from the outer environment cannot change the default case.
    qunsetenv("SUITE_RANDOM_SEED");
    EXPECT_EQ(Stream::seedFromEnvironment(7), 7u);
    qputenv("SUITE_RANDOM_SEED", "2311");
    EXPECT_EQ(Stream::seedFromEnvironment(7), 2311u);
    qunsetenv("SUITE_RANDOM_SEED");
}

TEST(RandomStreamTest, ModalDialogIsClosedAndFailsTheTest)
{
    Stream stream(1);
    randominput::ModalCloser closer(stream);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Question"));
    // exec() would block. The closer closes the dialog and adds a failure naming its class and
    // title.
    EXPECT_NONFATAL_FAILURE(dialog.exec(), "a modal window opened: QDialog \"Question\"");
}

TEST(RandomStreamTest, TypedTextKeepsLettersOutsideAscii)
{
    QLineEdit field;
    const QString text = QStringLiteral("Löwe 名 \"Ω\" 1,5");
    randominput::typeText(&field, text);
    EXPECT_EQ(field.text(), text);
}

TEST(RandomStreamTest, OnlyQuestionsAnsweredYesLetACommandThrough)
{
    Stream stream(3);
    randominput::RandomPrompter prompter(stream);
    QList<Prompter::Answer> answers;
    // Questions are asked until both answers have been seen, giving up after 100.
    for (int i = 0; i < 100
         && !(answers.contains(Prompter::Answer::Yes) && answers.contains(Prompter::Answer::No));
         ++i)
        answers << prompter.askYesNo(QStringLiteral("overwrite?"));
    ASSERT_TRUE(answers.contains(Prompter::Answer::Yes) && answers.contains(Prompter::Answer::No));
    for (qsizetype from = 0; from < answers.size(); ++from) {
        // From index `from` onwards, no answer may be No.
        const bool allYes = !answers.mid(from).contains(Prompter::Answer::No);
        EXPECT_EQ(prompter.onlyYesSince(from), allYes) << from;
    }
    prompter.warn(QStringLiteral("refused"));
    // Each question adds one message, so the warning is at the last index. It counts as not Yes,
    // and the empty range past the end counts as only Yes.
    EXPECT_FALSE(prompter.onlyYesSince(prompter.messages().size() - 1));
    EXPECT_TRUE(prompter.onlyYesSince(prompter.messages().size()));
}

} // namespace
