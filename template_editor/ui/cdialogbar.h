#pragma once

#include <QDockWidget>

class QGridLayout;

// One of the main frame's information bars: a dock that may sit on any side
// or float, but never closes (the frame alone decides what it shows). The bar
// only creates its controls; the frame handles them.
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
    // The grid the bar's controls are laid out in.
    QGridLayout *grid() const { return m_grid; }

private:
    QGridLayout *m_grid = nullptr;
};
