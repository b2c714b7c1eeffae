#pragma once

#include "textareainfo.h"

#include <QString>

#include <memory>
#include <vector>

// The ID-photo description of one paper: its size text, the name of its
// pixel-size template folder ("1844x1240") and its file-information text boxes.
class CIdPhotoPaperInfo
{
public:
    virtual ~CIdPhotoPaperInfo() = default;

    void SetPaperSize(const QString &size) { m_paperSize = size; }
    QString GetPaperSize() const { return m_paperSize; }
    void SetPixelSize(const QString &size) { m_pixelSize = size; }
    QString GetPixelSize() const { return m_pixelSize; }
    void AddTextArea(std::unique_ptr<TextAreaInfo> area) { m_textAreas.push_back(std::move(area)); }
    int GetTextAreaCount() const { return static_cast<int>(m_textAreas.size()); }
    TextAreaInfo *GetTextArea(int i) const;

private:
    QString m_paperSize;
    QString m_pixelSize;
    std::vector<std::unique_ptr<TextAreaInfo>> m_textAreas;
};
