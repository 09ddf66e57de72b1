/*
 * Reads the tab-separated plan into a map by level and merges new calibration lines into an
 * existing table. Both are strict: the first line that does not parse ends the call with a message
 * naming the file and the line.
 */
#include "tools/levelverify/PlanFile.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace levelverify {

std::optional<std::map<int, PlannedLevel>> PlanFile::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the plan " + path.string();
        return std::nullopt;
    }
    std::map<int, PlannedLevel> plan;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream fields(line);
        std::vector<std::string> f;
        for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
        try {
            // The count is thrown into the same catch as a bad number. An empty last field is not
            // returned by getline, so a line without a fingerprint has six fields and is refused.
            if (f.size() != 7) throw std::invalid_argument("fields");
            PlannedLevel level;
            level.variant = std::stoi(f[1]);
            level.calibrated = f[2] == "1";
            level.difficulty = std::stod(f[5]);
            level.fingerprint = f[6];
            plan[std::stoi(f[0])] = level;
        } catch (...) {
            error = path.string() + ": not a plan line: " + line;
            return std::nullopt;
        }
    }
    return plan;
}

bool CalibrationFile::Merge(const std::filesystem::path& path, const std::map<int, std::string>& lines,
                            std::string& error) {
    std::map<int, std::string> all;
    std::string header =
        "# level\tvariant\tboard fingerprint\tstrong bot moves needed per seed\tcasual bot moves needed per seed";
    // A table that cannot be opened for reading counts as empty, and the default header is used.
    if (std::ifstream in(path); in) {
        for (std::string line; std::getline(in, line);) {
            if (line.empty()) continue;
            if (line[0] == '#') {
                header = line;
                continue;
            }
            try {
                // stoi stops at the first tab, so "42\t3\t..." is filed under 42 while the whole
                // line is kept.
                all[std::stoi(line)] = line;
            } catch (...) {
                error = path.string() + ": not a calibration line: " + line;
                return false;
            }
        }
    }
    for (const auto& [level, line] : lines) all[level] = line;
    // Opened only after the old lines are all in memory, because truncating discards them on disk.
    std::ofstream out(path, std::ios::trunc);
    out << header << "\n";
    for (const auto& [level, line] : all) out << line << "\n";
    // Closing first flushes the buffer, so a late write error shows in the check below.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace levelverify
