#pragma once

#include <QDockWidget>

class QGridLayout;
class QLineEdit;
class QRadioButton;

// One of the main frame's information bars: a dock that may sit on any side
// or float, but never closes (the frame alone decides when it shows). The bar
// creates its controls, shows the template's values in them and reads what
// was typed; the frame connects their signals to the document.
class CDialogBar : public QDockWidget
{
    Q_OBJECT

public:
    CDialogBar(const QString &title, const QString &objectName, QWidget *parent = nullptr);

    // A control's name is its id, so tests and translators find it.
    template <typename Control> static Control *withId(Control *control, int id)
    {
        control->setObjectName(QString::number(id));
        return control;
    }

protected:
    // A field turned off shows nothing.
    static void enableAndEmpty(QLineEdit *edit, bool enable);
    // Radio buttons of one group can only be unchecked together with exclusivity off.
    static void uncheck(QRadioButton *button);
    // The grid the bar's controls are laid out in.
    QGridLayout *grid() const { return m_grid; }

private:
    QGridLayout *m_grid = nullptr;
};
