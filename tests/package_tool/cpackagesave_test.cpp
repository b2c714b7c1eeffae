/*
 * Tests CPackageSave's check that runs before any writing. refusal returns nullopt for an
 * acceptable package and a ParvaneStrings code for a template name the package file would change.
 * The path points into a folder that does not exist, so the check cannot depend on the file.
 * refusalText turns the code into the operator's message, quoting the name, and follows whichever
 * QTranslator is installed.
 */
#include "cpackagesave.h"

#include "cpackagedata.h"
#include "cpackageitem.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Items use the custom location and the default quantity and logo, so only the template name
// decides a refusal.
std::unique_ptr<CPackageItem> makeItem(const QString &name)
{
    auto item = std::make_unique<CPackageItem>();
    item->SetTemplateName(name);
    item->SetLocation(CPackageItem::Custom);
    return item;
}

} // namespace

// An item whose template name the package file would give back changed is
// refused before anything is written, and the operator reads which one.
TEST(CPackageSaveTest, RefusesATemplateNameTheFileWouldChange)
{
    const QString name = QString::fromUtf8("Zoë 東京");
    const QString path = QStringLiteral("/nonexistent-folder/P.txt");
    CPackageData package;
    package.Add(makeItem(QStringLiteral("Border")));
    EXPECT_EQ(CPackageSave::refusal(package, "P", path), std::nullopt);
    package.Add(makeItem(name));
    const auto refused = CPackageSave::refusal(package, "P", path);
    ASSERT_EQ(refused, ParvaneStrings::LayoutNameNotKept);
    EXPECT_EQ(CPackageSave::refusalText(*refused, package, "P"),
        QString::fromUtf8("Failed to save. The name of layout \"Zoë 東京\" cannot be stored in a "
                          "package file as it is.\nPlease remove this layout."));

    // The German catalogue is loaded from the PARVANE_GERMAN_QM file's bytes. It is installed only
    // around one call and removed before the translator leaves scope, so later texts stay in
    // English.
    QFile file(QStringLiteral(PARVANE_GERMAN_QM));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QTranslator translator;
    ASSERT_TRUE(translator.load(reinterpret_cast<const uchar *>(data.constData()), data.size()));
    QCoreApplication::installTranslator(&translator);
    const QString german = CPackageSave::refusalText(*refused, package, "P");
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(german,
        QString::fromUtf8("Speichern fehlgeschlagen. Der Name von Layout \"Zoë 東京\" kann nicht "
                          "unverändert in einer Paketdatei gespeichert werden.\nBitte entfernen "
                          "Sie dieses Layout."));
}
