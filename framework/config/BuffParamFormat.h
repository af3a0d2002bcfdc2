#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Problem.h"
#include "engine/core/Vector.h"

struct BuffTemplate;

// How a buff parameter text is read.
enum class EnumBuffParam {
    None = 0,     // not read
    Int = 1,      // a whole number
    Float = 2,    // a number
    IntList = 3,  // a comma list of whole numbers, at least one
    TextList = 4, // a comma list of names, at least one
    Vector = 5,   // "x,y"
};

// Param1..Param3 of a buff row, read by its kind's format.
struct BuffParams {
    static constexpr int COUNT = 3;
    int Ints[COUNT] = {};
    float Floats[COUNT] = {};
    engine::Vector2 Vector;         // the kind's "x,y" parameter
    std::vector<int> Ids;           // the kind's list of whole numbers
    std::vector<std::string> Names; // the kind's list of names
};

// The one reader of buff parameters, shared by the buffs at run time and the content validator,
// so that a row the validator passes is a row every buff can read. Buff types are the buff table's
// numbers (this layer does not know the battle's enum).
class BuffParamFormat {
public:
    struct Format {
        EnumBuffParam Param[BuffParams::COUNT] = {};
    };
    struct FieldError {
        int Param = 0; // 1..3
        std::string Message;
    };

    // A number the buff table uses as a type.
    static bool IsKnownType(int buffType);
    // A known type that has a buff class (Undefined and PainInTheAss have none).
    static bool HasBuffClass(int buffType);
    // What each parameter of the type holds; nothing read for types without parameters.
    static Format FormatOf(int buffType);
    static const char* Describe(EnumBuffParam kind);
    static const char* FieldName(int param); // "Param1".."Param3"

    // Reads every parameter the row's type reads; a malformed one names the table, the row's key
    // and the field.
    static engine::Result<BuffParams> Read(const BuffTemplate& row);
    // Every malformed parameter of the row, in field order; empty when the row reads.
    static std::vector<FieldError> Check(const BuffTemplate& row);

    // Strict single values: the whole text, white space around it allowed.
    static bool ParseInt(std::string_view text, int& value);
    static bool ParseFloat(std::string_view text, float& value);

private:
    static bool ReadInto(const BuffTemplate& row, BuffParams* params, std::vector<FieldError>* errors);
};
