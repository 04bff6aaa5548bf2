/*
 * Turns the text of a statement into lines ready for booking. readStatement parses the CSV, takes
 * the layout from the given columns or recognises one, and hands the rows below the header, in
 * file order, to a single RowReader. That reader answers with a line, a problem, or nothing for a
 * blank row. File order matters because the reader remembers a cancellation heading and applies it
 * to the rows after it. Transfers listed as two rows are joined at the end, when both halves are
 * in the list.
 */
#include "ledger/import/statement_reader.h"

namespace ledger {

namespace {

using Kind = StatementLine::Kind;

bool holdsDigit(const QString& text) {
    for (const QChar c : plainForm(text))
        if (c.isDigit()) return true;
    return false;
}

// A date cell that holds a note or a mark instead of a date (※…, ■…).
bool isNote(const QString& cell) {
    static const QString marks = QStringLiteral("※■□●○◆◇＊*【〔(（<＜・");
    // front() needs a cell that is not empty, which read() ensures by testing for that first. The
    // marks catch notes that do hold a digit, such as "※3月分".
    return !holdsDigit(cell) || marks.contains(cell.front());
}

// Matches the words anywhere in a cell, so it is asked only about rows without a date; a dated
// purchase whose text contains 返品 does not start the cancellations.
bool isCancellationHeading(const QStringList& cells) {
    for (const QString& cell : cells)
        if (cell.contains(u"取消") || cell.contains(u"キャンセル") || cell.contains(u"返品"))
            return true;
    return false;
}

bool allEmpty(const QStringList& cells) {
    for (const QString& cell : cells)
        if (!cell.isEmpty()) return false;
    return true;
}

// A name cell of an app that writes "-" for none.
QString nameCell(const QString& cell) {
    return cell == u"-" || cell == u"ー" ? QString() : cell;
}

// Reads one statement, row by row. Use a new reader for each statement, since the cancellation
// state carries over from row to row.
class RowReader {
public:
    RowReader(const StatementLayout& layout, const QDate& today) : layout_(layout), today_(today) {}

    // The line, or the reason the row cannot be read.
    std::optional<StatementLine> read(const CsvRow& row, QString& problem) {
        // Borrowed for this call only; cell() and the helpers below look at the current row
        // through it.
        cells_ = &row.fields;
        StatementLine line;
        line.line = row.line;
        const QString dateCell = cell(layout_.date);
        // A missing date or a note makes a skipped row, while a cell with digits that still gives
        // no date is reported as a problem.
        if (dateCell.isEmpty() || isNote(dateCell)) return skippedWithoutDate(line);
        const auto date = statementDate(dateCell, today_);
        if (!date) {
            problem = QStringLiteral("日付が読めません「%1」").arg(dateCell);
            return std::nullopt;
        }
        line.date = *date;
        line.text = cell(layout_.item);
        if (line.text.isEmpty()) line.text = cell(layout_.shop);
        // A column the layout lacks reads as empty and adds nothing. The order matters below,
        // where back() gives the subcategory if the row has one.
        for (const int column : {layout_.category, layout_.subcategory})
            if (const QString name = nameCell(cell(column)); !name.isEmpty())
                line.categories.append(name);
        if (line.text.isEmpty() && !line.categories.isEmpty()) line.text = line.categories.back();
        line.account = nameCell(cell(layout_.account));
        line.otherAccount = cell(layout_.otherAccount);
        // Comes after the account cells are read, because readAmount may replace account and
        // otherAccount, and before the checks below, which need the kind and amount it sets.
        if (!readAmount(line, problem)) return std::nullopt;
        if (line.text.isEmpty() && line.kind == Kind::Transfer) line.text = QStringLiteral("振替");
        // A row already skipped keeps its first, more specific reason.
        if (line.kind != Kind::Skipped && line.amount == 0) skip(line, QStringLiteral("金額が0円"));
        return line;
    }

private:
    QString cell(int column) const {
        // A negative column stands for one the layout lacks, and a row may be shorter than the
        // others; both read as empty, so callers need no range checks.
        return column >= 0 && column < cells_->size() ? (*cells_)[column] : QString();
    }

    static void skip(StatementLine& line, const QString& reason) {
        line.kind = Kind::Skipped;
        line.reason = reason;
    }

