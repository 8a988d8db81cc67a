// How a parameterised test's case reads in gtest's messages:
// `Name {field: value, ...}`, the name first, each field through gtest's own
// printer. Header only and Qt-free, for pure and window tests alike:
//
//   void PrintTo(const KeyCase& c, std::ostream* out) { cases::Print(out, c.name)("caption", c.caption); }
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

namespace quenlark::cases {

// A colour or another packed value, shown in hex.
struct Hex {
    std::uint32_t value;

    friend void PrintTo(const Hex& hex, std::ostream* out)
    {
        const std::ios_base::fmtflags flags = out->flags();
        *out << "0x" << std::hex << std::uppercase << std::setw(6) << std::setfill('0') << hex.value;
        out->flags(flags);
    }
};

class Print {
public:
    Print(std::ostream* out, std::string_view name) : out_(out) { *out_ << name << " {"; }
    Print(const Print&) = delete;
    Print& operator=(const Print&) = delete;
    ~Print() { *out_ << '}'; }

    template <typename T> Print& operator()(std::string_view label, const T& value)
    {
        *out_ << (first_ ? "" : ", ") << label << ": ";
        first_ = false;
        if constexpr (std::is_convertible_v<const T&, const char*>) {
            // gtest would print the pointer too, which differs from run to run.
            const char* text = value;
            *out_ << (text ? ::testing::PrintToString(std::string(text)) : "null");
        } else if constexpr (std::is_enum_v<T>) {
            *out_ << static_cast<std::underlying_type_t<T>>(value);
        } else {
            *out_ << ::testing::PrintToString(value);
        }
        return *this;
    }

private:
    std::ostream* out_;
    bool first_ = true;
};

} // namespace quenlark::cases
