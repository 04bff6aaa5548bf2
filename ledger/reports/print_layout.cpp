#include "ledger/reports/print_layout.h"

#include <algorithm>
#include <array>

namespace ledger {

namespace {

constexpr int kTitleX = 20;
constexpr int kFirstRowY = 10;
constexpr int kRowStep = 5;
constexpr std::array<int, 5> kColumnX = {10, 40, 70, 90, 120};

void placeRow(PrintedPage& page, const QStringList& row, int slot) {
    const int y = kFirstRowY + kRowStep * slot;
    for (int column = 0; column < static_cast<int>(kColumnX.size()); ++column)
        page.push_back({row.value(column), kColumnX[column], y});
}

}  // namespace

std::vector<PrintedPage> ledgerPages(const QString& year, const QString& month,
                                     const QString& account, const std::vector<QStringList>& rows,
                                     int pageHeightMm) {
    const QString title =
        year + QStringLiteral("年") + month + QStringLiteral("月 口座名：") + account;
    // Slots of one page, the headings' slot included; a row's text needs one step of height.
    const int perPage = std::max(2, (pageHeightMm - kFirstRowY) / kRowStep);
    std::vector<PrintedPage> pages;
    std::size_t next = 0;
    do {
        PrintedPage page{{title, kTitleX, 0}};
        int slot = 0;
        if (next > 0 && !rows.empty()) placeRow(page, rows.front(), slot++);
        for (; slot < perPage && next < rows.size(); ++slot) placeRow(page, rows[next++], slot);
        pages.push_back(std::move(page));
    } while (next < rows.size());
    return pages;
}

}  // namespace ledger
