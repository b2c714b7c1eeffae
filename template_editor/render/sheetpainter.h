#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class CEditableTextArea;
class CImageArea;
class CLogoArea;
class CObjectArea;
class CSheet;
class CTextArea;
class QPainter;

// Draws the client area of an editor view: background, paper, safe area,
// trim marks and every area with its tracker frame. The sheet's tracker
// rectangles must already be placed for the client (centring and scroll).
// Keeps one face silhouette bitmap between areas and between paints; a face
// too large for a bitmap is drawn straight onto the device.
class SheetPainter
{
public:
    static inline const QColor kBackgroundColor { 128, 128, 128 };
    static inline const QColor kPaperColor { 224, 224, 224 };
    static inline const QColor kSafeColor { 255, 255, 255 };
    static inline const QColor kGuideColor { 255, 255, 0 };
    static inline const QColor kHatchColor { 160, 160, 160 };
    static inline const QString kFontFamily = QStringLiteral("Arial");

    // The editor draws each area's tracker frame and the guides of the
    // selected ID photo; a preview of the printed sheet draws no frames and,
    // when asked, the guides of every ID photo.
    struct Options
    {
        bool trackerFrames = true;
        bool guidesOnEveryIdPhoto = false;
    };

    SheetPainter() = default;
    explicit SheetPainter(Options options)
        : m_options(options)
    { }

    void paint(QPainter &painter, const CSheet &sheet, QSize client);

    // How often the silhouette bitmap was drawn anew.
    int silhouetteRedraws() const { return m_silhouetteRedraws; }

private:
    // Line ends clamped to the visible paper.
    void drawTrimMarks(
        QPainter &painter, const CSheet &sheet, const QRect &paper, const QRect &client) const;
    void drawPhoto(QPainter &painter, const CSheet &sheet, const CImageArea &area);
    void drawLogo(QPainter &painter, const CLogoArea &area) const;
    void drawEditableText(QPainter &painter, const CEditableTextArea &area);
    // The point size an editable text is shrunk to; kept for the next paint,
    // since a drag repaints every text of the sheet unchanged.
    int fittedPoints(const QPainter &painter, const QString &caption, const QRect &r, int rotation);
    void drawFileInfo(QPainter &painter, const CTextArea &area) const;
    // The cached silhouette box for that face size and rotation.
    const QImage &silhouette(int photoType, int faceSize, int rotation, const QColor &background);

    // The area's tracker frame and handles, unless this is a preview.
    void drawTracker(QPainter &painter, const CObjectArea &area) const;

    Options m_options;
    QImage m_silhouette;
    int m_silhouettePhotoType = -1;
    int m_silhouetteFace = -1;
    int m_silhouetteRotation = -1;
    QColor m_silhouetteBackground;
    int m_silhouetteRedraws = 0;

    // Caption, size along and across the text, pixels per inch.
    struct FitKey
    {
        QString caption;
        QSize size;
        int dpiX = 0;
        int dpiY = 0;
        bool operator==(const FitKey &) const = default;
        friend size_t qHash(const FitKey &key, size_t seed = 0)
        {
            return qHashMulti(
                seed, key.caption, key.size.width(), key.size.height(), key.dpiX, key.dpiY);
        }
    };
    static constexpr int kFittedPointsKept = 256;
    QHash<FitKey, int> m_fittedPoints;
};
