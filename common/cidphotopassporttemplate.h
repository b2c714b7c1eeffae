#pragma once

#include <QString>

// One photo size offered by the New dialog: a passport size of the
// configuration or a custom setting. Lengths are printer pixels.
class CIdPhotoPassportTemplate
{
public:
    virtual ~CIdPhotoPassportTemplate() = default;

    void SetName(const QString &name) { m_name = name; }
    QString GetName() const { return m_name; }
    void SetWidth(int width) { m_width = width; }
    int GetWidth() const { return m_width; }
    void SetHeight(int height) { m_height = height; }
    int GetHeight() const { return m_height; }
    void SetHeadline(int headline) { m_headline = headline; }
    int GetHeadline() const { return m_headline; }
    void SetFacesize(int facesize) { m_facesize = facesize; }
    int GetFacesize() const { return m_facesize; }
    void SetRotate(int rotate) { m_rotate = rotate; }
    int GetRotate() const { return m_rotate; }
    void SetMargin(int margin) { m_margin = margin; }
    int GetMargin() const { return m_margin; }
    void SetNumber(int number) { m_number = number; }
    int GetNumber() const { return m_number; }
    void SetCustom(bool custom) { m_custom = custom; }
    bool IsCustom() const { return m_custom; }

private:
    QString m_name;
    int m_width = 0;
    int m_height = 0;
    int m_headline = 0; // head-line guide position
    int m_facesize = 0; // face-size guide
    int m_rotate = 0; // rotation index (custom settings)
    int m_margin = 0; // cut margin (custom settings)
    int m_number = 0; // number of photos (custom settings)
    bool m_custom = false;
};
