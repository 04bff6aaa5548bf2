#include "store/book_files.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// The book's file names by their patterns, as the names are defined.
bool matches(const QString& pattern, const QString& name) {
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption)
        .match(name)
        .hasMatch();
}

bool isBookFileByPattern(const QString& name) {
    return matches(QStringLiteral("^(G\\d{6}\\.d20|Z\\d\\d|menuna\\.dat|口座名\\.dat|yosan\\.d20|"
                                  "全合計\\.dat|G倍率\\.dat)$"),
                   name);
}

bool isMonthFileByPattern(const QString& name) {
    return matches(QStringLiteral("^G\\d{6}\\.d20$"), name);
}

TEST(BookFileNames, AreToldAsTheirPatternsTellThem) {
    const QStringList names{"G009603.d20",
                            "g019612.D20",
                            "G00960.d20",
                            "G0096031.d20",
                            "G009603.d2",
                            "G00960a.d20",
                            "G009603xd20",
                            "G009603.d20 ",
                            " G009603.d20",
                            "G009603.d20\n",
                            "H009603.d20",
                            "Z00",
                            "z99",
                            "Z0",
                            "Z000",
                            "Za1",
                            "menuna.dat",
                            "MENUNA.DAT",
                            "menuna.da",
                            "yosan.d20",
                            "YOSAN.D20",
                            "yoſan.d20",
                            "口座名.dat",
                            "口座名.DAT",
                            "全合計.dat",
                            "G倍率.dat",
                            "g倍率.Dat",
                            "G０１９６１２.d20",
                            "Z０1",
                            "G009603.ｄ20",
                            "",
                            "notes.txt",
                            "mozura.jnl",
                            ".mozura-k00001"};
    for (const QString& name : names) {
        EXPECT_EQ(store::isBookFileName(name), isBookFileByPattern(name)) << name.toStdString();
        EXPECT_EQ(store::isMonthFileName(name), isMonthFileByPattern(name)) << name.toStdString();
    }
    EXPECT_TRUE(store::isMonthFileName("g019612.D20"));
    EXPECT_FALSE(store::isBookFileName("G0096031.d20"));
}

}  // namespace
