#pragma once
#include <algorithm>
#include <vector>

namespace Engine {

// The live components of one kind that an engine system visits each frame, in the order they
// registered. Components register themselves and leave in their destructor at the latest, so
// the list never holds a freed component.
template <typename T>
class ComponentRegistry {
public:
    void Add(T* c) {
        if (std::find(items_.begin(), items_.end(), c) == items_.end()) items_.push_back(c);
    }
    void Remove(T* c) { items_.erase(std::remove(items_.begin(), items_.end(), c), items_.end()); }
    // A copy, so a visit may add or remove components.
    std::vector<T*> Snapshot() const { return items_; }
    const std::vector<T*>& items() const { return items_; }
    bool Contains(const T* c) const { return std::find(items_.begin(), items_.end(), c) != items_.end(); }

private:
    std::vector<T*> items_;
};

}  // namespace Engine
