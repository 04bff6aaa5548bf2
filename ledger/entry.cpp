/*
 * Books entries into the month files of accounts. A typed form is folded to ASCII, checked and
 * turned into a booking; the booking is checked again in the book's own terms, expanded into one
 * line or a transfer's two, and each line becomes a file edit plus a carry-forward request in a
 * `BookChange`. One entry point applies that change at once, another adds to a change that its
 * caller applies later. The checks run in a fixed order, and the first that fails decides the
 * message.
 */
#include "ledger/entry.h"

#include <cmath>

#include "ledger/carry_forward.h"
#include "ledger/carry_over_like.h"
#include "ledger/category_lookup.h"
#include "ledger/change/book_change.h"
#include "ledger/head_day.h"
#include "ledger/month_range.h"
#include "ledger/price.h"
#include "store/account_file.h"
#include "store/category_code.h"
#include "store/text_file.h"
#include "text/cp932.h"
#include "text/width_fold.h"

namespace ledger {

namespace category = store::category;

namespace {

struct Line {
    QString account;
    store::Entry entry;
};

// `beep` is set on every refusal and callers test it to tell one from a success, so it must stay
// set here. The parameters come in another order than the fields: `clearItem` before `reload`.
Registration refused(const QString& message, bool clearItem = false, bool reload = false) {
    return {message, true, reload, clearItem, {}};
}

QString missingFieldMessage() {
    return QStringLiteral("未入力項目あり");
}

QString futureMessage() {
    return QStringLiteral("入力は、今月か前の月の分のみです");
}

// Compared as calendar months, so the current month itself is not later.
bool laterThan(const text::MonthKey& month, const text::MonthKey& today) {
    return text::calendarMonth(month) > text::calendarMonth(today);
}

// Account 0 is a valid choice; only a negative index means none. The other account is left out
// because only transfers need it, which is checked once the code is known.
bool complete(const EntryForm& form) {
    return form.account >= 0 && !form.month.isEmpty() && !form.day.isEmpty() &&
           !form.item.isEmpty() && !form.code.isEmpty() && !form.price.isEmpty();
}

bool complete(const store::Entry& entry) {
    return !entry.head.isEmpty() && !entry.code.isEmpty() && !entry.amount.isEmpty();
}

// Works on a copy, so that the caller still has the text as typed for its messages. The item is
// not folded.
EntryForm numbersFolded(EntryForm form) {
    for (QString* field : {&form.year, &form.month, &form.day, &form.code, &form.price})
        *field = text::foldWidth(*field);
    return form;
}

// The lines of the booking, or nothing when a transfer names an account the list has no line
// for or an empty line.
std::optional<std::vector<Line>> linesOf(const Book& book, const Booking& booking) {
    const store::Entry& entry = booking.entry;
    const QString account = store::accountCode(booking.account);
    if (!category::isTransferText(entry.code)) return std::vector<Line>{{account, entry}};
    // A list that cannot be read counts as empty, which ends in the same refusal as an unknown
    // account.
    const QStringList names = store::readAccountNames(book.dir).value_or(QStringList());
    const auto own = store::accountName(names, booking.account);
    const auto other = store::accountName(names, booking.other);
    // Tested before `oneHalf`, so a single half too needs both names in the list.
    if (!own || !other || other->isEmpty()) return std::nullopt;
    const int code = entry.code.toInt();
    const int mirror = category::mirror(code);
    const Line ownLine{
        account, {category::transferHead(code, entry.head, *other), entry.code, entry.amount}};
    if (booking.oneHalf) return std::vector<Line>{ownLine};
    // Both lines share the amount; the code is mirrored and each head is built with the opposite
    // account's name.
    return std::vector<Line>{ownLine,
                             {store::accountCode(booking.other),
                              {category::transferHead(mirror, entry.head, *own),
                               QString::number(mirror), entry.amount}}};
}

// A quote or line end inside the head, or a comma, quote or line end inside the code or
// amount, would shift the fields of the line or split it.
QString lineBreaker(const std::vector<Line>& lines) {
    for (const Line& l : lines) {
        for (QChar c : l.entry.head)
            if (c == u'"' || c == u'\r' || c == u'\n') return c;
        for (QChar c : l.entry.code + l.entry.amount)
            if (c == u'"' || c == u',' || c == u'\r' || c == u'\n') return c;
    }
    return {};
}

// A head whose day is not two digits 01 to 31 sorts and reads as another date; one that
// ends in 繰越 is taken for the carry-over line.
QString headProblem(const std::vector<Line>& lines) {
    // In the head 0312パン, `mid(2, 2)` is the day 12 and `mid(4)` the item パン, so each message
    // shows just the part that is refused.
    for (const Line& l : lines) {
        if (!hasHeadDay(l.entry.head)) return dayRefusedMessage(l.entry.head.mid(2, 2));
        if (isCarryOverLike(l.entry.head)) return carryOverLikeMessage(l.entry.head.mid(4));
    }
    return {};
}

// Must run before the lines are added to a change: the encoding there falls back to empty bytes,
// so an unencodable entry would otherwise be lost without a message.
QString unencodable(const std::vector<Line>& lines) {
    for (const Line& l : lines)
        if (const QString c = text::firstUnencodable(store::entryLine(l.entry)); !c.isEmpty())
            return c;
    return {};
}

// Each entry at the end of its account's month, then both chains carried forward. A month that
// gets its file by the entry starts with its carry-over line, so that the history after it
// moves by the entry's amount and by nothing else.
store::Status addAppending(const Book& book, const text::MonthKey& month, const Line& l,
                           BookChange& change) {
    const store::MonthFileName file = store::findMonthFile(book.dir, l.account, month);
    const QString& path = file.path;
    // Stays empty for an existing file, which gets no second carry-over line.
    QString first;
    switch (file.existence) {
        case store::Existence::unknown:
            return store::Status::failure(store::unreadableMessage(path));
        case store::Existence::absent: {
            const Opening opening = openingBalance(book, l.account, month);
            if (!opening.status) return opening.status;
            first = store::entryLine(store::carryOverEntry(month.month, opening.balance));
            break;
        }
        case store::Existence::present:
            break;
    }
    const QByteArray opened = text::encodeCp932(first).value_or(QByteArray());
    const QByteArray line = text::encodeCp932(store::entryLine(l.entry)).value_or(QByteArray());
    // The edit holds its bytes by value because it runs after this function has returned. Whether
    // the file is created or extended depends on the content passed in then, not on the existence
    // found above.
    change.files.push_back({path, [opened, line](const std::optional<QByteArray>& old) {
                                return std::optional(old ? store::withLineAdded(*old, line)
                                                         : opened + line);
                            }});
    change.carries.push_back({l.account, month});
    return store::Status::success();
}

// The checks of registering, then the booking's lines added to the change; a refusal when a
// check fails.
Registration addBookingTo(const Book& book, const text::MonthKey& today, const Booking& booking,
                          BookChange& change) {
    if (const store::Status usable = checkMonth(booking.month); !usable)
        return refused(usable.message);
    if (laterThan(booking.month, today)) return refused(futureMessage());
    if (booking.account < 0 || !complete(booking.entry))
        return refused(missingFieldMessage(), true);
    // For other codes `other` is ignored, so it is compared only for a transfer.
    if (category::isTransferText(booking.entry.code) && booking.other == booking.account)
        return refused(QStringLiteral("同じ口座の間では振替できません"));
    const auto lines = linesOf(book, booking);
    if (!lines) return refused(missingFieldMessage(), true, true);
    if (const QString c = lineBreaker(*lines); !c.isEmpty())
        return refused(text::unencodableMessage(c));
    if (const QString problem = headProblem(*lines); !problem.isEmpty()) return refused(problem);
    if (const QString c = unencodable(*lines); !c.isEmpty())
        return refused(text::unencodableMessage(c));
    // Every line has passed the text checks by now, so a bad mirror line is refused before its
    // first half is queued.
    for (const Line& l : *lines) {
        const store::Status added = addAppending(book, booking.month, l, change);
        if (!added) return refused(added.message, false, true);
    }
    // An empty registration has `beep` unset, which means success.
    return {};
}

}  // namespace

Registration bookEntry(const Book& book, const text::MonthKey& today, const Booking& booking) {
    BookChange change;
    if (const Registration checked = addBookingTo(book, today, booking, change); checked.beep)
        return checked;
    AppliedChange booked = applyChange(book, change);
    if (!booked.status) return refused(booked.status.message, false, true);
    return {{}, false, true, true, std::move(booked.written)};
}

store::Status addBooking(const Book& book, const text::MonthKey& today, const Booking& booking,
                         BookChange& change) {
    const Registration checked = addBookingTo(book, today, booking, change);
    if (!checked.beep) return store::Status::success();
    return store::Status::failure(checked.message.isEmpty() ? missingFieldMessage()
                                                            : checked.message);
}

Registration registerEntry(const Book& book, const text::MonthKey& today, const EntryForm& typed) {
    const EntryForm form = numbersFolded(typed);
    const text::MonthKey month{form.year, form.month};
    if (const store::Status usable = checkMonth(month); !usable) return refused(usable.message);
    // A month after today is refused before anything missing.
    if (laterThan(month, today)) return refused(futureMessage());
    if (!complete(form)) return refused(missingFieldMessage(), true);
    const std::optional<QString> day = headDay(form.day);
    if (!day) return refused(dayRefusedMessage(typed.day));
    const int code = typedCode(form.code);
    if (code == 0) return refused(codeRefusedMessage(typed.code));
    // The price is judged by the text it was read from, while `form.price` is what gets booked: if
    // the field turned 1000*3+500 into 3500, the former is checked and the latter written.
    const QString typedPrice = form.typedPrice.value_or(typed.price);
    if (typedPrice.trimmed().isEmpty()) return refused(missingFieldMessage(), true);
    const PriceReading price = readPrice(typedPrice);
    if (readsAsZeroByMistake(price)) return refused(zeroPriceMessage(typedPrice));
    // Beyond every number: booked as "inf", which every reader takes for 0.
    if (!std::isfinite(price.value)) return refused(tooLargePriceMessage(typedPrice));
    if (category::isTransfer(code) && (form.otherName.isEmpty() || form.other < 0))
        return refused(missingFieldMessage(), true, true);
    // `oneHalf` stays false, so a transfer from the form books both sides. Month 03, day 5 and
    // item パン give the head 0305パン.
    return bookEntry(book, today,
                     {form.account,
                      month,
                      {form.month + *day + form.item, QString::number(code), form.price},
                      form.other});
}

}  // namespace ledger
