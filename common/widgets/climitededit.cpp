#include "climitededit.h"

#include "leadingdecimal.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

CLimitedEdit::CLimitedEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_decimalSeparator(localeDecimalPoint())
{ }

void CLimitedEdit::SetMode(int mode)
{
    m_mode = mode;
}

void CLimitedEdit::setDecimalSeparator(QChar separator)
{
    m_decimalSeparator = separator;
}

bool CLimitedEdit::IsCharAllowed(QChar c, bool ctrlDown) const
{
    if (ctrlDown) {
        // Undo stays available in every mode; other Ctrl combinations face the mode test.
        if (c == u'z')
            return true;
    } else {
        if (c == u'\b')
            return true;
        if (!IsPrintable(c))
            return false;
    }
    switch (m_mode) {
    case NameMode:
        return IsNameChar(c);
    case NumberMode:
        return IsNumberChar(c);
    case DigitMode:
        return IsDigitChar(c);
    default:
        return true;
    }
}

bool CLimitedEdit::IsDigitChar(QChar c) const
{
    // ASCII only: the leading-number rule that reads these fields knows no other digits.
    return c >= u'0' && c <= u'9';
}

bool CLimitedEdit::IsNumberChar(QChar c) const
{
    if (isDecimalPoint(c, m_decimalSeparator))
        return !containsDecimalPoint(text());
    return IsDigitChar(c);
}

bool CLimitedEdit::containsDecimalPoint(const QString &text) const
{
    return std::any_of(text.begin(), text.end(),
        [this](QChar c) { return isDecimalPoint(c, m_decimalSeparator); });
}

bool CLimitedEdit::IsNameChar(QChar c) const
{
    return c.isLetterOrNumber();
}

bool CLimitedEdit::IsPrintable(QChar c) const
{
    return c.unicode() >= 33 && c.unicode() <= 126;
}

QString CLimitedEdit::filterTyped(const QString &typed, bool ctrlDown) const
{
    QString accepted;
    for (const QChar c : typed) {
        if (!IsCharAllowed(c, ctrlDown))
            continue;
        // One chunk of typing (an input-method commit) may not bring a second separator either.
        if (m_mode == NumberMode && isDecimalPoint(c, m_decimalSeparator)
            && containsDecimalPoint(accepted))
            continue;
        accepted += c;
    }
    return accepted;
}

void CLimitedEdit::keyPressEvent(QKeyEvent *event)
{
    const bool ctrlDown = event->modifiers().testFlag(Qt::ControlModifier);
    const int key = event->key();
    const bool ctrlLetter = ctrlDown && key >= Qt::Key_A && key <= Qt::Key_Z;

    // Keys that type nothing (arrows, Home, End, Delete, Backspace, Return, Escape,
    // Tab) reach the base class as they are, so editing and the dialog keep working.
    const QString typed = event->text();
    if (!ctrlLetter && (typed.isEmpty() || typed.at(0).category() == QChar::Other_Control)) {
        QLineEdit::keyPressEvent(event);
        return;
    }

    if (ctrlLetter) {
        // The character a Ctrl+letter types is its control code, whatever the platform reports.
        const QChar c = key == Qt::Key_Z ? QChar(u'z') : QChar(char16_t(key - Qt::Key_A + 1));
        if (IsCharAllowed(c, true))
            QLineEdit::keyPressEvent(event);
        else
            event->accept();
        return;
    }

    const QString accepted = filterTyped(typed, ctrlDown);
    if (accepted.isEmpty()) {
        event->accept(); // dropped silently
    } else if (accepted == typed) {
        QLineEdit::keyPressEvent(event);
    } else {
        QKeyEvent narrowed(event->type(), key, event->modifiers(), accepted, event->isAutoRepeat(),
            ushort(event->count()));
        QLineEdit::keyPressEvent(&narrowed);
        event->setAccepted(narrowed.isAccepted());
    }
}

void CLimitedEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Composed characters (dead keys, input methods) are typed too; filter what is committed.
    const QString committed = event->commitString();
    const QString accepted = filterTyped(committed, false);
    if (accepted == committed) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent narrowed(event->preeditString(), event->attributes());
    narrowed.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&narrowed);
    event->setAccepted(narrowed.isAccepted());
}
