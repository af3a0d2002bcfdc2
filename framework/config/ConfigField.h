#pragma once
#include <span>
#include <string>
#include <variant>

enum class EnumConfigFieldType { Undefined = 0, Int, Float, Bool, String };

// Binds one JSON member name to a template field; a template lists one per field, in order.
template <class T> struct ConfigField {
    using Member = std::variant<int T::*, float T::*, bool T::*, std::string T::*>;

    const char* Name;
    Member Pointer;

    EnumConfigFieldType Type() const {
        static constexpr EnumConfigFieldType TYPES[] = {EnumConfigFieldType::Int, EnumConfigFieldType::Float,
                                                        EnumConfigFieldType::Bool,
                                                        EnumConfigFieldType::String};
        return TYPES[Pointer.index()];
    }
};

template <class T> using ConfigFieldList = std::span<const ConfigField<T>>;
