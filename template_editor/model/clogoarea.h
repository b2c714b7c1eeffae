#pragma once

#include "cobjectarea.h"

#include <QImage>

// A logo area showing an image file. Until an image is loaded it shows a
// small placeholder picture, and its image size is the placeholder's.
class CLogoArea : public CObjectArea
{
public:
    static constexpr int kPlaceholderSize = 16;

    CLogoArea();

    // Loads and checks the image file named by the file name; the result is
    // a LogoImageCheck::Result. On any refusal the placeholder comes back and
    // the file name is emptied.
    virtual int LoadImage();
    // The loaded image, or the placeholder while none is loaded.
    virtual const QImage &GetBitmap() const;
    virtual void SetFileName(const QString &fileName) { m_fileName = fileName; }
    virtual QString GetFileName() const { return m_fileName; }
    virtual int GetImageWidth() const { return m_imageWidth; }
    virtual int GetImageHeight() const { return m_imageHeight; }
    virtual bool IsPlaceholder() const { return m_image.isNull(); }

    // Where image loading hands over the decoded image (already reduced to
    // the size it is shown at) and the file's own pixel size; a null image
    // brings the placeholder back.
    void setLoadedImage(const QImage &image, int imageWidth, int imageHeight);

    // The 16 x 16, 24-bit placeholder: a framed white card with a red square,
    // a green circle and a blue triangle.
    static const QImage &placeholder();

private:
    QImage m_image;
    QImage m_placeholder;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    QString m_fileName;
};
