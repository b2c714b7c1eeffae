#pragma once

#include <QString>

// A user-interface language: the name shown to the user and the code that names
// the translation files ("DEU" loads KaveloDEU.qm).
class CAppLanguageInfo
{
public:
    virtual ~CAppLanguageInfo() = default;

    void SetName(const QString &name) { m_name = name; }
    QString GetName() const { return m_name; }
    void SetCode(const QString &code) { m_code = code; }
    QString GetCode() const { return m_code; }

private:
    QString m_name;
    QString m_code;
};
