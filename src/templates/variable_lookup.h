#pragma once

#include "vornask/templates/variable_list.h"

namespace vornask {

/// Names are compared by their bytes, which the module's narrow text shares with a tag in any code page.
inline bool SameName(const OString& left, const OString& right) { return left.Narrow() == right.Narrow(); }

/// The first variable that passes the test, or null.
template <class Test>
PctVariable* FindVariable(const PctVariableList& variables, Test test) {
    for (const auto& variable : variables) {
        if (test(*variable)) return variable.get();
    }
    return nullptr;
}

}  // namespace vornask
