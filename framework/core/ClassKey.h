#pragma once
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

// Declares a class's type key: its own name, fixed at compile time. The owner alias lets the
// key helpers refuse a class that would silently inherit its base's key.
#define GAME_TYPE_KEY(Name)                                                                                  \
    static constexpr const char* TYPE = #Name;                                                               \
    using TypeKeyOwner = Name

template <class T>
concept HasOwnTypeKey = std::is_same_v<typename T::TypeKeyOwner, T>;

// Per-class holder of the type key; constant-initialised, so usable during static start-up.
template <class T> struct Class {
    static_assert(HasOwnTypeKey<T>, "the class must declare its own GAME_TYPE_KEY");
    static constexpr std::string_view _name{T::TYPE};
};

// Type keys of the game's classes, and a dense per-class index for table lookups that must not
// hash a string on every call.
class ClassKey {
public:
    template <class T> static constexpr std::string_view GetType() { return Class<T>::_name; }
    template <class T> static int GetIndex() {
        static const int index = NextIndex();
        return index;
    }

private:
    static int NextIndex();
};

// The key of an instantiation of a class template, "Outer<Inner>", built at compile time so
// that every instantiation has a key of its own.
template <const std::string_view& Outer, class Inner> struct GenericTypeName {
    static constexpr std::string_view INNER = ClassKey::GetType<Inner>();
    static constexpr auto BUFFER = [] {
        std::array<char, Outer.size() + INNER.size() + 3> text{};
        std::size_t at = 0;
        for (char c : Outer)
            text[at++] = c;
        text[at++] = '<';
        for (char c : INNER)
            text[at++] = c;
        text[at++] = '>';
        text[at] = '\0';
        return text;
    }();
    static constexpr const char* VALUE = BUFFER.data();
};
