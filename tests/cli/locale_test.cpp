#include "clitestutil.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace clifixture;

// The environment of a user whose locale is `lang`, without settings.
QProcessEnvironment localeEnvironment(const QString &lang)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "LC_ALL", "LC_NUMERIC", "LANGUAGE" })
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
        QDir::tempPath() + QStringLiteral("/kavelo-cli-tests-without-settings"));
    return environment;
}

// Lengths given with "." or "," make the same template in a C and a German
// locale, and what the program prints keeps "." for scripts in both.
TEST(CliLocale, ReadsBothSeparatorsAndPrintsAPoint)
{
    QMap<QString, QByteArray> first;
    for (const QString &lang : { QStringLiteral("C"), QStringLiteral("de_DE.UTF-8") }) {
        for (const QChar point : { u'.', u',' }) {
            SCOPED_TRACE((lang + u' ' + point).toStdString());
            QTemporaryDir save;
            ASSERT_TRUE(save.isValid());
            const QString margin = u'1' + QString(point) + u'5';
            const QString size = margin + QStringLiteral("x2");
            const CliRun run
                = runCli(QStringList { "new-template" } + workspaceArguments(save.path())
                        + QStringList { "--paper", kPaper, "--name", "Card", "--portrait", "--unit",
                            "inch", "--size", size, "--margin", margin, "--count", "2" },
                    localeEnvironment(lang));
            ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
            const QString saved = run.out.trimmed();
            const auto made = filesBelow(save.path());
            if (first.isEmpty())
                first = made;
            EXPECT_EQ(made, first);

            const CliRun info = runCli(
                { "info", "--cfg", QStringLiteral(SUITE_SAMPLE_CONFIG), "--prt", kPrinter, saved },
                localeEnvironment(lang));
            ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
            // 1.5 mm is 18 pixels, raised to 20, which is 1.7 mm.
            EXPECT_TRUE(info.out.contains(QLatin1String("cut margin 20 px (1.7 mm)")))
                << info.out.toStdString();
        }
    }
    ASSERT_EQ(first.size(), 2);
    // 1.5 x 2 inches (450 pixels raised to 452, and 600) with 20 pixels of margin around.
    EXPECT_TRUE(first.last().contains("viewport=292,300,492,640\r\n"))
        << first.last().toStdString();
}

} // namespace
