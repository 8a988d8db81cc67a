#include "ui/button/access_key.h"

namespace quenlark::ui::button {

namespace {

// Length of the UTF-8 sequence that starts with this byte.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

std::string CharacterAt(std::string_view text, std::size_t at)
{
    std::string key(text.substr(at, SequenceLength(static_cast<unsigned char>(text[at]))));
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z') {
        key[0] = static_cast<char>(key[0] - 'A' + 'a');
    } else if (key.size() == 2 && static_cast<unsigned char>(key[0]) == 0xC3) {
        // Latin-1 capitals U+00C0..U+00DE (but the multiplication sign) lie
        // 0x20 below their small letters.
        const auto second = static_cast<unsigned char>(key[1]);
        if (second >= 0x80 && second <= 0x9E && second != 0x97)
            key[1] = static_cast<char>(second + 0x20);
    }
    return key;
}

} // namespace

std::string AccessKeyOf(std::string_view caption)
{
    if (caption.size() < 2)
        return {};
    std::size_t amp = caption.find('&');
    if (amp == std::string_view::npos || amp + 1 >= caption.size())
        return {};
    if (caption[amp + 1] == '&') {
        // Only one doubled pair is stepped over: the next marker decides.
        amp = caption.find('&', amp + 2);
        if (amp == std::string_view::npos || amp + 1 >= caption.size() || caption[amp + 1] == '&')
            return {};
    }
    return CharacterAt(caption, amp + 1);
}

std::string CaptionWithoutAccessMark(std::string_view caption)
{
    std::string text;
    text.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A marker stands for the character after it, itself for "&&".
        if (caption[i] == '&' && ++i == caption.size())
            break;
        text += caption[i];
    }
    return text;
}

} // namespace quenlark::ui::button
