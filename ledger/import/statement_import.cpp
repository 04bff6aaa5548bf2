#include "ledger/import/statement_import.h"

#include <optional>

#include "ledger/category_lookup.h"
#include "ledger/import/statement_format.h"
#include "store/account_file.h"
#include "store/balance_file.h"
#include "store/category_code.h"
#include "store/category_file.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/cp932.h"
#include "text/number.h"

namespace ledger {

namespace {

// The earliest and latest years a two-digit year stands for.
constexpr int kFirstYear = 1990;
constexpr int kLastYear = 2089;

struct Categories {
    std::optional<QStringList> names;

    // The code, or the reason there is none; a transfer needs the other account.
    CategoryLookup code(const QString& codeOrName) const {
        const CategoryLookup found = lookUpCategory(codeOrName, names);
        if (store::category::isTransfer(found.code))
            return {0, QStringLiteral("振替（項目%1）は取り込めません").arg(found.code)};
        return found;
    }
};

// A character that would break the entry line or has no CP932 form.
QString unusableCharacter(const QString& item) {
    for (const QChar c : item)
        if (c == u'"' || c == u'\r' || c == u'\n') return c;
    return text::firstUnencodable(item);
}

struct RowReading {
    Booking booking;
    QString problem;
};

class RowReader {
public:
    RowReader(const StatementLayout& layout, const Categories& categories,
              const text::MonthKey& today, int account)
        : layout_(layout), categories_(categories), today_(today), account_(account) {}

    RowReading read(const CsvRow& row) const {
        const auto field = [&row](int column) -> std::optional<QString> {
            if (column < 1 || column > row.fields.size()) return std::nullopt;
            return row.fields[column - 1];
        };
        for (const int column :
             {layout_.dateColumn, layout_.itemColumn, layout_.amountColumn, layout_.categoryColumn})
            if (column != 0 && !field(column))
                return failed(QStringLiteral("%1列目がありません").arg(column));

        const QString dateText = *field(layout_.dateColumn);
        const auto date = statementDate(dateText);
        if (!date) return failed(QStringLiteral("日付が読めません「%1」").arg(dateText));
        if (date->year() < kFirstYear || date->year() > kLastYear)
            return failed(QStringLiteral("日付「%1」は%2年から%3年までです")
                              .arg(dateText)
                              .arg(kFirstYear)
                              .arg(kLastYear));
        const text::MonthKey month = text::monthOfDate(*date);
        if (text::calendarMonth(month) > text::calendarMonth(today_))
            return failed(QStringLiteral("入力は、今月か前の月の分のみです"));

        const QString amountText = *field(layout_.amountColumn);
        const auto amount = statementAmount(amountText);
        if (!amount) return failed(QStringLiteral("金額が読めません「%1」").arg(amountText));

        const QString item = *field(layout_.itemColumn);
        if (item.isEmpty()) return failed(QStringLiteral("品目がありません"));
        if (const QString c = unusableCharacter(item); !c.isEmpty())
            return failed(text::unencodableMessage(c));

        const auto [code, problem] = categories_.code(
            layout_.categoryColumn != 0 ? *field(layout_.categoryColumn) : layout_.category);
        if (code == 0) return failed(problem);

        const store::Entry entry{month.month + text::twoDigit(date->day()) + item,
                                 QString::number(code), text::numberToText(*amount)};
        return {{account_, month, entry}, {}};
    }

private:
    static RowReading failed(const QString& problem) { return {{}, problem}; }

