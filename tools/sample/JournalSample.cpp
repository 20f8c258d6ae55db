/*
 * Generates a pseudo-random electronic journal as fixed 45-byte records. A JournalBuilder holds
 * the random engine, the running clock, the receipt number and the day's totals; Build writes a
 * program scan and then calls Day until the days or the record limit run out. Day draws each
 * customer's transaction and closes with two reports that print what those transactions added up.
 * Lines reach the buffer through Put, which drops them once the limit is reached. The order of the
 * random draws shapes all that follows, so an added, removed or moved draw changes the rest of the
 * journal.
 */
#include "sample/JournalSample.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "sample/Sample.h"

namespace ecr::sample {
namespace {

// Transaction types as the register marks them in a record.
enum TransactionType : int {
    // Each type is one bit, so a record can carry several: a cash sale with a void is 1 + 64 = 65.
    // The highest bit here is 13, which still fits the record's 16-bit mask.
    kCash = 1 << 0,
    kCheque = 1 << 1,
    kMiscTender = 1 << 2,
    kPercent = 1 << 3,
    kRaPo = 1 << 4,
    kReturn = 1 << 5,
    kVoid = 1 << 6,
    kNoSale = 1 << 7,
    kCancel = 1 << 8,
    kNegative = 1 << 9,
    kReport = 1 << 10,
    kProgramScan = 1 << 11,
    kCheckTracking = 1 << 12,
    kClerkInterrupt = 1 << 13,
};

constexpr char kEuro = '\xAC';         // the register's euro sign
// A control byte, but Columns counts it as one of the line's 40 bytes.
constexpr char kDoubleWidth = '\x14';  // the rest of the line prints double width
constexpr std::size_t kLineWidth = 40;
// The sum of what AppendJournalRecord writes, 40 + 1 + 2 + 2. The builder's limit is counted in
// bytes with this size, so the two must change together.
constexpr std::size_t kRecordSize = 45;
constexpr std::size_t kDaysOfOneScale = 3;

struct Article {
    const char* name;
    int cents;
};

constexpr Article kArticles[] = {
    {"WHITE BREAD", 185},  {"WHOLEMEAL BREAD", 235}, {"CROISSANT", 95},    {"MILK 1L", 89},
    {"BUTTER 250G", 219},  {"GOUDA CHEESE", 412},    {"APPLES 1KG", 249},  {"COFFEE 500G", 549},
    {"ORANGE JUICE", 179}, {"EGGS 10", 299},         {"NEWSPAPER", 250},   {"CHOCOLATE", 129},
    {"MINERAL WATER", 65}, {"TEA 20 BAGS", 189},     {"YOGHURT", 75},      {"PASTA 500G", 99},
    {"TOMATOES", 165},     {"BANANAS 1KG", 139},     {"RYE ROLLS 6", 210}, {"APPLE PIE", 1250},
};
constexpr int kArticleCount = static_cast<int>(std::size(kArticles));

// The sign is written separately because -25 / 100 is 0 and would lose it: -25 becomes the euro
// sign followed by "-0.25".
std::string Amount(long cents) {
    char text[24];
    std::snprintf(text, sizeof text, "%c%s%ld.%02ld", kEuro, cents < 0 ? "-" : "",
                  std::labs(cents) / 100, std::labs(cents) % 100);
    return text;
}

// `left` and `right` on one 40-column line, `right` flush with the last column.
std::string Columns(std::string_view left, std::string_view right) {
    std::string line(left);
    // "MILK 1L" (7 bytes) and a 5-byte amount get 28 spaces between them. When the two leave no
    // room for a space, one is added anyway and the line outgrows 40 bytes; AppendJournalRecord
    // then cuts the end of `right`.
    if (line.size() + right.size() < kLineWidth) {
        line.append(kLineWidth - line.size() - right.size(), ' ');
    } else {
        line.push_back(' ');
    }
    line.append(right);
    return line;
}

std::string AmountLine(std::string_view word, long cents) {
    return Columns(word, Amount(cents));
}

struct ReceiptLine {
    std::string text;
    long cents;
};

// Sums of one day in cents. Voids, returns, discounts and paid-outs are kept as positive numbers,
// and Report puts the minus sign on them.
struct DayTotals {
    long cash = 0, cheque = 0, card = 0, voids = 0, returns = 0, discounts = 0, paidOut = 0;
    int receipts = 0, voidCount = 0, noSales = 0, cancels = 0;
};

class JournalBuilder {
  public:
    // At most `recordCount` records.
    JournalBuilder(std::uint32_t seed, std::size_t recordCount)
        : rng_(seed), limit_(recordCount * kRecordSize) {}

