#include "ledger/import/statement_import.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>

#include "ledger/carry_over_like.h"
#include "ledger/category_lookup.h"
#include "ledger/change/book_change.h"
#include "store/account_file.h"
#include "store/category_code.h"
#include "store/category_file.h"
#include "store/import_record_file.h"
#include "store/text_file.h"
#include "text/cp932.h"
#include "text/number.h"

namespace ledger {

namespace category = store::category;
using Status = PlannedRow::Status;

bool PlannedRow::moneyIn() const {
    return category::bringsMoneyIn(code);
}

int StatementPlan::count(PlannedRow::Status status) const {
    return int(std::count_if(rows.begin(), rows.end(),
                             [status](const PlannedRow& row) { return row.status == status; }));
}

namespace {

// The earliest and latest years a two-digit year of a month file stands for.
constexpr int kFirstYear = 1990;
constexpr int kLastYear = 2089;
// An item longer than this does not fit the ledger's column.
constexpr int kItemLength = 40;

// The text of a statement row as a head field may hold it, and what was changed.
struct CleanItem {
    QString item;
    QString note;
};

CleanItem cleanItem(const QString& text) {
    QString item;
    bool replaced = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype width = pair ? 2 : 1;
        const QString c = text.mid(i, width);
        i += width - 1;
        if (c == u"\r" || c == u"\n" || c == u"\t")
            item += u' ';
        else if (c == u"\"")
            item += u'”';
        else if (c == u"<")
            item += u'＜';
        else if (c == u">")
            item += u'＞';
        // A byte the file's code did not read stands alone (a lone surrogate); written back,
        // it would join the next character into another one.
        else if ((width == 1 && text[i].isSurrogate()) || !text::firstUnencodable(c).isEmpty()) {
            item += u'？';
            replaced = true;
        } else {
            item += c;
        }
    }
    // Blanks of the file's columns padding go; a full-width blank is part of the text.
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    item = item.replace(blanks, QStringLiteral(" ")).trimmed().left(kItemLength);
    QString note = replaced ? QStringLiteral("使えない文字を「？」にしました") : QString();
    if (item.isEmpty()) item = QStringLiteral("明細");
    // A head that ends so is taken for the carry-over line of its month.
    if (isCarryOverLike(item)) {
        const QString kept = item + u'分';
        note = QStringLiteral("「%1」を「%2」として記録します").arg(item, kept);
        item = kept;
    }
    return {item, note};
}

// The book's lists an import looks names up in.
class BookLists {
public:
    explicit BookLists(const store::DataDir& dir) {
        const auto lines = store::readCategoryLines(dir);
        const auto accounts = store::readAccountBoxEntries(dir);
        if (!lines)
            problem_ = store::unreadableMessage(store::categoryFilePath(dir));
        else if (!accounts)
            problem_ = store::unreadableMessage(store::accountFilePath(dir));
        if (!problem_.isEmpty()) return;
        categoryLines_ = *lines;
        categoryNames_ = store::categoryNames(*lines);
        accounts_ = *accounts;
    }

    // Why the lists could not be read; no row is planned without them.
    const QString& problem() const { return problem_; }
    const QStringList& categoryNames() const { return categoryNames_; }

    // The account of a name as the account boxes list them; -1 when the book has none.
    int account(const QString& name) const { return int(accounts_.indexOf(name.trimmed())); }

    // A code that one of the file's names gives; 0 when none does.
    int fileCategory(const QStringList& names) const {
        for (const QString& name : names)
            if (const int code = categoryCode(name, categoryNames_); code != 0) return code;
        return 0;
    }

    // The spending category whose item list holds the text, or an item it begins with.
    int itemCategory(const QString& text) const {
        for (const bool whole : {true, false})
            for (int code = category::kIncome + 1; code < category::kTransferOut; ++code) {
                if (code > categoryLines_.size()) break;
                for (const QString& item : store::categoryItems(categoryLines_[code - 1]))
                    if (!item.isEmpty() &&
                        (whole ? text == item : item.size() > 1 && text.startsWith(item)))
                        return code;
            }
        return 0;
    }

