/*
 * Mirrors the recent-file list to numbered settings entries: Load rebuilds it from slots 1 to
 * Capacity, skipping empty ones, and Save rewrites those slots.
 */
#include "shell/recentfiles.h"

#include "shell/settings.h"

namespace sedrano {

void TMRUList::Add(const QString& fileName) {
    if (fileName.isEmpty()) return;
    items_.removeAll(fileName);
    items_.prepend(fileName);
    while (items_.size() > Capacity) items_.removeLast();
}

void TMRUList::Load(const TSettings& settings) {
    items_.clear();
    for (int n = 1; n <= Capacity; ++n) {
        const QString f = settings.RecentFile(n);
        if (!f.isEmpty()) items_ << f;
    }
}

void TMRUList::Save(TSettings& settings) const {
    int n = 1;
    for (; n <= int(items_.size()) && n <= Capacity; ++n) settings.SetRecentFile(n, items_[n - 1]);
    // Emptying the remaining slots keeps a shorter list from picking up old entries on the next
    // Load.
    for (; n <= Capacity; ++n) settings.RemoveRecentFile(n);
}

}  // namespace sedrano
