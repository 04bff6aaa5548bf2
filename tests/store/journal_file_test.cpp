/*
 * Checks that parseJournal gives back what journalBytes wrote and refuses bytes that are not
 * exactly one whole journal.
 */
#include "store/journal_file.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace store {
namespace {

Journal sample() {
    // The length 11 takes in the NUL inside the literal and the one that ends it; without a length
    // the content would stop before the first NUL.
    return {{"96", "03"},
            {{"00", {"95", "03"}}, {"01", {"95", "03"}}},
            {{QStringLiteral("G009503.d20"), QByteArray("a\r\n\n:12:\0-", 11)},
             {QStringLiteral("口座名.dat"), std::nullopt},
             {QStringLiteral("Z00"), QByteArray()}}};
}

TEST(JournalFile, KeepsAnyBytesAndTellsAbsentFromEmpty) {
    EXPECT_EQ(parseJournal(journalBytes(sample())), sample());
    const Journal empty{{"96", "03"}, {}, {}};
    EXPECT_EQ(parseJournal(journalBytes(empty)), empty);
}

// Only a journal written whole counts; anything cut short or changed is no journal.
TEST(JournalFile, RefusesEveryCutAndAStrayTail) {
    const QByteArray bytes = journalBytes(sample());
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_EQ(parseJournal(bytes.left(size)), std::nullopt) << size;
    EXPECT_EQ(parseJournal(bytes + "x"), std::nullopt);
    QByteArray longer = bytes;
    // The count 11 becomes 12 and no longer fits the content of the first file.
    longer.replace("11:", "12:");
    EXPECT_EQ(parseJournal(longer), std::nullopt);
}

}  // namespace
}  // namespace store