    int miscellaneous() const {
        const int code = categoryCode(QStringLiteral("雑費"), categoryNames_);
        return category::isSpending(code) ? code : category::kTransferOut - 1;
    }

private:
    QString problem_;
    QStringList categoryLines_;
    QStringList categoryNames_;
    QStringList accounts_;
};

class Planner {
public:
    Planner(const Book& book, const QDate& today, const StatementRequest& request,
            const StatementReading& reading)
        : lists_(book.dir),
          today_(text::monthOfDate(today)),
          request_(request),
          reading_(reading) {}

    StatementPlan plan() {
        StatementPlan plan;
        plan.kind = reading_.kind;
        plan.problems = reading_.problems;
        if (!plan.problems.empty()) return plan;
        if (!lists_.problem().isEmpty()) {
            plan.problems.push_back({0, lists_.problem()});
            return plan;
        }
        if (!request_.category.isEmpty()) {
            const CategoryLookup found = lookUpCategory(request_.category, lists_.categoryNames());
            if (found.code == 0 || category::isTransfer(found.code)) {
                plan.problems.push_back(
                    {0, found.code == 0
                            ? found.problem
                            : QStringLiteral("振替（項目%1）は取り込めません").arg(found.code)});
                return plan;
            }
            requestCode_ = found.code;
        }
        if (!request_.account && !reading_.namesAccounts) {
            plan.problems.push_back(
                {0, QStringLiteral("記録する口座を指定してください（--account）")});
            return plan;
        }
        for (const StatementLine& line : reading_.lines) {
            QString problem;
            PlannedRow row = planned(line, problem);
            if (!problem.isEmpty())
                plan.problems.push_back({line.line, problem});
            else
                plan.rows.push_back(std::move(row));
        }
        if (plan.rows.empty() && plan.problems.empty())
            plan.problems.push_back({0, QStringLiteral("取り込む行がありません")});
        return plan;
    }

private:
    PlannedRow planned(const StatementLine& line, QString& problem) const {
        PlannedRow row;
        row.line = line.line;
        row.date = line.date;
        row.amount = line.amount;
        const CleanItem clean = cleanItem(line.text);
        row.item = clean.item;
        row.note = clean.note;
        if (line.kind == StatementLine::Kind::Skipped) {
            row.status = Status::Skipped;
            row.item = line.text;
            row.note = line.reason;
            return row;
        }
        problem = dateProblem(line.date);
        if (!problem.isEmpty()) return row;
        row.account = request_.account ? *request_.account : lists_.account(line.account);
        if (row.account < 0) {
            problem =
                line.account.isEmpty()
                    ? QStringLiteral(
                          "この行には口座がありません。記録する口座を指定してください（--account）")
                    : QStringLiteral("口座「%1」がありません").arg(line.account);
            return row;
        }
        const int fileCode = lists_.fileCategory(line.categories);
        if (line.kind == StatementLine::Kind::Transfer || category::isTransfer(fileCode))
            row = transfer(line, fileCode, std::move(row));
        else
            row.code = categoryOf(line, fileCode, row.item);
        row.readAsMoneyIn = row.moneyIn();
        return row;
    }

    QString dateProblem(const QDate& date) const {
        if (date.year() < kFirstYear || date.year() > kLastYear)
            return QStringLiteral("日付「%1」は%2年から%3年までです")
                .arg(date.toString(QStringLiteral("yyyy/MM/dd")))
                .arg(kFirstYear)
                .arg(kLastYear);
        if (text::calendarMonth(text::monthOfDate(date)) > text::calendarMonth(today_))
            return QStringLiteral("入力は、今月か前の月の分のみです");
        return {};
    }

