#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace levelverify {

// What levelgen's --plan file says of each generated level.
struct PlannedLevel {
    int variant = 0;
    bool calibrated = false;
    double difficulty = 0;  // the designed target
    std::string fingerprint;
};

class PlanFile {
public:
    static std::optional<std::map<int, PlannedLevel>> Load(const std::filesystem::path& path, std::string& error);
};

// The calibration table levelgen reads its budgets from ("level, variant, moves the strong
// bot needed per seed, moves the casual bot needed per seed", with the board's
// fingerprint after the variant; "-" for a lost run).
class CalibrationFile {
public:
    // Replaces the lines of the levels given and keeps the others, sorted by level.
    static bool Merge(const std::filesystem::path& path, const std::map<int, std::string>& lines, std::string& error);
};

}  // namespace levelverify
