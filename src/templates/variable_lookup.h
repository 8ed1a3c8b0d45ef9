#pragma once

#include <memory>
#include <vector>

#include "vornask/templates/variable.h"

namespace vornask {

/// Names are compared by their bytes, which the module's narrow text shares with a tag in any code page.
inline bool SameName(const OString& left, const OString& right) { return left.Narrow() == right.Narrow(); }

/// The first variable that passes the test, or null.
template <class Test>
PctVariable* FindVariable(const std::vector<std::unique_ptr<PctVariable>>& variables, Test test) {
    for (const auto& variable : variables) {
        if (test(*variable)) return variable.get();
    }
    return nullptr;
}

}  // namespace vornask
