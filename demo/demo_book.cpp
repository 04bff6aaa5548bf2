/*
 * Builds a small household book by booking a fixed month plan through the ledger's own entry
 * registration, so the data files come about as they do in ordinary use. The cash, bank and
 * savings accounts are opened two months before the current one, then the plan is booked month by
 * month, oldest first. The budget follows, and the grand totals come last because they start from
 * the balances the entries have left. Each step returns a status, and the first failure ends the
 * run with what was written before it still in place.
 */
#include "demo/demo_book.h"

#include <QStringView>
#include <array>

#include "ledger/book.h"
#include "ledger/carry_forward.h"
#include "ledger/entry.h"
#include "ledger/reports/balances.h"
#include "ledger/startup_files.h"
#include "store/account_file.h"
#include "store/balance_file.h"
#include "store/budget_file.h"
#include "store/category_code.h"
#include "store/category_file.h"
#include "store/text_file.h"
#include "text/number.h"

namespace demo {

namespace {

namespace category = store::category;

// Lines of the demo category list.
constexpr int kFood = 2;
constexpr int kDailyGoods = 3;
constexpr int kHousing = 4;
constexpr int kUtilities = 5;
constexpr int kPhone = 6;
constexpr int kTransport = 7;
constexpr int kFun = 12;
constexpr int kInsurance = 13;

// Account numbers, which also index the list of names that writeDemoBook puts together with cash
// in front.
constexpr int kCash = 0;
constexpr int kBank = 1;
constexpr int kSavings = 2;

struct Opening {
    int account;
    // Carried into the first month, before any entry is booked.
    double balance;
};
constexpr std::array kOpenings = {Opening{kCash, 32000}, Opening{kBank, 354000},
                                  Opening{kSavings, 820000}};

// One month of a household; everyday prices change a little from month to month.
struct Planned {
    // kMonth must stay in ascending order of day, since registerMonth stops at the first day still
    // to come.
    int day;
    int account;
    int code;
    QStringView item;
    int price;
    // The account at the far end of a transfer; -1 for an entry that has none.
    int other = -1;
    // False keeps the price the same in every month, as for the salary, the rent and the
    // transfers.
    bool everyday = true;
};
constexpr std::array kMonth = {
    Planned{2, kCash, kFood, u"米", 2980},
    Planned{3, kCash, kFood, u"パン", 258},
    Planned{5, kCash, kFood, u"野菜", 480},
    Planned{6, kCash, kTransport, u"電車", 640},
    Planned{8, kCash, kDailyGoods, u"洗剤", 398},
    Planned{10, kBank, kUtilities, u"電気", 7850},
    Planned{11, kCash, kFood, u"肉", 1280},
    Planned{13, kCash, kFood, u"外食", 2400},
    Planned{15, kBank, kPhone, u"携帯電話", 4980},
    Planned{16, kCash, kFun, u"映画", 1900},
    Planned{18, kBank, kUtilities, u"ガス", 4320},
    Planned{19, kCash, kFood, u"魚", 860},
    Planned{21, kCash, kTransport, u"バス", 230},
    Planned{24, kBank, category::kIncome, u"給料", 245000, -1, false},
    Planned{25, kCash, category::kTransferIn, u"引き出し", 15000, kBank, false},
    Planned{26, kBank, category::kTransferOut, u"預け入れ", 30000, kSavings, false},
    Planned{27, kBank, kHousing, u"家賃", 68000, -1, false},
    Planned{27, kBank, kInsurance, u"生命保険", 12000, -1, false},
    Planned{28, kCash, kFood, u"牛乳", 198},
};

// One budget per category line, the transfers without one.
constexpr QStringView kBudgets =
    u"250000\r\n40000\r\n5000\r\n68000\r\n15000\r\n8000\r\n5000\r\n3000\r\n3000\r\n5000\r\n"
    u"5000\r\n10000\r\n10000\r\n3000\r\n\r\n\r\n";

constexpr int kHistoryMonths = 12;

// Adds 0 to 80 in steps of ten, fixed by the entry's place in kMonth and the month, so each run
// gives the same prices. The bread at index 1, priced 258, costs 268, 258 and 338 in months 0, 1
// and 2: for the last, (37 + 106) % 9 is 8, which adds 80.
int priceIn(const Planned& planned, int index, int monthIndex) {
    if (!planned.everyday) return planned.price;
    return planned.price + (index * 37 + monthIndex * 53) % 9 * 10;
}

ledger::EntryForm form(const Planned& planned, int price, const text::MonthKey& month,
                       const QStringList& accounts) {
    ledger::EntryForm f;
    f.year = month.year;
    f.month = month.month;
    f.day = text::twoDigit(planned.day);
    f.item = planned.item.toString();
    f.code = QString::number(planned.code);
    f.price = text::numberToText(price);
    f.account = planned.account;
    // Without a second account both fields keep their defaults.
    if (planned.other >= 0) {
        f.other = planned.other;
        f.otherName = accounts[planned.other];
    }
    return f;
}

store::Status registerMonth(const ledger::Book& book, const text::MonthKey& month, int monthIndex,
                            const QDate& today, const QStringList& accounts) {
    const bool current = month == book.current;
    for (int i = 0; i < int(kMonth.size()); ++i) {
        const Planned& planned = kMonth[i];
        // In the current month nothing is booked after today: on the 12th the loop ends at the
        // entry of the 13th, with seven booked. Earlier months get the whole plan.
        if (current && planned.day > today.day()) break;
        const ledger::Registration registered = ledger::registerEntry(
            book, book.current, form(planned, priceIn(planned, i, monthIndex), month, accounts));
        // A refused entry shows as a beep, and its message becomes the failure.
        if (registered.beep) return store::Status::failure(registered.message);
    }
    return store::Status::success();
}

store::Status openAccounts(const ledger::Book& book, const text::MonthKey& first) {
    if (store::Status s = ledger::openCashBalance(book.dir).status; !s) return s;
    if (store::Status s = ledger::startNewMonth(book.dir, first).status; !s) return s;
    // Each opening balance is written as the first month's carry-over and then carried forward, so
    // the later months start from it too.
    for (const Opening& opening : kOpenings) {
        const QString account = store::accountCode(opening.account);
        if (store::Status s = ledger::carryOverRewrite(book.dir, account, first, opening.balance);
            !s)
            return s;
        if (store::Status s = ledger::carryForward(book, account, first); !s) return s;
    }
    return store::Status::success();
}

// Monthly totals of the past year, growing towards today's.
store::Status writeHistory(const store::DataDir& dir, const QDate& today) {
    double total = 0;
    for (const Opening& opening : kOpenings)
        total += store::readBalance(dir, store::accountCode(opening.account)).value_or(0);
    // Runs from the oldest month to the last one. The totals rise by 17000 or 29000 a month:
    // twelve months back it is total - 252000, eleven back total - 223000, one back total - 17000.
    for (int k = kHistoryMonths; k >= 1; --k) {
        const QDate month = today.addMonths(-k);
        const QDate registered(month.year(), month.month(), 25);
        const double grown = total - k * 21000 + k % 3 * 4000;
        if (store::Status s = ledger::registerGrandTotal(dir, grown, registered).status; !s)
            return s;
    }
    return store::Status::success();
}

}  // namespace

store::Status writeDemoBook(const store::DataDir& dir, const QDate& today) {
    // An existence that cannot be determined is refused like a book that is there.
    if (dir.fs->exists(store::balanceFilePath(dir, store::accountCode(kCash))) !=
        store::Existence::absent)
        return store::Status::failure(QStringLiteral("the data directory already holds a book"));
    const auto names = store::readAccountNames(dir);
    const auto categories = store::readCategoryLines(dir);
    // Cash is not among the names, so two names are enough for account numbers up to kSavings.
    if (!names || names->size() < kSavings || !categories || categories->size() != category::kCount)
        return store::Status::failure(
            QStringLiteral("the data directory needs menuna.dat and two accounts"));
    const QStringList accounts = QStringList{store::cashName()} + *names;

    const ledger::Book book{dir, text::monthOfDate(today)};
    // Two months down gives three months with the current one: January for a day in March.
    const text::MonthKey first = text::monthDown(text::monthDown(book.current));
    if (store::Status s = openAccounts(book, first); !s) return s;
    text::MonthKey month = first;
    for (int m = 0; m < 3; ++m, month = text::monthUp(month))
        if (store::Status s = registerMonth(book, month, m, today, accounts); !s) return s;

    const QString budget =
        store::budgetFileText(store::categoryNames(*categories), kBudgets.toString());
    if (store::Status s = store::replaceText(*dir.fs, store::budgetFilePath(dir), budget); !s)
        return s;
    return writeHistory(dir, today);
}

}  // namespace demo
