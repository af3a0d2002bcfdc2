#pragma once
#include <optional>
#include <utility>

#include "battle/control/levelfile/JsonRawData.h"
#include "engine/core/Problem.h"

// Collects the values a reader takes into its data, stopping at the first problem: a reader
// lists its keys one line each and returns Done(data).
class JsonFields {
public:
    template <class T, class U> void Take(engine::Result<T> result, U& into) {
        if (_problem)
            return;
        if (!result)
            _problem = result.TakeError();
        else
            into = std::move(result).Value();
    }
    void Take(engine::Status status) {
        if (!_problem && !status)
            _problem = status.TakeError();
    }
    bool Ok() const { return !_problem; }
    engine::Status Done() {
        if (_problem)
            return std::move(*_problem);
        return {};
    }
    template <class T> engine::Result<T> Done(T data) {
        if (_problem)
            return std::move(*_problem);
        return data;
    }

private:
    std::optional<engine::Problem> _problem;
};

// rawData[key] as a nested object (or text holding one), read by `Format::Read`.
template <class Format>
engine::Result<typename Format::Data> ReadNested(const JsonRawData& rawData, std::string_view key,
                                                 std::string_view kind) {
    engine::Result<JsonRawData> nested = rawData.Object(key, kind);
    if (!nested)
        return nested.TakeError();
    return Format::Read(*nested);
}
