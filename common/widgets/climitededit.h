#pragma once

#include <QLineEdit>

class QInputMethodEvent;
class QKeyEvent;

// A single-line edit that drops typed characters its mode does not accept.
// Only typing is filtered: text set by the program or pasted is taken as it is,
// so whoever turns the text into a name or a number checks it again.
class CLimitedEdit : public QLineEdit
{
    Q_OBJECT

public:
    // Accepted characters per mode; any other mode accepts what passes the common rules.
    enum Mode { NameMode = 0, NumberMode = 1, DigitMode = 2 };

    explicit CLimitedEdit(QWidget *parent = nullptr);

    void SetMode(int mode);
    int mode() const { return m_mode; }

    // The locale's own decimal point, taken from the user's locale at
    // construction. Mode 1 takes it, '.' and ',' as the one decimal point of a
    // number, so an operator may type either whatever the locale shows.
    QChar decimalSeparator() const { return m_decimalSeparator; }
    void setDecimalSeparator(QChar separator);

    // c is the character a key types; with Ctrl held, Ctrl+A..Ctrl+Y give the
    // control codes 1..25 and Ctrl+Z gives 'z'.
    virtual bool IsCharAllowed(QChar c, bool ctrlDown) const;
    virtual bool IsDigitChar(QChar c) const;
    virtual bool IsNumberChar(QChar c) const;
    virtual bool IsNameChar(QChar c) const;
    virtual bool IsPrintable(QChar c) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    QString filterTyped(const QString &typed, bool ctrlDown) const;
    bool containsDecimalPoint(const QString &text) const;

    int m_mode = NameMode;
    QChar m_decimalSeparator = u'.';
};
