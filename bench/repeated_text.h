#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vornask::bench {

/// `size` bytes or a few more of `piece` over and over, with a running number for its '#'.
inline std::string Repeated(std::string_view piece, std::size_t size) {
    const std::size_t hash = piece.find('#');
    std::string text;
    for (int number = 0; text.size() < size; ++number) {
        text += piece.substr(0, hash);
        if (hash != piece.npos) text.append(std::to_string(number)).append(piece.substr(hash + 1));
    }
    return text;
}

}  // namespace vornask::bench
