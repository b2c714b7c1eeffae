/*
 * Checks the ParvaneStrings message table: exact English texts for a sample of ids, an empty text
 * for an id the table lacks, and, with the compiled German translation installed, a differing
 * translation for every text id. Placeholders must survive translation unchanged in number and
 * form, though a translation may reorder them.
 */
#include "parvanestrings.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

TEST(ParvaneStringsTest, MessagesHaveTheirExactEnglishTexts)
{
    // Some texts hold printf placeholders and a CRLF; each is compared byte for byte after UTF-8
    // conversion.
    const std::pair<ParvaneStrings::Id, const char *> messages[] = {
        { ParvaneStrings::StartFromKavelo, "Please start from Kavelo utility." },
        { ParvaneStrings::SaveChanged, "Save changed to %s ?" },
        { ParvaneStrings::NoLayout,
            "Failed to save. No layout is set. \r\nPlease set more than one layout." },
        { ParvaneStrings::DriveNotSupported, "The selected drive isn't supported." },
        { ParvaneStrings::PaperEntry, "%s (%.2fx%.2finch) (%dx%dmm) (%dx%dpixel)" },
    };
    for (const auto &[id, text] : messages)
        EXPECT_EQ(ParvaneStrings::text(id), QString::fromUtf8(text)) << "id " << id;
    // Id 1 has no entry and gives an empty string.
    EXPECT_EQ(ParvaneStrings::text(ParvaneStrings::Id(1)), QString());
}

namespace {

// The printf and Qt placeholders of a text, sorted: a translation may move them.
std::string placeholders(const QString &text)
{
    // Matches printf conversions with optional flags, width and precision, plus Qt's numbered
    // %1-style markers. For "%s (%.2fx%.2finch)" the sorted, space-joined result is "%.2f %.2f
    // %s". The pattern is static, so it is compiled once.
    static const QRegularExpression pattern(
        QStringLiteral("%(?:[-+#0]*\\d*(?:\\.\\d+)?[sdfxXcu]|\\d+)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found.join(u' ').toStdString();
}

} // namespace

// Every text of the table has a German translation in the built ParvaneDEU.qm.
TEST(ParvaneStringsTest, GermanTranslationCoversEveryText)
{
    QFile file(QStringLiteral(PARVANE_GERMAN_QM));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << PARVANE_GERMAN_QM;
    const QByteArray data = file.readAll();
    QTranslator translator;
    ASSERT_TRUE(translator.load(reinterpret_cast<const uchar *>(data.constData()), data.size()));
    QCoreApplication::installTranslator(&translator);

    // Texts the same in both languages.
    const QList<ParvaneStrings::Id> same
        = { ParvaneStrings::Ok, ParvaneStrings::AboutVersion, ParvaneStrings::LogoColumn };
    // Covers the ids from AboutMenu through ThumbnailsMenu; ids with no source text are gaps and
    // are skipped.
    for (int id = ParvaneStrings::AboutMenu; id <= ParvaneStrings::ThumbnailsMenu; ++id) {
        const auto key = ParvaneStrings::Id(id);
        const QString source = ParvaneStrings::sourceText(key);
        if (source.isEmpty())
            continue;
        const QString german = ParvaneStrings::text(key);
        EXPECT_FALSE(german.isEmpty()) << "id " << id;
        // Only the ids in same may read identically in both languages.
        if (!same.contains(key)) {
            EXPECT_NE(german, source) << "id " << id << " is not translated";
        }
        // Placeholders survive the translation, each as it is ("%.2f" too).
        EXPECT_EQ(placeholders(german), placeholders(source)) << "id " << id;
    }
    // One known translation confirms the translator is really in use.
    EXPECT_EQ(ParvaneStrings::text(ParvaneStrings::FullBleedPrint), "Randloser Druck");
    QCoreApplication::removeTranslator(&translator);
}
