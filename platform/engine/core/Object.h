#pragma once

#include <concepts>
#include <utility>

namespace engine {

// The base of everything that is shared by reference count. Counts belong to the game's thread.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    int referenceCount() const { return references_; }

protected:
    Object() = default;

private:
    template <class>
    friend class Ref;

    void retain() const { ++references_; }
    void release() const;

    // Starts at one, so that a constructor can hand out references to its own object.
    mutable int references_ = 1;
};

// Keeps an Object alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) {
            object_->retain();
        }
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_) {
            object_->release();
        }
    }

    template <class... Args>
    static Ref make(Args&&... args) {
        Ref ref;
        ref.object_ = new T(std::forward<Args>(args)...);
        return ref;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    friend bool operator==(const Ref& ref, const T* object) { return ref.object_ == object; }

private:
    T* object_ = nullptr;
};

// Keeps the object alive until the end of the frame.
void autorelease(Ref<const Object> object);
void drainAutoreleasePool();

// Makes an object that lives until the end of the frame, or as long as a parent or a Ref then holds it.
template <class T, class... Args>
T* create(Args&&... args) {
    const auto object = Ref<T>::make(std::forward<Args>(args)...);
    autorelease(object);
    return object.get();
}

}  // namespace engine
