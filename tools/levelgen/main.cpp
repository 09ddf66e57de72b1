// Writes the generated levels (69-3300) in the game's level format, and the level index.
//
//   levelgen --out DIR [--index FILE] [--calibration FILE] [--plan FILE] [--open-budget]
//            [--seed S] [--levels A-B | --chapters A-B] [--kinds NAME,NAME...]
//
// Same seed and calibration, same files. Exit status 0 on success, 1 when a file cannot
// be written, 2 for options that cannot be met.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "tools/levelgen/Chapters.h"
#include "tools/levelgen/LevelGenerator.h"

namespace {

using namespace levelgen;

// Also returned when the calibration file cannot be loaded.
constexpr int kUsage = 2;
// The index takes the modes of all levels below this from their files instead of generating them.
constexpr int kFirstGenerated = 69;  // levels before it are made by hand and kept
constexpr uint64_t kDefaultSeed = 19;
constexpr const char* kUsageText =
    "usage: levelgen --out DIR [--index FILE] [--calibration FILE] [--plan FILE] [--open-budget]\n"
    "                [--seed S] [--levels A-B | --chapters A-B] [--kinds NAME,NAME...]\n";

// The defaults ask for every generated level. An empty path means the option was not given; only
// the output folder is required.
struct Options {
    std::filesystem::path out, index, calibration, plan;
    bool openBudget = false;
    uint64_t seed = kDefaultSeed;
    int first = kFirstGenerated, last = Chapters::kMaxLevel;
    std::vector<const KindFamily*> kinds;
};

// Returns the status so that Parse can report and leave in one statement.
int Usage(const std::string& why) {
    std::cerr << "levelgen: " << why << "\n" << kUsageText;
    return kUsage;
}

// The whole text has to be a number: "12x", "+5" and an empty string fail, as does a value too
// large for long long. "-5" passes, so callers check the sign themselves.
bool ParseInt(std::string_view text, long long& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// A single "80" means 80 to 80. The first dash splits the text, so "-5" and "5-" fail on their
// empty half. The outputs are written only on success.
bool ParseRange(std::string_view text, int& a, int& b) {
    long long lo = 0, hi = 0;
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        if (!ParseInt(text, lo)) return false;
        hi = lo;
    } else if (!ParseInt(text.substr(0, dash), lo) || !ParseInt(text.substr(dash + 1), hi)) {
        return false;
    }
    // The upper limit is tested while the values are still long long, so the casts to int below
    // cannot lose anything.
    if (lo < 1 || hi < lo || hi > 1000000) return false;
    a = static_cast<int>(lo);
    b = static_cast<int>(hi);
    return true;
}

std::string FamilyNames() {
    std::string names;
    for (const KindFamily& family : AllFamilies()) names += (names.empty() ? "" : ", ") + std::string(family.name);
    return names;
}

// nullopt: the options are fine; otherwise the exit status.
std::optional<int> Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that needs a value must not be the last argument. Help and the open budget are
        // tested first because they take none.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsageText;
            return 0;
        }
        if (arg == "--open-budget") {
            o.openBudget = true;
        } else if (!hasValue) {
            // An unknown word at the end of the line also lands here, hence the double wording.
            return Usage("unknown or incomplete option '" + std::string(arg) + "'");
        } else if (arg == "--out") {
            // Stepping i past the value keeps the loop from reading it as the next option.
            o.out = argv[++i];
        } else if (arg == "--index") {
            o.index = argv[++i];
        } else if (arg == "--calibration") {
            o.calibration = argv[++i];
        } else if (arg == "--plan") {
            o.plan = argv[++i];
        } else if (arg == "--seed") {
            long long seed = 0;
            if (!ParseInt(argv[++i], seed) || seed < 0) return Usage("--seed wants a number >= 0");
            o.seed = static_cast<uint64_t>(seed);
        } else if (arg == "--levels") {
            // Levels and chapters set the same two fields, so the later of the two options on the
            // command line wins.
            if (!ParseRange(argv[++i], o.first, o.last)) return Usage("--levels wants N or A-B with 1 <= A <= B");
            if (o.first < kFirstGenerated || o.last > Chapters::kMaxLevel) {
                return Usage("--levels: generated levels are " + std::to_string(kFirstGenerated) + " to " +
                             std::to_string(Chapters::kMaxLevel) + " (levels before them are made by hand)");
            }
        } else if (arg == "--chapters") {
            int a = 0, b = 0;
            if (!ParseRange(argv[++i], a, b)) return Usage("--chapters wants N or A-B with 1 <= A <= B");
            // ParseRange has already made sure that a is not above b, so testing b covers both.
            if (b > Chapters::LastChapter()) {
                return Usage("--chapters: the game has " + std::to_string(Chapters::LastChapter()) + " chapters, not " +
                             std::to_string(b));
            }
            // A chapter that begins among the hand-made levels is cut to start at 69. If the whole
            // range lies before that, last ends up below first and is refused.
            o.first = std::max(kFirstGenerated, Chapters::FirstLevel(a));
            o.last = Chapters::LastLevel(b);
            if (o.last < o.first) return Usage("--chapters: those chapters hold only hand-made levels");
        } else if (arg == "--kinds") {
            // The braces keep this from being read as a function declaration. An empty value
            // yields no names and leaves the list as it was; repeating the option adds to it.
            std::stringstream list{std::string(argv[++i])};
            for (std::string name; std::getline(list, name, ',');) {
                const KindFamily* family = FindFamily(name);
                if (!family) return Usage("--kinds: no kind family '" + name + "'; known: " + FamilyNames());
                o.kinds.push_back(family);
            }
        } else {
            return Usage("unknown option '" + std::string(arg) + "'");
        }
    }
    // Checked after the loop, so the options may come in any order. The folder must already exist;
    // it is not created here.
    if (o.out.empty()) return Usage("--out DIR is required");
    if (!std::filesystem::is_directory(o.out)) return Usage("--out: " + o.out.string() + " is not a folder");
    return std::nullopt;
}

