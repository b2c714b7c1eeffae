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

    virtual void SetPixelSize(int width, int height) { m_pixelSize = QSize(width, height); }
    virtual void SetPixelSize(QSize size) { m_pixelSize = size; }
    virtual QSize GetPixelSize() const { return m_pixelSize; }
    virtual int GetPixelWidth() const { return m_pixelSize.width(); }
    virtual int GetPixelHeight() const { return m_pixelSize.height(); }
    virtual void SetSafeRect(const CRect &rect) { m_safeRect = rect; }
    virtual CRect GetSafeRect() const { return m_safeRect; }
    virtual void SetSize(const QString &size) { m_size = size; }
    virtual QString GetSize() const { return m_size; }
    virtual QString GetSizeFolderName() const;
    virtual void SetModelName(const QString &name) { m_modelName = name; }
    virtual QString GetModelName() const { return m_modelName; }
    virtual void SetId(int id) { m_id = id; }
    virtual int GetId() const { return m_id; }

    // The line that offers the paper in the paper lists: `format` is the
    // program's "%s (%.2fx%.2finch) (%dx%dmm) (%dx%dpixel)" text, filled with
    // the model name and the safe area in inches, whole millimetres
    // (truncated) and pixels at `dpi`. The inches and millimetres are 0 for a
    // resolution of 0 or less.
    QString GetDescription(const QString &format, int dpi) const;

private:
    QSize m_pixelSize { 0, 0 };
    CRect m_safeRect;
    QString m_size;
    QString m_modelName;
    int m_id = 0;
};
