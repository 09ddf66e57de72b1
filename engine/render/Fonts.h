#pragma once
#include <filesystem>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Open fonts by name and pixel size. A name is looked up as resources/Fonts/<name>.ttf, then
// among the system's DejaVu fonts (/usr/share/fonts/truetype/dejavu/<name>.ttf). A missing
// font logs its path once and gives nullptr (text then draws as a magenta box).
class Fonts {
public:
    static constexpr const char* kDefault = "DejaVuSans";
    static constexpr const char* kDefaultBold = "DejaVuSans-Bold";
    static constexpr const char* kSystemFolder = "/usr/share/fonts/truetype/dejavu";

    static TTF_Font* Get(std::string_view name, int pixelSize);
    static std::filesystem::path PathOf(std::string_view name);
    // Closes every font (tests; shutdown).
    static void Clear();
};

}  // namespace engine