    Bytes Build(std::size_t days) {
        // The scan takes eight records: this title, six articles and the rule below them.
        Put(Columns("PROGRAM SCAN", "PLU"), kProgramScan);
        for (int plu = 0; plu < 6; ++plu) {
            char code[16];
            std::snprintf(code, sizeof code, "%06d ", plu + 1);
            Put(AmountLine(std::string(code) + kArticles[plu].name, kArticles[plu].cents),
                kProgramScan);
        }
        Put(std::string(kLineWidth, '-'), kProgramScan);
        for (std::size_t day = 0; day < days && !Full(); ++day) {
            Day();
        }
        // Moves the buffer out, so a builder is good for one Build call.
        return std::move(out_);
    }

  private:
    // Records have one fixed size, so the buffer meets the limit exactly and a journal never ends
    // inside a record.
    bool Full() const { return out_.size() >= limit_; }
    // The draw is 0 to 99, so Chance(3) holds for 0, 1 and 2.
    bool Chance(int percent) { return static_cast<int>(rng_() % 100) < percent; }
    int Pick(int count) { return static_cast<int>(rng_() % static_cast<unsigned>(count)); }

    void Put(std::string_view line, int mask) {
        if (!Full()) {
            AppendJournalRecord(out_, line, mask);
        }
    }

    std::string Header(int clerk) {
        const auto ymd = std::chrono::year_month_day(date_);
        char text[64];
        std::snprintf(text, sizeof text, "#%06d CLERK %02d      %02u-%02u-%04d %02d:%02d", receipt_,
                      clerk, static_cast<unsigned>(ymd.day()), static_cast<unsigned>(ymd.month()),
                      static_cast<int>(ymd.year()), minute_ / 60, minute_ % 60);
        return text;
    }

    void Day() {
        // The totals are cleared here and not by a report, so the X and the Z report of a day
        // print the same figures.
        totals_ = DayTotals{};
        minute_ = 8 * 60;
        const int customers = 80 + Pick(40);
        for (int i = 0; i < customers && !Full(); ++i) {
            // The longest day, 119 customers 7 minutes apart, ends at 21:53; the cap keeps the
            // printed time within the day should those ranges grow.
            minute_ = std::min(minute_ + 2 + Pick(6), 23 * 60 + 59);
            ++receipt_;
            // The second chance is drawn only when the first fails, so about 2% of the remaining
            // 97% are paid-outs.
            if (Chance(3)) {
                NoSale();
            } else if (Chance(2)) {
                PaidOut();
            } else {
                Sale();
            }
        }
        Report('X');
        Report('Z');
        date_ += std::chrono::days{1};
    }

    void NoSale() {
        ++totals_.noSales;
        Put(Header(1 + Pick(3)), kNoSale);
        Put("NO SALE", kNoSale);
        Put(std::string(kLineWidth, '-'), kNoSale);
    }

    void PaidOut() {
        // From 5.00 to 34.00 in whole euros.
        const long cents = 500 + 100 * Pick(30);
        totals_.paidOut += cents;
        Put(Header(1), kRaPo);
        Put(AmountLine("PAID OUT", cents), kRaPo);
        Put(AmountLine("CASH", -cents), kRaPo);
        Put(std::string(kLineWidth, '-'), kRaPo);
    }

