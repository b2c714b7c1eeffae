#include "clongnamecombobox.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The width the open list takes on screen.
int openListWidth(CLongNameComboBox &box)
{
    box.showPopup();
    const int width = box.view()->window()->width();
    box.hidePopup();
    return width;
}

TEST(CLongNameComboBoxTest, OpenListShowsTheWidestItemWhollyEachTimeItOpens)
{
    CLongNameComboBox box;
    const QString longest = QStringLiteral("ID photo 35x45 mm, Federal passport (4.00x6.00inch)");
    box.addItems({ QStringLiteral("-- Free Size"), longest, QStringLiteral("2x2 inch") });
    box.setFixedWidth(80);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box, 5000));

    // Widest text + an average character + a vertical scroll bar + two window edges.
    const QFontMetrics metrics(box.view()->font());
    const int expected = metrics.horizontalAdvance(longest) + metrics.averageCharWidth()
        + box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &box)
        + 2 * box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
    EXPECT_EQ(box.requiredListWidth(), expected);
    EXPECT_GE(openListWidth(box), expected);

    // An item added later widens the list the next time it opens.
    const QString longer = longest + QStringLiteral(" and a very long custom setting name");
    box.addItem(longer);
    EXPECT_EQ(box.requiredListWidth() - expected,
        metrics.horizontalAdvance(longer) - metrics.horizontalAdvance(longest));
    EXPECT_GE(openListWidth(box), box.requiredListWidth());
}

} // namespace
