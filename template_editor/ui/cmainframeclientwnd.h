#pragma once

#include <QColor>
#include <QMdiArea>

// The area behind Tessmark's document windows, painted in the program's dark
// blue.
class CMainFrameClientWnd : public QMdiArea
{
    Q_OBJECT

public:
    static inline const QColor kBackground { 41, 57, 86 };

    explicit CMainFrameClientWnd(QWidget *parent = nullptr);
};
