#include "ledger/reports/search.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "cli/command.h"
#include "cli/formatter.h"
#include "cli/output.h"
#include "cli/table.h"
#include "ledger/book.h"
#include "store/account_file.h"
#include "text/number.h"

namespace cli {

namespace {

using Find = ledger::SearchHits (*)(const store::DataDir&, const text::MonthKey&, const QString&);

struct SearchOptions {
    std::string answer;
    Format format = Format::table;
};

// A head "MMDD品目" that begins with the day of its entry.
bool isDated(QStringView head) {
    return head.size() >= 4 && std::all_of(head.begin(), head.begin() + 4,
                                           [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The date of a head "MMDD品目" in its month's year ("2026-11-03"); a head without four digits
// in front keeps them, under the month ("2026-11"). Returns the end.
QChar* writeDate(QChar* out, QStringView year, const text::MonthKey& month, QStringView head) {
    out = std::copy(year.begin(), year.end(), out);
    *out++ = u'-';
    if (!isDated(head)) return std::copy(month.month.begin(), month.month.end(), out);
    out = std::copy_n(head.begin(), 2, out);
    *out++ = u'-';
    return std::copy_n(head.begin() + 2, 2, out);
}

// text::plainNumber's text, a whole number below 10^15 written in place as it writes it.
// Returns the end.
QChar* writeAmount(QChar* out, double amount) {
    if (!(std::fabs(amount) < 1e15 && amount == std::trunc(amount))) {
        const QString text = text::plainNumber(amount);
        return std::copy(text.begin(), text.end(), out);
    }
    char digits[24];
    const char* const end =
        std::to_chars(std::begin(digits), std::end(digits), static_cast<long long>(amount)).ptr;
    for (const char* p = digits; p != end; ++p) *out++ = QLatin1Char(*p);
    return out;
}

// The date and the amount of every hit written one after another into one text, where a
// text of its own for each took an allocation and its release (callgrind,
// BM_CliSearchItem40Years: the command 46.9 M → 38.9 M instructions, 1.8 M of them
// findByItem's heads in one text).
class HitTexts {
public:
    explicit HitTexts(const ledger::SearchHits& found) {
        ends_.reserve(2 * found.hits.size());
        QString yearOf;  // the two digits of the hit before, which most hits share, and its year
        QString year;
        for (const ledger::SearchHit& hit : found.hits) {
            if (hit.month.year != yearOf) {
                yearOf = hit.month.year;
                year = QString::number(text::calendarYear(yearOf));
            }
            // Room for the date and for the longest amount that plainNumber writes; the text
            // grows by doubling and is cut at the end, where a resize and a cut for each hit
            // took more (with the heads grown the same way: the command 33.0 M → 32.0 M).
            const qsizetype at = ends_.empty() ? 0 : ends_.back();
            const qsizetype room = at + year.size() + 6 + 32;
            if (texts_.size() < room) texts_.resize(std::max(2 * texts_.size(), room));
            QChar* const start = texts_.data();
            QChar* next = writeDate(start + at, year, hit.month, found.headOf(hit));
            ends_.push_back(next - start);
            next = writeAmount(next, hit.amount);
            ends_.push_back(next - start);
            sum_ += hit.amount;
        }
        texts_.truncate(ends_.empty() ? 0 : ends_.back());
    }

    QStringView date(std::size_t hit) const { return piece(2 * hit); }
    QStringView amount(std::size_t hit) const { return piece(2 * hit + 1); }
    double sum() const { return sum_; }

private:
    QStringView piece(std::size_t k) const {
        const qsizetype from = k == 0 ? 0 : ends_[k - 1];
        return QStringView(texts_).sliced(from, ends_[k] - from);
    }

    QString texts_;
    std::vector<qsizetype> ends_;  // where each date and each amount ends
    double sum_ = 0;
};

QStringView itemOf(QStringView head) {
    return isDated(head) ? head.sliced(4) : head;
}

const std::vector<Column>& hitColumns() {
    static const std::vector<Column> columns{
        {QStringLiteral("日付"), QStringLiteral("date")},
        {QStringLiteral("口座"), QStringLiteral("account")},
        {QStringLiteral("品目"), QStringLiteral("item")},
        {QStringLiteral("金額"), QStringLiteral("amount"), true}};
    return columns;
}

// The name of every account number a hit can have; an unnamed one is empty.
std::vector<QString> accountNames(const store::DataDir& dir) {
    const QStringList accounts = store::readAccountBoxEntries(dir).value_or(QStringList());
    std::vector<QString> names(ledger::kHighestAccount + 1);
    names[0] = store::cashName();
    for (int account = 1; account <= ledger::kHighestAccount; ++account)
        names[std::size_t(account)] = accounts.value(account);
    return names;
}

// Each hit under its month and account; the search by item ends with the total. The cells
// view the texts and the heads: the listing must not outlive them.
Listing hitListing(const ledger::SearchHits& found, const HitTexts& texts,
                   const std::vector<QString>& accounts, bool withTotal) {
    Listing listing{hitColumns(), {}, {}, {}};
    const auto view = [](QStringView text) {
        return QString::fromRawData(text.data(), text.size());
    };
    listing.rows.reserve(found.hits.size() + 1);
    for (std::size_t i = 0; i < found.hits.size(); ++i) {
        const ledger::SearchHit& hit = found.hits[i];
        listing.rows.push_back({view(texts.date(i)), accounts[std::size_t(hit.account)],
                                view(itemOf(found.headOf(hit))), view(texts.amount(i))});
    }
    if (withTotal)
        listing.rows.push_back({{}, {}, QStringLiteral("計"), text::plainNumber(texts.sum())});
    else if (found.hits.empty())
        listing.after.append(QStringLiteral("該当なし"));
    return listing;
}

// The lines printListing writes of hitListing's table, but for the line after it, from views of
// the hits' texts: no row or cell of its own (callgrind, BM_CliSearchItem40Years: the command
// 38.9 M → 33.0 M instructions). The heads and the names are changed as a table shows them.
QByteArray hitTable(ledger::SearchHits& found, const HitTexts& texts,
                    std::vector<QString>& accounts, bool withTotal) {
    showAsTableCell(found.heads.begin(), found.heads.end());
    for (QString& name : accounts) showAsTableCell(name.begin(), name.end());
    const std::vector<Column>& columns = hitColumns();
    std::vector<QStringView> cells;
    cells.reserve(columns.size() * (found.hits.size() + 2));
    std::vector<bool> left;
    for (const Column& column : columns) {
        cells.push_back(column.caption);
        left.push_back(!column.number);
    }
    for (std::size_t i = 0; i < found.hits.size(); ++i) {
        const ledger::SearchHit& hit = found.hits[i];
        cells.insert(cells.end(), {texts.date(i), accounts[std::size_t(hit.account)],
                                   itemOf(found.headOf(hit)), texts.amount(i)});
    }
    const QString sum = text::plainNumber(texts.sum());
    if (withTotal) cells.insert(cells.end(), {{}, {}, u"計", sum});
    QByteArray bytes;
    appendAlignedColumns(bytes, cells, columns.size(), left);
    return bytes;
}

// The twelve months end with today's.
int search(const Session& session, Find find, bool withTotal, const SearchOptions& options) {
    if (options.answer.empty())
        return fail(session, QStringLiteral("検索する文字を指定してください"), kUsage);
    const store::DataDir& dir = session.book.dir;
    ledger::SearchHits found = find(dir, session.today, QString::fromStdString(options.answer));
    const HitTexts texts(found);
    std::vector<QString> accounts = accountNames(dir);
    // Nothing found by price is the listing's line after the table.
    if (options.format == Format::table && (withTotal || !found.hits.empty())) {
        const QByteArray bytes = hitTable(found, texts, accounts, withTotal);
        session.out.write(bytes.constData(), bytes.size());
    } else {
        printListing(session.out, hitListing(found, texts, accounts, withTotal), options.format);
    }
    return kDone;
}

void addSearchBy(CLI::App& search, Commands& commands, const std::string& name,
                 const std::string& description, const std::string& argument,
                 const std::string& argumentHelp, Find find, bool withTotal) {
    auto options = std::make_shared<SearchOptions>();
    CLI::App* command = addCommand(search, name, description);
    command->add_option(argument, options->answer, argumentHelp)->required();
    addFormatOption(command, options->format);
    commands.push_back({command, [options, find, withTotal](const Session& s) {
                            return cli::search(s, find, withTotal, *options);
                        }});
}

}  // namespace

void addSearch(CLI::App& app, Commands& commands) {
    CLI::App* search = addCommand(app, "search", "過去1年間のデータから検索します（検索 と同じ）");
    search->require_subcommand(1);
    addSearchBy(*search, commands, "item",
                "品目が一致するものを、年月と口座、その合計とともに表示します", "TEXT",
                "品目（日付や振替の相手の口座名にも一致します）", &ledger::findByItem, true);
    addSearchBy(*search, commands, "price", "値段が一致するものを、年月と口座とともに表示します",
                "N", "値段", &ledger::findByPrice, false);
}

}  // namespace cli
