#pragma once
// Weak handle to an Object: reads null once the object is destroyed (or its World is gone).
// Dereferencing a null Ref throws NullRefError; it never crashes.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

class NullRefError : public std::runtime_error {
public:
    explicit NullRefError(const std::string& type);
};

// Demangled name of a type, for messages.
std::string TypeName(const std::type_info& type);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            life_ = static_cast<const Object*>(object)->life();
            ptr_ = object;
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : life_(other.lifeBlock()), ptr_(other.rawPointer()) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* p = get();
        if (!p)
            throw NullRefError(TypeName(typeid(T)));
        return *p;
    }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

    // Two Refs are equal when they name the same live object, or both read null.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

    const std::shared_ptr<ObjectLife>& lifeBlock() const { return life_; }
    T* rawPointer() const { return ptr_; }

private:
    std::shared_ptr<ObjectLife> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
