#pragma once
#include <utility>

#include "battle/control/levelfile/IJsonReader.h"
#include "battle/control/levelfile/IJsonWriter.h"

// The reader and writer of one object of a level file, over its plain data. `Format` is one of
// the *Json classes (SpawnPointJson, WaveJson, ...): `Format::Data`, `Format::Read`, `Format::Write`.
// Scene classes derive from it and refresh `data` from their scene objects before writing.
template <class Format> class JsonRecord : public IJsonReader, public IJsonWriter {
public:
    using Data = typename Format::Data;
    Data data{};

    engine::Status ReadJson(const JsonRawData& rawData) override {
        engine::Result<Data> read = Format::Read(rawData);
        if (!read)
            return read.TakeError();
        data = std::move(read).Value();
        return {};
    }
    nlohmann::ordered_json ToJson() const override { return Format::Write(data); }
};