    // A whole receipt is planned first: the register marks every line of it with all the types
    // the transaction turned out to have.
    void Sale() {
        int mask = 0;
        std::vector<ReceiptLine> lines;
        long total = 0;
        const int clerk = 1 + Pick(3);
        if (Chance(2)) {
            mask |= kCheckTracking;
            char check[48];
            std::snprintf(check, sizeof check, "CHECK # %04d  TABLE %02d", 1 + Pick(9999),
                          1 + Pick(20));
            lines.push_back({check, 0});
        }
        const int items = 1 + Pick(8);
        for (int i = 0; i < items; ++i) {
            const Article& article = kArticles[Pick(kArticleCount)];
            const int quantity = Chance(15) ? 2 + Pick(4) : 1;
            const long cents = static_cast<long>(article.cents) * quantity;
            std::string name = article.name;
            if (quantity > 1) {
                name = std::to_string(quantity) + " X " + name;
            }
            lines.push_back({AmountLine(name, cents), cents});
            total += cents;
            // A void keeps the item's line and adds a second one that takes the full quantity
            // back, so the total returns to what it was before the item.
            if (Chance(6)) {
                mask |= kVoid;
                ++totals_.voidCount;
                totals_.voids += cents;
                lines.push_back({AmountLine("VOID " + std::string(article.name), -cents), -cents});
                total -= cents;
            }
        }
        // A return can push the total below zero when the items are cheap or voided; the discount
        // is then skipped and Tender settles in cash.
        if (Chance(3)) {
            const Article& article = kArticles[Pick(kArticleCount)];
            mask |= kReturn | kNegative;
            totals_.returns += article.cents;
            lines.push_back({AmountLine("RETURN " + std::string(article.name), -article.cents),
                             -article.cents});
            total -= article.cents;
        }
        if (Chance(5)) {
            mask |= kNegative;
            lines.push_back({AmountLine("BOTTLE DEPOSIT", -25), -25});
            total -= 25;
        }
        if (Chance(6) && total > 0) {
            mask |= kPercent;
            // Integer division drops the fraction of a cent: 1234 gives a discount of 123 and
            // leaves 1111.
            const long discount = total / 10;
            totals_.discounts += discount;
            lines.push_back({AmountLine("10% DISCOUNT", -discount), -discount});
            total -= discount;
        }
        if (Chance(2)) {
            mask |= kClerkInterrupt;
            char text[48];
            // Names a different clerk than the receipt's own: 1 becomes 2, 2 becomes 3 and 3
            // becomes 1.
            std::snprintf(text, sizeof text, "CLERK %02d INTERRUPT", clerk % 3 + 1);
            // Inserted before the subtotal and payment lines exist, so the interrupt falls among
            // the items or ahead of a single one.
            lines.insert(lines.begin() + static_cast<long>(lines.size() / 2), {text, 0});
        }
        lines.push_back({AmountLine("SUBTOTAL", total), total});
        // A cancelled receipt skips Tender, so it has no payment bit and adds nothing to cash,
        // cheque or card. It still counts in `receipts` below.
        if (Chance(2)) {
            mask |= kCancel;
            ++totals_.cancels;
            lines.push_back({Columns(std::string(1, kDoubleWidth) + "CANCEL", Amount(total)), 0});
        } else {
            Tender(lines, mask, total);
        }
        ++totals_.receipts;
        // Written only now because Tender may still add bits to the mask.
        Put(Header(clerk), mask);
        for (const ReceiptLine& line : lines) {
            Put(line.text, mask);
        }
        Put(std::string(kLineWidth, '-'), mask);
    }

    void Tender(std::vector<ReceiptLine>& lines, int& mask, long total) {
        lines.push_back({Columns(std::string(1, kDoubleWidth) + "TOTAL", Amount(total)), total});
        const int how = Pick(10);
        // Draws 0 to 6 pay cash, 7 by cheque, 8 and 9 by card. A total of zero or less is cash
        // whatever was drawn.
        if (how < 7 || total <= 0) {
            mask |= kCash;
            // Adds the total and not the amount given, since the change leaves the drawer again.
            totals_.cash += total;
            long given = total;
            // The first note that covers the total is taken with 70% chance, otherwise the next
            // one is tried. For 1234 that may be 2000, with 766 in change; if no note is taken, or
            // the total is above 5000, the customer pays the exact sum.
            for (long note : {500L, 1000L, 2000L, 5000L}) {
                if (total > 0 && total <= note && Chance(70)) {
                    given = note;
                    break;
                }
            }
            lines.push_back({AmountLine("CASH", given), given});
            lines.push_back(
                {Columns(std::string(1, kDoubleWidth) + "CHANGE", Amount(given - total)),
                 given - total});
        } else if (how == 7) {
            mask |= kCheque;
            totals_.cheque += total;
            lines.push_back({AmountLine("CHEQUE", total), total});
        } else {
            mask |= kMiscTender;
            totals_.card += total;
            lines.push_back({AmountLine("CARD", total), total});
            char card[48];
            std::snprintf(card, sizeof card, "  CARD NO. **** **** **** %04d", Pick(10000));
            lines.push_back({card, 0});
        }
    }

