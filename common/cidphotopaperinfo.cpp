/*
 * Bounds-checked access to a paper's text areas; an out-of-range index gives nullptr.
 */
#include "cidphotopaperinfo.h"

TextAreaInfo *CIdPhotoPaperInfo::GetTextArea(int i) const
{
    if (i < 0 || i >= GetTextAreaCount())
        return nullptr;
    return m_textAreas[i].get();
}
