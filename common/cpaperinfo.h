#pragma once

#include "crect.h"

#include <QSize>
#include <QString>

// One paper of a printer: its pixel size at the printer's resolution, the safe
// area centred in it, its size name ("3.5x5"), model name and number.
class CPaperInfo
{
public:
    virtual ~CPaperInfo() = default;

    void SetPixelSize(int width, int height) { m_pixelSize = QSize(width, height); }
    void SetPixelSize(QSize size) { m_pixelSize = size; }
    QSize GetPixelSize() const { return m_pixelSize; }
    int GetPixelWidth() const { return m_pixelSize.width(); }
    int GetPixelHeight() const { return m_pixelSize.height(); }
    void SetSafeRect(const CRect &rect) { m_safeRect = rect; }
    CRect GetSafeRect() const { return m_safeRect; }
    void SetSize(const QString &size) { m_size = size; }
    QString GetSize() const { return m_size; }
    QString GetSizeFolderName() const;
    void SetModelName(const QString &name) { m_modelName = name; }
    QString GetModelName() const { return m_modelName; }
    void SetId(int id) { m_id = id; }
    int GetId() const { return m_id; }

    // The line that offers the paper in the paper lists: `format` is the
    // program's "%s (%.2fx%.2finch) (%dx%dmm) (%dx%dpixel)" text, filled with
    // the model name and the safe area in inches, whole millimetres
    // (truncated) and pixels at `dpi`. The inches and millimetres are 0 for a
    // resolution of 0 or less. `format` comes from a translation, so it is
    // never handed to printf: a conversion it should not hold stays as written.
    QString GetDescription(const QString &format, int dpi) const;

private:
    QSize m_pixelSize { 0, 0 };
    CRect m_safeRect;
    QString m_size;
    QString m_modelName;
    int m_id = 0;
};
