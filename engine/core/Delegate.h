#pragma once
// Bound callback: a callable plus, when bound to an object, a Ref to it; a call whose owner is dead is
// skipped. Two delegates are equal when bound to the same object and member function (or the same free
// function); any other callable is equal only to its own copies.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

namespace detail {
struct DelegateKey {
    const void* object = nullptr;
    const std::type_info* type = nullptr;
    unsigned char bytes[2 * sizeof(void*)] = {};
    std::uint64_t unique = 0;  // for callables without identity

    bool operator==(const DelegateKey& o) const {
        if (unique || o.unique)
            return unique == o.unique;
        return object == o.object && type && o.type && *type == *o.type &&
               std::memcmp(bytes, o.bytes, sizeof bytes) == 0;
    }
};
std::uint64_t NextDelegateId();

template <class P>
DelegateKey KeyOf(const void* object, P pointer) {
    static_assert(sizeof(P) <= sizeof(DelegateKey::bytes));
    DelegateKey k;
    k.object = object;
    k.type = &typeid(P);
    std::memcpy(k.bytes, &pointer, sizeof(P));
    return k;
}
}  // namespace detail

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}
    // A free function (identity: the function).
    Delegate(R (*fn)(A...)) : fn_(fn), key_(detail::KeyOf(nullptr, fn)) {}
    // Any other callable without an owner (identity: this delegate and its copies).
    template <class F>
    requires(std::is_invocable_r_v<R, F&, A...> && !std::is_same_v<std::decay_t<F>, Delegate> &&
             !std::is_convertible_v<F, R (*)(A...)>) Delegate(F f)
        : fn_(std::move(f)) {
        key_.unique = detail::NextDelegateId();
    }

    // Built by engine::Bind.
    Delegate(std::function<R(A...)> fn, std::shared_ptr<ObjectLife> owner, detail::DelegateKey key)
        : fn_(std::move(fn)), owner_(std::move(owner)), hasOwner_(true), key_(key) {}

    // Bound and, when it has an owner, the owner alive.
    bool callable() const { return fn_ && (!hasOwner_ || (owner_ && owner_->alive)); }
    explicit operator bool() const { return callable(); }

    // Calls it; a dead owner or an empty delegate gives a default R.
    R operator()(A... args) const {
        if (!callable()) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return fn_(std::forward<A>(args)...);
    }

    bool operator==(const Delegate& o) const {
        return key_ == o.key_ && static_cast<bool>(fn_) == static_cast<bool>(o.fn_);
    }
    bool operator==(std::nullptr_t) const { return !fn_; }

private:
    std::function<R(A...)> fn_;
    std::shared_ptr<ObjectLife> owner_;
    bool hasOwner_ = false;
    detail::DelegateKey key_;
};

// engine::Bind(this, &C::Method): a delegate to a member function that is skipped once the object dies.
template <class C, class R, class... A>
Delegate<R(A...)> Bind(C* object, R (C::*method)(A...)) {
    static_assert(std::is_base_of_v<Object, C>, "Bind needs an engine::Object");
    return Delegate<R(A...)>(
        [object, method](A... args) -> R { return (object->*method)(std::forward<A>(args)...); },
        static_cast<Object*>(object)->life(), detail::KeyOf(static_cast<const void*>(object), method));
}
template <class C, class R, class... A>
Delegate<R(A...)> Bind(C* object, R (C::*method)(A...) const) {
    static_assert(std::is_base_of_v<Object, C>, "Bind needs an engine::Object");
    return Delegate<R(A...)>(
        [object, method](A... args) -> R { return (object->*method)(std::forward<A>(args)...); },
        static_cast<Object*>(object)->life(), detail::KeyOf(static_cast<const void*>(object), method));
}
// engine::Bind<Sig>(this, callable): any callable owned by `object` (skipped once it dies). The callable
// must not capture `object` itself by reference beyond what the owner check protects.
template <class Sig, class C, class F>
Delegate<Sig> Bind(C* object, F callable) {
    static_assert(std::is_base_of_v<Object, C>, "Bind needs an engine::Object");
    detail::DelegateKey key;
    key.unique = detail::NextDelegateId();
    return Delegate<Sig>(std::function<Sig>(std::move(callable)), static_cast<Object*>(object)->life(), key);
}

}  // namespace engine
