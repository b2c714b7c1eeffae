#pragma once

#include <QIcon>

// The launcher's own icons, drawn at run time so the program needs no image files.
class KaveloIcons
{
public:
    static QIcon application(); // the window icon: a printer with a photo
    static QIcon genericTool(); // a tool whose executable gives no icon
    static QIcon language(); // the "Language" button: a globe
    static QIcon options(); // the "Options" button: a gear-like wheel
    static QIcon browse(); // the browse button of the settings-file field
};
