#pragma once

#include "ceditabletextarea.h"
#include "cimagearea.h"
#include "clogoarea.h"
#include "ctextarea.h"

#include <QString>

#include <vector>

// What the operator edits on a sheet, held by value: the four area lists in
// their order (the order decides the file's section order), with each area's
// selection, and the settings written with them. The view mapping, the
// paper, the name and the thumbnail read from the file are not part of it:
// they are not changed by editing. A copy of a 50-area sheet takes a few KB.
struct SheetContent
{
    std::vector<CImageArea> photos;
    std::vector<CTextArea> texts;
    std::vector<CEditableTextArea> editableTexts;
    std::vector<CLogoArea> logos;
    int cutMargin = 0;
    bool fileInfo = false;
    bool trimMark = false;
    int trimMarkLength = 0;
    bool autoThumbnail = false;
    bool thumbnailTextFlag = false;
    // The document's thumbnail text, drawn on a generated thumbnail.
    QString thumbnailText;

    // Same areas (in any order, selection aside) and settings: nothing the
    // template file or its thumbnail shows differs.
    bool sameTemplate(const SheetContent &other) const;
    // The type code of the first list (photo, logo, editable text) whose
    // head area other does not hold: the area a step changed, when it is the
    // current one of its kind. 0 when there is none.
    int changedHead(const SheetContent &other) const;
};
