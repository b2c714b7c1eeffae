/*
 * Builds the folder paths below a save folder: printerFolder() normalises the configured printer
 * folder and joins it to the save folder, and the two per-kind folders append their fixed name to
 * that result, so all three share one joining rule.
 */
#include "printerfolders.h"

namespace {

constexpr QChar kSeparator = u'/';

// The text without the separators at either end.
QString trimSeparators(const QString &text)
{
    // Only the ends are trimmed: "//a//b/" gives "a//b", and a text made only of separators gives
    // an empty string.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == kSeparator)
        ++first;
    while (last > first && text.at(last - 1) == kSeparator)
        --last;
    return text.mid(first, last - first);
}

} // namespace

QString PrinterFolders::printerFolder(const QString &saveFolder, const QString &printerFolder)
{
    QString folder = printerFolder;
    // Backslashes become '/' before trimming, so "\\Canon\\" trims to "Canon"; with the save
    // folder "D:/Save" the result is "D:/Save/Canon/".
    folder.replace(u'\\', kSeparator);
    folder = trimSeparators(folder);

    QString path = saveFolder;
    // An empty save folder gets no separator, so the result is relative: "" and "Canon" give
    // "Canon/".
    if (!path.isEmpty() && !path.endsWith(kSeparator))
        path += kSeparator;
    if (!folder.isEmpty())
        path += folder + kSeparator;
    return path;
}

QString PrinterFolders::idPhotoFolder(const QString &saveFolder, const QString &printerFolder)
{
    return PrinterFolders::printerFolder(saveFolder, printerFolder) + kIdPhotoFolderName
        + kSeparator;
}

QString PrinterFolders::packageFolder(const QString &saveFolder, const QString &printerFolder)
{
    return PrinterFolders::printerFolder(saveFolder, printerFolder) + kPackageFolderName
        + kSeparator;
}
