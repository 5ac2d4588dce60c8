// Counts the allocations that one thread makes while it is watched: `AllocationCount count; mix(); count.get()`.
// A program that uses it allocates through malloc in every form of `new`.
#pragma once

namespace pellora {

class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    /// Those that this thread made since the count began.
    int get() const;

private:
    int start_;
};

}  // namespace pellora
