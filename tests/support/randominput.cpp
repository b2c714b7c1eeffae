/*
 * Drives widgets with random input that can be reproduced. Stream draws from a seeded engine, and
 * the seed and event count can be set from the environment. run picks weighted actions, processes
 * events after each one, runs a check, and stops at the first gtest failure, which where() labels
 * with the seed, event index and action name. typeText and pressShortcut send keys. RandomPrompter
 * answers prompts from the same stream and records them. ModalCloser polls for modal windows,
 * fails the test and closes them.
 */
#include "randominput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>

namespace randominput {

namespace {

    // Pieces of typed text: what the fields expect and what they must refuse.
    const QStringList kPieces { "0", "1", "7", "12", "35", "150", "999", "2.5", "0,5", ".", ",",
        "-", "+", " ", "  ", "e", "x", "mm", "Ä", "ö", "ß", "é", "\"", "'", "\\", "/", "名", "前",
        "Ω", "ж", "م", "\t" };

} // namespace

quint64 Stream::seedFromEnvironment(quint64 fallback)
{
    bool ok = false;
    // An absent or unparsable variable gives the fallback. An explicit 0 is a valid seed.
    const quint64 seed = qEnvironmentVariable("SUITE_RANDOM_SEED").toULongLong(&ok);
    return ok ? seed : fallback;
}

int Stream::eventCountFromEnvironment(int fallback)
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("SUITE_RANDOM_EVENTS", &ok);
    // Zero or negative counts fall back as well.
    return ok && count > 0 ? count : fallback;
}

QString Stream::where() const
{
    return QStringLiteral("seed %1, event %2 (%3)")
        .arg(m_seed)
        .arg(m_index)
        .arg(QString::fromLatin1(m_kind));
}

int Stream::between(int low, int high)
{
    // Both ends are included, so between(1, 100) gives one of 100 values.
    return std::uniform_int_distribution<int>(low, high)(m_engine);
}

bool Stream::chance(int percent)
{
    return between(1, 100) <= percent;
}

QString Stream::fieldText()
{
    // Ten equally likely branches: 10% empty, 10% a run of 40 to 400 copies of one digit, 20% a
    // whole number, 10% a decimal with '.' or ',', and 60% one to six pieces.
    switch (between(0, 9)) {
    case 0:
        return {};
    case 1:
        return QString(between(40, 400), QChar(u'0' + between(0, 9)));
    case 2:
    case 3:
        return QString::number(between(0, 2000));
    case 4:
        return QStringLiteral("%1%2%3")
            .arg(between(0, 60))
            .arg(chance(50) ? '.' : ',')
            .arg(between(0, 99));
    default: {
        QString text;
        for (int n = between(1, 6); n > 0; --n)
            text += pick(kPieces);
        return text;
    }
    }
}

QString Stream::name(int maxLength)
{
    QString text;
    for (int n = between(1, 5); n > 0; --n)
        text += chance(60) ? QString(QChar(u'a' + between(0, 25))) : pick(kPieces);
    text = text.left(maxLength);
    // Empty or blank text, for example after left(0), becomes "n", so a name is never blank.
    return text.trimmed().isEmpty() ? QStringLiteral("n") : text;
}

void Stream::run(int count, const QList<Kind> &kinds, const std::function<void()> &check)
{
    int total = 0;
    for (const Kind &kind : kinds)
        total += kind.weight;
    const bool trace = qEnvironmentVariableIntValue("SUITE_RANDOM_TRACE") != 0;
    for (m_index = 0; m_index < count; ++m_index) {
        // Weighted choice. With weights 3 and 1 the total is 4: rolls 0 to 2 pick the first kind
        // and 3 picks the second. kinds must be non-empty with weights summing to at least 1.
        int roll = between(0, total - 1);
        const Kind *chosen = &kinds.front();
        for (const Kind &kind : kinds) {
            if (roll < kind.weight) {
                chosen = &kind;
                break;
            }
            roll -= kind.weight;
        }
        m_kind = chosen->name;
        if (trace)
            std::fprintf(stderr, "%s\n", qPrintable(where()));
        // Adds the seed and event to every failure reported in this iteration.
        SCOPED_TRACE(where().toStdString());
        chosen->run();
        QApplication::processEvents();
        // The check is skipped once the action failed. The loop stops at the first failure, so the
        // reported seed and event reproduce it.
        if (check && !::testing::Test::HasFailure())
            check();
        if (::testing::Test::HasFailure())
            return;
    }
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // Printable ASCII goes through QTest::keyClick. Every other character, tab included, is
        // sent as a press and release with Key_unknown and the character as text.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(widget, char(c.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

void pressShortcut(QWidget *window, Qt::Key key)
{
    // Activating the window first makes sure focusWidget can be a widget of this window.
    if (!window->isActiveWindow()) {
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
    }
    QWidget *focus = QApplication::focusWidget();
    // Falls back to the window itself when nothing inside it has focus.
    QTest::keyClick(focus && focus->window() == window ? focus : window, key, Qt::ControlModifier);
}

Prompter::Answer RandomPrompter::prompt(Kind kind, Icon, const QString &text)
{
    // Warnings and errors are recorded as answered Yes. YesNo is answered Yes or No at even odds,
    // YesNoCancel picks one of three.
    Answer answer = Answer::Yes;
    if (kind == Kind::YesNo)
        answer = m_stream.chance(50) ? Answer::Yes : Answer::No;
    else if (kind == Kind::YesNoCancel)
        answer = m_stream.pick(QList<Answer> { Answer::Yes, Answer::No, Answer::Cancel });
    m_messages.append({ kind, answer, text });
    return answer;
}

bool RandomPrompter::onlyYesSince(qsizetype from) const
{
    for (qsizetype i = from; i < m_messages.size(); ++i) {
        const Message &message = m_messages.at(i);
        // Any warning, error or answer other than Yes since from gives false. An empty range gives
        // true.
        if (message.kind == Kind::Warning || message.kind == Kind::Error
            || message.answer != Answer::Yes)
            return false;
    }
    return true;
}

ModalCloser::ModalCloser(const Stream &stream)
    : m_stream(stream)
{
    // The timer fires every 50 ms wherever events are processed, including inside a modal dialog's
    // own loop.
    QObject::connect(&m_timer, &QTimer::timeout, [this] { closeModal(); });
    m_timer.start(50);
}

void ModalCloser::closeModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    // The report names the stream position, so the opened window can be traced to the event that
    // caused it.
    ADD_FAILURE() << m_stream.where().toStdString()
                  << ": a modal window opened: " << modal->metaObject()->className() << " \""
                  << modal->windowTitle().toStdString() << '"';
    modal->close();
}

} // namespace randominput
