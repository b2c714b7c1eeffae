#pragma once

#include "cobjectarea.h"

// An editable text area; its caption is the one line of text it prints.
class CEditableTextArea : public CObjectArea
{
public:
    CEditableTextArea() { m_type = kTypeEditableText; }
};
