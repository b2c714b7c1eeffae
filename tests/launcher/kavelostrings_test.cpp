/*
 * Checks the string table in three ways: each id's English source text, the conversion of
 * pipe-separated filter strings into Qt filters, and that the built German translation file covers
 * every text. The first test relies on no translator being installed, so text() gives the source
 * text. The last test installs one from memory, so text() gives German until it is removed.
 */
#include "kavelostrings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

struct Message
{
    KaveloStrings::Id id;
    const char *text;
};

TEST(KaveloStrings, MessagesHaveTheirExactEnglishTexts)
{
    // Texts are compared exactly, line breaks included.
    const Message messages[] = {
        { KaveloStrings::AboutMenu, "&About Kavelo" },
        { KaveloStrings::UnsupportedDrive, "Das ausgewahlte Laufwerk wird nicht unterstutzt." },
        { KaveloStrings::NoCapacity, "The selected drive has no capacity." },
        { KaveloStrings::SdCardForCamera,
            "The inserted Wireless LAN SD card is for Camera.\n"
            "Please insert the SD card from printer." },
        { KaveloStrings::SdCardNotSetUp,
            "The configuration of the inserted Wireless LAN SD card is not correct.\n"
            "Please check the card and setup it before use." },
        { KaveloStrings::SdCardNotFound,
            "No Wireless LAN SD card found.\nPlease insert the card from printer." },
        { KaveloStrings::GeneralTab, "General" },
        { KaveloStrings::RestartQuestion,
            "To affect changes application must be restarted.\nRestart now?" },
        { KaveloStrings::IniFileFilter, "INI file (*.ini)|*.ini||" },
    };
    for (const Message &message : messages) {
        EXPECT_EQ(KaveloStrings::text(message.id), QString::fromUtf8(message.text))
            << "id " << message.id;
    }
}

TEST(KaveloStrings, FilterPairsBecomeQtFilters)
{
    EXPECT_EQ(KaveloStrings::toQtFilter(QStringLiteral("INI file (*.ini)|*.ini||")),
        QStringLiteral("INI file (*.ini)"));
    // Here "Text|*.txt|All|*||" becomes "Text (*.txt);;All (*)", while the ini description already
    // carries its pattern and stays as it is.
    EXPECT_EQ(KaveloStrings::toQtFilter(QStringLiteral("Text|*.txt|All|*||")),
        QStringLiteral("Text (*.txt);;All (*)"));
    EXPECT_EQ(KaveloStrings::toQtFilter(QString()), QString());
}

// Every text of the table has a German translation in the built KaveloDEU.qm.
TEST(KaveloStrings, GermanTranslationCoversEveryText)
{
    QFile file(QStringLiteral(KAVELO_GERMAN_QM));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << KAVELO_GERMAN_QM;
    const QByteArray data = file.readAll();
    QTranslator translator;
    // QTranslator does not copy data loaded from memory; data is declared first, so it outlives
    // the translator.
    ASSERT_TRUE(translator.load(reinterpret_cast<const uchar *>(data.constData()), data.size()));
    QCoreApplication::installTranslator(&translator);

    // Texts the same in both languages.
    const QList<KaveloStrings::Id> same = { KaveloStrings::Ok, KaveloStrings::AboutVersion };
    int checked = 0;
    // Walks every id from AboutMenu to BrowseTip and skips ids whose source text is empty.
    for (int id = KaveloStrings::AboutMenu; id <= KaveloStrings::BrowseTip; ++id) {
        const auto key = KaveloStrings::Id(id);
        const QString source = KaveloStrings::sourceText(key);
        if (source.isEmpty())
            continue;
        ++checked;
        const QString german = KaveloStrings::text(key);
        EXPECT_FALSE(german.isEmpty()) << "id " << id;
        // Ok and AboutVersion may read the same in both languages; every other text must differ
        // from its source.
        if (!same.contains(key)) {
            EXPECT_NE(german, source) << "id " << id << " is not translated";
        }
    }
    EXPECT_EQ(KaveloStrings::text(KaveloStrings::UnsupportedDrive),
        QString::fromUtf8("Das ausgewählte Laufwerk wird nicht unterstützt."));
    QCoreApplication::removeTranslator(&translator);
    // Guards against a range in which every source was empty, which would otherwise pass without
    // checking anything.
    EXPECT_GT(checked, 0);
}

} // namespace
