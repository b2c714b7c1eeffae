#pragma once

#include <QString>

// Where a printer's files lie below the save folder chosen in Kavelo: the
// printer's folder from the configuration, and in it "IDPhoto" for templates
// and custom ID-photo sizes and "PackagePrint" for packages. Every folder
// returned ends with '/'.
namespace PrinterFolders {

inline const QString kIdPhotoFolderName = QStringLiteral("IDPhoto");
inline const QString kPackageFolderName = QStringLiteral("PackagePrint");

// The save folder and the printer folder joined by exactly one '/'. The
// backslashes of a configuration written on Windows become '/'; an empty
// printer folder gives the save folder itself.
QString printerFolder(const QString &saveFolder, const QString &printerFolder);
QString idPhotoFolder(const QString &saveFolder, const QString &printerFolder);
QString packageFolder(const QString &saveFolder, const QString &printerFolder);

} // namespace PrinterFolders
