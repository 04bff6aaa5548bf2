/*
 * Checks how ui::parseHelp splits help bytes into titled sections and how
 * store::sectionsContaining finds a keyword in them. A data row gives the bytes, whether they
 * count as HTML, the titles in order and the zero-based indexes of the matching sections. One
 * parsed result serves both comparisons, so a wrong split shows at the titles before the hits are
 * looked at.
 */
#include "ui/help_document.h"

#include <QtTest>

// The help file read as the help window reads it: HTML through QTextDocument.
class HelpDocumentTests : public QObject {
    Q_OBJECT

private slots:
    void sectionsAndKeywordHits_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("html");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QList<int>>("hits");
        // Text before the first heading gets the title はじめに, which makes 登録 section 1. The entity
        // is already read as & when the keyword is looked up.
        QTest::newRow("html, head and style left out, entities read")
            << QByteArray(
                   "<html><head><title>x</title><style>p{}</style></head><body>"
                   "<p>家計簿の使い方</p><h1>登録</h1><p>OK(&amp;R)を押します</p>"
                   "<H2 class=\"a\">検索</H2><p>品目で<b>検索</b>します</p></body></html>")
            << true << QStringList{"はじめに", "登録", "検索"} << QStringLiteral("(&R)")
            << QList<int>{1};
        // Headings h1 to h3 begin a section. The h4 and the c after it stay in section 0, where
        // the keyword is found.
        QTest::newRow("an h4 begins no section")
            << QByteArray("<h1>a</h1><h4>b</h4><p>c</p><h3>d</h3>") << true << QStringList{"a", "d"}
            << QStringLiteral("c") << QList<int>{0};
        // The half-width ｿｰﾄ matches the full-width keyword; titles are searched as well as the
        // text below them.
        QTest::newRow("a keyword of any width or kana")
            << QByteArray("<h1>日付ｿｰﾄ</h1><p>並べます</p><h1>けんさく</h1><p>ＡＢＣ</p>") << true
            << QStringList{"日付ｿｰﾄ", "けんさく"} << QStringLiteral("ソート") << QList<int>{0};
        QTest::newRow("a katakana keyword finds hiragana, not full-width letters")
            << QByteArray("<h1>ケンサク</h1><p>abc</p><h1>x</h1><p>ａｂｃ</p>") << true
            << QStringList{"ケンサク", "x"} << QStringLiteral("けんさく") << QList<int>{0};
        // Width and letter case are both ignored, so ａｂｃ finds abc and ＡＢＣ.
        QTest::newRow("a full-width keyword finds ASCII")
            << QByteArray("<h1>a</h1><p>abc</p><h1>x</h1><p>ＡＢＣ</p>") << true
            << QStringList{"a", "x"} << QStringLiteral("ａｂｃ") << QList<int>{0, 1};
        // In a plain file the lines with # begin the sections, and angle brackets do not make it
        // HTML.
        QTest::newRow("a tag in the text of a plain file")
            << QByteArray("# a\nx < y\n# b <c>\n") << false << QStringList{"a", "b <c>"}
            << QStringLiteral("<c>") << QList<int>{1};
    }

    void sectionsAndKeywordHits() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, html);
        QFETCH(QStringList, titles);
        QFETCH(QString, keyword);
        QFETCH(QList<int>, hits);
        const store::HelpFile help = ui::parseHelp(bytes);
        QCOMPARE(help.html, html);
        QStringList read;
        for (const store::HelpSection& section : help.sections) read.append(section.title);
        QCOMPARE(read, titles);
        const std::vector<int> found = store::sectionsContaining(help, keyword);
        QCOMPARE(QList<int>(found.begin(), found.end()), hits);
    }
};

QTEST_MAIN(HelpDocumentTests)
#include "help_document_tests.moc"
