/*
 * Checks the info subcommand on three inputs: a template described as JSON, a package's items in
 * text and JSON, and a file that is neither and must be refused. Each test runs the program
 * through runCli and reads its exit code and its standard output or error.
 */
#include "clitestutil.h"

#include "testfiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

const QString kConfig = QStringLiteral(SUITE_SAMPLE_CONFIG);

// The golden template: five photos in two groups, two file-information boxes,
// a text and a turned logo on the 4x6 paper of the first printer.
TEST(CliInfo, DescribesTheTemplateAsJson)
{
    const CliRun run = runCli({ "info", "--json", "--cfg", kConfig, "--prt", clifixture::kPrinter,
        testfiles::dataPath("templates/Passport.ini") });
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    // A parse failure leaves an empty object, so the error code is asserted first; otherwise bad
    // output would show up only as missing fields.
    const QJsonObject sheet = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(sheet.value("name").toString(), "Passport");
    EXPECT_EQ(sheet.value("paper").toObject().value("size").toString(), "4x6");
    EXPECT_EQ(sheet.value("cutMargin").toInt(), 8);
    EXPECT_TRUE(sheet.value("trimMark").toBool());

    const QJsonArray areas = sheet.value("areas").toArray();
    QStringList kinds;
    for (const QJsonValue &area : areas)
        kinds.append(area.toObject().value("kind").toString());
    // The kinds follow the order of the areas array, which fixes the indexes used below: 0 and 1
    // are photos, 7 is the text and 8 is the logo.
    EXPECT_EQ(kinds,
        QStringList({ "photo", "photo", "photo", "photo", "photo", "file-information",
            "file-information", "text", "logo" }));
    const QJsonObject first = areas.at(0).toObject();
    EXPECT_EQ(first.value("group").toString(), "A");
    EXPECT_EQ(first.value("guides").toObject().value("headLine").toInt(), 60);
    EXPECT_EQ(first.value("guides").toObject().value("faceSize").toInt(), 300);
    EXPECT_FALSE(areas.at(1).toObject().contains("guides")); // a portrait
    EXPECT_EQ(areas.at(1).toObject().value("rotation").toInt(), 90);
    EXPECT_EQ(areas.at(7).toObject().value("text").toString(), QString::fromUtf8("Grüße €5"));
    const QJsonObject logo = areas.at(8).toObject();
    EXPECT_EQ(logo.value("file").toString(), "brand.jpg");
    EXPECT_EQ(logo.value("rotation").toInt(), 270);
    // rect is in pixels. At 300 dpi, left 1600 px is 1600 / 300 * 25.4 = 135.5 mm and appears as
    // 135. Width 200 px is 16.9 mm, giving 17, and height 160 px is 13.5 mm, giving 14.
    EXPECT_EQ(logo.value("rect").toObject(),
        QJsonObject({ { "left", 1600 }, { "top", 0 }, { "width", 200 }, { "height", 160 } }));
    // Millimetres as Tessmark's fields round them at 300 dpi.
    EXPECT_EQ(logo.value("rectMm").toObject(),
        QJsonObject({ { "left", 135 }, { "top", 0 }, { "width", 17 }, { "height", 14 } }));
}

TEST(CliInfo, ListsThePackagesItems)
{
    // No --cfg or --prt is given, yet the package is still read. The text form numbers items from
    // 1 and names each item's location in parentheses.
    const CliRun run = runCli({ "info", testfiles::dataPath("package/two_items.txt") });
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("1. Full bleed (printer), quantity 3, logo\n")));
    EXPECT_TRUE(run.out.contains(QLatin1String("2. MyCard (sd), quantity 1, no logo\n")));

    // The JSON form of the same package gives the location as a word, the quantity as a number and
    // the logo as a boolean.
    const CliRun json = runCli({ "info", "--json", testfiles::dataPath("package/two_items.txt") });
    const QJsonArray items
        = QJsonDocument::fromJson(json.out.toUtf8()).object().value("items").toArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(1).toObject(),
        QJsonObject({ { "layout", "MyCard" }, { "location", "sd" }, { "quantity", 1 },
            { "logo", false } }));
}

TEST(CliInfo, RefusesAFileThatIsNoTemplate)
{
    // The sample configuration is an existing file but neither a template nor a package, so info
    // refuses it with exit code 2, the code these tests expect for refused arguments.
    const CliRun run = runCli({ "info", QStringLiteral(SUITE_SAMPLE_CONFIG) });
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QLatin1String("neither a template (.ini) nor a package (.txt)")));
}

} // namespace
