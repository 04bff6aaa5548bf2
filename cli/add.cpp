/*
 * Checks one entry given on the command line and registers it in the book. addAdd binds the
 * arguments to one AddOptions, which the stored handler reads after parsing. The handler settles
 * day, category, transfer option, accounts and price in that order, and the first that fails ends
 * the command. Only then does it call holdBook, which may itself write files, and pass the filled
 * form to registerEntry.
 */
#include "cli/account_argument.h"
#include "cli/arguments.h"
#include "cli/book_start.h"
#include "cli/command.h"
#include "cli/output.h"
#include "ledger/category_lookup.h"
#include "ledger/entry.h"
#include "ledger/price.h"
#include "store/account_file.h"
#include "store/category_code.h"
#include "store/category_file.h"
#include "text/number.h"

namespace cli {

namespace {

// An empty string stands for an option left out: an empty account becomes the cash account, and to
// and from count as given only when they hold text.
struct AddOptions {
    std::string account;
    std::string to;
    std::string from;
    std::string day;
    std::string category;
    std::string item;
    std::string price;
};

int add(const Session& session, const AddOptions& options) {
    const store::DataDir& dir = session.book.dir;
    const QString dayText = QString::fromStdString(options.day);
    const auto day = dayArgument(dayText, session.date);
    if (!day) return fail(session, dayArgumentMessage(dayText), kUsage);
    const auto categoryLines = store::readCategoryLines(dir);
    // When the category lines cannot be read the lookup gets nullopt, which keeps a missing list
    // apart from an empty one.
    const ledger::CategoryLookup category = ledger::lookUpCategory(
        QString::fromStdString(options.category),
        categoryLines ? std::optional(store::categoryNames(*categoryLines)) : std::nullopt);
    if (category.code == 0) return fail(session, category.problem, kFailed);
    if (const QString problem =
            transferOptionProblem(category.code, !options.to.empty(), !options.from.empty());
        !problem.isEmpty())
        return fail(session, problem, kUsage);

    const AccountArgument account = accountArgument(
        dir, options.account.empty() ? store::cashName() : QString::fromStdString(options.account));
    if (!account.problem.isEmpty()) return fail(session, account.problem, kFailed);
    AccountArgument other;
    if (store::category::isTransfer(category.code)) {
        // At most one of the two holds text, since the parser refuses --to with --from, and the
        // check above has refused a transfer with neither. Joining them therefore gives the one
        // account typed.
        other = accountArgument(dir, QString::fromStdString(options.to + options.from));
        if (!other.problem.isEmpty()) return fail(session, other.problem, kFailed);
    }

    // The price field holds the value of its expression once it is left; where a part of it
    // could not be read the window holds the registering, so here it is refused.
    const QString typedPrice = QString::fromStdString(options.price);
    const ledger::PriceReading price = ledger::readPrice(typedPrice);
    if (const QString unread = ledger::unreadMessage(price); !unread.isEmpty())
        return fail(session, unread, kFailed);
    // The price travels twice: for 100*3+200, price carries the text of the value 500 and
    // typedPrice the expression itself. Without a transfer, other and otherName keep the values of
    // a default AccountArgument.
    const ledger::EntryForm form{.year = day->month.year,
                                 .month = day->month.month,
                                 .day = day->day,
                                 .item = QString::fromStdString(options.item),
                                 .code = QString::number(category.code),
                                 .price = text::numberToText(price.value),
                                 .typedPrice = typedPrice,
                                 .account = account.number,
                                 .other = other.number,
                                 .otherName = other.name};
    const store::Status held = holdBook(session);
    if (!held) return fail(session, held.message, kFailed);
    const ledger::Registration done = ledger::registerEntry(session.book, session.today, form);
    // A beep counts as a refusal even when no message comes with it.
    if (done.beep || !done.message.isEmpty()) return fail(session, done.message, kFailed);
    // One arg call fills all places in a single pass, so an item that contains %1 is printed as
    // typed.
    printLine(session.out, QStringLiteral("登録しました: %1 %2/%3/%4 %5 %6")
                               .arg(account.name, day->month.year, day->month.month, day->day,
                                    form.item, form.price.trimmed()));
    return kDone;
}

}  // namespace

void addAdd(CLI::App& app, Commands& commands) {
    auto options = std::make_shared<AddOptions>();
    CLI::App* add =
        addCommand(app, "add", "一件を記録します（OK(&R) と同じ確認と書き込み、繰越も同じ）");
    add->add_option("--account", options->account, "口座の番号または名前（既定: 現金）");
    auto* to = add->add_option("--to", options->to, "振替の移動先口座（項目15）");
    add->add_option("--from", options->from, "振替の移動元口座（項目16）")->excludes(to);
    add->add_option("YYMMDD", options->day,
                    "日付: DD、MMDD、YYMMDD または YYYY-MM-DD（省いた年月は今月）")
        ->required();
    add->add_option("CATEGORY", options->category, "項目の番号（1〜16）または名前")->required();
    add->add_option("ITEM", options->item, "品目")->required();
    add->add_option("PRICE", options->price, "値段: 数か式（例: 100*3+200）")->required();
    // The lambda's copy of the shared pointer keeps the options alive after addAdd returns, as the
    // parser writes to them later. The cli:: is needed because the local add hides the function.
    commands.push_back({add, [options](const Session& s) { return cli::add(s, *options); }});
}

}  // namespace cli
