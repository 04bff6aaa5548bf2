#include "text/cp932.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>

#include "support/printers.h"
#include "text/byte_width.h"

namespace text {
namespace {

TEST(Cp932, DecodeThenEncodeKeepsEveryByte) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"ascii with line ends", QByteArray("\"0301\",1, 5000\r\n")},
        {"kanji", QByteArray("\x8c\x4a\x89\x7a")},
        {"half-width katakana", QByteArray("\xb1\xbf\xdf")},
        {"byte 80", QByteArray("a\x80z")},
        {"byte A0", QByteArray("a\xa0z")},
        {"byte FD", QByteArray("a\xfdz")},
        {"bytes FE FF", QByteArray("\xfe\xff")},
        {"lead byte before a blank", QByteArray("\x81\x20x")},
        {"lead byte before a line end", QByteArray("\x82\r\n")},
        {"lead byte cut off at the end", QByteArray("\x82\xa0\x82")},
        {"only a lead byte", QByteArray("\x82")},
        {"unassigned pair", QByteArray("\x85\x40")},
        {"unassigned pair whose trail is a lead", QByteArray("\x85\x81\x40")},
        {"NEC selected IBM 纊 ED40", QByteArray("\xed\x40")},
        {"IBM 纊 FA5C", QByteArray("\xfa\x5c")},
        {"NEC ≒ 8790", QByteArray("\x87\x90")},
        {"IBM ￢ EEF9", QByteArray("\xee\xf9")},
        {"invalid byte amid text", QByteArray("\x95\x5c\x80\x83\x5c")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeCp932(decodeCp932(c.bytes)), c.bytes) << c.name;
    }
}

// Byte by byte, two bytes where they form a pair, else the byte on its own.
QString decodedByteByByte(const QByteArray& bytes) {
    QString out;
    for (qsizetype i = 0; i < bytes.size();) {
        const QString pair = i + 1 < bytes.size() ? decodeCp932(bytes.mid(i, 2)) : QString();
        const bool one = pair.size() == 1;
        out += one ? pair : decodeCp932(bytes.mid(i, 1));
        i += one ? 2 : 1;
    }
    return out;
}

// Random texts of ASCII runs, pairs, lone lead and trail bytes and line ends. The month file
// reader splits the bytes before it decodes them, so a text cut before any byte below 0x40
// decodes as its two parts do.
TEST(Cp932, DecodesAsByteByByteAndInPartsCutBeforeADelimiter) {
    std::mt19937 random(932);
    const QByteArray pieces[] = {"a",    "0401,", "\"\r\n", "\x95\x5c", "\x83\x5c", "\x82",
                                 "\x80", "\xa0",  "\xb1",   "\xfc",     "\x7f",     "\xed\x40"};
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        const int count = std::uniform_int_distribution<int>(0, 40)(random);
        for (int i = 0; i < count; ++i)
            bytes +=
                pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random)];
        const QString decoded = decodeCp932(bytes);
        ASSERT_EQ(decoded, decodedByteByByte(bytes)) << bytes.toHex(' ').toStdString();
        for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
            if (static_cast<unsigned char>(bytes[cut]) >= 0x40) continue;
            ASSERT_EQ(decodeCp932(bytes.first(cut)) + decodeCp932(bytes.sliced(cut)), decoded)
                << bytes.toHex(' ').toStdString() << " cut at " << cut;
        }
    }
}

TEST(Cp932, EveryByteAndPairRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all += char(b);
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            all += char(lead);
            all += char(trail);
        }
    }
    EXPECT_EQ(encodeCp932(decodeCp932(all)), all);
}

// Every pair that the codec reads as one character that writes back to the same bytes is a
// character, and no other: an empty or shifted table would still round-trip as escapes.
TEST(Cp932, TablesHoldEveryCharacterOfTheCodePage) {
    int characters = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const char pair[] = {char(lead), char(trail)};
            const QString decoded = decodeCp932(QByteArray(pair, 2));
            if (decoded.size() == 1) ++characters;
        }
    }
    EXPECT_EQ(characters, 9206);
    const struct {
        QByteArray bytes;
        QString text;
    } known[] = {
        {"\x5c\x7e", QStringLiteral("\\~")},
        {"\x7f", QString(QChar(0x1A))},  // the codec swaps 1A and 7F
        {"\x1a", QString(QChar(0x1C))},
        {"\xa1\xdf", QStringLiteral("｡ﾟ")},
        {"\x81\x40\x81\x60\x81\x5f", QStringLiteral("\u3000～＼")},
        {"\x87\x40\xfa\x40\xfc\x4b", QStringLiteral("①ⅰ黑")},
        {"\xf0\x40", QString(QChar(0xE000))},
    };
    for (const auto& k : known) EXPECT_EQ(decodeCp932(k.bytes), k.text) << k.bytes.toHex().data();
}

