#pragma once

namespace vornask::test {

/// While it lives, lets `allowed` allocations through and fails the next one.
class FailingAllocation {
public:
    explicit FailingAllocation(long allowed);
    ~FailingAllocation();

    bool HasFailed() const;
};

}  // namespace vornask::test
