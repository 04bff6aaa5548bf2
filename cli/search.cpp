#include "ledger/reports/search.h"

#include <algorithm>

#include "cli/command.h"
#include "cli/formatter.h"
#include "cli/output.h"
#include "store/account_file.h"
#include "text/number.h"

namespace cli {

namespace {

using Find = std::vector<ledger::SearchHit> (*)(const store::DataDir&, const text::MonthKey&,
                                                const QString&);

struct SearchOptions {
    std::string answer;
    Format format = Format::table;
};

// The date of a head "MMDD品目" in its month's year ("2026-11-03"), and the item after it; a
// head without four digits in front keeps them, under the month ("2026-11"). The item shares
// the head's units, which outlive the listing.
std::pair<QString, QString> dateAndItem(const QString& year, const text::MonthKey& month,
                                        const QString& head) {
    const bool dated = head.size() >= 4 && std::all_of(head.begin(), head.begin() + 4, [](QChar c) {
                           return c >= u'0' && c <= u'9';
                       });
    if (!dated) return {year + u'-' + month.month, head};
    // Written in place at its size, where appending to the year grew it twice (callgrind,
    // BM_CliSearchItem40Years: the command 41.5 M → 39.9 M instructions).
    QString date(year.size() + 6, Qt::Uninitialized);
    QChar* next = std::copy(year.begin(), year.end(), date.data());
    *next++ = u'-';
    next = std::copy_n(head.begin(), 2, next);
    *next++ = u'-';
    std::copy_n(head.begin() + 2, 2, next);
    // A view of the head where a copy was made of it (callgrind, BM_CliSearchItem40Years: the
    // command 51.7 M → 48.4 M instructions).
    return {date, QString::fromRawData(head.constData() + 4, head.size() - 4)};
}

// Each hit under its month and account; the search by item ends with the total. Its items
// share the hits' heads: it must not outlive them.
Listing hitListing(const store::DataDir& dir, const std::vector<ledger::SearchHit>& hits,
                   bool withTotal) {
    const QStringList accounts = store::readAccountBoxEntries(dir).value_or(QStringList());
    Listing listing{{{QStringLiteral("日付"), QStringLiteral("date")},
                     {QStringLiteral("口座"), QStringLiteral("account")},
                     {QStringLiteral("品目"), QStringLiteral("item")},
                     {QStringLiteral("金額"), QStringLiteral("amount"), true}},
                    {},
                    {},
                    {}};
    double sum = 0;
    listing.rows.reserve(hits.size() + 1);
    QString yearOf;  // the two digits of the hit before, which most hits share, and its year
    QString year;
    for (const ledger::SearchHit& hit : hits) {
        if (hit.month.year != yearOf) {
            yearOf = hit.month.year;
            year = QString::number(text::calendarYear(yearOf));
        }
        const auto [date, item] = dateAndItem(year, hit.month, hit.head);
        const QString account = hit.account == 0 ? store::cashName() : accounts.value(hit.account);
        listing.rows.push_back({date, account, item, text::plainNumber(hit.amount)});
        sum += hit.amount;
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
    const auto hits = find(dir, session.today, QString::fromStdString(options.answer));
    printListing(session.out, hitListing(dir, hits, withTotal), options.format);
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