    std::optional<StatementLine> skippedWithoutDate(StatementLine& line) {
        // Nothing is returned and no problem is set, so readStatement drops a blank row without a
        // trace.
        if (allEmpty(*cells_)) return std::nullopt;
        // The heading is tested before the amounts, so one that also carries a total still
        // switches the following rows to refunds.
        if (isCancellationHeading(*cells_)) {
            cancellations_ = true;
            skip(line, QStringLiteral("取消の見出し（続く行は返金）"));
        } else if (!hasAnyAmount()) {
            skip(line, QStringLiteral("前の行の続き、または注記"));
        } else {
            skip(line, QStringLiteral("日付のない行（合計など）"));
        }
        // What the row says, for the list of rows skipped.
        line.text = cell(layout_.item);
        // Without an item, the first cell that is not empty is used; once the text is filled, the
        // later cells leave it alone.
        for (const QString& cell : *cells_)
            if (line.text.isEmpty()) line.text = cell;
        return line;
    }

    // Tells a total from a note: a row without a date that holds a readable amount in some column
    // is listed as a total, otherwise as a continuation.
    bool hasAnyAmount() const {
        for (const QString& cell : *cells_)
            if (!cell.isEmpty() && statementAmount(cell)) return true;
        return false;
    }

    // A required amount: nothing with the problem when it is missing or unreadable.
    std::optional<double> amountAt(int column, QString& problem) const {
        const QString text = cell(column);
        if (text.isEmpty()) {
            problem = QStringLiteral("金額がありません");
            return std::nullopt;
        }
        const auto value = statementAmount(text);
        if (!value) problem = QStringLiteral("金額が読めません「%1」").arg(text);
        return value;
    }

    // An amount that may be empty (0); a text that is no amount is the problem, or, where
    // `other` is given, the name of a transfer's other account.
    bool optionalAmount(int column, double& value, QString& problem, QString* other) const {
        const QString text = cell(column);
        // Set before the text is looked at, so an empty cell and an account name both leave 0.
        value = 0;
        if (text.isEmpty()) return true;
        if (const auto amount = statementAmount(text)) {
            value = *amount;
            return true;
        }
        if (other) {
            *other = text;
            return true;
        }
        problem = QStringLiteral("金額が読めません「%1」").arg(text);
        return false;
    }

    // Splits a signed value where positive means money in: -1200 becomes amount 1200 with moneyIn
    // false. This keeps amount from being negative.
    static void setSigned(StatementLine& line, double value) {
        line.moneyIn = value > 0;
        line.amount = std::abs(value);
    }

    bool readAmount(StatementLine& line, QString& problem) {
        switch (layout_.kind) {
            case StatementKind::Card:
            case StatementKind::Columns: {
                const auto value = amountAt(layout_.amount, problem);
                if (!value) return false;
                // Spending is positive; a refund negative, or listed among the cancellations.
                setSigned(line, -*value);
                // Under the heading a refund may be printed as a plain 1200, which the sign alone
                // would make spending; the amount stays 1200 and only the direction changes.
                if (cancellations_) line.moneyIn = true;
                return true;
            }
            case StatementKind::BankSigned: {
                const auto value = amountAt(layout_.amount, problem);
                if (!value) return false;
                setSigned(line, *value);
                return true;
            }
            case StatementKind::BankInOut:
            case StatementKind::BookExport:
                return readInOut(line, problem);
            case StatementKind::AppFlagged:
                return readFlagged(line, problem);
            case StatementKind::AppMethod:
                return readMethod(line, problem);
        }
        return false;
    }

    bool readInOut(StatementLine& line, QString& problem) {
        const bool named = layout_.kind == StatementKind::BookExport;
        double out = 0;
        double in = 0;
        // Only a book export may hold an account name in an amount column. With a name under out
        // and 5000 under in, the line gets that name as its other account and 5000 as money in.
        // For a bank's two columns such a text is a problem.
        QString* other = named ? &line.otherAccount : nullptr;
        if (!optionalAmount(layout_.out, out, problem, other) ||
            !optionalAmount(layout_.in, in, problem, other))
            return false;
        // The out column wins when both are filled: out 500 and in 300 give 500 going out.
        setSigned(line, out != 0 ? -out : in);
        return true;
    }

