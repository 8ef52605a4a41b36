#pragma once

namespace core {

// The ascending sort key of start-up steps and installer lists.
class IOrder {
public:
    virtual ~IOrder() = default;
    virtual int Order() const = 0;
};

}  // namespace core
