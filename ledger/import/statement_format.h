#pragma once

#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <optional>
#include <vector>

// The files banks and card companies hand out: comma-separated rows, dates and amounts in
// the forms Japanese statements write them.
namespace ledger {

enum class StatementEncoding { Detect, Cp932, Utf8 };

// Detect: UTF-8 when the bytes are UTF-8 throughout (a byte order mark is dropped), else
// CP932. Nothing when UTF-8 is demanded and the bytes are not.
std::optional<QString> decodeStatement(const QByteArray& bytes, StatementEncoding encoding);

// One row of comma-separated values and the line it starts on (from 1). A quoted field may
// hold commas, doubled quotes and line ends; fields lose surrounding blanks; blank lines
// hold no row.
struct CsvRow {
    int line = 0;
    QStringList fields;
};
std::vector<CsvRow> parseCsv(const QString& text);

// 2026/12/05, 2026-12-05, 2026.12.05, 2026年12月5日 and 20261205; era dates (R08.12.15,
// 令和8年12月15日, 令和元年, H30.1.5, 平成30年1月5日); a day without its year (12月10日,
// 12/10) is the latest such day not after today. Full-width digits too; nothing for any
// other form or a day the calendar lacks.
std::optional<QDate> statementDate(const QString& text, const QDate& today);

// Yen as statements write them: 1980, "1,980", ¥1,980 (also \1,980 as CP932 shows ¥),
// 1,980円, negative with -, −, △ or ▲ in front or in parentheses (1,980); full-width
// digits too; nothing for any other form.
std::optional<double> statementAmount(const QString& text);

// Full-width digits, signs and letters in their plain forms, without surrounding blanks.
QString plainForm(const QString& text);

}  // namespace ledger
