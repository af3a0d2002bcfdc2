#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Problem.h"

// One object of a level file as its reader sees it: a dictionary from key text to value, read
// leniently (a number as a JSON number or as decimal text, a flag as a boolean or an integer, a
// nested object as an object or as a string holding JSON text). It knows where it stands in the
// file, so a failure names the object's path, its kind and the key.
//
// A nested view points at the view it came from; read nested views while their parent lives.
class JsonRawData {
public:
    // Parses a whole text (depth-capped) that must hold one object; `kind` names it in problems.
    static engine::Result<JsonRawData> Parse(std::string_view text, std::string_view kind);
    // A view of an object already parsed; the object must outlive the view.
    JsonRawData(const nlohmann::json& object, std::string_view kind);

    std::string_view Kind() const { return _kind; }
    // The same object under a more exact kind, once the reader knows it ("GroundWave").
    JsonRawData As(std::string_view kind) const {
        JsonRawData view = *this;
        view._kind = kind;
        return view;
    }
    // Keys and indices from the file's top: "B_Lay.0.S_Da.3"; empty at the top.
    std::string Path() const;
    const nlohmann::json& Json() const { return *_object; }

    // Present and not null: optional keys are tested with this first.
    bool Has(std::string_view key) const;
    const nlohmann::json* Find(std::string_view key) const;

    // Required values: a missing key or a value that does not convert is a problem.
    engine::Result<float> Float(std::string_view key) const;
    engine::Result<int> Int(std::string_view key) const;
    engine::Result<bool> Flag(std::string_view key) const;
    engine::Result<std::string> Text(std::string_view key) const;
    // A text that must pass the asset store's address rules (no "..", no leading slash, ...).
    engine::Result<std::string> Address(std::string_view key) const;
    // A nested object, or a string holding one; `kind` names the nested object in problems.
    engine::Result<JsonRawData> Object(std::string_view key, std::string_view kind) const;

    // "<kind>: missing required key "<key>"", at this object's path.
    engine::Problem Missing(std::string_view key) const;
    // "<kind>: <message>", at this object's path.
    engine::Problem Fail(const std::string& message) const;

private:
    JsonRawData(const nlohmann::json& object, std::string_view kind, const JsonRawData* parent,
                std::string_view key, std::shared_ptr<const nlohmann::json> owned);
    const nlohmann::json* Require(std::string_view key, engine::Problem& problem) const;
    engine::Problem NotA(std::string_view key, const char* what, const nlohmann::json& value) const;

    const nlohmann::json* _object;
    std::string_view _kind;
    const JsonRawData* _parent = nullptr;
    // Held by value: index keys are made in a loop's buffer that dies before the view may.
    char _key[16] = {};
    unsigned char _keyLength = 0;
    // Set only when the object was parsed from text (the top, or a nested string).
    std::shared_ptr<const nlohmann::json> _owned;
};
