/*
 * Shows a logo file or, until one loads, a placeholder drawn once and shared. LoadImage resets to
 * the placeholder, then lets LogoImageCheck load the file; only an accepted outcome installs its
 * shown image and the file's pixel size, and any other empties the file name. setLoadedImage keeps
 * the reported size tied to whichever picture is shown.
 */
#include "clogoarea.h"

#include "logoimagecheck.h"

#include <QPainter>
#include <QPolygon>

// m_placeholder is declared before the size fields, so it is set first and they can read its size.
CLogoArea::CLogoArea()
    : m_placeholder(placeholder())
    , m_imageWidth(m_placeholder.width())
    , m_imageHeight(m_placeholder.height())
{
    m_type = kTypeLogo;
}

const QImage &CLogoArea::GetBitmap() const
{
    return m_image.isNull() ? m_placeholder : m_image;
}

int CLogoArea::LoadImage()
{
    // Resetting first keeps a failed load from leaving the previous file's image on show.
    setLoadedImage(QImage(), 0, 0);
    const LogoImageCheck::Outcome outcome = LogoImageCheck::load(m_fileName);
    if (outcome.result == LogoImageCheck::kAccepted)
        setLoadedImage(outcome.shown, outcome.fileSize.width(), outcome.fileSize.height());
    else
        m_fileName.clear();
    return outcome.result;
}

void CLogoArea::setLoadedImage(const QImage &image, int imageWidth, int imageHeight)
{
    m_image = image;
    if (m_image.isNull()) {
        m_imageWidth = m_placeholder.width();
        m_imageHeight = m_placeholder.height();
    } else {
        m_imageWidth = imageWidth;
        m_imageHeight = imageHeight;
    }
}

const QImage &CLogoArea::placeholder()
{
    // The lambda runs once, on the first call, and every area returns this same image.
    static const QImage picture = [] {
        QImage image(kPlaceholderSize, kPlaceholderSize, QImage::Format_RGB888);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QColor(104, 120, 152));
        painter.drawRect(0, 0, kPlaceholderSize - 1, kPlaceholderSize - 1);
        painter.fillRect(2, 2, 5, 5, QColor(220, 0, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 160, 0));
        painter.drawEllipse(8, 2, 6, 6);
        painter.setBrush(QColor(0, 0, 220));
        painter.drawPolygon(QPolygon({ QPoint(4, 13), QPoint(8, 8), QPoint(12, 13) }));
        return image;
    }();
    return picture;
}
