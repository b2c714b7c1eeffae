#pragma once

#include "cobjectarea.h"

// A file-information text area: a fixed box whose place comes from the
// ID-photo configuration; its caption is the text shown.
class CTextArea : public CObjectArea
{
public:
    CTextArea() { m_type = kTypeText; }
};
