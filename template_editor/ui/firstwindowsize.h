#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QSize>

// Tessmark's first window size: roomy, but never larger than the free area of
// the screen the window is on (the primary screen before it has one).
inline QSize firstWindowSize(const QScreen *screen)
{
    const QSize roomy(1280, 860);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? roomy.boundedTo(screen->availableGeometry().size()) : roomy;
}
