#include "services/Analytics.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace hexpop {

void Analytics::LogEvent(std::string_view name) { engine::Log::Info("Analytics: " + std::string(name)); }

void Analytics::LogEvent(std::string_view name, std::string_view parameter, int value) {
    engine::Log::Info("Analytics: " + std::string(name) + " " + std::string(parameter) + "=" + std::to_string(value));
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    engine::Log::Info("Analytics: " + std::string(name) + " " + std::string(parameter) + "=" + std::string(value));
}

void Analytics::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
    std::string line = "Analytics: " + std::string(name);
    for (const EventParameter& p : parameters) {
        line += " " + p.name + "=" + (p.isNumber ? std::to_string(p.number) : p.text);
    }
    engine::Log::Info(line);
}

std::string Analytics::ThreeDigits(int level) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", level);
    return text;
}

std::string Analytics::LevelName(int level) { return "level_" + ThreeDigits(level); }

void Analytics::Reset() {
    game_play_level_logevent_name_value = 256;
    countPlay = 0;
}

}  // namespace hexpop
