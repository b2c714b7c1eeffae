/*
 * Gives the document-window area its fixed background and as-needed scroll bars.
 */
#include "cmainframeclientwnd.h"

CMainFrameClientWnd::CMainFrameClientWnd(QWidget *parent)
    : QMdiArea(parent)
{
    setBackground(kBackground);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}
