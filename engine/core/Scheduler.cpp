/*
 * Keeps timed functions in one list, in the order they were made, and runs those that are due.
 * Removing an entry only marks it, so a running function may schedule or unschedule while `update`
 * walks the list. `beginFrame` then drops the marked entries and sets how many the next `update`
 * visits, so it has to come first in a frame.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"

namespace pellora {

struct Scheduler::Entry {
    Target target = nullptr;
    std::string key;
    std::function<void(float)> function;
    float interval = 0;
    float elapsed = 0;
    bool repeats = false;
    bool paused = false;
    bool removed = false;
};

Scheduler& Scheduler::instance() {
    static auto* scheduler = new Scheduler;  // never destroyed: statics unschedule while the process ends
    return *scheduler;
}

void Scheduler::schedule(Target target, std::string_view key, float interval, std::function<void(float)> function) {
    Entry& entry = findOrAdd(target, key);
    // An entry that already exists keeps its elapsed time: rescheduled 2 seconds into its wait
    // with an interval of 3, it runs after 1 more.
    entry.function = std::move(function);
    entry.interval = interval;
    entry.repeats = true;
}

void Scheduler::scheduleOnce(Target target, std::string_view key, float delay, std::function<void()> function) {
    Entry& entry = findOrAdd(target, key);
    entry.function = [function = std::move(function)](float) { function(); };
    entry.interval = delay;
    entry.repeats = false;
}

bool Scheduler::isScheduled(Target target, std::string_view key) const {
    return find(target, key) != nullptr;
}

void Scheduler::unschedule(Target target, std::string_view key) {
    if (Entry* entry = find(target, key)) entry->removed = true;
}

void Scheduler::unscheduleAll(Target target) {
    for (const auto& entry : entries_) entry->removed |= entry->target == target;
}

void Scheduler::setPaused(Target target, bool paused) {
    for (const auto& entry : entries_) {
        if (entry->target == target) entry->paused = paused;
    }
}

void Scheduler::beginFrame() {
    // The functions of removed entries are destroyed only once the list is whole again: they may own schedulers'
    // targets.
    const auto all = entries_;
    std::erase_if(entries_, [](const auto& entry) { return entry->removed; });
    admitted_ = entries_.size();
}

void Scheduler::update(float dt) {
    for (std::size_t i = 0; i < admitted_; ++i) {
        // Entries live on the heap, so this reference holds when a function adds entries and the
        // vector grows.
        Entry& entry = *entries_[i];
        if (entry.removed || entry.paused) continue;
        entry.elapsed += dt;
        if (entry.elapsed + kTimeTolerance < entry.interval) continue;

        // Marked before the call, so a one-time function that schedules its own key again gets a
        // new entry.
        entry.removed = !entry.repeats;
        // A copy, since the function may replace itself or clear the list while it runs.
        const auto function = entry.function;
        // The overshoot is passed on, not carried over: with an interval of 1 and steps of 0.4,
        // the function gets 1.2 and counting restarts at 0.
        function(std::exchange(entry.elapsed, 0.f));
    }
}

void Scheduler::clear() {
    admitted_ = 0;
    // The list is emptied before its functions are destroyed, so whatever their destructors call
    // here finds it whole.
    const auto dropped = std::exchange(entries_, {});
}

Scheduler::Entry* Scheduler::find(Target target, std::string_view key) const {
    const auto found = std::ranges::find_if(
        entries_, [&](const auto& entry) { return !entry->removed && entry->target == target && entry->key == key; });
    return found == entries_.end() ? nullptr : found->get();
}

Scheduler::Entry& Scheduler::findOrAdd(Target target, std::string_view key) {
    if (Entry* entry = find(target, key)) return *entry;
    Entry& entry = *entries_.emplace_back(std::make_shared<Entry>());
    entry.target = target;
    entry.key = key;
    return entry;
}

}