    bool readFlagged(StatementLine& line, QString& problem) {
        const auto value = amountAt(layout_.amount, problem);
        if (!value) return false;
        // The amount is read before the flags, so a row that is not counted is still a problem
        // when its amount cannot be read. Being left out of the count then takes precedence over
        // being a transfer, which also keeps the row out of pairTransfers.
        setSigned(line, *value);
        if (cell(layout_.counted) == u"0")
            skip(line, QStringLiteral("計算対象外"));
        else if (cell(layout_.transferFlag) == u"1")
            line.kind = Kind::Transfer;
        return true;
    }

    bool readMethod(StatementLine& line, QString& problem) {
        // The method word decides the direction, the amount column and which account is the row's
        // own. The accounts set here replace those read() took from the general columns.
        const QString method = cell(layout_.method);
        const QString from = nameCell(cell(layout_.fromAccount));
        const QString to = nameCell(cell(layout_.toAccount));
        int column = -1;
        if (method == u"payment" || method == u"支出") {
            column = layout_.out;
            line.account = from;
        } else if (method == u"income" || method == u"収入") {
            column = layout_.in;
            line.account = to;
            line.moneyIn = true;
        } else if (method == u"transfer" || method == u"振替") {
            column = layout_.transferAmount;
            line.kind = Kind::Transfer;
            line.account = from;
            line.otherAccount = to;
        } else {
            // An unknown method is a skipped row rather than a problem, so this returns true
            // without looking for an amount.
            skip(line, QStringLiteral("方法「%1」は取り込みません").arg(method));
            return true;
        }
        const auto value = amountAt(column, problem);
        if (!value) return false;
        // The sign is dropped because the method has already given the direction.
        line.amount = std::abs(*value);
        if (cell(layout_.counted).contains(u"含めない"))
            skip(line, QStringLiteral("集計に含めない"));
        return true;
    }

    // A reference, so the layout must outlive the reader.
    const StatementLayout& layout_;
    QDate today_;
    const QStringList* cells_ = nullptr;
    // Once set, it stays set to the end of the statement.
    bool cancellations_ = false;
};

// A household app lists a transfer as two rows, one of each account: the row the money left
// names the other row's account as its other account, and the other row is its half.
void pairTransfers(std::vector<StatementLine>& lines) {
    // A transfer whose row already names its other account needs no partner and is left out.
    const auto unpaired = [](const StatementLine& line) {
        return line.kind == Kind::Transfer && line.otherAccount.isEmpty();
    };
    for (StatementLine& out : lines) {
        if (!unpaired(out) || out.moneyIn) continue;
        for (StatementLine& in : lines)
            if (unpaired(in) && in.moneyIn && in.date == out.date && in.amount == out.amount &&
                in.account != out.account) {
                out.otherAccount = in.account;
                in.kind = Kind::Skipped;
                in.reason = QStringLiteral("振替のもう一方（%1行目）").arg(out.line);
                break;
            }
    }
}

}  // namespace

QString unrecognisedMessage() {
    return QStringLiteral(
        "明細の形式がわかりません。--date-col、--item-col、--amount-col で日付・品目・金額の列を"
        "指定してください（見出しの行があれば --skip-header も）");
}

StatementReading readStatement(const QString& text, const QDate& today,
                               const ColumnOptions& options) {
    StatementReading reading;
    const std::vector<CsvRow> rows = parseCsv(text);
    const auto layout = options.given() ? layoutOfColumns(options) : recogniseLayout(rows, today);
    if (!layout) {
        reading.problems.push_back(
            {0, options.given() ? QStringLiteral("列は1から数えます") : unrecognisedMessage()});
        return reading;
    }
    reading.kind = layout->kind;
    reading.namesAccounts = layout->account >= 0 || layout->fromAccount >= 0;
    RowReader reader(*layout, today);
    // One is added before the conversion to size_t, so a headerRow of -1 starts at the first row
    // instead of wrapping round.
    for (size_t index = size_t(layout->headerRow + 1); index < rows.size(); ++index) {
        QString problem;
        auto line = reader.read(rows[index], problem);
        // The problem is looked at first: an empty result without one is a blank row, not an
        // error.
        if (!problem.isEmpty())
            reading.problems.push_back({rows[index].line, problem});
        else if (line)
            reading.lines.push_back(std::move(*line));
    }
    pairTransfers(reading.lines);
    return reading;
}

}  // namespace ledger
