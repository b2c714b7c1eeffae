#pragma once

#include <QIcon>

// Parvane's icons, drawn at run time so the program needs no image files.
class ParvaneIcons
{
public:
    static QIcon application(); // the window icon: a stack of prints
    static QIcon addItem();
    static QIcon editItem();
    static QIcon removeItem();
    static QIcon moveUp();
    static QIcon moveDown();
    static QIcon logoOff(); // 18 x 16, the row button without logo
    static QIcon logoOn(); // 18 x 16, the row button with logo
};
