#pragma once

#include <QIcon>

// Tessmark's toolbar and bar-button icons, drawn at run time so the program
// needs no image files.
class TessmarkIcons
{
public:
    static QIcon application(); // the window icon: a sheet of ID photos
    static QIcon about();
    static QIcon deleteArea();
    static QIcon addPassportPhoto();
    static QIcon addFreeSizePhoto();
    static QIcon addText();
    static QIcon addLogo();
    // Curved arrows, back to the left and on to the right.
    static QIcon undo();
    static QIcon redo();
};