// The mode of a hand-made level, read from its file.
std::optional<int> ModeOfFile(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty text, in which the key is not found, so it ends
    // as nullopt too.
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t key = text.find("\"level_mode\"");
    if (key == std::string::npos) return std::nullopt;
    const size_t colon = text.find(':', key);
    long long mode = 0;
    // A missing colon makes this search start at 0 again, since npos + 1 wraps round. The result
    // is then meaningless, but the test below looks at the colon first. It also rejects a missing
    // start before substr, which would throw on it.
    size_t start = text.find_first_not_of(" \t", colon + 1);
    size_t end = text.find_first_not_of("0123456789", start);
    if (colon == std::string::npos || start == std::string::npos || !ParseInt(std::string_view(text).substr(start, end - start), mode)) {
        return std::nullopt;
    }
    return static_cast<int>(mode);
}

// The order of the fields must match the heading line that main writes to the plan file. A level
// without families gets "-" so that its column is not empty.
std::string PlanLine(const GeneratedLevel& g) {
    std::string families;
    for (const KindFamily* family : g.plan.families) families += (families.empty() ? "" : ",") + std::string(family->name);
    return std::to_string(g.plan.level) + '\t' + std::to_string(g.plan.variant) + '\t' + (g.calibrated ? "1" : "0") +
           '\t' + std::to_string(g.plan.levelMode) + '\t' + (families.empty() ? "-" : families) + '\t' +
           std::to_string(g.plan.difficulty) + '\t' + g.fingerprint;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // This tests whether a status is present, not its value, so the 0 returned for the help text
    // also ends the program.
    if (auto status = Parse(argc, argv, options)) return *status;

    std::string error;
    std::optional<BudgetBook> book = options.calibration.empty() ? BudgetBook() : BudgetBook::Load(options.calibration, error);
    if (!book) {
        std::cerr << "levelgen: " << error << "\n";
        return kUsage;
    }
    const Curriculum curriculum(options.seed, options.kinds);
    // The generator keeps references to the curriculum and the book, so both have to outlive it.
    const LevelGenerator generator(curriculum, *book, options.openBudget);

    std::ofstream plan;
    if (!options.plan.empty()) {
        plan.open(options.plan);
        plan << "# level\tvariant\tcalibrated\tlevel_mode\tfamilies\tdifficulty\tfingerprint\n";
    }
    // Level n sits at position n - 1, the order IndexText expects.
    std::vector<int> modes(Chapters::kMaxLevel, 0);
    int written = 0, uncalibrated = 0;
    // Runs over all generated levels even when few are asked for: the index needs every mode, so
    // the mode is stored before the range test skips the rest.
    for (int level = kFirstGenerated; level <= Chapters::kMaxLevel; ++level) {
        const GeneratedLevel generated = generator.Generate(level);
        modes[static_cast<size_t>(level - 1)] = generated.plan.levelMode;
        if (level < options.first || level > options.last) continue;
        const std::filesystem::path path = options.out / ("level_" + std::to_string(level) + ".json");
        if (!LevelFile::Write(path, LevelFile::Text(generated.file, generated.grid), error)) {
            std::cerr << "levelgen: " << error << "\n";
            // Stops at the first failure; the level files written before it stay in the folder.
            return 1;
        }
        if (plan.is_open()) plan << PlanLine(generated) << "\n";
        ++written;
        uncalibrated += generated.calibrated ? 0 : 1;
    }
    if (!options.index.empty()) {
        // The hand-made levels are looked up in the output folder, so an index can only be made
        // where files 1 to 68 are already present.
        for (int level = 1; level < kFirstGenerated; ++level) {
            const std::filesystem::path path = options.out / ("level_" + std::to_string(level) + ".json");
            std::optional<int> mode = ModeOfFile(path);
            if (!mode) {
                std::cerr << "levelgen: the index needs the hand-made level " << path.string() << "\n";
                return 1;
            }
            modes[static_cast<size_t>(level - 1)] = *mode;
        }
        if (!LevelFile::Write(options.index, LevelFile::IndexText(modes), error)) {
            std::cerr << "levelgen: " << error << "\n";
            return 1;
        }
    }
    // Goes to the error stream, as do the other messages apart from the help text.
    std::cerr << "levelgen: wrote " << written << " levels (" << uncalibrated << " without a measured budget)\n";
    return 0;
}
