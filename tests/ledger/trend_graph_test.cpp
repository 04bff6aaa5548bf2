/*
 * Turns lines of a date and a running total into points, then into a drawn graph, and checks the
 * exact positions. A total is measured in units of ten thousand yen and a date as a year with a
 * fraction. Heights grow downwards inside a frame from 600 to 7200 across and 600 to 4440 down. In
 * the cases below the first point stands at x 960 and the lowest total at y 4200, so the expected
 * numbers of several tests depend on each other.
 */
#include "ledger/reports/trend_graph.h"

#include <gtest/gtest.h>

#include <QRect>

#include "support/printers.h"

namespace ledger {
namespace {

QStringList texts(const std::vector<TrendLabel>& labels) {
    QStringList out;
    for (const TrendLabel& label : labels) out.append(label.text);
    return out;
}

TEST(TrendPoint, DateAsAYearWithFractionAndTotalInTenThousands) {
    const TrendPoint point = trendPoint("96/06/15   \\ 1234567");
    // June 15 is five full months and fourteen full days into the year; January 1 adds nothing, as
    // the 2003 check shows.
    EXPECT_DOUBLE_EQ(point.x, 1996 + 5.0 / 12 + 14.0 / 365);
    EXPECT_DOUBLE_EQ(point.y, 123.4567);
    EXPECT_DOUBLE_EQ(trendPoint("03-01-01   \\ 5").x, 2003) << "below 90 is 20yy";
}

// The total after the mark is read as a value: a decimal point is part of it.
TEST(TrendPoint, TotalIsTheValueAfterTheYenMark) {
    const struct {
        const char* afterMark;
        double y;
    } cases[] = {
        {" 1448520.16", 144.852016},  // registered from prices such as 98*1.08
        {" 1234567", 123.4567},      {" 1234567 ", 123.4567},
        {" 1,234,567", 0.0001},  // a comma ends the number
        {" 12円", 0.0012},           {"", 0},
    };
    // Only the leading number counts: " 12円" is 12 yen, thus 0.0012, and a missing number gives 0
    // instead of a failure.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(trendPoint(QStringLiteral("96/06/15   \\") + c.afterMark).y, c.y)
            << c.afterMark;
    EXPECT_DOUBLE_EQ(trendPoint("96/06/15 1234").y, 0) << "no yen mark";
}

TEST(TrendGraph, HorizontalScaleFromTheSpanOfYears) {
    const struct {
        const char* name;
        QStringList lines;
        double xs;
        QStringList years;
    } cases[] = {
        {"span 3", {"96/01/01   \\ 1", "99/01/01   \\ 1"}, 166, {"96", "97", "98", "99"}},
        {"span 3.5 itself", {"96/01/01   \\ 1", "99/07/01   \\ 1"}, 142, {"96", "97", "98", "99"}},
        {"span 5 over 99 to 00",
         {"96/01/01   \\ 1", "01/01/01   \\ 1"},
         100,
         {"96", "97", "98", "99", "00", "01"}},
        {"span 12",
         {"90/01/01   \\ 1", "02/01/01   \\ 1"},
         41,
         {"90", "91", "92", "93", "94", "95", "96", "97", "98", "99", "00", "01", "02"}},
    };
    // The expected xs is 500 divided by the span and cut to a whole number: 500 / 3.5 = 142.86
    // gives 142. Years count on through the century, so 00 follows 99.
    for (const auto& c : cases) {
        const auto graph = trendGraph(c.lines);
        ASSERT_TRUE(graph) << c.name;
        EXPECT_EQ(graph->xs, c.xs) << c.name;
        EXPECT_EQ(texts(graph->yearLabels), c.years) << c.name;
        EXPECT_EQ(graph->verticalGrid.size(), static_cast<size_t>(c.years.size())) << c.name;
    }
}

TEST(TrendGraph, EveryPointLiesInsideTheGrid) {
    // Spans just under a half year show an error in the scale: 3.48 years taken as 3 would give xs
    // 166 and put the last point at 960 + 3.48 * 12 * 166 = 7892, past the right edge.
    const struct {
        const char* name;
        QStringList lines;
    } cases[] = {
        {"3.48 years", {"96/01/01   \\ 1000000", "99/06/25   \\ 1200000"}},
        {"4.49 years", {"96/01/01   \\ 1000000", "00/06/28   \\ 1200000"}},
        {"10.5 years", {"96/01/01   \\ 1000000", "06/07/01   \\ 9000000"}},
        {"a total beyond 64 bits", {"96/01/01   \\ 1", "99/06/25   \\ 1e30"}},
    };
    for (const auto& c : cases) {
        const auto graph = trendGraph(c.lines);
        ASSERT_TRUE(graph) << c.name;
        for (const QPoint& point : graph->points) {
            // Built from two corner points, the rectangle includes both, so a point on the edge
            // still passes.
            EXPECT_TRUE(QRect(QPoint(600, 600), QPoint(7200, 4440)).contains(point))
                << c.name << " " << point.x() << "," << point.y();
        }
        EXPECT_FALSE(graph->valueLabels.empty()) << c.name;
    }
}

TEST(TrendGraph, TheValueAxisSaysItsUnit) {
    const auto graph = trendGraph({"96/06/15   \\ 1600000"});
    // The highest label is 400: its line is at 4200 - 12 * (400 - 160) = 1320 and the label 210
    // above that, at 1110.
    EXPECT_EQ(graph->unitLabel, (TrendLabel{{120, 1110 + 240}, "万円"}))
        << "just below the highest value label";
}

TEST(TrendGraph, OnePointSpansThreeYearsAndThreeMillion) {
    const struct {
        const char* total;
        QStringList values;
    } cases[] = {
        {"1600000", {" 200", " 300", " 400"}},          // 100 lies 60 below the lowest total
        {"1500000", {" 100", " 200", " 300", " 400"}},  // exactly 50 below
    };
    for (const auto& c : cases) {
        const auto graph = trendGraph({QStringLiteral("96/06/15   \\ ") + c.total});
        ASSERT_TRUE(graph) << c.total;
        // One point has no span to divide by, so a fixed scale applies: 12 * 160 = 1920 twips a
        // year.
        EXPECT_EQ(graph->xs, 160);
        EXPECT_EQ(graph->ys, 1);
        EXPECT_EQ(graph->step, 1);
        EXPECT_EQ(graph->ymax, graph->ymin + 300);
        EXPECT_EQ(graph->points, std::vector<QPoint>{QPoint(960, 4200)});
        EXPECT_EQ(texts(graph->yearLabels), (QStringList{"96", "97", "98", "99"}));
        EXPECT_EQ(texts(graph->valueLabels), c.values) << c.total;
        EXPECT_EQ(graph->horizontalGrid.size(), static_cast<size_t>(c.values.size())) << c.total;
    }
    const auto graph = trendGraph({"96/06/15   \\ 1600000"});
    // Each year label 150 twips left of its grid line, each value label 210 above its line.
    EXPECT_EQ(graph->yearLabels[1].at, QPoint(graph->verticalGrid[1].from.x() - 150, 4410));
    // From June 15 to the next January 1 is 0.545 of a year, and 960 + 0.545 * 1920 = 2006.
    EXPECT_EQ(graph->verticalGrid[1], (TrendLine{{2006, 4440}, {2006, 600}}));
    EXPECT_EQ(graph->valueLabels[0], (TrendLabel{{120, 3510}, " 200"}));
    EXPECT_EQ(graph->horizontalGrid[0], (TrendLine{{600, 3720}, {7200, 3720}}));
}

TEST(TrendGraph, PointsOfTwoTotalsAYearApartAndOver99To00) {
    EXPECT_EQ(trendGraph({"96/06/15   \\ 1000000", "97/06/15   \\ 2000000"})->points,
              (std::vector<QPoint>{{960, 4200}, {960 + 12 * 160, 4200 - 12 * 100}}));
    // Two months over the turn of the century are 1920 / 6 = 320 twips, so 00 must be read as
    // later than 99.
    const auto graph = trendGraph({"99/12/01   \\ 1000000", "00/02/01   \\ 1000000"});
    EXPECT_EQ(graph->points, (std::vector<QPoint>{{960, 4200}, {1280, 4200}}));
    EXPECT_EQ(texts(graph->yearLabels), (QStringList{"99", "00", "01", "02"}));
}

TEST(TrendGraph, ASpanAboveThreeMillionStillFitsTheFrame) {
    const auto graph = trendGraph({"96/01/01   \\ 1000000", "98/01/01   \\ 6000000"});
    // The totals lie 500 units apart and 300 / 500 = 0.6; the upper point then rises 12 * 0.6 *
    // 500 = 3600, from 4200 to 600.
    EXPECT_DOUBLE_EQ(graph->ys, 0.6);
    EXPECT_EQ(graph->step, 1);
    EXPECT_EQ(graph->points[1].y(), 600) << "the highest total at the top of the frame";
    const auto wide = trendGraph({"96/01/01   \\ 1000000", "98/01/01   \\ 51000000"});
    EXPECT_DOUBLE_EQ(wide->ys, 0.06);
    // With step 10 the value labels are 1000 units apart instead of 100.
    EXPECT_EQ(wide->step, 10);
    EXPECT_EQ(texts(wide->valueLabels),
              (QStringList{" 100", " 1100", " 2100", " 3100", " 4100", " 5100"}));
    for (const QPoint& point : wide->points) {
        EXPECT_GE(point.y(), 600);
        EXPECT_LE(point.y(), 4440);
    }
}

TEST(TrendGraph, NoLineNoGraph) {
    EXPECT_FALSE(trendGraph({}));
}

}  // namespace
}  // namespace ledger
