#pragma once

#include "findings.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class CliWorkspace;
class CSheet;

// What `check` looks at: templates as Tessmark opens them and the refusals of
// its Save, packages as Parvane reads them with the templates their items
// name. With a workspace the ribbon, paper and items are also held to the
// printer's configuration.
class SaveFolderCheck
{
public:
    enum class Kind { Template, Package, Other };

    // workspace may be null: only what needs no configuration is checked.
    explicit SaveFolderCheck(CliWorkspace *workspace);
    ~SaveFolderCheck();

    // A named file by its extension (".ini" template, ".txt" package); a file
    // met in a folder walk only below an "IDPhoto" or "PackagePrint" folder.
    static Kind kindOf(const QString &path, bool named);
    // The templates and packages below a folder, sorted.
    static QStringList collect(const QString &folder);

    // Templates are independent of each other: separate checks may read
    // them on several threads and be merged. Packages share the lists of
    // custom templates and are checked on one.
    void checkTemplate(const QString &path);
    void checkPackage(const QString &path);
    // Adds what another check found after what this one found.
    void merge(const SaveFolderCheck &other);

    const Findings &findings() const { return m_findings; }
    // Files that could not be read at all.
    int unreadable() const { return m_unreadable; }
    int templates() const { return m_templates; }
    int packages() const { return m_packages; }

    // Validates and reads a template as Tessmark's Open does, with the
    // workspace's printer when there is one. False, with the problems added,
    // when it cannot be opened; unreadable is set when the file cannot be read.
    static bool readTemplate(const QString &path, const CliWorkspace *workspace, CSheet &sheet,
        Findings &findings, bool *unreadable = nullptr);

private:
    // The custom templates of a paper below an ID-photo folder, listed once.
    const QStringList &customTemplates(const QString &idPhotoFolder, const QString &paperFolder);

    CliWorkspace *m_workspace;
    Findings m_findings;
    int m_unreadable = 0;
    int m_templates = 0;
    int m_packages = 0;
    QHash<QString, QStringList> m_customTemplates;
};
