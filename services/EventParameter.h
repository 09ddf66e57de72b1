#pragma once
#include <cstdint>
#include <string>

namespace hexpop {

// One named parameter of an analytics event: a whole number or a text.
struct EventParameter {
    std::string name;
    std::string text;
    int64_t number = 0;
    bool isNumber = false;

    static EventParameter Int(std::string name, int64_t value) { return {std::move(name), {}, value, true}; }
    static EventParameter Text(std::string name, std::string value) { return {std::move(name), std::move(value), 0, false}; }
};

}  // namespace hexpop