// What every byte pair decodes to and every code point encodes to, as one digest: the tables
// may change their layout, never what they hold.
TEST(Cp932, EveryPairAndCodePointConvertsAsItAlwaysHas) {
    uint64_t digest = 14695981039346656037u;  // FNV-1a
    const auto add = [&digest](uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            digest ^= (value >> shift) & 0xFF;
            digest *= 1099511628211u;
        }
    };
    for (int lead = 0; lead < 0x100; ++lead) {
        for (int trail = 0; trail < 0x100; ++trail) {
            const char pair[] = {char(lead), char(trail)};
            for (const QChar c : decodeCp932(QByteArray(pair, 2))) add(c.unicode());
            add(0x10000);  // ends the pair's text
        }
    }
    int encodable = 0;
    for (uint32_t u = 0; u < 0x10000; ++u) {
        const std::optional<QByteArray> bytes = encodeCp932(QString(QChar(char16_t(u))));
        if (!bytes) {
            add(0x10000);
            continue;
        }
        ++encodable;
        for (const char b : *bytes) add(static_cast<unsigned char>(b));
        add(0x10001);
    }
    EXPECT_EQ(encodable, 9206 + 191 + 128 + 6);  // pairs, single bytes, escape units, look-alikes
    EXPECT_EQ(digest, 8829516453580011963u);
}

TEST(Cp932, SecondByte5CIsPartOfTheKanji) {
    EXPECT_EQ(decodeCp932(QByteArray("\x95\x5c")), u"表");
    EXPECT_EQ(decodeCp932(QByteArray("\"\x83\x5c\",3")), u"\"ソ\",3");
    EXPECT_EQ(encodeCp932(u"表ソ"_qs), QByteArray("\x95\x5c\x83\x5c"));
}

TEST(Cp932, OneBadByteLeavesTheRestReadable) {
    const QString text = decodeCp932(QByteArray("\x82\xa0\x80\x82\xa2"));
    EXPECT_EQ(text.size(), 3);
    EXPECT_EQ(text.front(), u'あ');
    EXPECT_EQ(text.back(), u'い');
}

TEST(Cp932, LookAlikesEncodeToTheirCp932Forms) {
    const struct {
        const char16_t* character;
        QByteArray bytes;
    } cases[] = {
        {u"〜", QByteArray("\x81\x60")}, {u"～", QByteArray("\x81\x60")},
        {u"−", QByteArray("\x81\x7c")},  {u"－", QByteArray("\x81\x7c")},
        {u"‖", QByteArray("\x81\x61")},  {u"∥", QByteArray("\x81\x61")},
        {u"—", QByteArray("\x81\x5c")},  {u"―", QByteArray("\x81\x5c")},
        {u"¢", QByteArray("\x81\x91")},  {u"¬", QByteArray("\x81\xca")},
    };
    for (const auto& c : cases) {
        const QString s = QString::fromUtf16(c.character);
        EXPECT_EQ(encodeCp932(s), c.bytes) << s.toStdString();
        EXPECT_TRUE(firstUnencodable(s).isEmpty()) << s.toStdString();
    }
}

TEST(Cp932, CharactersOutsideCp932AreRefused) {
    // U+20089's low half lies among the escape units yet must not be taken for one.
    for (const QString& s : {u"𠮷"_qs, u"😀"_qs, u"a𠮷b"_qs, u"ｿ😀"_qs, u"\U00020089"_qs}) {
        EXPECT_EQ(encodeCp932(s), std::nullopt) << s.toStdString();
    }
    EXPECT_EQ(firstUnencodable(u"食費𠮷野家"_qs), u"𠮷");
    EXPECT_EQ(firstUnencodable(u"abc😀"_qs), u"😀");
    EXPECT_EQ(firstUnencodable(u"繰越～ｿ"_qs), QString());
    EXPECT_TRUE(unencodableMessage(u"𠮷"_qs).contains(u"𠮷"));
}

TEST(Cp932, HalfWidthKatakanaIsOneByte) {
    EXPECT_EQ(encodeCp932(u"ｿ"_qs), QByteArray("\xbf"));
    EXPECT_EQ(decodeCp932(QByteArray("\xbf")), u"ｿ");
    EXPECT_EQ(cp932Width(u'ｿ'), 1);
    EXPECT_EQ(cp932Width(u'ソ'), 2);
    EXPECT_EQ(cp932Width(u'A'), 1);
}

TEST(Cp932, WidthOfDecodedTextIsItsByteCount) {
    for (const QByteArray& bytes :
         {QByteArray("a\x80z"), QByteArray("\xa0\xfd\xfe\xff"), QByteArray("\x82"),
          QByteArray("\x81\x20"), QByteArray("\xed\x40\xb1\x82\xa0")}) {
        EXPECT_EQ(byteWidth(decodeCp932(bytes)), bytes.size()) << bytes.toHex(' ').toStdString();
    }
}

}  // namespace
}  // namespace text
