/*
 * Works out which column of a statement holds which value, so that rows can be read by role
 * instead of by position. Rows near the top are tried as headers first: the words in their cells
 * give columns their roles, and the roles found decide the kind of file. When none of them
 * qualifies, the contents of the rows are counted to find a date, a text and an amount column.
 * Columns named by options bypass both ways and are only converted from counting from 1 to
 * counting from 0.
 */
#include "ledger/import/statement_layout.h"

#include <initializer_list>

namespace ledger {

QString kindName(StatementKind kind) {
    switch (kind) {
        case StatementKind::Card:
            return QStringLiteral("カードの明細");
        case StatementKind::BankInOut:
            return QStringLiteral("銀行の明細（出金・入金）");
        case StatementKind::BankSigned:
            return QStringLiteral("銀行の明細（入出金）");
        case StatementKind::AppFlagged:
            return QStringLiteral("家計簿アプリの書き出し（計算対象・振替）");
        case StatementKind::AppMethod:
            return QStringLiteral("家計簿アプリの書き出し（収入・支出・振替）");
        case StatementKind::BookExport:
            return QStringLiteral("MOZURA の書き出し");
        case StatementKind::Columns:
            break;
    }
    return QStringLiteral("列の指定");
}

namespace {

// How many rows a header may come after: the account information banks put first.
constexpr int kHeaderSearch = 40;

bool containsAny(const QString& text, std::initializer_list<const char16_t*> words) {
    for (const char16_t* word : words)
        if (text.contains(QStringView(word))) return true;
    return false;
}

// A header cell without blanks, width forms and the unit statements add to amounts.
QString headerWord(const QString& cell) {
    // Plain forms come first, as the blanks and units removed below are matched in that form only.
    QString word = plainForm(cell);
    word.remove(u' ');
    word.remove(QStringLiteral("(円)"));
    word.remove(QStringLiteral("[円]"));
    return word;
}

// The first column to claim a role keeps it. A later one is dropped, not tried for another role.
void take(int& role, int column) {
    if (role < 0) role = column;
}

// A description (摘要内容) says more than the kind of a transaction (摘要) before it.
void takeItem(StatementLayout& layout, int column, const QString& word) {
    if (layout.item < 0) {
        // With 摘要 in column 1 and 摘要内容 in column 2, item is first 1, then shop becomes 1 and item
        // 2.
        layout.item = column;
    } else if (word.contains(u"内容") && layout.shop < 0) {
        layout.shop = layout.item;
        layout.item = column;
    }
}

bool isDateWord(const QString& w) {
    // The length limit keeps longer phrases that merely end in 日 from passing as a date column.
    return containsAny(w, {u"日付", u"年月日"}) || (w.endsWith(u'日') && w.size() <= 6);
}

bool isOutWord(const QString& w) {
    // Words such as 支払方法 or 支払回数 tell how a payment was made and hold no amount, so the second
    // list rules them out.
    return containsAny(w, {u"支払", u"出金", u"引出", u"払出", u"支出"}) &&
           !containsAny(w, {u"区分", u"方法", u"回数", u"先", u"元"});
}

// Each header cell in the first role it can take.
StatementLayout layoutOfHeader(const QStringList& cells) {
    // The order of the tests matters, as the narrower words contain the wider ones: 入金先 must come
    // before 入金, 相手口座 before 口座, 中項目 before 項目, and 残高 before the words for money in.
    StatementLayout layout;
    int balance = -1;  // a running balance: no entry, but it tells a signed amount
    int outWord = -1;
    int signedAmount = -1;
    int amounts = -1;
    for (int column = 0; column < cells.size(); ++column) {
        const QString w = headerWord(cells[column]);
        if (w.isEmpty()) continue;
        if (w == u"計算対象" || w == u"集計の設定")
            take(layout.counted, column);
        else if (w == u"方法")
            take(layout.method, column);
        else if (w == u"支払元")
            take(layout.fromAccount, column);
        else if (w == u"入金先")
            take(layout.toAccount, column);
        else if (w.contains(u"相手"))
            take(layout.otherAccount, column);
        else if (w == u"振替")
            take(layout.transferFlag, column);
        else if (w.contains(u"残高"))
            take(balance, column);
        else if (isDateWord(w))
            take(layout.date, column);
        else if (w.contains(u"入出金") && !w.contains(u"内容"))
            take(signedAmount, column);
        else if (containsAny(w, {u"預かり", u"預り", u"入金", u"預入", u"受入", u"収入"}))
            take(layout.in, column);
        else if (isOutWord(w))
            take(outWord, column);
        else if (containsAny(w, {u"金額", u"利用額", u"請求額", u"支払総額"}))
            take(amounts, column);
        else if (containsAny(w, {u"中項目", u"内訳"}))
            take(layout.subcategory, column);
        else if (containsAny(w, {u"大項目", u"カテゴリ", u"項目", u"費目", u"分類"}))
            take(layout.category, column);
        else if (containsAny(w, {u"内容", u"摘要", u"利用先", u"店名", u"品目", u"明細", u"加盟店",
                                 u"取引先", u"商品", u"利用店", u"詳細"}))
            takeItem(layout, column, w);
        else if (w == u"お店")
            take(layout.shop, column);
        else if (containsAny(w, {u"金融機関", u"口座"}))
            take(layout.account, column);
    }
    // Tested from the most telling columns to the least. In this kind the 振替 column holds an
    // amount instead of a flag, so it moves to transferAmount and the flag is cleared.
    if (layout.method >= 0 && layout.in >= 0 && outWord >= 0) {
        layout.kind = StatementKind::AppMethod;
        layout.out = outWord;
        layout.transferAmount = layout.transferFlag;
        layout.transferFlag = -1;
    } else if (layout.counted >= 0 || layout.transferFlag >= 0) {
        layout.kind = StatementKind::AppFlagged;
        layout.amount = amounts >= 0 ? amounts : signedAmount;
    } else if (layout.in >= 0 && outWord >= 0) {
        layout.kind = layout.account >= 0 ? StatementKind::BookExport : StatementKind::BankInOut;
        // A running balance is what separates a bank from a card here: 日付, 内容, 金額, 残高 gives
        // BankSigned, the same header without 残高 gives Card.
        layout.out = outWord;
    } else if (signedAmount >= 0 || (balance >= 0 && amounts >= 0)) {
        layout.kind = StatementKind::BankSigned;
        layout.amount = signedAmount >= 0 ? signedAmount : amounts;
    } else {
        layout.kind = StatementKind::Card;
        // A header like 支払金額 was taken as an out word before 金額 was tested, so a card's only
        // amount may be there.
        layout.amount = amounts >= 0 ? amounts : outWord;
    }
    // When only a shop column was found it serves as the item; with neither, both stay -1.
    if (layout.item < 0) std::swap(layout.item, layout.shop);
    return layout;
}

bool hasAmountColumns(const StatementLayout& layout) {
    return layout.amount >= 0 || (layout.in >= 0 && layout.out >= 0);
}

// Rows without a header: the column that holds a date in most rows, the first column after
// it that holds an amount in most of those rows, and the first text column between or after.
std::optional<StatementLayout> layoutOfShape(const std::vector<CsvRow>& rows, const QDate& today) {
    std::vector<int> dates;
    for (const CsvRow& row : rows)
        for (int column = 0; column < row.fields.size(); ++column)
            if (statementDate(row.fields[column], today)) {
                if (int(dates.size()) <= column) dates.resize(column + 1);
                ++dates[column];
                // Only a row's first date counts, so a second date further right does not compete
                // with it.
                break;
            }
    int dateColumn = -1;
    // The strict comparison leaves a tie to the leftmost column.
    for (int column = 0; column < int(dates.size()); ++column)
        if (dates[column] > 0 && (dateColumn < 0 || dates[column] > dates[dateColumn]))
            dateColumn = column;
    if (dateColumn < 0) return std::nullopt;

    std::vector<int> amounts;
    std::vector<int> texts;
    int dated = 0;
    for (const CsvRow& row : rows) {
        // Only rows dated in the chosen column are counted, which keeps titles and totals without
        // a date out of the majority below.
        if (dateColumn >= row.fields.size() || !statementDate(row.fields[dateColumn], today))
            continue;
        ++dated;
        amounts.resize(std::max(amounts.size(), size_t(row.fields.size())));
        // Both counters keep the same length, since the loop that picks columns indexes texts by
        // the size of amounts.
        texts.resize(amounts.size());
        for (int column = dateColumn + 1; column < row.fields.size(); ++column) {
            const QString& cell = row.fields[column];
            if (statementAmount(cell))
                ++amounts[column];
            else if (!cell.isEmpty() && !statementDate(cell, today))
                ++texts[column];
        }
    }
    StatementLayout layout;
    layout.kind = StatementKind::Card;
    layout.date = dateColumn;
    for (int column = dateColumn + 1; column < int(amounts.size()); ++column) {
        // More than half of the dated rows must agree: of 5 rows, 3 are enough and 2 are not. The
        // amount is looked for only once the item is found, so it lies to the right of it.
        if (layout.item < 0 && texts[column] * 2 > dated) layout.item = column;
        if (layout.item >= 0 && layout.amount < 0 && amounts[column] * 2 > dated)
            layout.amount = column;
    }
    if (layout.item < 0 || layout.amount < 0) return std::nullopt;
    return layout;
}

}  // namespace

std::optional<StatementLayout> recogniseLayout(const std::vector<CsvRow>& rows,
                                               const QDate& today) {
    const int search = std::min(int(rows.size()), kHeaderSearch);
    for (int index = 0; index < search; ++index) {
        StatementLayout layout = layoutOfHeader(rows[index].fields);
        // A layout comes back for any row, with Card as the fallback kind, so the kind proves
        // nothing; the columns found decide whether this row is a header.
        if (layout.date < 0 || !hasAmountColumns(layout)) continue;
        // A category column can stand in for a missing item.
        if (layout.item < 0 && layout.category < 0) continue;
        layout.headerRow = index;
        return layout;
    }
    return layoutOfShape(rows, today);
}

std::optional<StatementLayout> layoutOfColumns(const ColumnOptions& options) {
    // The category may be 0, meaning none, which the subtraction below turns into -1: columns 1,
    // 3, 5 and 0 become 0, 2, 4 and -1.
    if (options.dateColumn < 1 || options.itemColumn < 1 || options.amountColumn < 1 ||
        options.categoryColumn < 0)
        return std::nullopt;
    StatementLayout layout;
    layout.kind = StatementKind::Columns;
    layout.headerRow = options.skipHeader ? 0 : -1;
    layout.date = options.dateColumn - 1;
    layout.item = options.itemColumn - 1;
    layout.amount = options.amountColumn - 1;
    layout.category = options.categoryColumn - 1;
    return layout;
}

}  // namespace ledger