    // Money in is income; spending takes the file's category, an item list's, the request's
    // or 雑費. Where the options name the columns, a row's category decides its direction.
    int categoryOf(const StatementLine& line, int fileCode, const QString& item) const {
        const bool byColumns = reading_.kind == StatementKind::Columns;
        const int given = fileCode != 0 ? fileCode : requestCode_;
        if (line.moneyIn || (byColumns && given == category::kIncome)) return category::kIncome;
        if (category::isSpending(fileCode)) return fileCode;
        if (const int listed = lists_.itemCategory(item); listed != 0) return listed;
        if (category::isSpending(requestCode_)) return requestCode_;
        return lists_.miscellaneous();
    }

    // Both halves where the file names both accounts; one half where a category of the
    // book's own export names it, as that file lists the other half too.
    PlannedRow transfer(const StatementLine& line, int fileCode, PlannedRow row) const {
        QString otherName = line.otherAccount;
        row.code = line.moneyIn ? category::kTransferIn : category::kTransferOut;
        row.oneHalf = category::isTransfer(fileCode);
        if (row.oneHalf) {
            if (const auto split = category::splitTransferHead(row.code, line.text)) {
                otherName = split->otherAccount;
                row.item = cleanItem(split->item).item;
            }
        } else if (request_.account && lists_.account(otherName) == *request_.account) {
            // An account given for every row stands where the file names the money's way in.
            otherName = line.account;
            row.code = category::kTransferIn;
        }
        row.other = otherName.isEmpty() ? -1 : lists_.account(otherName);
        if (row.other < 0 || row.other == row.account) {
            row.status = Status::Skipped;
            if (otherName.isEmpty())
                row.note = QStringLiteral("振替（相手の口座が明細にありません）");
            else if (row.other < 0)
                row.note = QStringLiteral("振替（口座「%1」は帳簿にありません）").arg(otherName);
            else
                row.note = QStringLiteral("振替（同じ口座の間）");
        }
        return row;
    }

    BookLists lists_;
    text::MonthKey today_;
    const StatementRequest& request_;
    const StatementReading& reading_;
    int requestCode_ = 0;
};

// The record keeps a row as the file has it, so that a category changed before booking does
// not make it another row the next time.
QString signedAmountText(const PlannedRow& row) {
    return text::numberToText(row.readAsMoneyIn ? row.amount : -row.amount).trimmed();
}

// Rows are equal when account, date, amount and item are.
QString keyOf(const store::ImportedRow& row) {
    return QStringList{row.account, row.date, row.amount, row.item}.join(u'\n');
}

store::ImportedRow recordOf(const PlannedRow& row) {
    return {store::accountCode(row.account), row.date.toString(QStringLiteral("yyyyMMdd")),
            signedAmountText(row), row.item};
}

// A row is there already while the record holds more rows equal to it than the rows before
// it in the statement.
store::Status markAlreadyBooked(const store::DataDir& dir, StatementPlan& plan) {
    const auto record = store::readImportRecord(dir);
    if (!record)
        return store::Status::failure(store::unreadableMessage(store::importRecordPath(dir)));
    std::map<QString, int> recorded;
    for (const store::ImportedRow& row : *record) ++recorded[keyOf(row)];
    for (PlannedRow& row : plan.rows) {
        if (row.status != Status::Booked) continue;
        auto found = recorded.find(keyOf(recordOf(row)));
        if (found == recorded.end() || found->second == 0) continue;
        --found->second;
        row.status = Status::AlreadyBooked;
    }
    return store::Status::success();
}

}  // namespace

StatementPlan planStatement(const Book& book, const QDate& today, const QString& text,
                            const StatementRequest& request) {
    const StatementReading reading = readStatement(text, today, request.columns);
    StatementPlan plan = Planner(book, today, request, reading).plan();
    if (plan.problems.empty())
        if (const store::Status marked = markAlreadyBooked(book.dir, plan); !marked)
            plan.problems.push_back({0, marked.message});
    return plan;
}

