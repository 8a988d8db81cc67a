#pragma once

#include "text/hex_text.h"

#include <map>
#include <string>

namespace quenlark {

// Hexagram texts whose every section names itself: section k of hexagram n
// reads "    Verse n.k" then "Prose n.k", so a test sees exactly which one it got.
class FixtureTexts {
public:
    TextResourceLoader Loader()
    {
        return [this](int resource) -> std::string_view {
            auto [it, added] = texts_.try_emplace(resource);
            if (added)
                it->second = Make(resource - 100);
            return it->second;
        };
    }

    static std::string Body(int number, int section)
    {
        return "    Verse " + std::to_string(number) + "." + std::to_string(section) + "\nProse "
            + std::to_string(number) + "." + std::to_string(section);
    }

private:
    static std::string Make(int number)
    {
        std::string text;
        for (int k = 1; k <= 10; ++k) {
            text += "$";
            text += static_cast<char>(k < 10 ? '0' + k : 'A');
            text += "    Verse " + std::to_string(number) + "." + std::to_string(k) + "\r\nProse "
                + std::to_string(number) + "." + std::to_string(k) + "\r\n\r\n";
        }
        return text;
    }

    std::map<int, std::string> texts_;
};

} // namespace quenlark
