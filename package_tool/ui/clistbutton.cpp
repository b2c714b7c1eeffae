/*
 * Sets up the per-row logo toggle as a borderless check button that never takes focus and whose
 * icon follows its state; it starts unchecked, showing the logo-off image.
 */
#include "clistbutton.h"

#include "parvaneicons.h"

CListButton::CListButton(QWidget *parent)
    : QPushButton(parent)
{
    setCheckable(true);
    setFlat(true);
    // Only the image shows, whether checked or not.
    setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(18, 16));
    setLogo(false);
}

void CListButton::setLogo(bool on)
{
    setChecked(on);
    setIcon(on ? ParvaneIcons::logoOn() : ParvaneIcons::logoOff());
}
