#include "vornask/core/json_utility.h"

#include <cstdio>
#include <string>

namespace vornask::JsonUtility {
namespace {

std::string Quoted(const OString& text) {
    std::string quoted = "\"";
    for (const char16_t character : text.Wide()) {
        if (character < u' ' || character > u'~') {
            char escaped[sizeof "\\u0000"];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned{character});
            quoted += escaped;
        } else {
            if (character == u'"' || character == u'\\') quoted += '\\';
            quoted += static_cast<char>(character);
        }
    }
    return quoted + '"';
}

}  // namespace

OString CreateDataPointString(const OString& name, const OString& value, bool more) {
    return Quoted(name) + ':' + Quoted(value) + (more ? "," : "");
}

}  // namespace vornask::JsonUtility
