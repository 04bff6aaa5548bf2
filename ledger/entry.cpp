#include "ledger/entry.h"

#include "ledger/carry_forward.h"
#include "ledger/month_range.h"
#include "ledger/month_snapshot.h"
#include "ledger/price.h"
#include "store/account_file.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/cp932.h"
#include "text/width_fold.h"

namespace ledger {

namespace {

struct Line {
    QString account;
    QString text;
};

Registration refused(const QString& message, bool clearItem = false, bool reload = false) {
    return {message, true, reload, clearItem};
}

QString missingFieldMessage() {
    return QStringLiteral("未入力項目あり");
}

bool complete(const EntryForm& form) {
    return form.account >= 0 && !form.month.isEmpty() && !form.day.isEmpty() &&
           !form.item.isEmpty() && !form.code.isEmpty() && !form.price.isEmpty();
}

EntryForm numbersFolded(EntryForm form) {
    for (QString* field : {&form.year, &form.month, &form.day, &form.code, &form.price})
        *field = text::foldWidth(*field);
    return form;
}

bool isTransfer(const QString& code) {
    return code == u"15" || code == u"16";
}

QString line(const EntryForm& form, const QString& item, const QString& code) {
    return store::entryLine({form.month + form.day + item, code, form.price});
}

std::vector<Line> linesOf(const EntryForm& form) {
    const QString account = store::accountCode(form.account);
    if (!isTransfer(form.code)) return {{account, line(form, form.item, form.code)}};
    const bool out = form.code == u"15";
    const QString own = form.item + (out ? u'>' : u'<') + form.otherName;
    const QString other = form.item + (out ? u'<' : u'>') + form.accountName;
    return {{account, line(form, own, form.code)},
            {store::accountCode(form.other),
             line(form, other, out ? QStringLiteral("16") : QStringLiteral("15"))}};
}

// A quote inside the head, or a comma or quote inside the code or price, would shift the
// fields of the line; a line end would split it.
QString lineBreaker(const EntryForm& form) {
    QString head = form.month + form.day + form.item;
    if (isTransfer(form.code)) head += form.otherName + form.accountName;
    for (QChar c : head)
        if (c == u'"' || c == u'\r' || c == u'\n') return c;
    for (QChar c : form.code + form.price)
        if (c == u'"' || c == u',' || c == u'\r' || c == u'\n') return c;
    return {};
}

QString unencodable(const std::vector<Line>& lines) {
    for (const Line& l : lines)
        if (const QString c = text::firstUnencodable(l.text); !c.isEmpty()) return c;
    return {};
}

// Appends one line and carries its account forward; once the file has changed its snapshot
// is kept, so that a later failure can put it back.
store::Status bookLine(const Book& book, const text::MonthKey& month, const Line& l,
                       std::vector<MonthSnapshot>& snapshots) {
    const auto snapshot = takeSnapshot(book.dir, l.account, month);
    const QString path = store::monthFilePath(book.dir, l.account, month);
    if (!snapshot) return store::Status::failure(store::unreadableMessage(path));
    const store::Status appended = store::appendText(*book.dir.fs, path, l.text);
    if (!appended) return appended;
    snapshots.push_back(*snapshot);
    return carryForward(book, l.account, month);
}

}  // namespace

Registration registerEntry(const Book& book, const text::MonthKey& today, const EntryForm& typed) {
    const EntryForm form = numbersFolded(typed);
    const text::MonthKey month{form.year, form.month};
    if (text::calendarMonth(month) > text::calendarMonth(today))
        return refused(QStringLiteral("入力は、今月か前の月の分のみです"));
    if (!complete(form)) return refused(missingFieldMessage(), true);
    const QString typedPrice = form.typedPrice.value_or(typed.price);
    if (typedPrice.trimmed().isEmpty()) return refused(missingFieldMessage(), true);
    if (readsAsZeroByMistake(readPrice(typedPrice))) return refused(zeroPriceMessage(typedPrice));
    if (isTransfer(form.code) && (form.otherName.isEmpty() || form.other < 0))
        return refused(missingFieldMessage(), true, true);
    if (!monthInRange(month)) return refused(monthRangeMessage());
    if (const QString c = lineBreaker(form); !c.isEmpty())
        return refused(text::unencodableMessage(c));
    const std::vector<Line> lines = linesOf(form);
    if (const QString c = unencodable(lines); !c.isEmpty())
        return refused(text::unencodableMessage(c));

    std::vector<MonthSnapshot> snapshots;
    for (const Line& l : lines) {
        const store::Status booked = bookLine(book, month, l, snapshots);
        if (!booked) return refused(undoAll(book, snapshots, booked).message, false, true);
    }
    return {{}, false, true, true};
}

}  // namespace ledger
