#pragma once

#include <QString>

// A tool the launcher can start: the text of its entry, its executable (absolute
// or relative to the working directory) and a description.
class CAppInfo
{
public:
    virtual ~CAppInfo() = default;

    void SetName(const QString &name) { m_name = name; }
    QString GetName() const { return m_name; }
    void SetPath(const QString &path) { m_path = path; }
    QString GetPath() const { return m_path; }
    void SetDescription(const QString &description) { m_description = description; }
    QString GetDescription() const { return m_description; }

private:
    QString m_name;
    QString m_path;
    QString m_description;
};