    const StatementLayout& layout_;
    const Categories& categories_;
    text::MonthKey today_;
    int account_;
};

// A file as it was before the import; nothing when it did not exist.
struct FileBefore {
    QString path;
    std::optional<QByteArray> bytes;
};

std::optional<FileBefore> fileBefore(store::FileSystem& fs, const QString& path) {
    const store::Existence existence = fs.exists(path);
    if (existence == store::Existence::unknown) return std::nullopt;
    if (existence == store::Existence::absent) return FileBefore{path, std::nullopt};
    auto bytes = fs.read(path);
    if (!bytes) return std::nullopt;
    return FileBefore{path, std::move(bytes)};
}

// The month files of the account from the earliest month booked up to the current month
// (the carry-forward rewrites them all) and its balance file.
std::vector<QString> pathsTouched(const Book& book, const std::vector<StatementRow>& rows) {
    const QString account = store::accountCode(rows.front().booking.account);
    text::MonthKey earliest = rows.front().booking.month;
    std::vector<QString> paths;
    for (const StatementRow& row : rows) {
        const text::MonthKey& month = row.booking.month;
        paths.push_back(store::monthFilePath(book.dir, account, month));
        if (text::calendarMonth(month) < text::calendarMonth(earliest)) earliest = month;
    }
    for (text::MonthKey month = earliest;
         text::calendarMonth(month) <= text::calendarMonth(book.current);
         month = text::monthUp(month))
        paths.push_back(store::monthFilePath(book.dir, account, month));
    paths.push_back(store::balanceFilePath(book.dir, account));
    return paths;
}

store::Status putBack(store::FileSystem& fs, const std::vector<FileBefore>& files,
                      const QString& failure) {
    QString message = failure;
    for (auto file = files.rbegin(); file != files.rend(); ++file) {
        const bool restored = file->bytes ? bool(fs.replace(file->path, *file->bytes))
                                          : fs.exists(file->path) == store::Existence::absent ||
                                                fs.remove(file->path);
        if (!restored) message += u'\n' + store::writeFailedMessage(file->path);
    }
    return store::Status::failure(message);
}

}  // namespace

StatementPlan planStatement(const store::DataDir& dir, const text::MonthKey& today,
                            const QString& text, const StatementLayout& layout, int account) {
    StatementPlan plan;
    if (layout.dateColumn < 1 || layout.itemColumn < 1 || layout.amountColumn < 1 ||
        layout.categoryColumn < 0) {
        plan.problems.push_back({0, QStringLiteral("列は1から数えます")});
        return plan;
    }
    const auto lines = store::readCategoryLines(dir);
    const Categories categories{lines ? std::optional(store::categoryNames(*lines)) : std::nullopt};
    if (layout.categoryColumn == 0) {
        if (const auto [code, problem] = categories.code(layout.category); code == 0) {
            plan.problems.push_back({0, problem});
            return plan;
        }
    }
    const RowReader reader(layout, categories, today, account);
    std::vector<CsvRow> rows = parseCsv(text);
    auto row = rows.begin();
    if (layout.skipHeader && row != rows.end()) ++row;
    for (; row != rows.end(); ++row) {
        RowReading reading = reader.read(*row);
        if (reading.problem.isEmpty())
            plan.rows.push_back({row->line, std::move(reading.booking)});
        else
            plan.problems.push_back({row->line, reading.problem});
    }
    if (plan.rows.empty() && plan.problems.empty())
        plan.problems.push_back({0, QStringLiteral("取り込む行がありません")});
    return plan;
}

store::Status importStatement(const Book& book, const text::MonthKey& today,
                              const std::vector<StatementRow>& rows) {
    if (rows.empty()) return store::Status::success();
    std::vector<FileBefore> before;
    for (const QString& path : pathsTouched(book, rows)) {
        const auto file = fileBefore(*book.dir.fs, path);
        if (!file) return store::Status::failure(store::unreadableMessage(path));
        before.push_back(*file);
    }
    for (const StatementRow& row : rows) {
        const Registration done = bookEntry(book, today, row.booking);
        if (done.beep || !done.message.isEmpty())
            return putBack(*book.dir.fs, before,
                           QStringLiteral("%1行目: %2").arg(row.line).arg(done.message));
    }
    return store::Status::success();
}

}  // namespace ledger
