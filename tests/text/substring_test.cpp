/*
 * Compares the substring scan with QString::contains, which supplies the expected answer, so a row
 * lists only a text and a part.
 */
#include "text/substring.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

// The scan agrees with Qt's own matcher, at every place a part can stand or fail to.
TEST(ContainsText, AgreesWithQt) {
    // In "繰繰越" the first 繰 fails and the scan must go on from the very next character; in "0401繰"
    // the first character matches with no room left for the second.
    const struct {
        const char* name;
        const char16_t* text;
        const char16_t* part;
    } cases[] = {
        {"empty part", u"0401パン", u""},
        {"empty text", u"", u"パ"},
        {"at the start", u"繰越0401", u"繰越"},
        {"at the end", u"0401繰越", u"繰越"},
        {"first character only at the end", u"0401繰", u"繰越"},
        {"longer than the text", u"繰", u"繰越"},
        {"first character repeated", u"繰繰越", u"繰越"},
        {"nowhere", u"0401パン", u"ご飯"},
        {"whole text", u"パン", u"パン"},
        {"case differs", u"abc", u"B"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const QString part = QString::fromUtf16(c.part);
        EXPECT_EQ(text::containsText(text, part), text.contains(part)) << c.name;
    }
}

}  // namespace
