#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace levelgen {

// What the bots needed on each generated level, measured with a budget so large that no
// run ran out of moves (kOpenBudget). Since a seeded run plays the same whatever the
// budget, the moves a run needed tell exactly which budgets it wins with.
class BudgetBook {
public:
    static constexpr int kOpenBudget = 99;
    // Moves the strong bot keeps in hand on its hardest seed.
    static constexpr int kStrongSpare = 2;
    static constexpr int kMinBudget = 8;

    struct Entry {
        int variant = 0;
        std::string fingerprint;  // of the board measured: a changed board is measured again
        std::vector<std::optional<int>> strong;  // moves needed per seed; nullopt: lost anyway
        std::vector<std::optional<int>> casual;
    };

    // Reads the table; a missing file is an empty book, a broken line an error.
    static std::optional<BudgetBook> Load(const std::filesystem::path& path, std::string& error);
    static std::string Header();
    static std::string Line(int level, const Entry& entry);
    static std::optional<std::pair<int, Entry>> ParseLine(const std::string& line);

    const Entry* Find(int level) const;
    void Set(int level, Entry entry) { entries_[level] = std::move(entry); }
    const std::map<int, Entry>& Entries() const { return entries_; }

    // The smallest budget that lets the casual bot win at least `casualRate` of its seeds,
    // and never fewer than the strong bot needs plus its spare.
    static int BudgetFor(const Entry& entry, double casualRate);
    // The casual win rate a budget gives.
    static double CasualRate(const Entry& entry, int budget);
    static bool StrongWinsAll(const Entry& entry);
    // A short text that changes whenever the level's text does.
    static std::string Fingerprint(const std::string& text);

private:
    std::map<int, Entry> entries_;
};

}  // namespace levelgen
