#include "text/cp932_find.h"

#include <gtest/gtest.h>

#include <random>

#include "text/cp932.h"

namespace {

// Finding a text in the bytes agrees with finding it in their decoded text, over random
// bytes where characters overlap the text's bytes at either end, lead bytes stand alone,
// look-alikes the encoder maps to their CP932 twins are looked for and the byte looked for
// first stands inside the text (パン's trail byte 0x70, which "p" also is).
TEST(Cp932Finder, AgreesWithTheDecodedText) {
    const QString wanted[] = {QString(),
                              QStringLiteral("繰越"),
                              QStringLiteral("J越"),
                              QStringLiteral("a"),
                              QStringLiteral("〜"),
                              QStringLiteral("～"),
                              QString(QChar(0xDC81)),
                              QStringLiteral("ｱ"),
                              QStringLiteral("パン")};
    const QByteArray pieces[] = {*text::encodeCp932(QStringLiteral("繰越")),
                                 *text::encodeCp932(QStringLiteral("′J越")),
                                 *text::encodeCp932(QStringLiteral("～")),
                                 *text::encodeCp932(QStringLiteral("ｱ")),
                                 "J",
                                 "a",
                                 QByteArray(1, '\x81'),
                                 QByteArray(1, '\x8c'),
                                 *text::encodeCp932(QStringLiteral("パン")),
                                 *text::encodeCp932(QStringLiteral("ン")),
                                 QByteArray(1, '\x83'),
                                 "p"};
    std::mt19937 random(46);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        const int count = std::uniform_int_distribution<int>(0, 8)(random);
        for (int i = 0; i < count; ++i)
            bytes +=
                pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random)];
        const QString decoded = text::decodeCp932(bytes);
        for (const QString& text : wanted) {
            const text::Cp932Finder finder(text);
            ASSERT_EQ(finder.occursIn(bytes), decoded.contains(text))
                << bytes.toHex().toStdString() << " " << text.toStdString();
            if (decoded.contains(text)) {
                ASSERT_GE(finder.nextCandidate(bytes, 0), 0);
            }
            // The same answers a file at a time, the bytes cut into fields before each "J".
            text::Cp932FileScan scan(finder, bytes);
            for (qsizetype from = 0; from < bytes.size();) {
                const qsizetype cut = bytes.indexOf('J', from + 1);
                const QByteArrayView field =
                    QByteArrayView(bytes).sliced(from, (cut < 0 ? bytes.size() : cut) - from);
                ASSERT_EQ(scan.occursIn(field), text::decodeCp932(field).contains(text))
                    << bytes.toHex().toStdString() << " from " << from;
                from += field.size();
            }
        }
    }
}

}  // namespace