    void Report(char kind) {
        // Reports use up receipt numbers too, so the numbering runs on through them and into the
        // next day.
        ++receipt_;
        Put(Header(1), kReport);
        const std::string title =
            std::string(1, kDoubleWidth) + kind + " FINANCIAL REPORT" + kDoubleWidth;
        Put(title, kReport);
        // The tendered sums already have discounts and returns taken off. Gross adds the discounts
        // back, and net sales removes them again, which leaves cash + cheque + card.
        const long gross = totals_.cash + totals_.cheque + totals_.card + totals_.discounts;
        Put(AmountLine("GROSS SALES", gross), kReport);
        Put(AmountLine("% DISCOUNT", -totals_.discounts), kReport);
        Put(AmountLine("RETURNS", -totals_.returns), kReport);
        Put(AmountLine("NET SALES", gross - totals_.discounts), kReport);
        Put(AmountLine("CASH", totals_.cash), kReport);
        Put(AmountLine("CHEQUE", totals_.cheque), kReport);
        Put(AmountLine("CARD", totals_.card), kReport);
        Put(AmountLine("PAID OUT", -totals_.paidOut), kReport);
        // Paid-outs are never part of `cash`, so they come off here.
        Put(Columns(std::string(1, kDoubleWidth) + "CASH IN DRAWER",
                    Amount(totals_.cash - totals_.paidOut)),
            kReport);
        Put(Columns("VOID", std::to_string(totals_.voidCount) + "  " + Amount(-totals_.voids)),
            kReport);
        Put(Columns("CANCEL", std::to_string(totals_.cancels)), kReport);
        Put(Columns("NO SALE", std::to_string(totals_.noSales)), kReport);
        Put(Columns("CUSTOMERS", std::to_string(totals_.receipts)), kReport);
        Put(std::string(kLineWidth, '='), kReport);
    }

    std::mt19937 rng_;
    std::size_t limit_;
    Bytes out_;
    std::chrono::sys_days date_ = std::chrono::year{2010} / 3 / 1;
    int minute_ = 0;
    int receipt_ = 0;
    DayTotals totals_;
};

}  // namespace

void AppendJournalRecord(Bytes& out, std::string_view line, int typeMask) {
    AppendText(out, line, kLineWidth);
    out.push_back(0);
    AppendLe16(out, typeMask);
    AppendBytes(out, {0, 0});
}

Bytes MakeJournalDays(std::uint32_t seed, std::size_t days) {
    // The largest limit whose byte count still fits std::size_t, so in practice only the day count
    // ends the journal.
    return JournalBuilder(seed, SIZE_MAX / kRecordSize).Build(days);
}

Bytes MakeJournal(std::uint32_t seed, std::size_t recordCount) {
    // Here the limit ends the journal instead; a count of 0 gives an empty buffer.
    return JournalBuilder(seed, recordCount).Build(SIZE_MAX);
}

FileTableEntries WriteJournalSample(const std::filesystem::path& dir,
                                    const SampleOptions& options) {
    // Three days per scale step, with a scale below 1 taken as 1: scale 4 gives 12 days.
    const auto days = kDaysOfOneScale * static_cast<std::size_t>(std::max(options.scale, 1));
    WriteFile(dir / "ej_0001.rep", MakeJournalDays(options.seed, days));
    return {};
}

}  // namespace ecr::sample
