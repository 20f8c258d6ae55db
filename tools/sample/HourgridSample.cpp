#include "sample/HourgridSample.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "sample/Bytes.h"

namespace ecr::sample {
namespace {

constexpr int kGroupCount = 99;
constexpr int kGroupsSellingPerScale = 24;
constexpr int kOpenMinute = 7 * 60;
constexpr int kCloseMinute = 23 * 60;
constexpr int kOpenHoursPerScale = 16;
constexpr int kMaxScale = 60;  // one-minute periods
constexpr int kInUse = 0x02;
constexpr int kLateCustomers = 3;  // rung up after the last period
constexpr int kEntrySize = 9;
constexpr int kPeriodEntryOffset = 891;

struct Group {
    const char* name;  // Windows-1252, at most 12 characters
    int weight;        // items per ten customers
    int cents;         // price of an item, or of a kilogram when weighed
};

// The shop's own names; the register's default "GROUP nn" stands for the rest. Two special
// groups: fruit and vegetables are weighed, bottle returns pay the deposit back.
constexpr std::array<Group, 36> kNamedGroups = {{
    {"BREAD", 9, 189},       {"ROLLS", 7, 35},         {"P\xC2TISSERIE", 4, 245},
    {"MILK", 8, 95},         {"CHEESE", 4, 389},       {"BUTTER/EGGS", 4, 259},
    {"YOGHURT", 5, 79},      {"DELICATESSEN", 3, 615}, {"MEAT", 3, 849},
    {"FISH", 1, 1099},       {"FRUIT & VEG", 6, 249},  {"FROZEN", 2, 399},
    {"CANNED FOOD", 3, 145}, {"PASTA & RICE", 3, 129}, {"COFFEE & TEA", 3, 549},
    {"SWEETS", 5, 119},      {"SNACKS", 4, 169},       {"SOFT DRINKS", 5, 139},
    {"WATER", 4, 59},        {"BOTTLE RET.", 3, 25},   {"BEER", 3, 99},
    {"WINE", 2, 699},        {"TOBACCO", 2, 780},      {"NEWSPAPERS", 4, 250},
    {"MAGAZINES", 1, 450},   {"HOUSEHOLD", 1, 349},    {"CLEANING", 1, 289},
    {"HYGIENE", 2, 229},     {"BABY CARE", 1, 499},    {"PET FOOD", 1, 189},
    {"FLOWERS", 1, 599},     {"STATIONERY", 1, 149},   {"TOYS", 1, 999},
    {"LOTTERY", 2, 200},     {"GIFT CARDS", 1, 2500},  {"SPIRITS", 1, 1299},
}};
constexpr int kWeighedGroup = 10;
constexpr int kBottleReturnGroup = 19;

// Customers in an hour of the day, from the opening hour on; the till is cashed up in the last.
constexpr std::array<int, 16> kCustomersPerHour = {4,  12, 18, 22, 30, 45, 38, 20,
                                                   18, 26, 42, 40, 25, 14, 6,  0};

class Dice {
  public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    // A number from `low` to `high`; the engine's raw output keeps it the same everywhere.
    int Between(int low, int high) {
        return low + static_cast<int>(engine_() % static_cast<std::uint32_t>(high - low + 1));
    }

