/*
 * Models a thing a player can own as an amount under an optional id, with a reactive copy of that
 * amount for listeners. The interface is what the lists in the user record hold; the base class
 * keeps the state and lists it for a visitor, and the currencies fix it as not equipable. Concrete
 * classes supply Clone so that a copy keeps its exact class, which the lookups by typeid in User
 * depend on.
 */
#pragma once
// What a player can own: items and currencies. Ids compare exactly; amounts are doubles.

#include <memory>
#include <optional>
#include <string>

#include "platform/rx/reactive_property.h"

namespace core {

class IItem {
public:
    virtual ~IItem() = default;
    virtual platform::rx::ReactiveProperty<double>& ReactiveValue() = 0;
    virtual const std::optional<std::string>& Id() const = 0;
    virtual void SetId(std::optional<std::string> id) = 0;
    virtual double Value() const = 0;
    virtual void SetValue(double value) = 0;
    virtual bool IsEquipable() const = 0;
    // A copy of the same class (the equipped list holds copies once saved).
    virtual std::shared_ptr<IItem> Clone() const = 0;
};

class Item : public IItem {
public:
    platform::rx::ReactiveProperty<double>& ReactiveValue() override { return m_reactiveValue; }
    const std::optional<std::string>& Id() const override { return m_id; }
    void SetId(std::optional<std::string> id) override { m_id = std::move(id); }
    double Value() const override { return m_value; }
    // Stores the amount, then pushes it.
    void SetValue(double value) override {
        // The stored amount is written first, so a listener that calls Value() during the push
        // already sees the new one.
        m_value = value;
        m_reactiveValue.SetValue(value);
    }
    bool IsEquipable() const override { return m_isEquipable; }
    void SetIsEquipable(bool value) { m_isEquipable = value; }

    template <class V>
    void Visit(V& v) {
        v("Id", m_id);
        v("IsEquipable", m_isEquipable);
        v("ReactiveValue", m_reactiveValue);
        v("Value", m_value);
    }

protected:
    explicit Item(bool isEquipable) : m_isEquipable(isEquipable) {}

private:
    std::optional<std::string> m_id;
    double m_value = 0.0;
    platform::rx::ReactiveProperty<double> m_reactiveValue{0.0};
    // Has no default: the constructor gives it, and a visitor that reads may overwrite it.
    bool m_isEquipable;
};

class AbstractCurrency : public Item {
protected:
    AbstractCurrency() : Item(false) {}
};

// The soft currency: the item "Coins".
class CoinsCurrency final : public AbstractCurrency {
public:
    static constexpr const char* ItemId = "Coins";
    CoinsCurrency() {
        SetId(std::string(ItemId));
        SetValue(0.0);
    }
    std::shared_ptr<IItem> Clone() const override { return std::make_shared<CoinsCurrency>(*this); }
    template <class V>
    void Visit(V& v) {
        Item::Visit(v);
    }
};

// Sets no id on construction, so a lookup by id misses it until SetId or a document supplies one.
class CrystalsCurrency final : public AbstractCurrency {
public:
    std::shared_ptr<IItem> Clone() const override { return std::make_shared<CrystalsCurrency>(*this); }
    template <class V>
    void Visit(V& v) {
        Item::Visit(v);
    }
};

}  // namespace core
