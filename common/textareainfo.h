#pragma once

#include "crect.h"

#include <QString>

// A fixed file-information text box of a paper: its rectangle on the sheet in
// printer pixels, its rotation index and its text.
struct TextAreaInfo
{
    CRect rect;
    int rotate = 0;
    QString text;
};