  private:
    std::mt19937 engine_;
};

int Scale(const SampleOptions& options) {
    return std::clamp(options.scale, 1, kMaxScale);
}

int GroupsSelling(const SampleOptions& options) {
    return std::min(kGroupCount, kGroupsSellingPerScale * Scale(options));
}

Group GroupAt(int index) {
    if (index < static_cast<int>(kNamedGroups.size())) {
        return kNamedGroups[static_cast<std::size_t>(index)];
    }
    return {nullptr, 1, 100 + 37 * index};
}

std::string GroupName(int index) {
    const Group group = GroupAt(index);
    return group.name != nullptr ? group.name : "GROUP " + std::to_string(index + 1);
}

void AppendTime(Bytes& out, int minuteOfDay) {
    AppendBytes(out, {Bcd(minuteOfDay / 60), Bcd(minuteOfDay % 60)});
}

void AppendPeriod(Bytes& out, std::initializer_list<int> times, int flags) {
    AppendBytes(out, times);
    AppendBytes(out, {flags, 0, 0, 0});
}

void PutEntry(Bytes& record, std::size_t offset, std::int64_t count, std::int64_t amount) {
    const Bytes countField = PackedSigned(count, 4);
    const Bytes amountField = PackedSigned(amount, 5);
    std::copy(countField.begin(), countField.end(), record.begin() + static_cast<long>(offset));
    std::copy(amountField.begin(), amountField.end(),
              record.begin() + static_cast<long>(offset) + 4);
}

// One report record: what `customers` bought in the selling groups, and the period's total.
Bytes PeriodSales(Dice& dice, int customers, int groupsSelling) {
    Bytes record(kSampleGroupReportRecordSize, 0);
    if (customers == 0) {
        return record;
    }
    std::int64_t periodAmount = 0;
    for (int j = 0; j < groupsSelling; ++j) {
        const Group group = GroupAt(j);
        const int items =
            (customers * group.weight * dice.Between(60, 140) / 100 + dice.Between(0, 9)) / 10;
        if (items == 0) {
            continue;
        }
        std::int64_t count = items * 100;
        std::int64_t amount = static_cast<std::int64_t>(items) * group.cents;
        if (j == kWeighedGroup) {
            count = static_cast<std::int64_t>(items) * dice.Between(25, 180);  // kilograms
            amount = count * group.cents / 100;
        } else if (j == kBottleReturnGroup) {
            amount = -amount;
        }
        PutEntry(record, static_cast<std::size_t>(j) * kEntrySize, count, amount);
        periodAmount += amount;
    }
    PutEntry(record, kPeriodEntryOffset, customers * 100, periodAmount);
    return record;
}

void Append(Bytes& out, const Bytes& more) {
    out.insert(out.end(), more.begin(), more.end());
}

}  // namespace

int SampleOpenPeriodCount(const SampleOptions& options) {
    return kOpenHoursPerScale * Scale(options);
}

int SamplePeriodRecordCount(const SampleOptions& options) {
    return SampleOpenPeriodCount(options) + 4;
}

FileTableEntries WriteHourgridSample(const std::filesystem::path& dir,
                                     const SampleOptions& options) {
    Dice dice(options.seed);
    const int scale = Scale(options);
    const int openPeriods = SampleOpenPeriodCount(options);
    const int groupsSelling = GroupsSelling(options);
    const Bytes noSales(kSampleGroupReportRecordSize, 0);

    Bytes periods;
    Bytes report;
    // Two early periods the shop no longer opens for.
    AppendPeriod(periods, {Bcd(5), Bcd(0), Bcd(5), Bcd(59)}, 0);
    AppendPeriod(periods, {Bcd(6), Bcd(0), Bcd(6), Bcd(59)}, 0);
    Append(report, noSales);
    Append(report, noSales);
    for (int k = 0; k < openPeriods; ++k) {
        const int start = kOpenMinute + k * (kCloseMinute - kOpenMinute) / openPeriods;
        const int end = kOpenMinute + (k + 1) * (kCloseMinute - kOpenMinute) / openPeriods - 1;
        AppendTime(periods, start);
        AppendTime(periods, end);
        AppendBytes(periods, {kInUse, 0, 0, 0});
        const int hourly = kCustomersPerHour[static_cast<std::size_t>((start - kOpenMinute) / 60)];
        const int customers = (hourly * dice.Between(80, 120) / 100 + scale / 2) / scale;
        Append(report, PeriodSales(dice, customers, groupsSelling));
    }
    AppendPeriod(periods, {0x99, 0x99, 0x99, 0x99}, kInUse);
    Append(report, PeriodSales(dice, kLateCustomers, groupsSelling));
    AppendPeriod(periods, {0, 0, 0, 0}, 0);
    Append(report, noSales);

    Bytes groups;
    for (int j = 0; j < kGroupCount; ++j) {
        AppendText(groups, GroupName(j), 12);
        // Link, status and tax bytes of the group's programming: nothing the report reads.
        AppendBytes(groups, {j % 10, 0x01, 0x00, 0x80, 0, 0, 0, 0, 0, 0, 0, 0});
    }

    // A Z1 report taken on 21/11/2025 at 23:04, the 42nd of its kind (stored as 0041).
    Bytes header;
    AppendBytes(header, {0, 'Z', 0, 0x20, 0x25, 0x11, 0x21, 0x23, 0x04, 0x00, 0x41});
    header.resize(100, 0);

    WriteFile(dir / "time_per.pgm", periods);
    WriteFile(dir / "group.pgm", groups);
    WriteFile(dir / kSampleGroupReportName, report);
    WriteFile(dir / kSampleGroupHeaderName, header);
    const int records = SamplePeriodRecordCount(options);
    return {{1, kGroupCount, kSampleGroupRecordSize},
            {80, records, kSampleTimePeriodRecordSize},
            {115, records, kSampleGroupReportRecordSize}};
}

}  // namespace ecr::sample
