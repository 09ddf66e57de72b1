// Stands in for a program the game starts (the URL opener): writes its arguments, one
// per line, to the file named by HEXPOP_RECORD_FILE. The file appears complete or not
// at all (written beside it, then renamed).
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const char* target = std::getenv("HEXPOP_RECORD_FILE");
    if (!target) return 2;
    std::string partial = std::string(target) + ".partial";
    std::FILE* f = std::fopen(partial.c_str(), "wb");
    if (!f) return 1;
    std::fprintf(f, "%d\n", argc - 1);
    for (int i = 1; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
    std::fclose(f);
    return std::rename(partial.c_str(), target) == 0 ? 0 : 1;
}
