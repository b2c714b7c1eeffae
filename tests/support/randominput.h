#pragma once

#include "prompter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;

#include <functional>
#include <random>

// A seeded stream of operator input for the random tests of the editors: a
// table of event kinds with weights, each run by its own function, and the
// helpers those functions share. A failure names the seed and the event, and
// SUITE_RANDOM_SEED replays a seed; SUITE_RANDOM_EVENTS changes the number of
// events and SUITE_RANDOM_TRACE=1 prints every event before it runs (for a
// crash, which leaves no failure message).
namespace randominput {

class Stream
{
public:
    struct Kind
    {
        const char *name;
        int weight;
        std::function<void()> run;
    };

    // The seed of SUITE_RANDOM_SEED when set, else fallback.
    static quint64 seedFromEnvironment(quint64 fallback);
    // The count of SUITE_RANDOM_EVENTS when set, else fallback.
    static int eventCountFromEnvironment(int fallback);

    explicit Stream(quint64 seed)
        : m_seed(seed)
        , m_engine(seed)
    { }

    quint64 seed() const { return m_seed; }
    int eventIndex() const { return m_index; }
    // "seed 12345, event 2311 (click)": where a failure happened.
    QString where() const;

    int between(int low, int high); // both included
    bool chance(int percent);
    template <typename T> const T &pick(const QList<T> &values)
    {
        return values.at(between(0, int(values.size()) - 1));
    }
    // A text an operator might type into a field: numbers with either decimal
    // separator, signs, letters, blanks, quotes, accents, non-Latin letters,
    // nothing at all, or a very long text.
    QString fieldText();
    // A name with the same mix, at most maxLength characters, never empty.
    QString name(int maxLength);

    // Runs count events chosen by weight; stops at the first failure, with
    // where() in the failure's trace. After each event `check` may look at
    // the state (null: nothing to check).
    void run(int count, const QList<Kind> &kinds, const std::function<void()> &check = {});

private:
    quint64 m_seed;
    std::mt19937_64 m_engine;
    int m_index = -1;
    const char *m_kind = "";
};

// Types the text into the widget key by key, as a keyboard with any layout
// would: unlike QTest::keyClicks it takes letters outside ASCII.
void typeText(QWidget *widget, const QString &text);

// Ctrl and the key pressed in the window, made active first as the operator's
// click would, where the focus is (the window itself when nothing has it).
void pressShortcut(QWidget *window, Qt::Key key);

// Answers every question at random from the stream and keeps every message
// with the answer it got.
class RandomPrompter : public Prompter
{
public:
    struct Message
    {
        Kind kind;
        Answer answer;
        QString text;
    };

    explicit RandomPrompter(Stream &stream)
        : m_stream(stream)
    { }
    const QList<Message> &messages() const { return m_messages; }
    // No message since the first `from` ones but questions answered Yes: what
    // a command that went through shows.
    bool onlyYesSince(qsizetype from) const;

protected:
    Answer prompt(Kind kind, Icon icon, const QString &text) override;

private:
    Stream &m_stream;
    QList<Message> m_messages;
};

// While it lives, any modal window that opens is closed again at once, and
// the test fails naming it: the random stream must not reach a dialog that
// waits for an operator, yet must not hang when it does.
class ModalCloser
{
public:
    explicit ModalCloser(const Stream &stream);

private:
    void closeModal();

    const Stream &m_stream;
    QTimer m_timer;
};

} // namespace randominput
