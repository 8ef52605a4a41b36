#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace core {

// The ascending sort key of start-up steps and installer lists.
class IOrder {
public:
    virtual ~IOrder() = default;
    virtual int32_t Order() const = 0;
};

struct OrderExtension {
    // The Order of an object, 0 when it has none.
    template <class T>
    static int32_t OrderOf(const T* item) {
        if (const auto* ordered = dynamic_cast<const IOrder*>(item)) return ordered->Order();
        return 0;
    }

    // Negative, zero or positive as an ascending comparison of the two orders.
    template <class T, class U>
    static int Sorter(const T* x, const U* y) {
        const int32_t a = OrderOf(x), b = OrderOf(y);
        return a < b ? -1 : (a > b ? 1 : 0);
    }

    // Sorts by Order, lowest first. Not stable: equal orders have no fixed order.
    template <class Ptr>
    static void Sort(std::vector<Ptr>& items) {
        std::sort(items.begin(), items.end(),
                  [](const Ptr& a, const Ptr& b) { return Sorter(&*a, &*b) < 0; });
    }
};

}  // namespace core
