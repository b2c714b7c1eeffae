#pragma once

#include <QString>
#include <QStringList>

// One paper of a printer's package entry: its size name and the names of the
// templates pre-installed in the printer for it, in configuration order.
class CPackagePaperInfo
{
public:
    virtual ~CPackagePaperInfo() = default;
    void SetName(const QString &name) { m_name = name; }
    QString GetName() const { return m_name; }
    virtual void AddTemplateName(const QString &name) { m_templateNames.append(name); }
    // Empty for an index out of range.
    QString GetTemplateName(int index) const { return m_templateNames.value(index); }
    int GetTemplateCount() const { return static_cast<int>(m_templateNames.size()); }

private:
    QString m_name;
    QStringList m_templateNames;
};