StatementPlan planStatementFile(const Book& book, const QDate& today, const QString& path,
                                const StatementRequest& request) {
    const auto bytes = book.dir.fs->read(path);
    if (!bytes) {
        StatementPlan plan;
        plan.problems.push_back({0, QStringLiteral("%1 が読めません").arg(path)});
        return plan;
    }
    const auto text = decodeStatement(*bytes, StatementEncoding::Detect);
    return planStatement(book, today, text.value_or(QString()), request);
}

bool changeCategory(StatementPlan& plan, size_t row, int code) {
    if (row >= plan.rows.size() || code < category::kIncome || code >= category::kTransferOut)
        return false;
    PlannedRow& planned = plan.rows[row];
    if (planned.status != Status::Booked || category::isTransfer(planned.code)) return false;
    planned.code = code;
    return true;
}

AppliedChange importStatement(const Book& book, const text::MonthKey& today,
                              const StatementPlan& plan) {
    if (!plan.problems.empty()) return {store::Status::failure(plan.problems.front().reason), {}};
    std::vector<const PlannedRow*> booked;
    for (const PlannedRow& row : plan.rows)
        if (row.status == Status::Booked) booked.push_back(&row);
    if (booked.empty()) return {};
    std::stable_sort(booked.begin(), booked.end(),
                     [](const PlannedRow* a, const PlannedRow* b) { return a->date < b->date; });

    BookChange change;
    QString record;
    for (const PlannedRow* row : booked) {
        const text::MonthKey month = text::monthOfDate(row->date);
        const Booking booking{row->account,
                              month,
                              {month.month + text::twoDigit(row->date.day()) + row->item,
                               QString::number(row->code), text::numberToText(row->amount)},
                              row->other,
                              row->oneHalf};
        if (const store::Status added = addBooking(book, today, booking, change); !added)
            return {store::Status::failure(
                        QStringLiteral("%1行目: %2").arg(row->line).arg(added.message)),
                    {}};
        record += store::importRecordLine(recordOf(*row));
    }
    const QByteArray recordBytes = text::encodeCp932(record).value_or(QByteArray());
    change.files.push_back(
        {store::importRecordPath(book.dir), [recordBytes](const std::optional<QByteArray>& old) {
             return std::optional(old ? store::withLineAdded(*old, recordBytes) : recordBytes);
         }});
    // One carry-forward per account, from its earliest month, carries every later one too.
    std::map<QString, BookChange::Carry> earliest;
    for (const BookChange::Carry& carry : change.carries) {
        auto [at, added] = earliest.try_emplace(carry.account, carry);
        if (!added && text::calendarMonth(carry.from) < text::calendarMonth(at->second.from))
            at->second = carry;
    }
    change.carries.clear();
    for (const auto& [account, carry] : earliest) change.carries.push_back(carry);
    return applyChange(book, change);
}

QString importStepName(const StatementPlan& plan) {
    return QStringLiteral("明細 %1件の取り込み").arg(plan.count(Status::Booked));
}

QString importReport(const StatementPlan& plan, const QString& account) {
    QString report = account.isEmpty()
                         ? QStringLiteral("%1件を取り込みました").arg(plan.count(Status::Booked))
                         : QStringLiteral("%1件を %2 に取り込みました")
                               .arg(plan.count(Status::Booked))
                               .arg(account);
    report += QStringLiteral("（取り込み済みのため飛ばした行 %1件、読み飛ばした行 %2件）")
                  .arg(plan.count(Status::AlreadyBooked))
                  .arg(plan.count(Status::Skipped));
    for (const PlannedRow& row : plan.rows)
        if (row.status == Status::Booked && !row.note.isEmpty())
            report += QStringLiteral("\n%1行目: %2").arg(row.line).arg(row.note);
    return report;
}

}  // namespace ledger
