#pragma once
// engine::BindWith<Sig>(this, &C::Method, extra...): a handler of signature Sig that calls
// Method(handler arguments..., extra...) while the object lives and is skipped once it dies.
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Delegate.h"

namespace engine {

namespace detail {
template <class Sig>
struct BindWith;
template <class R, class... A>
struct BindWith<R(A...)> {
    template <class C, class M, class... X>
    static Delegate<R(A...)> Make(C* object, M method, X... extra) {
        DelegateKey key;
        key.unique = NextDelegateId();
        return Delegate<R(A...)>(std::function<R(A...)>([object, method, extra...](A... args) -> R {
                                     return (object->*method)(std::forward<A>(args)..., extra...);
                                 }),
                                 static_cast<Object*>(object)->life(), key);
    }
};
}  // namespace detail

template <class Sig, class C, class M, class... X>
Delegate<Sig> BindWith(C* object, M method, X... extra) {
    static_assert(std::is_base_of_v<Object, C>, "BindWith needs an engine::Object");
    return detail::BindWith<Sig>::Make(object, method, std::move(extra)...);
}

}  // namespace engine
