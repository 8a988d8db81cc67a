#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quenlark {

// Each piece must be in `text`, after the one before it.
inline void ExpectInOrder(const std::string& text, const std::vector<std::string>& pieces)
{
    std::size_t from = 0;
    for (const std::string& piece : pieces) {
        const std::size_t at = text.find(piece, from);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << piece << "\n" << text;
        from = at + piece.size();
    }
}

} // namespace quenlark
