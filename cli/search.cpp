#include "ledger/reports/search.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "cli/command.h"
#include "cli/formatter.h"
#include "cli/output.h"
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

// Each hit under its month and account; the search by item ends with the total. The dates
// and amounts are written into `texts`, and the cells are views of them and of the heads:
// the listing must not outlive either.
Listing hitListing(const store::DataDir& dir, const ledger::SearchHits& found, bool withTotal,
                   QString& texts) {
    const QStringList accounts = store::readAccountBoxEntries(dir).value_or(QStringList());
    Listing listing{{{QStringLiteral("日付"), QStringLiteral("date")},
                     {QStringLiteral("口座"), QStringLiteral("account")},
                     {QStringLiteral("品目"), QStringLiteral("item")},
                     {QStringLiteral("金額"), QStringLiteral("amount"), true}},
                    {},
                    {},
                    {}};
    const std::vector<ledger::SearchHit>& hits = found.hits;
    // Where each hit's date and amount end in `texts`, which the views may take only once it
    // has stopped growing.
    std::vector<qsizetype> ends;
    ends.reserve(2 * hits.size());
    QString yearOf;  // the two digits of the hit before, which most hits share, and its year
    QString year;
    double sum = 0;
    for (const ledger::SearchHit& hit : hits) {
        if (hit.month.year != yearOf) {
            yearOf = hit.month.year;
            year = QString::number(text::calendarYear(yearOf));
        }
        // Room for the date and for the longest amount that plainNumber writes.
        const qsizetype at = texts.size();
        texts.resize(at + year.size() + 6 + 32);
        QChar* next = writeDate(texts.data() + at, year, hit.month, found.headOf(hit));
        ends.push_back(next - texts.constData());
        next = writeAmount(next, hit.amount);
        ends.push_back(next - texts.constData());
        texts.truncate(ends.back());
        sum += hit.amount;
    }
    const auto view = [](QStringView text) {
        return QString::fromRawData(text.data(), text.size());
    };
    listing.rows.reserve(hits.size() + 1);
    qsizetype at = 0;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const ledger::SearchHit& hit = hits[i];
        const QStringView date = QStringView(texts).sliced(at, ends[2 * i] - at);
        const QStringView amount =
            QStringView(texts).sliced(ends[2 * i], ends[2 * i + 1] - ends[2 * i]);
        at = ends[2 * i + 1];
        const QStringView head = found.headOf(hit);
        const QStringView item = isDated(head) ? head.sliced(4) : head;
        const QString account = hit.account == 0 ? store::cashName() : accounts.value(hit.account);
        listing.rows.push_back({view(date), account, view(item), view(amount)});
    }
    if (withTotal)
        listing.rows.push_back({{}, {}, QStringLiteral("計"), text::plainNumber(sum)});
    else if (hits.empty())
        listing.after.append(QStringLiteral("該当なし"));
    return listing;
}

// The twelve months end with today's.
int search(const Session& session, Find find, bool withTotal, const SearchOptions& options) {
    if (options.answer.empty())
        return fail(session, QStringLiteral("検索する文字を指定してください"), kUsage);
    const store::DataDir& dir = session.book.dir;
    const ledger::SearchHits found =
        find(dir, session.today, QString::fromStdString(options.answer));
    QString texts;
    printListing(session.out, hitListing(dir, found, withTotal, texts), options.format);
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
