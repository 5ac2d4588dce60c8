// Functions that run later, or again and again, in game time. An entry is known by its target (any address) and key.
// Entries due together run in the order they were made, and none runs in the frame that made it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pellora {

class Scheduler {
public:
    using Target = const void*;

    static Scheduler& instance();

    /// Calls `function` every `interval` seconds (0: every frame) with the time since its last call.
    /// A target and key that are already scheduled keep their one entry, with the new function and interval.
    void schedule(Target target, std::string_view key, float interval, std::function<void(float)> function);
    void scheduleOnce(Target target, std::string_view key, float delay, std::function<void()> function);
    bool isScheduled(Target target, std::string_view key) const;
    void unschedule(Target target, std::string_view key);
    void unscheduleAll(Target target);
    /// Applies to the entries that the target has now.
    void setPaused(Target target, bool paused);

    /// Admits the entries made so far to the coming `update`.
    void beginFrame();
    void update(float dt);
    void clear();

private:
    struct Entry;

    Entry* find(Target target, std::string_view key) const;
    Entry& findOrAdd(Target target, std::string_view key);

    std::vector<std::shared_ptr<Entry>> entries_;
    std::size_t admitted_ = 0;
};

}
