#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

// The programs' style: the platform's own, with the pieces a main window
// shows at once that Qt keeps as image files drawn in code instead: the
// standard icons of dock title bars and toolbar overflow buttons, and
// Fusion's group-box frame. Reading the first image file loads every
// image-format plugin, QtSvg and libjpeg among them: a sizeable part of a start.
class SuiteStyle : public QProxyStyle
{
public:
    SuiteStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;

private:
    mutable QHash<int, QIcon> m_drawn; // by StandardPixmap; a null icon: the base style's
};
