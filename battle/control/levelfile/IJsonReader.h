#pragma once
#include "battle/control/levelfile/JsonRawData.h"
#include "engine/core/Problem.h"

// Anything of a level file that reads itself from one object of the file.
class IJsonReader {
public:
    virtual ~IJsonReader() = default;
    // A required key that is missing or does not convert fails the read, naming the key.
    virtual engine::Status ReadJson(const JsonRawData& rawData) = 0;
};
