/*
 * Turns bot measurements into move budgets and keeps them as tab-separated text. Load passes each
 * data line to ParseLine, which splits off five columns and hands the two per-seed lists to Split;
 * Line writes the same columns back through Join. A seed the bot lost whatever the budget travels
 * as "-" in the text and as nullopt in an Entry. BudgetFor, CasualRate and StrongWinsAll work on
 * one Entry alone.
 */
#include "tools/levelgen/BudgetBook.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace levelgen {
namespace {

std::string Join(const std::vector<std::optional<int>>& needs) {
    std::string out;
    for (size_t i = 0; i < needs.size(); ++i) {
        if (i) out += ',';
        out += needs[i] ? std::to_string(*needs[i]) : "-";
    }
    // A column has to hold some text: with an empty last column the getline in ParseLine would
    // fail and the whole line be refused.
    return out.empty() ? "-" : out;
}

bool Split(const std::string& text, std::vector<std::optional<int>>& out) {
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        if (part == "-") {
            out.emplace_back();
            continue;
        }
        try {
            size_t used = 0;
            const int value = std::stoi(part, &used);
            // stoi stops at the first character it cannot use, so "12x" is caught by comparing
            // lengths; an empty or too large number throws instead.
            if (used != part.size() || value < 0) return false;
            out.emplace_back(value);
        } catch (...) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string BudgetBook::Header() {
    return "# level\tvariant\tboard fingerprint\tstrong bot moves needed per seed\tcasual bot moves needed per seed";
}

std::string BudgetBook::Fingerprint(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    // Going through unsigned char keeps bytes above 127 from being sign-extended into the upper
    // bits of the hash.
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
    return out;
}

std::string BudgetBook::Line(int level, const Entry& e) {
    return std::to_string(level) + '\t' + std::to_string(e.variant) + '\t' + e.fingerprint + '\t' + Join(e.strong) +
           '\t' + Join(e.casual);
}

std::optional<std::pair<int, BudgetBook::Entry>> BudgetBook::ParseLine(const std::string& line) {
    std::stringstream in(line);
    std::string level, variant, fingerprint, strong, casual, extra;
    // The sixth getline has to fail: text after a fifth tab means an extra column.
    if (!std::getline(in, level, '\t') || !std::getline(in, variant, '\t') || !std::getline(in, fingerprint, '\t') ||
        !std::getline(in, strong, '\t') ||
        !std::getline(in, casual, '\t') || std::getline(in, extra, '\t')) {
        return std::nullopt;
    }
    Entry entry;
    entry.fingerprint = fingerprint;
    try {
        const int number = std::stoi(level);
        entry.variant = std::stoi(variant);
        if (number < 1 || entry.variant < 0) return std::nullopt;
        if (!Split(strong, entry.strong) || !Split(casual, entry.casual)) return std::nullopt;
        return std::make_pair(number, entry);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<BudgetBook> BudgetBook::Load(const std::filesystem::path& path, std::string& error) {
    BudgetBook book;
    std::ifstream in(path);
    if (!in) return book;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;
        auto parsed = ParseLine(line);
        if (!parsed) {
            error = path.string() + ":" + std::to_string(lineNumber) + ": not a calibration line: " + line;
            return std::nullopt;
        }
        // When a level appears twice, the later line wins.
        book.entries_[parsed->first] = parsed->second;
    }
    return book;
}

const BudgetBook::Entry* BudgetBook::Find(int level) const {
    auto it = entries_.find(level);
    return it == entries_.end() ? nullptr : &it->second;
}

bool BudgetBook::StrongWinsAll(const Entry& entry) {
    // all_of is true for an empty list, so a level without measurements needs its own test.
    return !entry.strong.empty() &&
           std::all_of(entry.strong.begin(), entry.strong.end(), [](const auto& need) { return need.has_value(); });
}

double BudgetBook::CasualRate(const Entry& entry, int budget) {
    if (entry.casual.empty()) return 0;
    // Lost seeds never count as wins but stay in the divisor: needs 10, 14, - and 20 with budget
    // 14 give 2 / 4 = 0.5.
    const auto wins = std::count_if(entry.casual.begin(), entry.casual.end(),
                                    [budget](const auto& need) { return need && *need <= budget; });
    return static_cast<double>(wins) / static_cast<double>(entry.casual.size());
}

int BudgetBook::BudgetFor(const Entry& entry, double casualRate) {
    int strongNeed = 0;
    // One lost strong seed counts as kOpenBudget, which pushes the final result to that cap.
    for (const auto& need : entry.strong) strongNeed = std::max(strongNeed, need.value_or(kOpenBudget));
    const int floor = std::max(kMinBudget, strongNeed + kStrongSpare);
    std::vector<int> casualNeeds;
    for (const auto& need : entry.casual) {
        if (need) casualNeeds.push_back(*need);
    }
    std::sort(casualNeeds.begin(), casualNeeds.end());
    // Wins wanted out of the casual seeds; when even an open budget gives fewer, all it can.
    const size_t seeds = entry.casual.size();
    // The small subtraction absorbs rounding: 0.55 * 100 comes out just above 55 and would
    // otherwise be rounded up to 56.
    size_t wanted = static_cast<size_t>(std::ceil(casualRate * static_cast<double>(seeds) - 1e-9));
    wanted = std::min(wanted, casualNeeds.size());
    // Casual needs 20, -, 12, 15 sort to 12, 15, 20. A rate of 0.75 wants 3 wins, so 20 moves; a
    // rate of 0.5 wants 2, so 15, and a strong need of 16 then raises the budget to 18.
    const int casualBudget = wanted == 0 ? 0 : casualNeeds[wanted - 1];
    return std::min(kOpenBudget, std::max(floor, casualBudget));
}

}  // namespace levelgen
